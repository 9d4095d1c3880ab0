#pragma once

#include "Server/Data/SqlConnection.h"

#include <string>
#include <string_view>

/// Where a PostgreSQL is and how to sign in to it, read from a URL such as postgresql://user:password@host:5432/db or
/// postgresql://user@/db?host=/socket/folder.
struct PostgresAddress {
    std::string host; ///< a name, an address, or the folder of a Unix socket; empty for the default socket
    int port = 5432;
    std::string database;
    std::string user;
    std::string password;
    std::string sslMode;    ///< empty for the default
    int connectTimeout = 5; ///< seconds

    /// Throws a StoreError that says what is wrong with the URL, and never repeats its password.
    static PostgresAddress Parse(std::string_view url);

    /// Where it is, for messages: never the password.
    std::string Describe() const;
    SqlConnection::Settings Settings() const;
};
