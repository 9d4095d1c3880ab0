#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// The SQLite file behind the settings store, holding QString, int and bool values. Each operation gives
/// an error that is valid only if it failed.
///
/// The file is used on a thread of its own. Each operation waits for its work there, so a write that has returned is
/// in the log file; the log is folded into the file there too, once writes pause, since the disk's syncs that takes
/// would cost the caller a frame.
class SettingsFile {
public:
    explicit SettingsFile(const QString& path);
    ~SettingsFile();
    Q_DISABLE_COPY_MOVE(SettingsFile)

    /// Opens the file, making it if there is none, and reads all of it.
    QSqlError Open(QVariantHash& values);
    void Close();

    /// Writes all of the values or none.
    QSqlError Write(const QVariantHash& values);

    /// Whether the error lies in what the file holds, rather than in a full disk, its permissions or the like.
    static bool IsDamage(const QSqlError& error);

private:
    /// Runs `work` on the file's thread, and returns when it is done.
    void RunThere(const std::function<void()>& work);
    void Loop();
    void Fold();

    // Used on the file's thread alone.
    QSqlDatabase database_;
    qsizetype unfolded_ = 0; ///< about how many bytes were written since the log was last folded in

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool isDone_ = false;
    bool isStopping_ = false;
    std::thread thread_;
};
