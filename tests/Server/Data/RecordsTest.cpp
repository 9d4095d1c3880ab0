/*
 * Puts records into a fresh store and checks that reads, listings and walks give them back as
 * written and in byte order, and that a batch holds or vanishes as a whole. Put and Remove wrap a
 * single change in a batch of its own, while the tests about batches call Begin, the writes, then
 * Commit or Rollback themselves. The tests belong to the shared StoreTest fixture, so the
 * databases they run on are chosen where that fixture is instantiated.
 */
#include "Server/Data/StoreFixture.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Path At(const std::string& path)
{
    return Path::Parse(path);
}

} // namespace

TEST_P(StoreTest, RecordsAreReadBackAsPutAndGoWhenRemoved)
{
    const Dictionary match = {{"state", 2},
                              {"orgFEN", "8/8/8/8/8/8/8/K6k w - -"},
                              {"score", 2.5},
                              {"whiteInfo", {{"name", "Ana"}, {"numWin", 3}}},
                              {"ok", true}};
    Put("multiplayer/matches-0/m1", match);
    Put("players/u1", {{"name", "Ana"}});
    // A second put replaces the record instead of adding to it, so the read below finds "Bo".
    Put("players/u1", {{"name", "Bo"}});

    const auto read = store_->Record(At("multiplayer/matches-0/m1"));
    ASSERT_TRUE(read);
    // The texts are compared because == takes 2 and 2.0 as equal and would miss a number that
    // changed its kind.
    EXPECT_EQ(read->dump(), match.dump()) << "the keys keep their order, the numbers their kind";
    EXPECT_EQ(store_->Record(At("players/u1")), Dictionary({{"name", "Bo"}}));
    EXPECT_FALSE(store_->Record(At("players/u2")));
    EXPECT_FALSE(store_->Record(At("players"))) << "a collection is no record";

    Remove("players/u1");
    EXPECT_FALSE(store_->Record(At("players/u1")));
    EXPECT_THAT(store_->Children(At("players")), IsEmpty());
}

TEST_P(StoreTest, ChildrenComeInTheByteOrderOfTheirKeys)
{
    // Bytes decide, not numbers or letters: "10" comes before "9" because '1' is below '9', and
    // "B" (0x42) before "a" (0x61).
    for (const auto* key : {"b", "a", "B", "10", "9", "\xc3\xa4"})
        Put(std::string("levels/") + key, {{"key", key}});
    // Neither of these is a child of "levels": one only shares the start of its name, the other
    // lies a level deeper.
    Put("levelsMore/x", 1);
    Put("levels/a/deeper", 1);

    const auto children = store_->Children(At("levels"));
    EXPECT_THAT(KeysOf(children), ElementsAre("10", "9", "B", "a", "b", "\xc3\xa4"));
    EXPECT_EQ(children.front().value, Dictionary({{"key", "10"}}));
    EXPECT_THAT(store_->Children(At("nothing")), IsEmpty());
}

TEST_P(StoreTest, ABatchSeesItsOwnWritesAndARollbackTakesThemBack)
{
    Put("players/kept", {{"name_lower", "kept"}}, "name_lower");
    const Protocol::Query byName{"name_lower", {}, {}, {}, {}};

    store_->Begin();
    store_->PutRecord(At("players/new"), {{"name_lower", "new"}}, {{"name_lower", "new"}});
    store_->RemoveRecord(At("players/kept"));
    // Still inside the batch, so single reads, the listing and the index must agree on what is not
    // yet committed.
    EXPECT_TRUE(store_->Record(At("players/new")));
    EXPECT_FALSE(store_->Record(At("players/kept")));
    EXPECT_THAT(KeysOf(store_->Children(At("players"))), ElementsAre("new"));
    EXPECT_THAT(KeysOf(store_->Query(At("players"), byName)), ElementsAre("new"));
    store_->Rollback();

    EXPECT_FALSE(store_->Record(At("players/new")));
    EXPECT_THAT(KeysOf(store_->Children(At("players"))), ElementsAre("kept"));
    EXPECT_THAT(KeysOf(store_->Query(At("players"), byName)), ElementsAre("kept"));
}

TEST_P(StoreTest, ACommittedBatchOutlivesTheConnection)
{
    store_->Begin();
    store_->PutRecord(At("players/u1"), {{"name_lower", "ann"}}, {{"name_lower", "ann"}});
    store_->NoteApplied("u1", "w1", 1000);
    store_->Commit();
    // The first store is closed before the next one opens, so what is read below can't come from
    // its memory.
    store_.reset();

    store_ = Open();
    EXPECT_EQ(store_->Record(At("players/u1")), Dictionary({{"name_lower", "ann"}}));
    EXPECT_THAT(KeysOf(store_->Query(At("players"), {"name_lower", "ann", {}, {}, {}})), ElementsAre("u1"));
    EXPECT_TRUE(store_->WasApplied("u1", "w1"));
}

TEST_P(StoreTest, RecordsAreWalkedInTheByteOrderOfTheirPathsAndTheNoteOfTheirIndexesIsKept)
{
    for (const auto* path : {"players/b", "levels/2", "players/a", "levels/10", "players/a/deeper"})
        Put(path, {{"at", path}});
    std::vector<std::string> walked;
    // Walks in pages of two, each starting after the last path seen. The five records come as 2, 2
    // and 1, and the short page ends the walk; the test for it stands before walked.back() is used
    // again, so an empty page is harmless too.
    for (std::string after;;) {
        const auto records = store_->RecordsAfter(after, 2);
        for (const auto& record : records) {
            walked.push_back(record.path.ToString());
            EXPECT_EQ(record.value["at"], walked.back());
        }
        if (records.size() < 2)
            break;
        after = walked.back();
    }
    EXPECT_THAT(walked, ElementsAre("levels/10", "levels/2", "players/a", "players/a/deeper", "players/b"));

    EXPECT_EQ(store_->IndexedFor(), "");
    for (const auto* indexes : {"players name_lower", "players name_lower,userToken"}) {
        store_->Begin();
        store_->NoteIndexedFor(indexes);
        store_->Commit();
    }
    // A second store reads the note while the first is still open, and finds the later of the two,
    // which replaced the earlier.
    EXPECT_EQ(Open()->IndexedFor(), "players name_lower,userToken");
}
