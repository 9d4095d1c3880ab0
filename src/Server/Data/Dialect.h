#pragma once

#include <QString>

#include <string>

class SqlConnection;

/// What SQLite and PostgreSQL spell differently. The rest of the SQL is the same for both.
struct Dialect {
    QString driver;
    QString text;    ///< the type of text columns, which compare by bytes: by code point for UTF-8
    QString real;    ///< a double
    QString integer; ///< 64 bits
    QString begin;   ///< starts a batch that holds the write lock from its first statement
    QString lockAll; ///< serialises the batches of every server on the database; empty when there are no others
    bool announces;  ///< whether other servers hear of commits

    static const Dialect& Sqlite();
    static const Dialect& Postgres();
};

/// Makes the tables on a new database and checks the version of an old one. Throws a StoreError.
void PrepareSchema(SqlConnection& connection, const Dialect& dialect);
