#pragma once

#include "Server/Data/Dialect.h"
#include "Server/Data/SqlConnection.h"
#include "Server/Data/Store.h"

#include <memory>

/// The store on an SQL database: the same statements on SQLite and on PostgreSQL, but for the dialect's few words.
class SqlStore final : public Store {
public:
    /// The connection's schema is prepared. Throws a StoreError.
    SqlStore(std::unique_ptr<SqlConnection> connection, const Dialect& dialect);
    ~SqlStore() override;

    std::optional<Dictionary> Record(const Path& path) override;
    std::vector<StoredChild> Children(const Path& parent) override;
    std::vector<StoredChild> Query(const Path& parent, const Protocol::Query& query) override;

    void Begin() override;
    void PutRecord(const Path& path, const Dictionary& value, const std::vector<IndexEntry>& index) override;
    void RemoveRecord(const Path& path) override;
    std::vector<StoredRecord> RecordsAfter(const std::string& after, std::size_t most) override;
    std::string IndexedFor() override;
    void NoteIndexedFor(const std::string& indexes) override;
    void Announce(const std::string& payload) override;
    void Commit() override;
    void Rollback() override;

    bool WasApplied(const std::string& uid, const std::string& write) override;
    void NoteApplied(const std::string& uid, const std::string& write, std::int64_t now) override;
    void ForgetAppliedBefore(std::int64_t time) override;

    std::optional<Account> AccountByEmail(const std::string& email) override;
    std::optional<Account> AccountById(const std::string& uid) override;
    bool AddAccount(const Account& account, std::int64_t now) override;
    bool SetEmail(const std::string& uid, const std::string& email) override;

    std::optional<std::string> SessionAccount(const std::string& tokenHash, std::int64_t usedSince) override;
    void AddSession(const std::string& tokenHash, const std::string& uid, std::int64_t now) override;

    std::optional<std::string> DeviceSecretHash(const std::string& device) override;
    void AddDevice(const std::string& device, const std::string& secretHash, std::int64_t now) override;
    void NoteSessionUse(const std::string& tokenHash, std::int64_t now) override;
    void NoteDeviceUse(const std::string& device, std::int64_t now) override;
    void ForgetUnusedBefore(std::int64_t time) override;

private:
    struct Statements;

    static std::optional<Account> ReadAccount(Statement& statement, const std::string& by);
    static std::optional<std::string> ReadText(Statement& statement, const std::string& by);

    // The connection outlives its statements.
    std::unique_ptr<SqlConnection> connection_;
    const Dialect& dialect_;
    std::unique_ptr<Statements> statements_;
};
