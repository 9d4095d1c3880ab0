#pragma once

#include "Server/Data/SqlConnection.h"
#include "Server/Data/SqlStore.h"

#include <optional>

/// Everything that the store says to its database, prepared once on its connection.
struct SqlStore::Statements {
    Statements(SqlConnection& c, const Dialect& dialect) : connection(c)
    {
        if (!dialect.lockAll.isEmpty())
            lockAll.emplace(connection, dialect.lockAll);
        if (dialect.announces)
            announce.emplace(connection, "SELECT pg_notify('krevelon', ?)");
    }

    SqlConnection& connection;
    std::optional<Statement> lockAll;
    std::optional<Statement> announce;

    Statement record{connection, "SELECT value FROM records WHERE path = ?"};
    Statement children{connection, "SELECT key, value FROM records WHERE parent = ? ORDER BY key"};
    // Absent bounds are given as keys before and after every value, so that one statement serves every query.
    Statement query{connection, "SELECT r.key, r.value FROM ordering o JOIN records r ON r.path = o.path "
                                "WHERE o.parent = ? AND o.child = ? "
                                "AND (o.rank, o.number, o.string) >= (?, ?, ?) "
                                "AND (o.rank, o.number, o.string) <= (?, ?, ?) "
                                "ORDER BY o.rank, o.number, o.string, o.key LIMIT ?"};

    Statement putRecord{connection, "INSERT INTO records (path, parent, key, value) VALUES (?, ?, ?, ?) "
                                    "ON CONFLICT (path) DO UPDATE SET value = excluded.value"};
    Statement recordsAfter{connection, "SELECT path, value FROM records WHERE path > ? ORDER BY path LIMIT ?"};
    Statement readMeta{connection, "SELECT value FROM meta WHERE name = ?"};
    Statement writeMeta{connection, "INSERT INTO meta (name, value) VALUES (?, ?) "
                                    "ON CONFLICT (name) DO UPDATE SET value = excluded.value"};
    Statement removeRecord{connection, "DELETE FROM records WHERE path = ?"};
    Statement clearOrdering{connection, "DELETE FROM ordering WHERE path = ?"};
    Statement addOrdering{connection, "INSERT INTO ordering (path, child, parent, key, rank, number, string) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"};

    Statement wasApplied{connection, "SELECT 1 FROM applied WHERE uid = ? AND write_id = ?"};
    Statement noteApplied{connection,
                          "INSERT INTO applied (uid, write_id, at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING"};
    Statement forgetApplied{connection, "DELETE FROM applied WHERE at < ?"};

    Statement accountByEmail{connection, "SELECT uid, email, hash FROM accounts WHERE email = ?"};
    Statement accountById{connection, "SELECT uid, email, hash FROM accounts WHERE uid = ?"};
    Statement addAccount{connection, "INSERT INTO accounts (uid, email, hash, created) VALUES (?, ?, ?, ?) "
                                     "ON CONFLICT DO NOTHING"};
    Statement setEmail{connection, "UPDATE accounts SET email = ? WHERE uid = ? AND NOT EXISTS "
                                   "(SELECT 1 FROM accounts other WHERE other.email = ? AND other.uid <> ?)"};

    Statement sessionAccount{connection, "SELECT uid FROM sessions WHERE token_hash = ? AND used >= ?"};
    Statement addSession{connection, "INSERT INTO sessions (token_hash, uid, created, used) VALUES (?, ?, ?, ?) "
                                     "ON CONFLICT DO NOTHING"};
    Statement trimSessions{connection, "DELETE FROM sessions WHERE uid = ? AND token_hash NOT IN "
                                       "(SELECT token_hash FROM sessions WHERE uid = ? "
                                       "ORDER BY used DESC, token_hash LIMIT ?)"};
    Statement useSession{connection, "UPDATE sessions SET used = ? WHERE token_hash = ? AND used < ?"};
    Statement deviceSecretHash{connection, "SELECT secret_hash FROM devices WHERE device = ?"};
    Statement addDevice{connection, "INSERT INTO devices (device, secret_hash, created, used) VALUES (?, ?, ?, ?) "
                                    "ON CONFLICT DO NOTHING"};
    Statement useDevice{connection, "UPDATE devices SET used = ? WHERE device = ? AND used < ?"};
    Statement forgetSessions{connection, "DELETE FROM sessions WHERE used < ?"};
    Statement forgetDevices{connection, "DELETE FROM devices WHERE used < ?"};
};
