#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

// 1. Rd1 Kb8 2. Rc1 Ka8 3. Rc8 mate: each of Black's replies is the only one, and three moves make a stored level.
constexpr auto kMateInThree = "2k5/8/1K6/8/8/8/8/4R3 w KQkq -";
// Qb8 mates; Qc1 leaves Black Kg8 alone.
constexpr auto kMateInOne = "7k/8/6K1/8/8/8/8/1Q6 w KQkq -";
// Qc7 stalemates.
constexpr auto kStalemateInOne = "k7/8/1K6/8/8/8/8/2Q5 w KQkq -";
// White is mated before it moves.
constexpr auto kWhiteMated = "8/8/8/8/8/5k2/6q1/7K w KQkq -";

ProfileAction EditorPosition(const QString& fen)
{
    return [=](PlayerInfoController& profile) {
        profile.SetEditorLevelMatchFEN(fen);
        profile.RemoveFirstTimeEditor();
    };
}

/// A player with an account, since only then does home show the editor's tile. With a server, the account is its own.
DeviceSetup Editor(int theme, const QString& server = {}, const ProfileAction& profile = {})
{
    return {.server = server, .theme = theme, .profile = [=](PlayerInfoController& player) {
                if (server.isEmpty())
                    player.SetUserAuthId("editor-player");
                if (profile)
                    profile(player);
            }};
}

/// Through the home screen's tile, as a player opens it.
void OpenEditor(TestDevice& device)
{
    device.Tap("editLevelCell");
    device.WaitFor("editorBoard");
}

void Place(TestDevice& device, const QString& piece, const QString& square)
{
    device.Tap(piece);
    device.Tap("square-" + square);
    device.Tap(piece);
}

void Move(TestDevice& device, const QString& from, const QString& to)
{
    device.Tap(from);
    device.Tap(to);
}

/// The computer's reply, and all at rest on the player's turn.
QString AwaitPlayersTurn(TestDevice& device)
{
    device.WaitUntil("the player's turn", [&] {
        const TestDevice::BoardState board = device.Board();
        return board.isAtRest && board.position.section(' ', 1, 1) == "w";
    });
    device.Advance(600ms);
    return device.WaitUntilBoardAtRest();
}

void Play(TestDevice& device)
{
    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
}

void BackToEditor(TestDevice& device)
{
    device.Tap("header/backButton");
    device.WaitUntil("the editor again", [&] { return !device.Board().isShown; });
    device.Advance(600ms);
}

QString Counts(TestDevice& device)
{
    return device.Text("whiteCount") + " " + device.Text("blackCount");
}

/// From the first visit to a new level in the server's catalogue: the tutorial once, clearing that is stored only with
/// the next change, placing, moving and removing, both refusals, a stored position after a restart, and the win.
TEST(BoardEditor, BuildAPositionWinItAndFindItInTheCatalogue)
{
    ServerProcess server;
    server.Start();
    TestDevice device(Editor(0, server.Url().toString()));
    device.WaitForAccount();
    // Home shows the editor's tile from the first visit that finds the account.
    device.Restart();
    OpenEditor(device);
    device.WaitFor("alert");
    EXPECT_TRUE(device.Text("alert/message").contains("one king of each colour"));
    device.Screenshot("editor-tutorial-0");
    device.Tap("alert/okSingleButton");
    EXPECT_EQ(Counts(device), "16 16");
    device.Advance(600ms);
    device.Screenshot("editor-start-0");

    device.Tap("clearButton");
    device.Tap("alert/okButton");
    device.Advance(400ms);
    EXPECT_EQ(Counts(device), "0 0");
    device.Restart();
    OpenEditor(device);
    device.Advance(600ms);
    EXPECT_FALSE(device.IsVisible("alert")) << "the tutorial shows on the first visit only";
    EXPECT_EQ(Counts(device), "16 16") << "a clear is stored with the next change";

    device.Tap("clearButton");
    device.Tap("alert/okButton");
    device.Advance(400ms);
    Place(device, "whiteKing", "b6");
    device.Tap("whiteKing");
    device.Tap("square-c8");
    device.WaitFor("alert");
    EXPECT_EQ(device.Text("alert/message"), "The board already has a white king.");
    device.Tap("alert/okSingleButton");
    device.Tap("whiteKing");
    device.Tap("playButton");
    device.WaitFor("alert");
    EXPECT_EQ(device.Text("alert/message"), "Put one king of each colour on the board to play.");
    device.Screenshot("editor-missing-king-0");
    device.Tap("alert/okSingleButton");
    Place(device, "blackKing", "c8");
    Place(device, "whiteRook", "a1");
    Place(device, "whitePawn", "h2");
    Move(device, "square-a1", "square-e1");
    device.Tap("whiteTrash");
    device.Tap("square-h2");
    device.Screenshot("editor-trash-0");
    device.Tap("whiteTrash");
    EXPECT_EQ(Counts(device), "2 1");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetEditorLevelMatchFEN(), kMateInThree);
        EXPECT_FALSE(profile.IsFirstTimeEditor());
    });
    device.Start();
    device.WaitUntil("the link", [&] { return device.Log().join('\n').contains("Connected to"); });
    OpenEditor(device);
    device.Advance(600ms);
    EXPECT_EQ(Counts(device), "2 1");
    device.Screenshot("editor-built-0");

    Play(device);
    EXPECT_EQ(device.Text("opponentName"), "YOUR LEVEL");
    Move(device, "e1", "d1");
    AwaitPlayersTurn(device);
    Move(device, "d1", "c1");
    AwaitPlayersTurn(device);
    Move(device, "c1", "c8");
    device.WaitForText("You won!");
    device.Screenshot("editor-play-won-0");
    device.Tap("resultButton");
    EXPECT_EQ(device.Text("bottomPanel/moves"), "3");
    EXPECT_FALSE(device.IsVisible("bottomPanel/retryButton"));
    device.Tap("bottomPanel/endGameButton");
    // However soon the answer comes, the player sees that the level went.
    device.WaitUntil("the tick", [&] { return device.IsVisible("tick"); });
    device.WaitUntil("the bar gone", [&] { return !device.CanTap("bottomPanel/endGameButton"); });
    device.Advance(600ms);
    device.Screenshot("editor-play-submitted-0");
    EXPECT_FALSE(device.IsVisible("alert"));
    BackToEditor(device);
    EXPECT_EQ(Counts(device), "2 1") << "the editor shows the same board again";

    device.LoadScene("LevelCatalogueSamplerScene");
    device.WaitUntil("the catalogue", [&] { return device.Text("catalogue") != "…"; });
    EXPECT_TRUE(device.Text("catalogue").startsWith(QString(kMateInThree) + " · 3 · "));
}

/// Each language's words fit the editor, its tutorial and its play screen.
/// A level too short to be stored is answered at once; the player still sees it go.
TEST(BoardEditor, ASubmissionAnsweredAtOnceStillShowsThatItWent)
{
    ServerProcess server;
    server.Start();
    TestDevice device(Editor(0, server.Url().toString(), EditorPosition(kMateInOne)));
    device.WaitForAccount();
    device.Restart();
    device.WaitUntil("the link", [&] { return device.Log().join('\n').contains("Connected to"); });
    OpenEditor(device);
    Play(device);
    Move(device, "b1", "b8");
    device.WaitForText("You won!");
    device.Tap("resultButton");
    device.Tap("bottomPanel/endGameButton");
    device.WaitUntil("the tick", [&] { return device.IsVisible("tick"); });
    device.Screenshot("editor-play-sent-0");
}

TEST(BoardEditor, ReadsInEveryLanguage)
{
    for (const char* locale : {"es_ES", "fr_FR", "it_IT", "pt_BR"}) {
        SCOPED_TRACE(locale);
        DeviceSetup setup = Editor(1);
        setup.locale = locale;
        TestDevice device(setup);
        device.Tap("editLevelCell");
        device.WaitFor("alert");
        device.Advance(600ms);
        device.Screenshot(QString("editor-tutorial-%1").arg(locale));
        device.Tap("alert/okSingleButton");
        device.Advance(600ms);
        device.Screenshot(QString("editor-%1").arg(locale));
        Play(device);
        device.Screenshot(QString("editor-play-%1").arg(locale));
    }
}

class EditorPlay : public testing::TestWithParam<int> {
protected:
    QString Shot(const QString& name) const { return QString("editor-%1-%2").arg(name).arg(GetParam()); }

    /// The editor again, on that position.
    void Open(const QString& fen)
    {
        device.WithProfile([&](PlayerInfoController& profile) {
            // Failing to sign in without a server has let the account go.
            profile.SetUserAuthId("editor-player");
            EditorPosition(fen)(profile);
        });
        device.Start();
        OpenEditor(device);
        device.Advance(600ms);
    }

    void SetUp() override
    {
        OpenEditor(device);
        device.Advance(600ms);
    }

    TestDevice device{Editor(GetParam(), {}, EditorPosition(kMateInOne))};
};

/// Back asks only once both sides have moved; take-back is there on the player's turn; offline, a win can't be sent
/// and stays to be sent.
TEST_P(EditorPlay, TakeBackLeaveAndWinOffline)
{
    device.WaitFor("editorBoard");
    device.Advance(600ms);
    device.Tap("square-b1");
    device.Screenshot(Shot("picked"));
    device.Tap("square-b1");
    device.Tap("blackKnight");
    device.Screenshot(Shot("armed"));
    device.Tap("blackKnight");
    device.Screenshot(Shot("board"));
    // The shortest and the widest of the shapes that every screen fits.
    for (const QSize size : {QSize(432, 768), QSize(768, 1024)}) {
        device.Resize(size);
        device.Advance(300ms);
        device.Screenshot(Shot(QString("board-%1x%2").arg(size.width()).arg(size.height())));
    }
    device.Resize({432, 864});
    device.Advance(300ms);
    Play(device);
    EXPECT_FALSE(device.CanTap("bottomPanel/undoButton")) << "nothing to take back yet";
    device.Tap("b1");
    // Nothing of the editor beneath shows at the marks' edges.
    EXPECT_EQ(device.StalePixels(), QString());
    device.Tap("c1");
    EXPECT_EQ(AwaitPlayersTurn(device).section(' ', 0, 0), "6k1/8/6K1/8/8/8/8/2Q5");
    device.Tap("header/backButton");
    device.WaitFor("alert");
    EXPECT_EQ(device.Text("alert/message"), "If you go back, this game is lost. Go back?");
    device.Tap("alert/cancelButton");
    device.Tap("bottomPanel/undoButton");
    EXPECT_EQ(device.WaitUntilBoardAtRest().section(' ', 0, 0), "7k/8/6K1/8/8/8/8/1Q6");
    EXPECT_EQ(device.Text("bottomPanel/moves"), "0");

    // The menu's retry: the position from the editor again, still over the editor.
    Move(device, "b1", "c1");
    AwaitPlayersTurn(device);
    device.Tap("menuButton");
    device.Screenshot(Shot("menu"));
    device.Tap("levelMenuPanel/resignButton");
    device.Advance(2s);
    device.WaitFor("board");
    device.Advance(1200ms);
    EXPECT_EQ(device.WaitUntilBoardAtRest().section(' ', 0, 0), "7k/8/6K1/8/8/8/8/1Q6");
    BackToEditor(device);
    EXPECT_FALSE(device.IsVisible("alert")) << "no move of both sides, no question";

    Play(device);
    Move(device, "b1", "b8");
    device.WaitForText("You won!");
    device.Tap("resultButton");
    device.Advance(600ms);
    device.Screenshot(Shot("won"));
    device.Tap("bottomPanel/endGameButton");
    device.WaitFor("alert");
    EXPECT_EQ(device.Text("alert/title"), "No internet");
    device.Tap("alert/okSingleButton");
    device.WaitUntilGone("alert");
    EXPECT_TRUE(device.CanTap("bottomPanel/endGameButton")) << "it can be sent again";
    device.Tap("header/backButton");
    device.WaitUntil("the editor again", [&] { return !device.Board().isShown; });
}

/// A stalemated computer is a draw, and White mated from the start is a loss: both offer retry alone.
TEST_P(EditorPlay, ADrawOrALossOffersOnlyRetry)
{
    Open(kStalemateInOne);
    Play(device);
    Move(device, "c1", "c7");
    device.WaitUntil("the draw", [&] { return device.IsVisible("resultButton"); });
    device.Screenshot(Shot("draw"));
    device.Tap("resultButton");
    device.Advance(600ms);
    EXPECT_TRUE(device.IsVisible("bottomPanel/retryButton"));
    EXPECT_FALSE(device.IsVisible("bottomPanel/endGameButton"));
    EXPECT_FALSE(device.IsVisible("bottomPanel/undoButton"));
    device.Tap("bottomPanel/retryButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    EXPECT_EQ(device.WaitUntilBoardAtRest().section(' ', 0, 0), "k7/8/1K6/8/8/8/8/2Q5") << "retry starts again";
    BackToEditor(device);

    Open(kWhiteMated);
    Play(device);
    device.Advance(1s);
    device.Screenshot(Shot("lost"));
    EXPECT_TRUE(device.IsVisible("bottomPanel/retryButton"));
    EXPECT_FALSE(device.IsVisible("bottomPanel/endGameButton"));
    EXPECT_FALSE(device.IsVisible("bottomPanel/undoButton"));
}

/// The editor asks only for both kings; what the rules of chess would forbid is played as it stands.
TEST_P(EditorPlay, PositionsThatChessForbidsArePlayedWithoutACrash)
{
    const struct {
        const char* what;
        const char* fen;
        const char* from;
        const char* to;
    } cases[] = {
        {"pawns on the first and the last rank", "P3k3/8/8/8/8/8/8/p3K3 w KQkq -", "e1", "d2"},
        {"Black in check with White to move", "4k3/8/8/8/8/8/8/4R1K1 w KQkq -", "g1", "g2"},
        {"nine queens", "k7/8/8/8/8/Q7/QQQQQQQQ/4K3 w KQkq -", "a3", "a4"},
        {"kings side by side", "8/8/8/8/8/8/8/3Kk3 w KQkq -", "d1", "c2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.fen);
        Play(device);
        Move(device, c.from, c.to);
        device.Advance(3s);
        device.WaitUntilBoardAtRest();
        EXPECT_EQ(device.BoardMismatches(), QStringList());
        device.Screenshot(Shot(QString(c.what).replace(' ', '-')));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, EditorPlay, testing::Values(0, 1));

} // namespace
