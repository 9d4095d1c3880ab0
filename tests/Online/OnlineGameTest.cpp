/*
 * Checks how a stored online match is brought back on the board when its last move may be missing
 * from its saved game, and what points a finished game earns. The fixture opens the scene,
 * StoredMatch writes a match into the profile, and Open hands it to the manager and steps frames
 * until the board rests. Tests then compare the moves noted in `committed` with the static Game,
 * which the manager and StoredMatch share. The points test needs no scene and runs without the
 * fixture.
 */
#include "Online/Multiplayer/OnlineGameManager.h"
#include "Online/Multiplayer/OnlineGameplayController.h"
#include "OnlineTestSupport.h"

namespace {

using Result = GameMatch::Result;

constexpr auto kOwnId = "own-id";
constexpr auto kOtherId = "other-id";

/// The online game's manager on a board of its own, with a profile whose account is kOwnId. A defect fails the test.
class OnlineGameSetup : public testing::Test {
protected:
    OnlineGameSetup() : device_(folder_.path(), host_)
    {
        EXPECT_TRUE(stage_.OpenRootScene("OnlineGameScene"));
        // The profile's controller appears and becomes ready only as frames run, so the account
        // can't be set before this wait.
        EXPECT_TRUE(WaitUntilReady());
        manager = stage_.RootScene()->findChild<OnlineGameManager*>();
        Profile().SetUserAuthId(kOwnId);
        Profile().SetUsername("Own");
        committed_ = manager->GameDidFinishMove.Subscribe([this](const Move& move, const GameMatchPtr&) {
            // Moves are noted as text without a message field, so a move reads "e2 e4" whatever
            // followed it in the match.
            committed.push_back(GameMatch::StringFromMove(move, MovePack::kNoMessage));
        });
    }

    ~OnlineGameSetup() override { EXPECT_EQ(defects_, QStringList()); }

    static PlayerInfoController& Profile() { return *PlayerInfoController::Controller; }

    bool WaitUntilReady()
    {
        // The controller is tested first because Profile() dereferences it. The wait ends after
        // 600 frames at the latest, and the result then tells whether it was in time.
        for (int frame = 0; frame < 600 && !(PlayerInfoController::Controller && Profile().isReady); ++frame)
            RunFrames(1);
        return PlayerInfoController::Controller && Profile().isReady;
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // No event loop runs here, so queued Qt events are delivered by hand before each
            // frame.
            QCoreApplication::sendPostedEvents();
            stage_.Frames().Step();
        }
    }

    /// A stored match of kOwnId against kOtherId, whose last move is `currentMove`, with `moves` in its saved game.
    static GameMatchPtr StoredMatch(bool isOwnWhite, const QString& currentMove, PlayerColourNames toMoveNext,
                                    const QStringList& moves = {})
    {
        auto match = std::make_shared<GameMatch>();
        match->matchId = "match-1";
        match->state = GameMatch::State::Joined;
        match->orgFEN = GameMatchData::BasicBoardFEN;
        const PlayerInfo own{.userAuthId = kOwnId, .name = "Own"};
        const PlayerInfo other{.userAuthId = kOtherId, .name = "Other"};
        match->whiteInfo = isOwnWhite ? own : other;
        match->blackInfo = isOwnWhite ? other : own;
        match->currentMove = currentMove;
        match->currentColor = toMoveNext;
        // With no moves the match is stored without a saved game. Otherwise they are played on the
        // static Game, each text parsed only once the moves before it are made, and SaveGame runs
        // after the last.
        if (!moves.isEmpty()) {
            Game::New(match->orgFEN.toStdString());
            for (const QString& text : moves) {
                const std::optional<Move> move = GameMatch::MoveFromString(text);
                EXPECT_TRUE(move) << text.toStdString();
                if (move)
                    Game::MakeAMove(move->Name, *move->Piece, *move->To);
            }
            match->SaveGame();
        }
        Profile().SaveOnlineMatch(match, match->xmlGame, false);
        return match;
    }

    /// Sets the manager up on the match as its screen does, and lets the move that it lacks be played.
    void Open(const GameMatchPtr& match, bool isOwnWhite)
    {
        manager->gameMatch = match;
        manager->Setup(Theme(0), isOwnWhite ? PlayerColourNames::White : PlayerColourNames::Black);
        // Asked only after Setup, and kept so that a test can tell "nothing missing" from "missing
        // and played".
        missing = manager->MissingLastMove();
        if (missing)
            manager->pendingMove = *missing;
        // Waits for one commit if a move was missing, otherwise for none, and for a board at rest.
        // `committed` must be empty on entry, or the count never matches. Running out of frames
        // isn't reported here; the caller's checks show it.
        for (int frame = 0; frame < 600 && !(committed.size() == (missing ? 1U : 0U) && manager->IsBoardAtRest());
             ++frame)
            RunFrames(1);
    }

    OnlineGameManager* manager = nullptr;
    std::optional<Move> missing;
    QStringList committed;

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    Device device_;
    Stage stage_;
    QStringList defects_;
    Subscription defectListener_ = Defect::Listen([this](const QString& what) { defects_ << what; });
    // Declared last, so it is destroyed before the stage whose manager it listens to.
    Subscription committed_;
};

TEST_F(OnlineGameSetup, AJoinedMatchStartsFromItsPositionStoresItsGameAndPlaysTheCreatorsFirstMove)
{
    const GameMatchPtr match = StoredMatch(false, "e2 e4", PlayerColourNames::Black);
    Open(match, false);
    ASSERT_TRUE(missing);
    EXPECT_EQ(committed, QStringList{"e2 e4"});
    EXPECT_EQ(Game::MoveHistory.Count(), 1);
    EXPECT_EQ(Game::PlayerToPlay().Colour, PlayerColourNames::Black);
    EXPECT_FALSE(Profile().GetOnlineMatch("match-1")->xmlGame.empty()) << "the start position is stored";
    EXPECT_EQ(Profile().GetOnlineMatches().Count(), 1);
}

TEST_F(OnlineGameSetup, TheOwnMoveThatOnlyTheMatchHoldsIsPlayedAgainAndCommitted)
{
    struct Case {
        const char* what;
        QStringList saved;
        QString current;
    };
    // A new match kept before its write, with nothing saved; and a later move whose answer was lost.
    for (const Case& c : {Case{"a first move", {}, "e2 e4"}, Case{"a later move", {"e2 e4", "e7 e5"}, "g1 f3 2"}}) {
        SCOPED_TRACE(c.what);
        committed.clear();
        const GameMatchPtr match = StoredMatch(true, c.current, PlayerColourNames::Black, c.saved);
        Open(match, true);
        ASSERT_TRUE(missing);
        // Only the two squares are compared: "g1 f3 2" is expected as "g1 f3", since the listener
        // leaves the message out.
        EXPECT_EQ(committed, QStringList{c.current.section(' ', 0, 1)});
        // The replayed move comes on top of the saved ones: 0 + 1 for the first case, 2 + 1 for
        // the second.
        EXPECT_EQ(Game::MoveHistory.Count(), c.saved.size() + 1);
        EXPECT_EQ(Game::PlayerToPlay().Colour, PlayerColourNames::Black);
        // Both cases use the id "match-1", so the stored match is cleared before the next one.
        Profile().ResetOnlineMatches();
    }
}

TEST_F(OnlineGameSetup, NothingIsPlayedWhenTheBoardHasTheMoveOrTheTextIsNoMoveOfTheSideToMove)
{
    struct Case {
        const char* what;
        QString current;
        PlayerColourNames next;
    };
    const QStringList saved{"e2 e4", "e7 e5"};
    // Two saved moves leave White to move. In the last three cases the match names Black as next,
    // so a white move would be missing, but d7 holds a black pawn, e4 e6 is no legal pawn move,
    // and "castle" names no squares.
    for (const Case& c : {Case{"the board has it", "e7 e5", PlayerColourNames::White},
                          Case{"a piece of the side that just moved", "d7 d5", PlayerColourNames::Black},
                          Case{"no legal move", "e4 e6", PlayerColourNames::Black},
                          Case{"no squares", "castle", PlayerColourNames::Black}}) {
        SCOPED_TRACE(c.what);
        Open(StoredMatch(false, c.current, c.next, saved), false);
        EXPECT_FALSE(missing);
        EXPECT_EQ(committed, QStringList());
        // The last saved move is taken back, for the screen to play it again.
        EXPECT_EQ(Game::MoveHistory.Count() + Game::MoveRedoList.Count(), 2);
    }
}

TEST(OnlineGamePoints, AWinEarnsMoreTheShorterTheGameADrawFifteenAndAnythingElseTen)
{
    struct Case {
        bool isWhite;
        Result result;
        int moves;
        int points;
    };
    // The winning rows fit 30 plus a quarter of the moves short of 50, rounded down and never
    // negative: 20 moves give 30 + 7 = 37, 46 give 31, 47 give 30. The rows with 46 and 47 moves
    // pin the point where the bonus ends.
    for (const Case& c :
         {Case{true, Result::WhiteWin, 10, 40}, Case{false, Result::BlackWin, 20, 37},
          Case{true, Result::WhiteWin, 46, 31}, Case{true, Result::WhiteWin, 47, 30},
          Case{false, Result::BlackWin, 90, 30}, Case{true, Result::WhiteWin, 0, 42}, Case{true, Result::Draw, 10, 15},
          Case{false, Result::Draw, 60, 15}, Case{true, Result::BlackWin, 10, 10},
          Case{false, Result::WhiteWin, 10, 10}, Case{true, Result::None, 10, 10}}) {
        SCOPED_TRACE(testing::Message() << "white " << c.isWhite << ", result " << static_cast<int>(c.result)
                                        << ", moves " << c.moves);
        EXPECT_EQ(OnlineGameplayController::GetMatchPoints(c.isWhite, c.result, c.moves), c.points);
    }
}

} // namespace
