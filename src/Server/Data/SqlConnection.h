#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <string>
#include <string_view>

/// One connection of Qt's SQL module, under a name of its own that goes with it. Only the thread that made it uses it.
class SqlConnection {
public:
    struct Settings {
        QString driver; ///< QSQLITE or QPSQL
        QString database;
        QString host;
        int port = -1;
        QString user;
        QString password;
        QString options; ///< the driver's own, separated by ';'
    };

    /// Throws a StoreError that says why it can't be opened, never with the password.
    explicit SqlConnection(const Settings& settings);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    QSqlDatabase& Database() { return database_; }

    /// Runs a statement that takes no values. Throws a StoreError.
    void Execute(const QString& sql);
    /// Throws a StoreError that says what failed, as one line without the password.
    [[noreturn]] void Fail(const std::string& doing, const QSqlError& error) const;

private:
    void Remove();

    QString name_;
    QString password_;
    QSqlDatabase database_;
};

/// A UTF-8 text as Qt holds it.
inline QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A message that ends as a sentence, whether or not the driver's reason within it did.
std::string Sentence(std::string message);

/// A statement prepared once and run many times with new values, which are bound, never written into its text.
class Statement {
public:
    /// Throws a StoreError.
    Statement(SqlConnection& connection, const QString& sql);

    /// Runs it and says how many rows it changed. Throws a StoreError.
    int Change(std::initializer_list<QVariant> values);

    /// Runs it and calls `row` with each row of its answer. Throws a StoreError.
    template <typename Row>
    void Read(std::initializer_list<QVariant> values, Row&& row)
    {
        Run(values);
        const Finished finished{query_};
        while (query_.next())
            row(query_);
    }

private:
    // A statement left open would hold SQLite's snapshot, and so the log, until it ran again.
    struct Finished {
        QSqlQuery& query;
        ~Finished() { query.finish(); }
    };

    void Run(std::initializer_list<QVariant> values);

    SqlConnection* connection_;
    QSqlQuery query_;
};
