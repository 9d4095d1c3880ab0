/*
 * Stands in for the database in tests of accounts and push devices. The data lives in a separate
 * shared object, so a test can inspect it and it survives when one store object is replaced by
 * another. Account, session and device calls first check whether the store is meant to be down and
 * then work on plain maps. Calls for records throw, because the tests that use this store have no
 * need of them.
 */
#pragma once

#include "Server/Data/Store.h"
#include "Server/Data/StoreThread.h"

#include <atomic>
#include <map>
#include <memory>

/// What a MemoryStore keeps. It outlives the store objects, since the store's thread opens a new one after a failure.
struct MemoryData {
    // The maps have no lock, and the store's thread changes them. A test may touch them only while
    // no operation is under way, such as after the answer to the last one.
    std::map<std::string, Account> accounts;     ///< by uid
    std::map<std::string, std::string> sessions; ///< uid by token hash
    std::map<std::string, std::string> devices;  ///< secret hash by device
    // Atomic because the test sets it on its own thread while the store's thread reads it.
    std::atomic<bool> down = false;              ///< every call fails, as when the database is unreachable
};

/// A store of accounts, sessions and devices in memory, for tests; the records of the database are not kept.
class MemoryStore : public Store {
public:
    explicit MemoryStore(std::shared_ptr<MemoryData> data) : data_(std::move(data)) {}

    // The opener holds its own share of the data, so each store it makes sees what the earlier
    // ones wrote.
    static StoreThread::Opener Opener(const std::shared_ptr<MemoryData>& data)
    {
        return [data] { return std::make_unique<MemoryStore>(data); };
    }

    // This throws a logic_error, unlike the StoreError of a store that is down, so a call that a
    // test shouldn't make isn't taken for an outage.
    std::optional<Dictionary> Record(const Path&) override { throw Unkept(); }
    std::vector<StoredChild> Children(const Path&) override { throw Unkept(); }
    std::vector<StoredChild> Query(const Path&, const Protocol::Query&) override { throw Unkept(); }
    void PutRecord(const Path&, const Dictionary&, const std::vector<IndexEntry>&) override { throw Unkept(); }
    void RemoveRecord(const Path&) override { throw Unkept(); }
    std::vector<StoredRecord> RecordsAfter(const std::string&, std::size_t) override { throw Unkept(); }
    std::string IndexedFor() override { throw Unkept(); }
    void NoteIndexedFor(const std::string&) override { throw Unkept(); }
    void Announce(const std::string&) override { throw Unkept(); }
    bool WasApplied(const std::string&, const std::string&) override { throw Unkept(); }
    void NoteApplied(const std::string&, const std::string&, std::int64_t) override { throw Unkept(); }
    void ForgetAppliedBefore(std::int64_t) override { throw Unkept(); }

    // Writes go straight to the maps, so a batch has nothing to gather. Begin and Commit only fail
    // while the store is down.
    void Begin() override { Reach(); }
    void Commit() override { Reach(); }
    // Undoes nothing, and doesn't throw even when the store is down, so it can follow a failed
    // call.
    void Rollback() override {}

    std::optional<Account> AccountByEmail(const std::string& email) override
    {
        Reach();
        // The map is ordered by uid, so finding an e-mail takes a walk over all accounts.
        for (const auto& [uid, account] : data_->accounts)
            if (account.email == email)
                return account;
        return std::nullopt;
    }
    std::optional<Account> AccountById(const std::string& uid) override
    {
        Reach();
        const auto found = data_->accounts.find(uid);
        return found == data_->accounts.end() ? std::nullopt : std::optional(found->second);
    }
    bool AddAccount(const Account& account, std::int64_t) override
    {
        // The lookup also does the check for a store that is down.
        if (AccountByEmail(account.email))
            return false;
        data_->accounts[account.uid] = account;
        return true;
    }
    bool SetEmail(const std::string& uid, const std::string& email) override
    {
        // Only another account's hold on the e-mail is a refusal; an account may be given the
        // address it already has. The uid must exist, since at() throws for an unknown one.
        if (const auto holder = AccountByEmail(email); holder && holder->uid != uid)
            return false;
        data_->accounts.at(uid).email = email;
        return true;
    }

    // Keeps no times: every session and device stays in use.
    std::optional<std::string> SessionAccount(const std::string& tokenHash, std::int64_t) override
    {
        return Find(data_->sessions, tokenHash);
    }
    void AddSession(const std::string& tokenHash, const std::string& uid, std::int64_t) override
    {
        Reach();
        data_->sessions[tokenHash] = uid;
    }

    std::optional<std::string> DeviceSecretHash(const std::string& device) override
    {
        return Find(data_->devices, device);
    }
    void AddDevice(const std::string& device, const std::string& secretHash, std::int64_t) override
    {
        Reach();
        data_->devices[device] = secretHash;
    }
    void NoteSessionUse(const std::string&, std::int64_t) override { Reach(); }
    void NoteDeviceUse(const std::string&, std::int64_t) override { Reach(); }
    void ForgetUnusedBefore(std::int64_t) override { throw Unkept(); }

private:
    static std::logic_error Unkept() { return std::logic_error("the memory store keeps no records"); }

    // Called before the maps are touched, so a call that fails this way changes nothing.
    void Reach() const
    {
        if (data_->down)
            throw StoreError("the database is down");
    }

    std::optional<std::string> Find(const std::map<std::string, std::string>& map, const std::string& key) const
    {
        Reach();
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : std::optional(found->second);
    }

    std::shared_ptr<MemoryData> data_;
};
