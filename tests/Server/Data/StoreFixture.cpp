/*
 * Gives the store tests a database of their own and the small helpers they share. SetUp fills in
 * the address for the database under test and opens store_ on it, and Open uses the same address
 * again for a second store.
 */
#include "Server/Data/StoreFixture.h"

#include <nlohmann/json.hpp>

void StoreTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    address_.dataFolder = folder_.path().toStdString();
    if (OnPostgres()) {
        postgres_.emplace();
        address_.postgresUrl = postgres_->Url();
    }
    store_ = Open();
}

std::unique_ptr<Store> StoreTest::Open() const
{
    return Store::Open(address_);
}

void StoreTest::Put(const std::string& path, const Dictionary& value, const std::string& indexed)
{
    std::vector<IndexEntry> index;
    // A record without the named child is indexed as null. The check for an object comes first
    // because value() throws on anything else, such as a plain number.
    if (!indexed.empty())
        index.push_back({indexed, value.is_object() ? value.value(indexed, Dictionary()) : Dictionary()});
    store_->Begin();
    store_->PutRecord(Path::Parse(path), value, index);
    store_->Commit();
}

void StoreTest::Remove(const std::string& path)
{
    store_->Begin();
    store_->RemoveRecord(Path::Parse(path));
    store_->Commit();
}

std::vector<std::string> KeysOf(const std::vector<StoredChild>& children)
{
    std::vector<std::string> keys;
    keys.reserve(children.size());
    for (const auto& child : children)
        keys.push_back(child.key);
    return keys;
}

std::vector<Database> TestedDatabases()
{
    if (ScratchPostgres::ServerUrl())
        return {Database::Sqlite, Database::Postgres};
    return {Database::Sqlite};
}

std::string NameOfDatabase(const testing::TestParamInfo<Database>& info)
{
    // googletest adds this to the test's name, where only letters, digits and underscores may
    // stand.
    return info.param == Database::Sqlite ? "Sqlite" : "Postgres";
}

INSTANTIATE_TEST_SUITE_P(Databases, StoreTest, testing::ValuesIn(TestedDatabases()), NameOfDatabase);
