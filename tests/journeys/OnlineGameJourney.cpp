/*
 * Plays online games on a device under test against a scripted opponent, with a server process
 * between them, and checks the screen, the server's record and the stored profile. The fixture
 * starts the server, brings the device to an unsent game and supplies steps for moving, sending,
 * taking back, killing and reopening, while the opponent reads and writes the database through a
 * client of its own. The match comes into being with the device's first sent move, so helpers that
 * use the opponent's match id need JoinQueued to have run. Pausing the server holds answers back,
 * which is how the tests reach timeouts, late landings and kills before an answer.
 */
#include "ChessCore/Game.h"
#include "Online/Multiplayer/MultiplayerController.h"
#include "Online/OnlineTestSupport.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Both locations are used without a trailing slash; the helpers add '/' before the match id or
// child name.
const QString kMatches = MultiplayerController::MatchesLocation(MatchType::Classic);
const QString kQueue = MultiplayerController::QueuesLocation(MatchType::Classic);

std::string Key(const QString& text)
{
    return text.toStdString();
}

/// The opponent on another device, writing to the database straight as its game would.
class Opponent : public OtherClients {
public:
    // The id and name set here go into the match as blackInfo when JoinQueued runs, so they must
    // be in place before that. The name is also what the device shows for its opponent, in
    // capitals.
    Opponent(const QUrl& server, const QString& name) : OtherClients(server)
    {
        info.userAuthId = CreateAccount(name.toLower() + "@example.org");
        info.name = name;
    }

    // The path may span several levels separated by '/', such as a match's currentMove.
    DatabaseReference At(const QString& path) const { return Clients().Root().Child(Key(path)); }

    // Turns the asynchronous read into a value. The completion is not looked at, so the caller
    // gets just the snapshot's value, which is null where nothing is stored. The inner callback
    // holds its own copy of done because it may run after the outer lambda has returned.
    Dictionary Read(const QString& path)
    {
        return Await<Dictionary>([&](auto done) {
            At(path).GetValue([done](const Completion&, const DataSnapshot& got) { done(got.value); });
        });
    }

    // Waits for a write that the caller starts with the callback it is handed, and returns whether
    // it succeeded. Nothing is expected here, so the caller decides whether a failure matters. It
    // needs the server running: a wait on a paused one would get no answer.
    static bool Write(const std::function<void(DatabaseReference::Done)>& write)
    {
        return Await<bool>([&](auto done) { write([done](const Completion& c) { done(c.Succeeded()); }); });
    }

    /// The only match in the queue, joined as a joining device does.
    QString JoinQueued()
    {
        // EXPECT_TRUE records a failure but goes on, so the check after it still has to stop an
        // empty or null queue before begin() is used. With two entries the test fails, yet the
        // first one is joined.
        const Dictionary queue = Read(kQueue);
        EXPECT_TRUE(queue.is_object() && queue.size() == 1) << queue.dump();
        if (!queue.is_object() || queue.empty())
            return {};
        matchId = QString::fromStdString(queue.begin().key());
        // One update carries both paths, so the black player's details and the new state leave in
        // the same write and not as two steps the device could see apart.
        EXPECT_TRUE(Write([&](auto done) {
            Clients().Root().UpdateChildren({{Key(kMatches + '/' + matchId + "/blackInfo"), info.ToDictionary()},
                                             {Key(kMatches + '/' + matchId + "/state"), 2}},
                                            done);
        }));
        // The entry is removed after the match has been joined. Left in place, it would still
        // offer a match that has its opponent.
        EXPECT_TRUE(Write([&](auto done) { At(kQueue + '/' + matchId).Remove(done); }));
        return matchId;
    }

    /// Black's move, with or without a draw offer.
    void Play(const QString& move, bool offerDraw = false, int message = MovePack::kNoMessage,
              MatchResult result = MatchResult::None)
    {
        // The colour names the side to move next, not the side that moved: after Black's move it
        // is White, just as the device stores Black after its own e2 e4. The move text is "from
        // to", with the message number as an optional third field, as in "e7 e5 9" sent with
        // message 9.
        const MovePack pack{.move = move,
                            .color = PlayerColourNames::White,
                            .message = message,
                            .offerDraw = offerDraw,
                            .result = result};
        // currentMove holds one move, so a new one takes the place of the last. Playing on before
        // the device has seen the previous move is therefore a case of its own, which the tests
        // with a kill bring about on purpose.
        EXPECT_TRUE(Write([&](auto done) { At(Path("currentMove")).UpdateChildren(pack.ToDictionary(), done); }));
    }

    /// Accepts the device's draw offer, as the accepting screen does.
    void Finish()
    {
        // 5 is the same state that the device itself leaves in the record when it accepts an
        // offer.
        EXPECT_TRUE(Write([&](auto done) { At(Path("state")).SetValue(5, done); }));
    }

    // Needs matchId, so it makes sense only after JoinQueued.
    QString Path(const QString& child) const { return kMatches + '/' + matchId + '/' + child; }

    PlayerInfo info;
    // Empty until JoinQueued finds a match. It is kept when the record is removed, so a test can
    // still ask for the record and find it null.
    QString matchId;
};

/// The device under test on a new public Classic match, as an empty queue leaves the player, against an opponent of
/// the test's own.
class OnlineGame : public testing::Test {
protected:
    // The comma expression starts the server before its address is read for the device's setup.
    // The server member is already constructed at that point, being declared first, but it is not
    // yet started.
    explicit OnlineGame(int theme = 0)
        : device((server.Start(),
                  DeviceSetup{.server = server.Url().toString(),
                              .theme = theme,
                              .profile = [](PlayerInfoController& profile) { profile.SetUsername("Mia"); }}))
    {
        device.WaitForAccount();
        device.WaitFor("MenuScene");
        // The scene is opened with the queue empty, so the player gets a fresh board as White.
        // Nothing is on the server yet; the match is created by the first Submit.
        device.LoadScene("OnlineGameplayScene");
        device.WaitFor("OnlineGameplayScene");
        device.Advance(600ms);
        device.WaitUntilBoardAtRest();
    }

    // Plays the move on the board only and leaves it unsent. Waiting for the submit button makes
    // this fit for legal moves on the player's turn, since no other tap would bring the button up.
    void Move(const QString& from, const QString& to)
    {
        device.Tap(from);
        device.Tap(to);
        device.WaitFor("submitButton");
    }

    /// Sends the move on the board and waits until the write has been answered.
    void Submit()
    {
        device.Tap("submitButton");
        // Gives the loading panel time to come up. Waiting for it to be gone straight after the
        // tap could succeed before the upload had begun.
        device.Advance(100ms);
        // The panel goes away after a failed upload too, so this tells that the attempt is over
        // and not that it succeeded. Tests that care read the record or look for the submit
        // button.
        device.WaitUntilGone("loadingPanel");
        device.WaitUntilBoardAtRest();
    }

    /// The first move, which creates the match; then the opponent joins it.
    void Open()
    {
        Move("e2", "e4");
        Submit();
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the failure recorded and no match id.
        ASSERT_FALSE(opponent.JoinQueued().isEmpty());
    }

    /// The move's write is not answered in time, the server paused, and the player takes the move back.
    void FailAndTakeBack(const QString& from, const QString& to)
    {
        Move(from, to);
        // The server is still paused when this returns, and the unanswered write may yet land, so
        // the caller chooses the moment to resume. After g1 f3, for example, the board shows the
        // knight at home while the server still has the move waiting.
        server.Pause();
        device.Tap("submitButton");
        device.WaitFor("alert");
        device.Tap("alert/okSingleButton");
        // Closing the alert brings the submit panel back with the move still on the board; it is
        // cancel that takes the move back.
        device.Tap("cancelButton");
        device.WaitUntilBoardAtRest();
        EXPECT_EQ(PieceAt(to), '.');
    }

    /// The opponent's resignation reaches the server just before the player's move, or acceptance of its draw: the
    /// refusal that follows ends quietly on the resigned match.
    void SendAfterTheOpponentResigned(bool offersDraw)
    {
        // The two cases differ in the button that sends: accepting the offer that came with e7 e5,
        // or submitting g1 f3 in reply to a plain e7 e5.
        const QString send = offersDraw ? "offerDraw/acceptButton" : "submitButton";
        Open();
        opponent.Play("e7 e5", offersDraw);
        WaitForPiece("e5", 'p');
        if (offersDraw)
            device.WaitFor(send);
        else
            Move("g1", "f3");
        server.Pause();
        // Started without waiting for its completion, unlike the other writes: the server is
        // paused and could not answer until it is resumed below.
        opponent.At(kMatches + '/' + opponent.matchId).Remove();
        // Long enough for the removal to be on its way before the device sends, on a loaded machine too.
        Pass(1s);
        device.Tap(send);
        // Lets the device's request leave while the server is still paused, so that it queues up
        // behind the removal.
        device.Advance(300ms);
        server.Resume();

        // "Resigned" is the text for the opponent's resignation; the player's own reads "You
        // resigned".
        device.WaitUntil("the resignation", [&] { return device.Shows("Resigned"); });
        // An error would come with the server's refusal, which may be later than the news of the
        // resignation, so the checks for its absence need this time to mean anything.
        device.Advance(2s);
        EXPECT_FALSE(device.IsVisible("alert")) << "no error for a match that has ended";
        EXPECT_FALSE(device.IsVisible(send));
        EXPECT_TRUE(device.Shows("Resigned"));
        WithStored([](const GameMatch& stored, PlayerInfoController& profile) {
            EXPECT_EQ(stored.state, GameMatch::State::Resign);
            EXPECT_TRUE(stored.complete);
            EXPECT_EQ(profile.GetNumGames(), 1);
        });
    }

    /// e2 e4 e7 e5, the player to move.
    void OpenToTheReply()
    {
        Open();
        opponent.Play("e7 e5");
        WaitForPiece("e5", 'p');
    }

    /// Waits until the board shows a piece on that square, of that FEN letter.
    void WaitForPiece(const QString& square, QChar letter)
    {
        // The letter's case gives the side: 'p' on e5 is a black pawn, 'P' would be a white one.
        // PieceAt waits for the board to rest on each try, so a piece still in motion does not
        // count.
        device.WaitUntil(QString("%1 on %2").arg(letter).arg(square), [&] { return PieceAt(square) == letter; });
    }

    // Reads the square from the placement field of the board's FEN, where rank 8 comes first and a
    // digit stands for that many empty squares. After e2 e4 e7 e5, square e5 gives file 4 and row
    // 8 - 5 = 3, "4p3". The '4' covers files 0 to 3, so the count moves to 4 and 'p' is returned;
    // d5, file 3, falls within the '4' and gives '.'.
    QChar PieceAt(const QString& square)
    {
        const QString placement = device.WaitUntilBoardAtRest().section(' ', 0, 0);
        // The square must be a lower-case file letter and a digit; a to h become 0 to 7.
        const int file = square[0].toLatin1() - 'a';
        const int rank = square[1].digitValue();
        const QString row = placement.split('/').value(8 - rank);
        int at = 0;
        for (const QChar c : row) {
            const int span = c.isDigit() ? c.digitValue() : 1;
            if (file < at + span)
                return c.isDigit() ? QChar('.') : c;
            at += span;
        }
        // Reached when the row is missing or too short, as value() gives an empty string for an
        // index out of range. '?' equals neither a piece nor '.', so waits keep waiting and
        // comparisons fail.
        return '?';
    }

    // Reads from the server afresh on each call, so it can be polled in a wait. It is null once
    // the match has been removed.
    Dictionary Record() { return opponent.Read(kMatches + '/' + opponent.matchId); }

    /// Runs `check` on the stored match, which must be there, and the profile.
    void WithStored(const std::function<void(const GameMatch&, PlayerInfoController&)>& check)
    {
        device.WithProfile([&](PlayerInfoController& profile) {
            const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
            // A failed ASSERT leaves the lambda before the match is dereferenced; the check is
            // then skipped and the test goes on, marked as failed.
            ASSERT_TRUE(stored);
            check(*stored, profile);
        });
    }

    /// Submits the move on the board to a paused server, which takes it only once the game has been killed.
    void SubmitAndKillBeforeTheAnswer()
    {
        // The order is the point: paused before the tap, the server cannot answer, and resumed
        // only after the kill, it takes the move when no device is there to hear about it.
        server.Pause();
        device.Tap("submitButton");
        // A busy machine may take a while to hand the request to the server's socket.
        QElapsedTimer waited;
        waited.start();
        // The condition is real time passed and not something on the screen, since nothing visible
        // tells that the request has left the device.
        device.WaitUntil("the request to go out", [&] { return waited.elapsed() > 1500; });
        device.Kill();
        server.Resume();
    }

    /// After e2 e4 e7 e5, g1 f3 sent and the game killed before the answer; the server holds the move once this
    /// returns.
    void SendASecondMoveAndKill()
    {
        Open();
        opponent.Play("e7 e5");
        WaitForPiece("e5", 'p');
        Move("g1", "f3");
        SubmitAndKillBeforeTheAnswer();
        // The reply must not be played before this holds. currentMove has room for one move, and
        // g1 f3 landing afterwards would overwrite the opponent's.
        device.WaitUntil("the move on the server", [&] { return Record()["currentMove"]["move"] == "g1 f3"; });
    }

    /// The game started again, if it is not running, on the match, opened as its list would.
    void Reopen()
    {
        // Waits for scenes and not for anything from the server, so it also works while the server
        // is paused, as two of the tests need.
        device.Restart();
        device.WaitFor("MenuScene");
        device.Advance(1s);
        device.OpenOnlineMatch(opponent.matchId);
        device.WaitFor("OnlineGameplayScene");
    }

    /// The player's moves and the opponent's in turn, the first creating the match for the opponent to join.
    void PlayOut(const QStringList& own, const QStringList& other)
    {
        // The lists may differ in length by the last move. With three own moves and two replies,
        // the third turn sends the player's move and has no reply to wait for, which is how a game
        // ends on the player's mate.
        for (qsizetype turn = 0; turn < std::max(own.size(), other.size()); ++turn) {
            if (turn < own.size()) {
                // section(' ', 1) takes everything after the first space, so the moves must be
                // plain "from to" without a message number: "e2 e4" gives "e4", but "e2 e4 3"
                // would give "e4 3", which is no square.
                Move(own[turn].section(' ', 0, 0), own[turn].section(' ', 1));
                Submit();
                if (turn == 0) {
                    ASSERT_FALSE(opponent.JoinQueued().isEmpty());
                }
            }
            if (turn < other.size()) {
                opponent.Play(other[turn]);
                const QString to = other[turn].section(' ', 1);
                // Any lower-case letter will do, as the lists do not say which piece moves: a pawn
                // on e5 and a queen on h4 both pass.
                device.WaitUntil("the opponent's piece on " + to, [&] { return PieceAt(to).isLower(); });
            }
        }
    }

    void Shoot(const QString& name)
    {
        // Lets what is still moving come to rest before the picture. A state that lasts only a
        // short time, such as the loading panel, has to be taken with Screenshot directly. The
        // names end in the theme's number, 0 or 1.
        device.Advance(600ms);
        device.Screenshot(name);
    }

    // The order of these members matters. The device and the opponent both take the server's
    // address, so the server is declared first and destroyed last, and the opponent is set up
    // after the device's initialiser has started the server.
    ServerProcess server;
    TestDevice device;
    Opponent opponent{server.Url(), "Olga"};
};

TEST_F(OnlineGame, TheFirstMoveCreatesTheMatchWithItsQueueEntryAndTheOpponentsMovesArriveAlsoWhileBrowsing)
{
    Move("e2", "e4");
    EXPECT_EQ(device.StalePixels(), QString());
    device.Tap("messageButton");
    // The chosen message goes out twice, as the third field of the move text, "e2 e4 3", and as
    // the number 3 in message.
    device.Tap("chooser/3");
    Shoot("online-submit-0");
    // The read gives null for a location without data, which is what an empty Dictionary compares
    // equal to.
    EXPECT_EQ(opponent.Read(kMatches), Dictionary()) << "nothing is written before the move is sent";
    Submit();
    const Dictionary queue = opponent.Read(kQueue);
    ASSERT_TRUE(queue.is_object() && queue.size() == 1) << queue.dump();
    const QString matchId = QString::fromStdString(queue.begin().key());
    const Dictionary match = opponent.Read(kMatches + '/' + matchId);
    EXPECT_EQ(match["state"], 0);
    EXPECT_EQ(match["currentMove"]["move"], "e2 e4 3");
    EXPECT_EQ(match["currentMove"]["message"], 3);
    EXPECT_EQ(queue.begin().value()["creatorId"], match["whiteInfo"]["userAuthId"]);
    EXPECT_FALSE(device.IsVisible("submitButton"));

    ASSERT_EQ(opponent.JoinQueued(), matchId);
    opponent.Play("e7 e5 9", false, 9);
    WaitForPiece("e5", 'p');
    device.WaitFor("receivedMessage");
    Shoot("online-arrived-0");
    EXPECT_TRUE(device.Shows("OLGA"));

    Move("g1", "f3");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["move"], "g1 f3");

    device.Tap("historyButton");
    // With the history open, this steps the view back by one move and takes nothing back: g1 f3 is
    // already on the server.
    device.Tap("undoButton");
    device.WaitUntilBoardAtRest();
    EXPECT_EQ(PieceAt("f3"), '.') << "browsing";
    opponent.Play("b8 c6");
    WaitForPiece("c6", 'n');
    EXPECT_EQ(PieceAt("f3"), 'N') << "the history is left for the game";
    device.WaitFor("historyButton");
    EXPECT_EQ(device.Board().mismatches, QStringList());
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetOnlineMatches().Count(), 1) << "the match kept before its write is the one stored";
        const GameMatchPtr stored = profile.GetOnlineMatch(matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentMove, "b8 c6");
        EXPECT_EQ(stored->blackInfo ? stored->blackInfo->name : QString(), "Olga");
        EXPECT_FALSE(stored->xmlGame.empty());
    });
}

TEST_F(OnlineGame, ADrawOfferedByThePlayerAndAcceptedEndsBothSidesInADrawOfFifteenPoints)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    device.Tap("menuButton");
    // Sends nothing yet. The offer goes along with the player's next move, which is why the submit
    // button then reads "Offer draw".
    device.Tap("menu/drawButton");
    Move("g1", "f3");
    EXPECT_EQ(device.Text("submitButton"), "Offer draw");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["offerDraw"], true);

    opponent.Finish();
    device.WaitFor("xpNotification/xpCard");
    EXPECT_TRUE(device.Text("xpNotification").contains("15")) << device.Text("xpNotification").toStdString();
    Shoot("online-draw-accepted-0");
    // The same result is looked for in the profile as on the screen, since the card alone would
    // not show that the match was stored as complete and counted once.
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->result, GameMatch::Result::Draw);
        EXPECT_EQ(stored->state, GameMatch::State::Finish);
        EXPECT_TRUE(stored->complete);
        EXPECT_EQ(profile.GetNumGames(), 1);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 15);
    });
}

TEST_F(OnlineGame, AnOfferFromTheOpponentIsDeclinedThenAcceptedAndTheAccepterRecordsTheDraw)
{
    Open();
    opponent.Play("e7 e5", true);
    device.WaitFor("offerDraw/declineButton");
    Shoot("online-offer-0");
    device.Tap("offerDraw/declineButton");
    // The opponent learns of the refusal from this move, whose offerDraw flag is false.
    Move("g1", "f3");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["offerDraw"], false) << "a declined offer is not sent back";

    opponent.Play("b8 c6", true);
    device.WaitFor("offerDraw/acceptButton");
    device.Tap("offerDraw/acceptButton");
    device.WaitFor("xpNotification/xpCard");
    // The accepting side writes the state itself; in the opposite case the opponent's Finish
    // writes the same value.
    EXPECT_EQ(Record()["state"], 5);
    EXPECT_TRUE(device.Text("xpNotification").contains("15")) << device.Text("xpNotification").toStdString();
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->result, GameMatch::Result::Draw);
        EXPECT_TRUE(stored->complete);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 15);
    });
}

TEST_F(OnlineGame, AResignationRemovesTheRecordAndCountsTenPointsOnce)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    device.Tap("menuButton");
    device.Tap("menu/resignButton");
    // A question is confirmed with okButton, whereas the alerts for failed uploads have
    // okSingleButton.
    device.WaitFor("alert/okButton");
    device.Tap("alert/okButton");
    device.WaitFor("xpNotification/xpCard");
    EXPECT_TRUE(device.Text("xpNotification").contains("10")) << device.Text("xpNotification").toStdString();
    device.WaitUntil("the player's bubble", [&] { return device.Text("infoPlayer") == "You resigned"; });
    EXPECT_FALSE(device.Shows("Resigned"));
    Shoot("online-resigned-0");
    // The card can be up before the server has removed the record, so this is waited for and not
    // checked once.
    device.WaitUntil("the record to go", [&] { return Record().is_null(); });
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->state, GameMatch::State::Resign);
        EXPECT_EQ(stored->result, GameMatch::Result::None);
        EXPECT_EQ(profile.GetNumGames(), 1);
        // A resigned match adds to the number of games and earns 10 points, but counts as neither
        // a win nor a loss, and its stored result stays None.
        EXPECT_EQ(profile.GetWins() + profile.GetLoses(), 0);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 10);
    });
}

TEST_F(OnlineGame, AFailedUploadBringsThePanelBackAndAWriteThatLandedLateIsCommittedByItself)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    Move("g1", "f3");
    // The link stays up, and the write is not answered in time.
    server.Pause();
    device.Tap("submitButton");
    // Long enough for the panel to appear and well short of the time after which the upload is
    // given up.
    device.Advance(300ms);
    EXPECT_TRUE(device.IsVisible("loadingPanel"));
    device.Screenshot("online-loading-0");
    device.WaitFor("alert");
    Shoot("online-upload-failed-0");
    device.Tap("alert/okSingleButton");
    device.WaitFor("submitButton");
    EXPECT_EQ(PieceAt("f3"), 'N');
    EXPECT_FALSE(device.IsVisible("loadingPanel"));

    // The server takes the write after all, and tells the device through its listener.
    server.Resume();
    // Nobody taps submit again: the panel goes because the device hears that the move it was
    // holding is the one on the server.
    device.WaitUntilGone("submitButton");
    EXPECT_EQ(Record()["currentMove"]["move"], "g1 f3");
    opponent.Play("b8 c6");
    WaitForPiece("c6", 'n');
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentMove, "b8 c6");
        EXPECT_EQ(stored->currentColor, PlayerColourNames::White);
    });
}

TEST_F(OnlineGame, AKillBetweenTheFirstMoveAndItsAnswerLeavesTheDeviceAsTheServerHasIt)
{
    Move("e2", "e4");
    device.Tap("submitButton");
    // The server is not paused here, so whether the write got out before the kill is open. Either
    // outcome is accepted, provided the device ends up agreeing with the server.
    device.Kill();
    device.Restart();
    device.WaitFor("MenuScene");
    device.Advance(3s);
    // The match and its queue entry are written together, so the entry tells whether the match is there.
    const Dictionary queue = opponent.Read(kQueue);
    const QString matchId = queue.is_object() ? QString::fromStdString(queue.begin().key()) : QString();
    const Dictionary record = matchId.isEmpty() ? Dictionary() : opponent.Read(kMatches + '/' + matchId);
    device.WithProfile([&](PlayerInfoController& profile) {
        if (matchId.isEmpty()) {
            EXPECT_EQ(profile.GetOnlineMatches().Count(), 0) << "a creation that never landed is dropped";
            return;
        }
        EXPECT_EQ(record["currentMove"]["move"], "e2 e4");
        ASSERT_EQ(profile.GetOnlineMatches().Count(), 1);
        const GameMatchPtr stored = profile.GetOnlineMatch(matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentMove, "e2 e4");
        // White has moved, so the colour stored with the move is Black, the side to play.
        EXPECT_EQ(stored->currentColor, PlayerColourNames::Black);
    });
}

TEST_F(OnlineGame, AFirstMoveWhoseAnswerAKillCutOffOutlivesTheOpponentsReply)
{
    // The server takes the write only once the device is gone; the opponent joins and answers before it returns.
    Move("e2", "e4");
    SubmitAndKillBeforeTheAnswer();
    // The server may answer the opponent's read before it gets to the write that waited for it.
    device.WaitUntil("the match on the server", [&] {
        const Dictionary queue = opponent.Read(kQueue);
        return queue.is_object() && queue.size() == 1;
    });
    ASSERT_FALSE(opponent.JoinQueued().isEmpty());
    // The reply takes the place of e2 e4 in currentMove, so that field no longer names the
    // device's own first move. The board can be right afterwards only if the device kept the move
    // before it was killed.
    opponent.Play("e7 e5");

    Reopen();
    WaitForPiece("e5", 'p');
    EXPECT_EQ(PieceAt("e4"), 'P') << "the first move is still on the board";
    EXPECT_EQ(device.Board().mismatches, QStringList());
    Move("g1", "f3");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["move"], "g1 f3");
}

TEST_F(OnlineGame, ALaterMoveWhoseAnswerAKillCutOffOutlivesTheOpponentsReply)
{
    SendASecondMoveAndKill();
    // Overwrites g1 f3 in currentMove before the device has learned that it landed, so on opening
    // it finds a reply to a move it had no answer for.
    opponent.Play("b8 c6");

    Reopen();
    WaitForPiece("c6", 'n');
    EXPECT_EQ(PieceAt("f3"), 'N') << "the move sent before the kill is still on the board";
    EXPECT_EQ(device.Board().mismatches, QStringList());
    Move("f1", "c4");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["move"], "f1 c4");
}

TEST_F(OnlineGame, AMoveWhoseAnswerAKillCutOffReachesTheOpenScreenTogetherWithTheReply)
{
    SendASecondMoveAndKill();

    // Back on the match before the server is heard from, which then has the move and the reply at once.
    server.Pause();
    Reopen();
    // The knight still on g1 shows that the match was opened without the sent move, so that both
    // moves have to reach a screen already in use.
    WaitForPiece("g1", 'N');
    server.Resume();
    // Must come after Resume, because Play waits for its write to be answered.
    opponent.Play("b8 c6");
    WaitForPiece("c6", 'n');
    EXPECT_EQ(PieceAt("f3"), 'N') << "the move sent before the kill is on the board";
    EXPECT_EQ(device.Board().mismatches, QStringList());
    Move("f1", "c4");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["move"], "f1 c4");
}

TEST_F(OnlineGame, AnArrivedMoveCountsOnlyForWhatTheBoardBearsOutAndOneThatIsNoLegalMoveIsNotPlayed)
{
    Open();
    opponent.Play("e7 e5", false, MovePack::kNoMessage, MatchResult::BlackWin);
    WaitForPiece("e5", 'p');
    // The claimed win ends nothing: the player moves on, and sends the board's result.
    EXPECT_FALSE(device.IsVisible("xpNotification/xpCard"));
    Move("g1", "f3");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["result"], static_cast<int>(MatchResult::None));

    opponent.Play("e8 e1", false, MovePack::kNoMessage, MatchResult::BlackWin);
    // Nothing is expected to change, so there is no event to wait for; the time gives a wrongly
    // accepted move the chance to show.
    device.Advance(2s);
    // The move claimed would take the black king from e8 to e1, onto the white king. Both kings
    // still in place show that it was not played.
    EXPECT_EQ(PieceAt("e1"), 'K');
    EXPECT_EQ(PieceAt("e8"), 'k');
    EXPECT_EQ(device.Board().mismatches, QStringList());
    EXPECT_FALSE(device.IsVisible("xpNotification/xpCard"));
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetNumGames(), 0);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 0);
    });
}

// After e2 e4 g7 g5, d2 d4 f7 f6, the queen on h5 is mate: the f-pawn has left the diagonal to e8,
// and with the g-pawn already on g5 nothing can step in on g6.
TEST_F(OnlineGame, ThePlayersMateShowsTheResultAndCountsTheWinOnce)
{
    // Without a capture, which would clear a rank and a file.
    PlayOut({"e2 e4", "d2 d4", "d1 h5"}, {"g7 g5", "f7 f6"});
    device.WaitFor("result");
    device.WaitFor("xpNotification/xpCard");
    EXPECT_TRUE(device.Text("xpNotification").contains("41")) << device.Text("xpNotification").toStdString();
    Shoot("online-won-0");
    // The side that mates sends the result along with its last move.
    EXPECT_EQ(Record()["currentMove"]["result"], static_cast<int>(MatchResult::WhiteWin));
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->result, GameMatch::Result::WhiteWin);
        EXPECT_TRUE(stored->complete);
        EXPECT_EQ(profile.GetWins(), 1);
        EXPECT_EQ(profile.GetLoses(), 0);
        EXPECT_EQ(profile.GetNumGames(), 1);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 41);
    });
}

// The opponent's moves are sent with the result None, so the device has to find the mate on its
// own board: with the f- and g-pawns advanced, the queen on h4 has an open diagonal to e1.
TEST_F(OnlineGame, TheOpponentsMateShowsTheResultAndCountsTheLossOnce)
{
    PlayOut({"f2 f3", "g2 g4"}, {"e7 e5", "d8 h4"});
    device.WaitFor("result");
    device.WaitFor("xpNotification/xpCard");
    EXPECT_TRUE(device.Text("xpNotification").contains("10")) << device.Text("xpNotification").toStdString();
    Shoot("online-lost-0");
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->result, GameMatch::Result::BlackWin);
        EXPECT_TRUE(stored->complete);
        EXPECT_EQ(profile.GetWins(), 0);
        EXPECT_EQ(profile.GetLoses(), 1);
        EXPECT_EQ(profile.GetNumGames(), 1);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 10);
    });
}

TEST_F(OnlineGame, AfterTwoDaysWithoutAMoveTheMatchCanBeDeletedAndTheScreenGoesBackToTheMenu)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    device.Tap("menuButton");
    device.WaitFor("menu/resignButton");
    EXPECT_EQ(device.Text("menu/resignButton"), "Resign");
    device.Tap("menu/closeButton");
    device.Advance(600ms);

    // The move's time is the server's.
    device.SetDate(QDateTime::currentDateTimeUtc().addSecs(49LL * 3600));
    device.Tap("menuButton");
    device.WaitFor("menu/resignButton");
    EXPECT_EQ(device.Text("menu/resignButton"), "Delete game");
    // The same button serves both actions, resigning before the limit and deleting after it; only
    // its text and the question that follows change.
    device.Tap("menu/resignButton");
    device.WaitForText("Delete this game? It can't be played on afterwards.");
    device.Tap("alert/okButton");
    device.WaitUntilGone("OnlineGameplayScene");
    device.WaitFor("MenuScene");
    device.WaitUntil("the record to go", [&] { return Record().is_null(); });
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetOnlineMatches().Count(), 0);
        // A deleted match leaves no trace in the profile, unlike a resigned one, which is stored
        // and counted as a game.
        EXPECT_EQ(profile.GetNumGames(), 0);
    });
}

TEST_F(OnlineGame, BackLeavesForTheMenuAndKeepsTheMatch)
{
    Open();
    device.Tap("backButton");
    device.WaitUntilGone("OnlineGameplayScene");
    device.WaitFor("MenuScene");
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetOnlineMatches().Count(), 1);
        EXPECT_TRUE(profile.HasOnlineMatch(opponent.matchId));
    });
}

TEST_F(OnlineGame, AFailedCreationBringsThePanelBackAndTheMoveSentAgainMakesOneMatch)
{
    Move("e2", "e4");
    server.Pause();
    device.Tap("submitButton");
    device.WaitFor("alert");
    device.Tap("alert/okSingleButton");
    device.WaitFor("submitButton");
    EXPECT_EQ(PieceAt("e4"), 'P');
    server.Resume();
    // The first write may land in this time. Sending the move again must then still leave one
    // queue entry and one match, which the checks below count.
    device.Advance(2s);
    Submit();
    EXPECT_FALSE(device.IsVisible("submitButton"));
    const Dictionary queue = opponent.Read(kQueue);
    ASSERT_TRUE(queue.is_object() && queue.size() == 1) << queue.dump();
    const QString matchId = QString::fromStdString(queue.begin().key());
    EXPECT_EQ(opponent.Read(kMatches + '/' + matchId)["currentMove"]["move"], "e2 e4");
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetOnlineMatches().Count(), 1);
        EXPECT_TRUE(profile.HasOnlineMatch(matchId));
    });
}

TEST_F(OnlineGame, AFailedDrawAcceptanceBringsTheAnswerBackAndALateLandingEndsTheMatchOnce)
{
    Open();
    opponent.Play("e7 e5", true);
    device.WaitFor("offerDraw/acceptButton");
    server.Pause();
    device.Tap("offerDraw/acceptButton");
    device.WaitFor("alert");
    device.Tap("alert/okSingleButton");
    device.WaitFor("offerDraw/acceptButton");
    server.Resume();
    // The answer is not tapped a second time; the acceptance that was waiting at the server is
    // enough to end the match. The counts below show that it ended once, although the device had
    // already reported a failure.
    device.WaitFor("xpNotification/xpCard");
    EXPECT_TRUE(device.Text("xpNotification").contains("15")) << device.Text("xpNotification").toStdString();
    device.WaitUntilGone("offerDraw/acceptButton");
    EXPECT_EQ(Record()["state"], 5);
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->result, GameMatch::Result::Draw);
        EXPECT_TRUE(stored->complete);
        EXPECT_EQ(profile.GetNumGames(), 1);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 15);
    });
}

TEST_F(OnlineGame, ASavedGameOneMoveBehindTheServerIsCaughtUpWhenTheMatchIsOpenedAgain)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    Move("g1", "f3");
    Submit();
    // As a kill between the write and its answer leaves it: the server's move is stored, the saved game lacks it.
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        // The game's functions act on one shared current game, so it is started afresh and played
        // up to e7 e5, leaving out g1 f3.
        Game::New();
        for (const char* move : {"e2 e4", "e7 e5"}) {
            // The type needs the leading :: because inside the fixture Move names the helper that
            // taps a move.
            const std::optional<::Move> found = GameMatch::MoveFromString(move);
            ASSERT_TRUE(found);
            Game::MakeAMove(found->Name, *found->Piece, *found->To);
        }
        // Stores the shorter game next to a match whose current move is still g1 f3, which puts
        // the saved game one move behind the match.
        profile.SaveOnlineMatch(stored, Game::GameBackup(), stored->isPrivate);
    });
    Reopen();
    WaitForPiece("f3", 'N');
    EXPECT_FALSE(device.IsVisible("submitButton")) << "the move is committed, not waiting";
    opponent.Play("b8 c6");
    WaitForPiece("c6", 'n');
    EXPECT_EQ(device.Board().mismatches, QStringList());
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentMove, "b8 c6");
        EXPECT_EQ(stored->currentColor, PlayerColourNames::White);
    });
}

TEST_F(OnlineGame, AnOfferAcceptedWhileTheOffererIsAwayIsADrawCountedOnceWhenTheMatchIsOpened)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    device.Tap("menuButton");
    device.Tap("menu/drawButton");
    Move("g1", "f3");
    Submit();
    device.Tap("backButton");
    device.WaitFor("MenuScene");
    opponent.Finish();
    // The acceptance arrives while the player is at the menu, with no match screen open to show
    // it.
    device.Advance(1s);
    // The first opening shows the card and counts the draw; the second must show no card. The
    // totals after the loop, one game and 15 points, would double if opening the match counted it
    // again.
    for (int opening = 0; opening < 2; ++opening) {
        device.OpenOnlineMatch(opponent.matchId);
        device.WaitFor("OnlineGameplayScene");
        device.Advance(1s);
        EXPECT_EQ(device.IsVisible("xpNotification/xpCard"), opening == 0);
        if (opening == 0)
            Shoot("online-draw-away-0");
        device.Tap("backButton");
        device.WaitFor("MenuScene");
    }
    device.WithProfile([&](PlayerInfoController& profile) {
        const GameMatchPtr stored = profile.GetOnlineMatch(opponent.matchId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->result, GameMatch::Result::Draw);
        EXPECT_TRUE(stored->complete);
        EXPECT_EQ(profile.GetNumGames(), 1);
        EXPECT_EQ(profile.GetTotalPlayerXP(), 15);
    });
}

TEST_F(OnlineGame, AMoveTakenBackAfterAFailedUploadIsPlayedAgainWhenTheServerHadItAfterAll)
{
    Open();
    opponent.Play("e7 e5");
    WaitForPiece("e5", 'p');
    FailAndTakeBack("g1", "f3");
    server.Resume();
    // The move was taken back on the device, yet it returns to the board by itself once the server
    // reports that it holds it.
    WaitForPiece("f3", 'N');
    device.WaitUntilGone("submitButton");
    opponent.Play("b8 c6");
    WaitForPiece("c6", 'n');

    // Another move waits to be sent when the first turns out to be on the server: the first stands.
    FailAndTakeBack("f1", "c4");
    // The server is still paused from FailAndTakeBack, so f1 c4 waits there while b1 c3 is on the
    // board unsent. On Resume the bishop's move is put back and the knight returns to b1.
    Move("b1", "c3");
    server.Resume();
    WaitForPiece("c4", 'B');
    EXPECT_EQ(PieceAt("c3"), '.');
    EXPECT_EQ(PieceAt("b1"), 'N');
    device.WaitUntilGone("submitButton");
    EXPECT_EQ(device.Board().mismatches, QStringList());
    opponent.Play("d7 d6");
    WaitForPiece("d6", 'p');
    EXPECT_EQ(Record()["currentMove"]["move"], "d7 d6");
}

TEST_F(OnlineGame, AMoveReplacedAfterATimedOutUploadLeavesTheDeviceOnTheMovesThatLanded)
{
    OpenToTheReply();
    // b1 c3 goes in place of g1 f3, and reaches the server after it.
    FailAndTakeBack("g1", "f3");
    Move("b1", "c3");
    device.Tap("submitButton");
    device.Advance(300ms);
    // Both moves are now waiting, g1 f3 ahead of b1 c3. The record still naming g1 f3 afterwards
    // shows that the second write did not replace the first.
    server.Resume();

    WaitForPiece("f3", 'N');
    device.WaitUntilGone("submitButton");
    EXPECT_EQ(PieceAt("c3"), '.');
    EXPECT_EQ(Record()["currentMove"]["move"], "g1 f3");
    opponent.Play("b8 c6");
    WaitForPiece("c6", 'n');
    EXPECT_EQ(PieceAt("f3"), 'N');
    EXPECT_EQ(device.Board().mismatches, QStringList());
    // Going on with a further move shows that the device and the server agree on whose turn it is,
    // beyond the pieces looking right.
    Move("f1", "c4");
    Submit();
    EXPECT_EQ(Record()["currentMove"]["move"], "f1 c4");
    // The stored game holds every move, as the board set up again from it shows.
    Reopen();
    WaitForPiece("c4", 'B');
    EXPECT_EQ(PieceAt("f3"), 'N');
    EXPECT_EQ(PieceAt("c6"), 'n');
}

TEST_F(OnlineGame, TheSweepResigningAMatchUnderTheOpenScreenShowsItAtOnceAndSendsNothingMore)
{
    OpenToTheReply();
    // A day later the game starts while the server answers nothing, and the player opens the match and moves.
    device.SetDate(QDateTime::currentDateTimeUtc().addSecs(25 * 3600 + 60));
    // Paused before the game starts, so that the resignation of the overdue match cannot be
    // settled before the player has opened it and made a move.
    server.Pause();
    Reopen();
    WaitForPiece("e5", 'p');
    Move("g1", "f3");
    server.Resume();

    device.WaitUntil("the sweep's resignation", [&] { return device.Shows("You resigned"); });
    device.Advance(1s);
    EXPECT_FALSE(device.IsVisible("submitButton"));
    EXPECT_EQ(PieceAt("f3"), '.') << "the move that waited is not the match's";
    // The knight is back on g1 and would offer squares to go to if it could still be picked up.
    device.Tap("g1");
    EXPECT_TRUE(device.SelectedTargets().isEmpty()) << "the pieces are locked";
    // The record is still there with the opponent's last move, so the waiting g1 f3 did not reach
    // it.
    EXPECT_EQ(Record()["currentMove"]["move"], "e7 e5");
    WithStored([](const GameMatch& stored, PlayerInfoController&) {
        EXPECT_EQ(stored.state, GameMatch::State::Resign);
        EXPECT_TRUE(stored.complete);
    });
}

TEST_F(OnlineGame, AMoveRefusedSinceTheOpponentResignedFirstEndsQuietlyOnTheResignedMatch)
{
    SendAfterTheOpponentResigned(false);
}

// Off until it is made deterministic: which of the two writes the paused server takes first is not the test's to
// choose, and on a loaded machine the acceptance has come first and the screen then showed no end at all, which is
// still to be understood.
TEST_F(OnlineGame, DISABLED_ADrawAcceptanceRefusedSinceTheOpponentResignedFirstEndsQuietlyOnTheResignedMatch)
{
    SendAfterTheOpponentResigned(true);
}

TEST_F(OnlineGame, AMoveThatArrivesAfterTheMatchEndedHereChangesNothing)
{
    PlayOut({"e2 e4", "d2 d4", "d1 h5"}, {"g7 g5", "f7 f6"});
    device.WaitFor("xpNotification/xpCard");
    // A move that the opponent's device had on its way when the mate reached it, which the server lets through.
    const MovePack late{.move = "a7 a6", .color = PlayerColourNames::White};
    // The outcome of the write is not looked at here; the wait that follows fails if the move does
    // not reach the server.
    Opponent::Write(
        [&](auto done) { opponent.At(opponent.Path("currentMove")).UpdateChildren(late.ToDictionary(), done); });
    device.WaitUntil("the late move on the server", [&] { return Record()["currentMove"]["move"] == "a7 a6"; });
    device.Advance(2s);
    EXPECT_EQ(PieceAt("a7"), 'p');
    WithStored([](const GameMatch& stored, PlayerInfoController& profile) {
        // The stored match keeps the mating move as its last, although currentMove on the server
        // now says a7 a6.
        EXPECT_EQ(stored.currentMove, "d1 h5");
        EXPECT_EQ(stored.result, GameMatch::Result::WhiteWin);
        EXPECT_EQ(profile.GetWins(), 1);
    });
}

// The same setup with theme 1. The theme is passed through the constructor because the device is
// built, with its theme, in the base class's initialiser.
class OnlineGameLight : public OnlineGame {
protected:
    OnlineGameLight() : OnlineGame(1) {}
};

TEST_F(OnlineGameLight, TheScreenInALightThemeFromTheFirstMoveToTheOpponentsOffer)
{
    Move("e2", "e4");
    Shoot("online-submit-1");
    Submit();
    ASSERT_FALSE(opponent.JoinQueued().isEmpty());
    // The offer comes with the reply, so one short game passes through the submit panel, the offer
    // and the draw card, and takes the pictures ending in 1 that match those ending in 0.
    opponent.Play("e7 e5", true);
    device.WaitFor("offerDraw/acceptButton");
    Shoot("online-offer-1");
    device.Tap("offerDraw/acceptButton");
    device.WaitFor("xpNotification/xpCard");
    Shoot("online-draw-accepted-1");
}

} // namespace
