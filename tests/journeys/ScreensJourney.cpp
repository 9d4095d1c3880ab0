/*
 * Walks through the app's screens on a test device, saves a picture of each, and lays the pictures
 * out on contact sheets. A test is one language with one entry of kWalks. For each theme its body
 * opens a fresh device, waits for the menu and hands the device and a Camera to the walk, which
 * taps its way on and calls Shoot. Online walks first get a server and a second player on it.
 * ShotName ties the two halves together, as ContactSheet finds the pictures again by the names it
 * builds.
 */
#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <QDir>
#include <QLockFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>

namespace {

/// The three shapes that every screen must fit, at half their pixels.
struct Shape {
    const char* name;
    QSize window;
};
constexpr Shape kShapes[] = {{"1080x1920", {540, 960}}, {"1080x2340", {540, 1170}}, {"1536x2048", {768, 1024}}};

// The code goes into file and test names, the locale into the device's setup.
struct Language {
    const char* code;
    const char* locale;
};
constexpr Language kLanguages[] = {{"en", "en_GB"}, {"es", "es_ES"}, {"fr", "fr_FR"}, {"it", "it_IT"}, {"pt", "pt_BR"}};

/// Every build looks at one shape in the two languages whose texts run longest; KREVELON_ALL_SCREENS asks for all.
bool WantsAll()
{
    return !qEnvironmentVariableIsEmpty("KREVELON_ALL_SCREENS");
}

// Never empty, and it starts with the same shape either way: SetupFor opens the window at that
// shape and Camera returns to it.
std::span<const Shape> Shapes()
{
    return WantsAll() ? std::span(kShapes) : std::span(kShapes).first(1);
}

bool IsWanted(const Language& language)
{
    // Turned into QString because comparing two const char pointers would compare addresses, not
    // letters.
    return WantsAll() || language.code == QString("fr") || language.code == QString("pt");
}

// The order matters to the contact sheets: the first theme fills the left of each pair, and its
// files decide which screens are listed.
constexpr int kThemes[] = {0, 1};
/// As long as a name may be, in the widest letters: the light theme's player, and another to be found.
constexpr auto kLongName = "WWWWWWWWWWWWWWWWWW";
constexpr auto kOtherLongName = "MMMMMMMMMMMMMMMMMM";
// White mates at once with Qb8.
constexpr auto kMateInOne = "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1";

QString ShotName(const Shape& shape, const QString& language, int theme, const QString& screen)
{
    // The first shape, French, theme 0 and "home" give "screens-1080x1920-fr-0-home". An empty
    // screen leaves the part up to the last dash, which ContactSheet uses as a prefix.
    return QString("screens-%1-%2-%3-%4").arg(shape.name, language).arg(theme).arg(screen);
}

/// Shoots the screen in sight at every shape, and goes back to the first.
class Camera {
public:
    // Keeps a reference to the device, so the camera must not outlive it.
    Camera(TestDevice& device, QString language, int theme)
        : device_(device), language_(std::move(language)), theme_(theme)
    {}

    void Shoot(const QString& screen)
    {
        // Panels slide and fade for up to 350 ms.
        device_.Advance(400ms);
        for (const Shape& shape : Shapes()) {
            device_.Resize(shape.window);
            device_.Advance(100ms);
            device_.Screenshot(ShotName(shape, language_, theme_, screen));
        }
        // Back at the first shape, the walk can go on tapping in the layout it began with. With
        // one shape a call advances the device by 600 ms in all, with three by 800 ms, which
        // matters for anything that leaves the screen by itself.
        device_.Resize(Shapes().front().window);
        device_.Advance(100ms);
    }

private:
    TestDevice& device_;
    QString language_;
    int theme_;
};

/// A way through some screens, from a start on the menu.
struct Walk {
    const char* name;
    /// With an account and a directory record, on a server of the test's own.
    bool isOnline;
    // May be null for a walk that needs nothing in its profile; SetupFor tests it before the call.
    std::function<void(PlayerInfoController&)> profile;
    // Entered with the device on the menu's home page. It may end on whatever screen it likes, as
    // the next theme gets a new device.
    std::function<void(TestDevice&, Camera&)> run;
};

void OpenTab(TestDevice& device, const QString& tab)
{
    device.Tap(tab);
    device.Advance(600ms);
}

/// On the menu's home page, where a menu with online pages may not open.
void AwaitMenu(TestDevice& device)
{
    device.WaitFor("MenuScene");
    // The online pages go 0.25 s in, and the board tiles fill 0.2 s in.
    device.Advance(500ms);
    if (!device.IsVisible("mainPage"))
        OpenTab(device, "mainTab");
    device.WaitFor("mainPage");
}

/// Opens a play screen and waits until a stored game has been played again.
void OpenPlay(TestDevice& device, const QString& scene)
{
    device.LoadScene(scene);
    device.WaitFor("board");
    device.Advance(1200ms);
}

// Does not wait for the piece to arrive, so callers wait for the board or for a control before
// they go on.
void Move(TestDevice& device, const QString& from, const QString& to)
{
    device.Tap(from);
    device.Tap(to);
}

/// The name screen makes the directory record that searches need.
void SubmitName(TestDevice& device)
{
    // No typing is needed, as SetupFor has already put the name in the profile.
    device.Tap("editNameButton");
    device.WaitFor("UsernameEditScene");
    device.Tap("submitButton");
    device.WaitUntilGone("UsernameEditScene");
    AwaitMenu(device);
}

void WalkTheMenu(TestDevice& device, Camera& camera)
{
    SubmitName(device);
    camera.Shoot("home");
    device.Tap("difficultyCell");
    device.WaitFor("strengthBox/level2");
    camera.Shoot("home-strength");
    device.Tap("strengthBox/closeButton");
    device.Advance(600ms);

    OpenTab(device, "multiTab");
    camera.Shoot("menu-online");
    device.Tap("newGameButton");
    device.WaitFor("onlineBox");
    camera.Shoot("menu-online-chooser");
    device.Tap("onlineBox/closeButton");
    device.Advance(600ms);

    OpenTab(device, "friendsTab");
    camera.Shoot("menu-friends");
    device.Tap("searchField");
    // The start of kOtherLongName, so the search has a row to show only if AddAnotherPlayer has
    // run against the same server.
    device.Type("MMMM");
    device.PressKey(Qt::Key_Return);
    device.WaitFor("resultsList/row");
    camera.Shoot("menu-friends-search");
    device.Tap("resultsList/row");
    device.WaitFor("userProfile/requestButton");
    camera.Shoot("menu-friends-profile");
    // A restart leaves the search and the open profile in one step, whatever lies on top of the
    // menu.
    device.Restart();
    AwaitMenu(device);

    OpenTab(device, "settingsTab");
    camera.Shoot("menu-settings");
    OpenTab(device, "mainTab");
    device.Tap("editNameButton");
    device.WaitFor("UsernameEditScene");
    camera.Shoot("username");
}

void WalkTheLevels(TestDevice& device, Camera& camera)
{
    device.Tap("levelsCell");
    device.WaitFor("LevelsScene");
    camera.Shoot("levels");
    device.Tap("levelListButton");
    device.WaitFor("LevelsListScene/title");
    camera.Shoot("levels-list");
    device.Restart();
    AwaitMenu(device);

    OpenPlay(device, "LevelGameplayScene");
    device.Tap("b1");
    camera.Shoot("level-play");
    // The first tap on b1 picks the queen up for the picture. This one puts her down again, so
    // that the later move from b1 starts afresh.
    device.Tap("b1");
    device.Tap("menuButton");
    device.WaitFor("levelMenuPanel/resignButton");
    camera.Shoot("level-play-menu");
    device.Tap("levelMenuPanel/closeButton");
    device.Advance(600ms);
    device.Tap("hintButton");
    device.WaitUntil("the hint's move", [&] { return device.Board().position != kMateInOne; });
    camera.Shoot("level-play-hint");
    // The hint's move must be taken back before the queen can be played from b1 below. Without the
    // pause the board might be found at rest with the hint still on it.
    device.Advance(1500ms);
    device.WaitUntilBoardAtRest();
    Move(device, "b1", "b8");
    device.WaitFor("resultButton");
    device.Advance(2s);
    camera.Shoot("level-play-won");
    device.Tap("resultButton");
    device.WaitFor("endGameButton");
    camera.Shoot("level-play-end");
}

void WalkTheBasics(TestDevice& device, Camera& camera)
{
    device.LoadScene("LevelsBasicScene");
    device.WaitFor("levelsBar");
    camera.Shoot("basic-levels");
    OpenPlay(device, "LevelBasicGameplayScene");
    camera.Shoot("basic-play");
    Move(device, "b1", "b8");
    device.WaitFor("resultButton");
    device.Advance(2s);
    camera.Shoot("basic-play-won");
}

void WalkTheChallenges(TestDevice& device, Camera& camera)
{
    // Each kind builds its control and picture names: "daily" gives "dailyCell" and
    // "challenge-daily-play".
    for (const QString kind : {"daily", "weekly"}) {
        device.Tap(kind + "Cell");
        device.WaitFor("ChallengeScene");
        device.WaitFor("playButton");
        camera.Shoot("challenge-" + kind);
        device.Tap("leaderboardButton");
        device.WaitFor("ChallengeLeaderboardScene");
        // This walk runs without a server of its own, so either outcome is accepted as long as the
        // loading sign has gone.
        device.WaitUntil("the scores or their error", [&] { return !device.IsVisible("loading"); });
        camera.Shoot("challenge-" + kind + "-leaderboard");
        device.Tap("ChallengeLeaderboardScene/backButton");
        device.WaitUntilGone("ChallengeLeaderboardScene");
        device.Tap("playButton");
        device.WaitFor("board");
        device.Advance(1200ms);
        camera.Shoot("challenge-" + kind + "-play");
        device.Restart();
        AwaitMenu(device);
    }
}

void WalkTheCourse(TestDevice& device, Camera& camera)
{
    device.LoadScene("ChessBasicsGameplayScene");
    device.WaitFor("noButton");
    camera.Shoot("course-question");
    device.Tap("noButton");
    device.Advance(1s);
    // A second question follows the first and must be answered as well before the course itself
    // begins.
    device.Tap("noButton");
    device.WaitFor("skipButton");
    device.WaitUntilBoardAtRest();
    camera.Shoot("course");
    Move(device, "e4", "e5");
    // The queen's step, once its bar has come back.
    device.WaitUntil("the next step", [&] {
        return device.Board().position.startsWith("7k/8/8/8/4Q3/8/8/K7") && device.CanTap("skipButton");
    });
    camera.Shoot("course-step");
    device.Restart();
    AwaitMenu(device);

    device.LoadScene("TutorialGameplayScene");
    device.WaitFor("board");
    device.WaitUntilBoardAtRest();
    device.Advance(1s);
    camera.Shoot("tutorial");
}

void WalkTheEditor(TestDevice& device, Camera& camera)
{
    device.Tap("editLevelCell");
    device.WaitFor("alert");
    camera.Shoot("editor-help");
    device.Tap("alert/okSingleButton");
    device.WaitFor("editorBoard");
    camera.Shoot("editor");
    device.Tap("clearButton");
    device.WaitFor("alert/okButton");
    camera.Shoot("editor-clear");
    // Cancelled rather than confirmed, so that the pieces stay on the board for the play screen
    // that follows.
    device.Tap("alert/cancelButton");
    device.Advance(600ms);
    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    camera.Shoot("editor-play");
}

void WalkTheLocalGame(TestDevice& device, Camera& camera)
{
    device.LoadScene("LocalGameplayScene");
    device.WaitFor("board");
    // The quickest mate, by Black, with the pieces turned to face whoever moves.
    const std::pair<const char*, const char*> moves[] = {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}};
    for (const auto& [from, to] : moves) {
        Move(device, from, to);
        device.WaitUntilBoardAtRest();
        device.Advance(600ms);
    }
    // The menu is shot here, one move before the end, because the queen's move to h4 below is mate
    // and brings up the result instead.
    camera.Shoot("local");
    device.Tap("menuButton");
    device.WaitFor("levelMenuPanel/resignButton");
    camera.Shoot("local-menu");
    device.Tap("levelMenuPanel/closeButton");
    device.Advance(600ms);
    Move(device, "d8", "h4");
    device.WaitFor("resultButton");
    device.Advance(2s);
    camera.Shoot("local-result");
}

void WalkTheComputerGame(TestDevice& device, Camera& camera)
{
    device.LoadScene("ComputerGameplayScene");
    device.WaitFor("board");
    Move(device, "e2", "e4");
    device.WaitFor("submitButton");
    camera.Shoot("computer-submit");
    device.Tap("messageButton");
    device.WaitFor("chooser/3");
    camera.Shoot("computer-emoji");
    device.Tap("chooser/3");
    device.Tap("submitButton");
    device.WaitFor("sentMessage");
    camera.Shoot("computer-thinking");
    // Waits for the computer's answer, so that the history has moves to step back through.
    device.WaitUntilBoardAtRest();
    device.Advance(1s);
    device.Tap("historyButton");
    device.Tap("history/undoButton");
    camera.Shoot("computer-history");
    // Leaves the history before the menu is opened, so the menu is shot over the game itself.
    device.Tap("history/stopButton");
    device.Advance(600ms);
    device.Tap("menuButton");
    device.WaitFor("menu/resignButton");
    camera.Shoot("computer-menu");

    // A stored game a move from mate, to end.
    device.WithProfile([](PlayerInfoController& profile) {
        // The match is never handed the position, so the new game has to be set up before SaveGame
        // stores it.
        Game::New(kMateInOne);
        GameMatchPtr match = GameMatch::Offline("KUVO");
        match->SaveGame();
        profile.SetComputerMatch(match);
    });
    device.Start();
    AwaitMenu(device);
    OpenPlay(device, "ComputerGameplayScene");
    Move(device, "b1", "b8");
    device.WaitUntilBoardAtRest();
    // A move against the computer counts only once it is submitted, so mate on the board does not
    // bring the result by itself, as it does in a level.
    device.Tap("submitButton");
    device.WaitFor("resultButton");
    device.Advance(2s);
    camera.Shoot("computer-result");
}

void WalkTheOnlineGame(TestDevice& device, Camera& camera)
{
    device.LoadScene("OnlineGameplayScene");
    device.WaitFor("OnlineGameplayScene");
    device.WaitUntilBoardAtRest();
    camera.Shoot("online-game");
    Move(device, "e2", "e4");
    device.WaitFor("submitButton");
    camera.Shoot("online-game-submit");
    device.Tap("submitButton");
    device.WaitUntilGone("submitButton");
    // Both the submit button and the loading panel have to go first, or the tap on the menu button
    // could land while the move is still being sent.
    device.WaitUntilGone("loadingPanel");
    device.Tap("menuButton");
    device.WaitFor("menu/resignButton");
    camera.Shoot("online-game-menu");
    device.Restart();
    AwaitMenu(device);

    device.LoadScene("OnlineMenuScene");
    device.WaitFor("OnlineMenuScene");
    camera.Shoot("online-menu");
    device.Tap("infoButton");
    device.WaitFor("alertPanel/okSingleButton");
    camera.Shoot("online-menu-info");
}

void WalkTheSettingsPanelAndTheAlerts(TestDevice& device, Camera& camera)
{
    device.LoadScene("SettingsPanelScene");
    device.Tap("showPanel");
    device.WaitFor("settingsPanel/closeButton");
    camera.Shoot("settings-panel");
    device.Tap("settingsPanel/aboutButton");
    device.WaitFor("aboutBox/aboutOkButton");
    camera.Shoot("settings-about");
    device.Restart();
    AwaitMenu(device);

    device.LoadScene("AlertsScene");
    // Each sample is paired with a control that proves its alert is up.
    const std::pair<const char*, const char*> alerts[] = {{"A", "alert/okButton"},
                                                          {"long", "alert/message"},
                                                          {"panel", "alertPanel/okButton"},
                                                          {"rate", "ratePrompt/noRateButton"},
                                                          {"error", "toast"}};
    for (const auto& [sample, control] : alerts) {
        device.Tap(sample);
        device.WaitFor(control);
        camera.Shoot(QString("alert-") + sample);
        // One list serves every kind of alert: those controls that are in sight are tapped and the
        // rest passed over. The second that follows lets the alert go before the next sample is
        // tapped.
        for (const char* close :
             {"alert/okButton", "alert/okSingleButton", "alertPanel/okButton", "ratePrompt/noRateButton", "toast"}) {
            if (device.IsVisible(close))
                device.TapAtOnce(close);
        }
        device.Advance(1s);
    }
}

void CurrentLevel(PlayerInfoController& profile)
{
    // Makes the mate in one the current level for both level walks, so that b1 to b8 wins at once.
    // The numbers go in pairs: 4 is the level's id in the record and in the profile, 2 the
    // player's level and the one its position is stored under.
    profile.SaveLevelOnline(
        {.FENString = kMateInOne, .userId = "krevelon", .username = "Krevelon", .bestMoves = 1, .levelId = 4});
    profile.SetLevelOnlineFENMatch(kMateInOne);
    profile.SetLevelId(4);
    profile.SetPlayerLevel(2);
    profile.SetLevelFEN(kMateInOne, 2);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it the parameter would be printed as raw bytes, pointers included, which differ
// from run to run.
void PrintTo(const Walk& walk, std::ostream* out)
{
    *out << walk.name;
}

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

const Walk kWalks[] = {
    // Past the level from which online play opens.
    {"Menu", true, [](PlayerInfoController& profile) { profile.SetLevelId(10); }, WalkTheMenu},
    {"Levels", false, CurrentLevel, WalkTheLevels},
    {"Basics", false, CurrentLevel, WalkTheBasics},
    {"Challenges", false, nullptr, WalkTheChallenges},
    {"Course", false, nullptr, WalkTheCourse},
    {"Editor", false, [](PlayerInfoController& profile) { profile.SetUserAuthId("screens-player"); }, WalkTheEditor},
    {"LocalGame", false, nullptr, WalkTheLocalGame},
    {"ComputerGame", false, nullptr, WalkTheComputerGame},
    {"OnlineGame", true, nullptr, WalkTheOnlineGame},
    {"SettingsAndAlerts", false, nullptr, WalkTheSettingsPanelAndTheAlerts},
};

// Contact sheets

constexpr int kThumbHeight = 400;
constexpr int kGap = 12;
constexpr int kPairsPerRow = 6;

/// Every screen of a shape and language, the dark one beside the light one, in the order of their names.
QImage ContactSheet(const Shape& shape, const QString& language)
{
    const QDir folder(SCREENS_FOLDER);
    // Only the first theme's files are listed, so a screen shot in the second theme alone does not
    // appear. Taking off the prefix and the four letters of ".png" leaves "home" from
    // "screens-1080x1920-fr-0-home.png".
    const QString prefix = ShotName(shape, language, kThemes[0], "");
    QStringList screens;
    for (const QString& file : folder.entryList({prefix + "*.png"}, QDir::Files, QDir::Name))
        screens << file.mid(prefix.size()).chopped(4);
    // Keeps the window's proportions in whole pixels: 540 by 960 gives 225, and 540 by 1170 gives
    // 184.
    const int thumbWidth = kThumbHeight * shape.window.width() / shape.window.height();
    const int pairWidth = 2 * thumbWidth + kGap;
    // Rounds up, so that 13 screens take 3 rows. With no screens there are 0 rows and the sheet is
    // just a strip 36 pixels high.
    const int rows = (static_cast<int>(screens.size()) + kPairsPerRow - 1) / kPairsPerRow;
    // Three gaps lie around and between pairs, against one inside a pair, so that the two themes
    // read as one. For the first shape a pair is 462 wide and the sheet 6 * 498 + 36 = 3024.
    QImage sheet(kPairsPerRow * (pairWidth + 3 * kGap) + 3 * kGap, rows * (kThumbHeight + 3 * kGap) + 3 * kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor("#808080"));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index = 0; index < screens.size(); ++index) {
        // Fills row by row: index 7 is the second pair of the second row, which for the first
        // shape puts its corner at 534, 472.
        const QPoint corner(3 * kGap + (index % kPairsPerRow) * (pairWidth + 3 * kGap),
                            3 * kGap + (index / kPairsPerRow) * (kThumbHeight + 3 * kGap));
        for (int side = 0; side < 2; ++side) {
            const QImage shot(folder.filePath(ShotName(shape, language, kThemes[side], screens[index]) + ".png"));
            // A theme that has not been shot yet loads as a null image, and its place stays grey.
            if (!shot.isNull())
                painter.drawImage(
                    QRect(corner + QPoint(side * (thumbWidth + kGap), 0), QSize(thumbWidth, kThumbHeight)), shot);
        }
    }
    return sheet;
}

/// Remakes the language's sheets from every screen shot so far. One test at a time, so that the last one to finish
/// sees the screens of all.
void MakeContactSheets(const QString& language)
{
    // The folder has to exist before the lock, since the lock file lies inside it.
    QDir().mkpath(SCREENS_FOLDER);
    // Held until the function returns, which covers both listing the pictures and replacing the
    // sheets. A lock on a file also holds between tests that run as separate processes.
    QLockFile lock(SCREENS_FOLDER "/screens-sheets.lock");
    ASSERT_TRUE(lock.lock());
    for (const Shape& shape : Shapes()) {
        // The sheet's name has no theme in it, so ContactSheet's pattern does not take a finished
        // sheet for a screen.
        const QString name = QString(SCREENS_FOLDER "/screens-%1-%2.png").arg(shape.name, language);
        // Ends in ".png" because QImage picks the format from the suffix.
        const QString partial = name + ".part.png";
        ASSERT_TRUE(ContactSheet(shape, language).save(partial));
        // QFile::rename does not overwrite, so the old sheet goes first. It goes only after the
        // new one has been saved, so a failed save leaves the old sheet in place.
        QFile::remove(name);
        QFile::rename(partial, name);
    }
}

// The journey

class Screens : public testing::TestWithParam<std::tuple<Language, Walk>> {
protected:
    const Language& language() const { return std::get<0>(GetParam()); }
    const Walk& walk() const { return std::get<1>(GetParam()); }

    DeviceSetup SetupFor(int theme, const QString& name) const
    {
        // Copied, and captured by value below, so that the returned setup does not depend on this
        // object or on the name passed in.
        const std::function<void(PlayerInfoController&)> more = walk().profile;
        return {.locale = language().locale,
                .windowSize = Shapes().front().window,
                .server = server ? server->Url().toString() : QString(),
                .theme = theme,
                .profile = [more, name](PlayerInfoController& profile) {
                    // The name is set first and the walk's own changes come after, so a walk could
                    // still replace it.
                    profile.SetUsername(name);
                    if (more)
                        more(profile);
                }};
    }

    /// Another player in the directory, to be found by a search.
    void AddAnotherPlayer()
    {
        // This device lives only as long as this method. The record it submits stays on the server
        // for the devices that come after.
        TestDevice other(SetupFor(0, kOtherLongName));
        AwaitAccount(other);
        SubmitName(other);
    }

    static void AwaitAccount(TestDevice& device) { device.WaitForAccount(); }

    // Empty for offline walks, which SetupFor turns into an empty address. As a member it outlives
    // the devices, which are local to the test body.
    std::optional<ServerProcess> server;
};

TEST_P(Screens, EveryScreenInBothThemesAtEachShape)
{
    // Listed always, so that the variable needs no new discovery of the tests.
    if (!IsWanted(language()))
        GTEST_SKIP() << "KREVELON_ALL_SCREENS asks for every language";
    if (walk().isOnline) {
        // Started once for both themes, so the records of the first pass are still there in the
        // second.
        server.emplace();
        server->Start();
        AddAnotherPlayer();
    }
    for (const int theme : kThemes) {
        // A name of its own, which the server holds to be unique.
        TestDevice device(SetupFor(theme, theme == 0 ? "Zoë" : kLongName));
        if (walk().isOnline)
            AwaitAccount(device);
        AwaitMenu(device);
        Camera camera(device, language().code, theme);
        walk().run(device, camera);
    }
    // Made after the loop, when both themes of this walk have been shot, so that its pairs are
    // complete.
    MakeContactSheets(language().code);
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(kWalks)),
                         [](const testing::TestParamInfo<std::tuple<Language, Walk>>& info) {
                             // Gives names such as "fr_Menu". GoogleTest allows only letters,
                             // digits and underscores here and needs each name to be unique, so a
                             // walk's name must keep to that.
                             return std::string(std::get<0>(info.param).code) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
