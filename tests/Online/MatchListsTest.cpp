/*
 * Checks the rules behind the match lists on matches built in memory: their order, the badge, the
 * count of active matches and the new game button. The last test then checks the cells themselves
 * in a real scene. Match and Stored build the input for both kinds, with ages taken from a fixed
 * moment so that no result depends on the clock. The OnlineCells fixture opens the scene, hands
 * its parts to MatchCellLists and fails a test during which a defect was reported.
 */
#include "Online/Multiplayer/MatchLists.h"
#include "Online/OnlineTestSupport.h"
#include "Support/QtPrinting.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

namespace {

using State = GameMatch::State;
using Result = GameMatch::Result;
using MatchLists::NewGame;

constexpr qint64 kHour = 3'600'000;
// The fixed present in milliseconds from which Match subtracts an age; a larger age means an older
// match.
constexpr qint64 kNow = 1'741'773'600'000;
const QString kMe = "me";

/// A match of mine as White against "other"; its turn is mine when White is to move.
GameMatchPtr Match(const QString& id, bool myTurn, qint64 age, bool complete = false)
{
    auto match = std::make_shared<GameMatch>();
    match->matchId = id;
    match->whiteInfo = {.userAuthId = kMe, .name = "Me"};
    match->blackInfo = PlayerInfo{.userAuthId = "other", .name = "Other"};
    match->currentColor = myTurn ? PlayerColourNames::White : PlayerColourNames::Black;
    match->state = State::Started;
    match->timestamp = kNow - age;
    match->complete = complete;
    return match;
}

MatchLists::Matches Stored(const std::vector<GameMatchPtr>& matches)
{
    // Matches are set in the order given, which the test of equal keys depends on.
    MatchLists::Matches stored;
    for (const GameMatchPtr& match : matches)
        stored.Set(match->matchId, match);
    return stored;
}

QStringList Ids(const std::vector<GameMatchPtr>& matches)
{
    QStringList ids;
    for (const GameMatchPtr& match : matches)
        ids << match->matchId;
    return ids;
}

TEST(OnlineLists, TheListsPutThePlayersTurnFirstThenTheNewestAndTheCompletedByTimeAlone)
{
    const MatchLists::Matches stored = Stored({
        Match("done-old", true, 9 * kHour, true),
        Match("waiting-2h", false, 2 * kHour),
        Match("mine-3h", true, 3 * kHour),
        Match("done-new", false, 5 * kHour, true),
        Match("waiting-1h", false, 1 * kHour),
        Match("done-mid", false, 7 * kHour, true),
    });
    // mine-3h leads although both waiting matches are newer. Among the completed, time alone
    // counts: 5, 7 and 9 hours, so done-old comes last even though its colour would make it the
    // player's turn.
    EXPECT_EQ(Ids(MatchLists::Ordered(stored, kMe, false)),
              QStringList({"mine-3h", "waiting-1h", "waiting-2h", "done-new", "done-mid", "done-old"}));
    // The older menu sorts them all by turn first, so a completed match that is the player's turn by colour leads.
    EXPECT_EQ(Ids(MatchLists::Ordered(stored, kMe, true)),
              QStringList({"mine-3h", "waiting-1h", "waiting-2h", "done-old", "done-new", "done-mid"}));
}

TEST(OnlineLists, EqualKeysKeepTheStoredOrderAndAMatchWithoutAnOpponentIsNeverThePlayersTurn)
{
    // White, the player's colour, is to move, but without an opponent that is no turn. The match
    // still leads the list, because its age is 0 and the others are an hour old.
    GameMatchPtr sought = Match("sought", true, 0);
    sought->blackInfo.reset();
    const MatchLists::Matches stored = Stored({Match("b", false, kHour), sought, Match("a", false, kHour)});
    // b and a have the same turn and time; b stays first because it was stored first, so the ids
    // play no part.
    EXPECT_EQ(Ids(MatchLists::Ordered(stored, kMe, false)), QStringList({"sought", "b", "a"}));
    EXPECT_FALSE(MatchLists::WaitsForPlayer(*sought, kMe));
}

TEST(OnlineLists, TheBadgeShowsWhileAnActiveMatchIsThePlayersTurnOrHasAnEndNotYetSeen)
{
    // Changes the shared match that it is given and hands the same one back.
    const auto with = [](GameMatchPtr match, State state, Result result) {
        match->state = state;
        match->result = result;
        return match;
    };
    // The complete flag tells a seen end from an unseen one: the two wins differ in nothing else,
    // and only the one without the flag waits.
    const struct {
        const char* what;
        GameMatchPtr match;
        bool waits;
    } cases[] = {
        {"the player's turn", Match("m", true, 0), true},
        {"the opponent's turn", Match("m", false, 0), false},
        {"won, not yet seen", with(Match("m", false, 0), State::Finish, Result::WhiteWin), true},
        {"a draw, not yet seen", with(Match("m", false, 0), State::Finish, Result::Draw), true},
        {"resigned, not yet seen", with(Match("m", false, 0), State::Resign, Result::None), true},
        {"the player's turn, but completed", Match("m", true, 0, true), false},
        {"won and seen", with(Match("m", false, 0, true), State::Finish, Result::WhiteWin), false},
    };
    for (const auto& [what, match, waits] : cases) {
        EXPECT_EQ(MatchLists::WaitsForPlayer(*match, kMe), waits) << what;
        // The added match waits for the opponent, so the answer for the whole list can come only
        // from the match under test.
        EXPECT_EQ(MatchLists::AnyWaitsForPlayer(Stored({Match("other", false, 0), match}), kMe), waits) << what;
    }
    EXPECT_FALSE(MatchLists::AnyWaitsForPlayer({}, kMe));
}

TEST(OnlineLists, TheNewGameButtonJudgesTheLockThenTheLimitThenTheConnection)
{
    // The state lists the level, the lock's level, the active matches, their limit and whether
    // there is a connection. Rows that fail several checks fix the order: {0, 3, 30, 30, false}
    // fails all three and counts as locked. Both borders are covered too: level 3 passes lock 3,
    // and 30 of 30 is full while 29 is not.
    const struct {
        const char* what;
        MatchLists::NewGameState state;
        NewGame does;
    } cases[] = {
        {"level 2, lock 3", {2, 3, 0, 30, true}, NewGame::Locked},
        {"locked, also at the limit and offline", {0, 3, 30, 30, false}, NewGame::Locked},
        {"at the lock", {3, 3, 0, 30, true}, NewGame::Chooser},
        {"30 of 30", {5, 3, 30, 30, true}, NewGame::AtLimit},
        {"at the limit and offline", {5, 3, 30, 30, false}, NewGame::AtLimit},
        {"29 of 30", {5, 3, 29, 30, true}, NewGame::Chooser},
        {"29 of 30, offline", {5, 3, 29, 30, false}, NewGame::Offline},
        {"no lock at all (the older menu)", {std::nullopt, 3, 0, 30, true}, NewGame::Chooser},
    };
    for (const auto& [what, state, does] : cases)
        EXPECT_EQ(MatchLists::JudgeNewGame(state), does) << what;
}

TEST(OnlineLists, OnlyTheMatchesNotCompletedCountAsActive)
{
    EXPECT_EQ(MatchLists::CountActive(Stored({Match("a", true, 0), Match("b", false, 0, true), Match("c", false, 0)})),
              2);
}

/// The two lists of cells in a bare scene.
class OnlineCells : public testing::Test {
protected:
    // The device is built from the folder and the host, so both must be declared before it. The
    // defect listener is a member as well and is in place before this body opens the scene.
    OnlineCells() : device_(folder_.path(), host_)
    {
        runningStage = &stage_;
        EXPECT_TRUE(stage_.OpenRootScene("MatchListsScene"));
        QQuickItem* root = stage_.RootScene();
        parts_ = {root->property("cell").value<QQmlComponent*>(), root->findChild<QQuickItem*>("active"),
                  root->findChild<QQuickItem*>("completed")};
    }

    ~OnlineCells() override
    {
        // Cleared here because the stage it points to is a member and goes right after this body.
        runningStage = nullptr;
        EXPECT_EQ(defects_, QStringList());
    }

    // Names the cells in the order of the column's children, which is the order in which they were
    // added.
    static QStringList Names(QQuickItem* column)
    {
        QStringList names;
        for (const QQuickItem* child : column->childItems())
            names << child->objectName();
        return names;
    }

    // Plain pointers into the scene, which stays the owner of the items.
    MatchCellLists::Parts parts_;
    Theme theme_{0};
    QStringList selected_;
    MatchCellLists lists_{true, [this](const QString& matchId) { selected_ << matchId; }};

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    Device device_;
    Stage stage_;
    // Declared before the listener, whose callback appends to it.
    QStringList defects_;
    Subscription defectListener_ = Defect::Listen([this](const QString& what) { defects_ << what; });
};

TEST_F(OnlineCells, ARefreshUpdatesTheCellInItsOwnListAndMakesNoSecond)
{
    GameMatchPtr done = Match("done", false, kHour, true);
    done->state = State::Finish;
    done->result = Result::BlackWin;
    // The last argument picks the completed list.
    lists_.Add(parts_, *done, kMe, theme_, true);
    lists_.Add(parts_, *Match("live", false, kHour), kMe, theme_, false);

    // Back in play, say by a rematch of the record: it stays where it was made.
    done->state = State::Started;
    done->currentColor = PlayerColourNames::White;
    // The match now looks active, yet the cell must not move or be made again: the existing one is
    // found by its id and updated.
    lists_.Refresh(parts_, *done, kMe, theme_);
    EXPECT_EQ(Names(parts_.completedContent), QStringList{"done"});
    EXPECT_EQ(Names(parts_.activeContent), QStringList{"live"});
    EXPECT_EQ(lists_.CompletedCount(), 1);
    GameMatchCell* cell = lists_.Find("done");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->property("yourMove").value<QQuickItem*>()->isVisible()) << "updated in place";

    // No cell has this id, so Refresh makes one. Its complete flag sends it to the completed list,
    // although its state is Started.
    lists_.Refresh(parts_, *Match("new", true, 0, true), kMe, theme_);
    EXPECT_EQ(Names(parts_.completedContent), QStringList({"done", "new"})) << "appended, by its own flag";

    // Selecting a cell calls the function that was given to the lists, with the match's id.
    cell->SelectCell();
    EXPECT_EQ(selected_, QStringList{"done"});
}

} // namespace
