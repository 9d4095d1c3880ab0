#pragma once

#include "Server/Data/ScratchPostgres.h"
#include "Server/Data/Store.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

enum class Database { Sqlite, Postgres };

/// A fresh database for each test, on SQLite and, when the environment names one, on PostgreSQL.
class StoreTest : public testing::TestWithParam<Database> {
protected:
    void SetUp() override;

    /// Another store on the same database.
    std::unique_ptr<Store> Open() const;
    bool OnPostgres() const { return GetParam() == Database::Postgres; }

    /// Puts the record in a batch of its own, indexed by the one child given.
    void Put(const std::string& path, const Dictionary& value, const std::string& indexed = {});
    void Remove(const std::string& path);

    QTemporaryDir folder_;
    std::optional<ScratchPostgres> postgres_;
    StoreAddress address_;
    std::unique_ptr<Store> store_;
};

/// SQLite, and PostgreSQL when the environment names one.
std::vector<Database> TestedDatabases();
std::string NameOfDatabase(const testing::TestParamInfo<Database>& info);

/// The keys of the children, in their order.
std::vector<std::string> KeysOf(const std::vector<StoredChild>& children);
