/*
 * Plays the first-launch course and the capture tutorial as a player would, and checks texts,
 * positions, lit squares and the stored profile. kCourse is the expected script: the tests index
 * into it, and Course waits for a row's text and position before it taps. Capture does the same
 * for the tutorial's one move, on the board before and after castling. Reading the profile stops
 * the game, so those checks come last or are followed by a new start.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Keeps the first field of a FEN, the pieces, and drops side to move, castling rights and
// counters: "4k3/8 w - - 0 1" gives "4k3/8".
QString Placement(const QString& fen)
{
    return fen.section(' ', 0, 0);
}

/// A step of the course: the word its text must hold, its position, the squares lit, and the move that ends it (none
/// for a look step).
struct CourseStep {
    const char* word;
    const char* placement;
    QStringList lit;
    // Null in the look steps, so Play must not be given one of those.
    const char* from = nullptr;
    const char* to = nullptr;
};

// Order and indices matter: 0 to 7 are the moves part, 8 to 13 the rules, of which 12 and 13 have
// no move to play. A row added or moved shifts the numbers that the tests below use.
const CourseStep kCourse[] = {
    {"king", "4k3/8/8/8/4K3/8/8/8", {"e4"}, "e4", "e5"},
    {"queen", "7k/8/8/8/4Q3/8/8/K7", {"e4"}, "e4", "e5"},
    {"rook", "7k/8/8/8/4R3/8/8/K7", {"e4"}, "e4", "e6"},
    {"bishop", "7k/8/8/8/4B3/8/8/K7", {"e4"}, "e4", "d5"},
    {"knight", "7k/8/8/8/4N3/8/8/K7", {"e4"}, "e4", "c5"},
    {"pawn", "7k/8/8/8/4P3/8/8/K7", {"e4"}, "e4", "e5"},
    {"two steps", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", {"d2", "d4"}, "d2", "d4"},
    {"diagonally", "rnbqkbnr/ppp2ppp/8/3pp3/3P4/8/PPP1PPPP/RNBQKBNR", {"d4", "e5"}, "d4", "e5"},
    {"En passant", "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR", {"e5", "d6"}, "e5", "d6"},
    {"far side", "7k/3P4/8/8/8/8/PPP1PPPP/RNBQKBNR", {"d7", "d8"}, "d7", "d8"},
    {"Castling", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R3K2R", {"e1", "c1", "g1"}, "e1", "g1"},
    {"in check", "4k3/8/8/2q5/5r2/4K3/8/8", {"e3", "d3", "d2", "e2", "f4"}, "e3", "e2"},
    {"checkmate", "3rkr2/8/8/8/8/8/3q4/4K3", {}},
    {"stalemate", "3k4/8/8/8/8/6r1/5r2/7K", {}},
};

// Taking from d1 to g4 removes the bishop there, b4 and c4 on the rank, and g2, g3, g5, g7 and g8
// on the file; the king on e1 stands on neither line.
constexpr auto kTutorialStart = "4k1n1/2q3pp/5p2/6B1/1Pn3b1/6N1/P4PPP/3QK2R";
// The capture clears rank 4 and the g-file, and the queen stands alone on them.
constexpr auto kTutorialCleared = "4k3/2q4p/5p2/8/6Q1/8/P4P1P/4K2R";
// The same board after castling, king on g1 and rook on f1: now b4, c4 and the other pieces on the
// g-file must still stand after the capture.
constexpr auto kCastledStart = "4k1n1/2q3pp/5p2/6B1/1Pn3b1/6N1/P4PPP/3Q1RK1";
// With the king on the g-file only the bishop goes.
constexpr auto kCastledTaken = "4k1n1/2q3pp/5p2/6B1/1Pn3Q1/6N1/P4PPP/5RK1";

// Holds the number by value, since the action runs later, inside the TestDevice constructor.
ProfileAction Theme(int theme)
{
    return [theme](PlayerInfoController& profile) { profile.ChangeTheme(theme); };
}

class Course {
public:
    explicit Course(TestDevice& device) : device_(device) {}

    /// Until the step's text and position stand and the board is at rest.
    void AwaitStep(const CourseStep& step)
    {
        // The conditions have to hold at the same moment: a new text over the previous board, or a
        // board still moving, does not count yet.
        device_.WaitUntil(QString("the step about \"%1\"").arg(step.word), [&] {
            const TestDevice::BoardState board = device_.Board();
            return device_.Text("stepText").contains(step.word) && board.isAtRest &&
                   Placement(board.position) == step.placement && device_.IsVisible("skipButton");
        });
        for (const QString& square : step.lit)
            EXPECT_TRUE(device_.IsVisible(square + "/origin")) << step.word << ": " << square.toStdString();
    }

    void Play(const CourseStep& step)
    {
        device_.Tap(step.from);
        EXPECT_TRUE(device_.SelectedTargets().contains(step.to)) << step.word;
        device_.Tap(step.to);
    }

    void Answer(const char* button, const char* word)
    {
        // Two questions in a row can share a button name, so the text is awaited along with the
        // button; by the button alone, the second answer could go to the first question.
        device_.WaitUntil(QString("the question about \"%1\"").arg(word),
                          [&] { return device_.Text("infoText").contains(word) && device_.CanTap(button); });
        device_.Tap(button);
    }

    void AwaitClosingText()
    {
        device_.WaitUntil("the closing text", [&] {
            return device_.Text("infoText").contains("rank") && device_.CanTap("continueButton");
        });
    }

private:
    TestDevice& device_;
};

/// The tutorial's capture on the board that stands, and its text after it. `whileSelected` runs as the queen is about
/// to take.
void Capture(TestDevice& device, const char* before, const char* after, const char* word,
             const std::function<void()>& whileSelected = {})
{
    device.WaitUntil("the capture's position", [&] {
        const TestDevice::BoardState board = device.Board();
        return board.isAtRest && Placement(board.position) == before && device.Text("stepText").contains("Take");
    });
    EXPECT_TRUE(device.IsVisible("d1/origin"));
    EXPECT_TRUE(device.IsVisible("g4/origin"));
    device.Tap("d1");
    if (whileSelected)
        whileSelected();
    device.Tap("g4");
    // The text can come while the capture still goes off, so the position is compared only after a
    // separate wait for rest, which also checks the board for mismatches.
    device.WaitUntil("the capture's text",
                     [&] { return device.Text("stepText").contains(word) && device.CanTap("repeatButton"); });
    EXPECT_EQ(Placement(device.WaitUntilBoardAtRest()), after);
}

/// The rule in one picture, as the README shows it: the board as the queen is about to take, and the lines that its
/// capture cleared.
void SaveRulePicture(TestDevice& device, const QImage& before, const QImage& after, const QColor& arrowColor,
                     const QString& name)
{
    // Pixels per canvas unit, 0.4 for a picture 432 wide. This holds only where the 1080 units
    // fill the window's width, not in a window with margins at the sides.
    const qreal scale = before.width() / 1080.0;
    const QRectF board = device.Rect("a8").united(device.Rect("h1"));
    const QRect crop = QRectF(board.topLeft() * scale, board.size() * scale).toAlignedRect();
    // A board 400 pixels wide gets a gap of 80: the picture is 880 wide and the second board
    // starts at 480.
    const int gap = crop.width() / 5;
    QImage picture(crop.width() * 2 + gap, crop.height(), QImage::Format_RGB32);
    picture.fill(before.pixelColor(0, 0));
    QPainter painter(&picture);
    painter.drawImage(0, 0, before.copy(crop));
    painter.drawImage(crop.width() + gap, 0, after.copy(crop));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(arrowColor, gap / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal middle = crop.height() / 2.0;
    const qreal tail = crop.width() + gap * 0.25;
    const qreal head = crop.width() + gap * 0.75;
    const qreal barb = gap * 0.2;
    painter.drawLine(QPointF(tail, middle), QPointF(head, middle));
    painter.drawPolyline(QPolygonF{{head - barb, middle - barb}, {head, middle}, {head - barb, middle + barb}});
    painter.end();
    TestDevice::SavePicture(picture, name);
}

class CourseThemes : public testing::TestWithParam<int> {};

/// In the dark theme with a server, the player then chooses a name; in the light one, with none, skips it.
TEST_P(CourseThemes, AFirstLaunchGoesThroughEveryStepAndTheTutorialAndTheUsernameScreenToHome)
{
    const int theme = GetParam();
    const bool hasServer = theme == 0;
    const auto shot = [&](const QString& name) { return QString("course-%1-%2").arg(name).arg(theme); };
    // Declared before the device, so it is destroyed after it and the game ends while its server
    // still runs.
    ServerProcess server;
    if (hasServer)
        server.Start();
    TestDevice device(
        {.server = hasServer ? server.Url().toString() : QString(), .isFirstLaunch = true, .profile = Theme(theme)});
    Course course(device);

    device.WaitFor("noButton");
    device.Advance(400ms);
    device.Screenshot(shot("question"));
    course.Answer("noButton", "Welcome");
    course.Answer("noButton", "checkmate");

    for (int index = 0; index < 12; ++index) {
        const CourseStep& step = kCourse[index];
        course.AwaitStep(step);
        if (index == 0) {
            EXPECT_EQ(device.Text("skipAllButton"), "Skip the moves");
        }
        // White's king stands on a1 here and could move by the rules of chess, but the step takes
        // only its own piece.
        if (index == 1) {
            device.Tap("a1");
            EXPECT_EQ(device.SelectedTargets(), QStringList()) << "the king in the corner stays put";
        }
        // One square forward is legal chess but not the move this step asks for. The right move is
        // played here by hand, so Play is skipped.
        if (index == 6) {
            device.Tap("d2");
            device.Tap("d3");
            EXPECT_TRUE(device.SelectedTargets().contains("d4")) << "a refused tap leaves the pawn selected";
            device.Screenshot(shot("move-step"));
            device.Tap("d4");
            continue;
        }
        if (index == 8) {
            EXPECT_EQ(device.Text("skipAllButton"), "Skip the rules");
        }
        course.Play(step);
    }

    // The look steps: the continue bar comes, and no tap selects anything.
    for (int index = 12; index < 14; ++index) {
        const CourseStep& step = kCourse[index];
        course.AwaitStep(step);
        // White's king stands on e1 in the checkmate row and on h1 in the stalemate row, so either
        // position gets one tap on a real piece.
        device.TapAtOnce("e1");
        device.TapAtOnce("h1");
        EXPECT_EQ(device.SelectedTargets(), QStringList());
        device.WaitFor("continueButton");
        if (index == 12) {
            EXPECT_EQ(device.Text("infoEnemy"), "Checkmate!");
            device.Advance(400ms);
            device.Screenshot(shot("look-step"));
        }
        device.Tap("continueButton");
    }

    course.AwaitClosingText();
    EXPECT_TRUE(device.Text("infoText").contains("file"));
    device.Advance(400ms);
    device.Screenshot(shot("closing"));
    device.Tap("continueButton");

    device.WaitFor("TutorialGameplayScene");
    EXPECT_FALSE(device.IsVisible("ChessBasicsGameplayScene"));
    // Both squares hold White's own pieces, which would otherwise be open to selection.
    device.TapAtOnce("g5");
    device.TapAtOnce("e1");
    EXPECT_EQ(device.SelectedTargets(), QStringList()) << "only the queen and its target take taps";
    QImage aboutToTake;
    // The picture is taken between the two taps, with the queen selected. Capture runs the
    // callback before it returns, so the reference to the local image stays valid.
    Capture(device, kTutorialStart, kTutorialCleared, "Boom",
            [&] { aboutToTake = device.Screenshot(shot("tutorial-take")); });
    EXPECT_EQ(device.Text("continueButton"), "Continue");
    device.Screenshot(shot("tutorial-capture"));
    // The bursts are over by then, and the cleared lines stay marked.
    device.Advance(1500ms);
    // The leading :: reaches the global Theme instead of the function of that name above.
    SaveRulePicture(device, aboutToTake, device.Screenshot(shot("tutorial-cleared")), ::Theme(theme).playerColor,
                    QString("rule-%1").arg(theme));
    // The second run proves that repeat restores the start: Capture first waits for that exact
    // position.
    device.Tap("repeatButton");
    Capture(device, kTutorialStart, kTutorialCleared, "Boom");
    device.Tap("continueButton");

    Capture(device, kCastledStart, kCastledTaken, "This time");
    EXPECT_TRUE(device.IsVisible("g1/origin"));
    device.Tap("repeatButton");
    Capture(device, kCastledStart, kCastledTaken, "This time");
    EXPECT_EQ(device.Text("continueButton"), "Let's play!");
    device.Screenshot(shot("tutorial-end"));
    device.Tap("continueButton");

    device.WaitFor("UsernameEditScene");
    device.WaitUntilGone("TutorialGameplayScene");
    device.WaitFor("alert/okButton");
    EXPECT_TRUE(device.Text("alert/message").contains("server"));
    device.Tap("alert/okButton"); // the privacy policy
    // A later alert uses the same names, so the first has to be gone before its button is looked
    // for again.
    device.WaitUntilGone("alert");
    if (hasServer) {
        device.Tap("usernameField");
        device.Type("Rosa");
        device.Tap("submitButton");
    } else {
        device.Tap("skipButton");
        device.Tap("alert/okButton");
    }
    device.WaitFor("MenuScene");
    device.WaitUntilGone("UsernameEditScene");
    device.WaitFor("levelsCell");
    device.Advance(400ms);
    EXPECT_EQ(device.Text("playerPanel/username"), hasServer ? "Rosa" : "");
    EXPECT_EQ(device.IsVisible("editLevelCell"), hasServer) << "the editor's tile shows with an account";
    device.Screenshot(shot("home"));
    // Ends the game first, so nothing on screen can be checked after this.
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetIALevel(), 0);
        EXPECT_FALSE(profile.IsFirstChessBasics());
        EXPECT_FALSE(profile.IsFirstTime());
        EXPECT_TRUE(profile.IsPlayerCreated());
        EXPECT_TRUE(profile.IsPrivacyPolicyAccepted());
        EXPECT_EQ(profile.GetUsername(), hasServer ? "Rosa" : "");
    });
}

INSTANTIATE_TEST_SUITE_P(Themes, CourseThemes, testing::Values(0, 1));

TEST(Course, YesToTheFirstQuestionStoresStrengthOneAndGoesStraightToTheClosingText)
{
    TestDevice device({.isFirstLaunch = true});
    Course course(device);
    course.Answer("yesButton", "Welcome");
    course.AwaitClosingText();
    EXPECT_FALSE(device.IsVisible("board"));
    EXPECT_FALSE(device.IsVisible("skipButton"));
    device.Tap("continueButton");
    device.WaitFor("TutorialGameplayScene");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetIALevel(), 1);
        EXPECT_FALSE(profile.IsFirstChessBasics());
    });
}

TEST(Course, NoThenYesStartsTheRulesAndSkipAllEndsEachPart)
{
    TestDevice device({.isFirstLaunch = true});
    Course course(device);
    course.Answer("noButton", "Welcome");
    course.Answer("yesButton", "checkmate");
    course.AwaitStep(kCourse[8]);
    EXPECT_EQ(device.Text("skipAllButton"), "Skip the rules");
    device.Tap("skipAllButton");
    course.AwaitClosingText();
    // Stops the game, which is why it is started again below. Yes to the second question leaves
    // the strength at 0; only yes to the first stores 1.
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.GetIALevel(), 0); });

    // Again from the start: skip goes one step on, skip all from the moves part to the rules.
    device.Start();
    course.Answer("noButton", "Welcome");
    course.Answer("noButton", "checkmate");
    course.AwaitStep(kCourse[0]);
    device.Tap("skipButton");
    course.AwaitStep(kCourse[1]);
    device.Tap("skipAllButton");
    course.AwaitStep(kCourse[8]);
    device.Tap("skipButton");
    course.AwaitStep(kCourse[9]);
}

TEST(Course, OpenedAgainFromTheSettingsItsTutorialLeadsToTheMenu)
{
    TestDevice device;
    device.Tap("settingsTab");
    device.Tap("tutorialButton");
    device.WaitFor("ChessBasicsGameplayScene");
    device.WaitUntilGone("MenuScene");
    Course course(device);
    course.Answer("yesButton", "Welcome");
    course.AwaitClosingText();
    device.Tap("continueButton");
    device.WaitFor("TutorialGameplayScene");

    // Repeat while the capture still goes off puts every piece back all the same.
    device.WaitUntil("the first position", [&] { return device.CanTap("d1"); });
    device.Advance(600ms);
    device.Tap("d1");
    device.Tap("g4");
    device.WaitFor("repeatButton");
    // Guards the test itself: if the board were at rest by now, the tap below would no longer
    // interrupt anything.
    EXPECT_FALSE(device.Board().isAtRest) << "the capture is over already";
    device.TapAtOnce("repeatButton");
    EXPECT_EQ(Placement(device.WaitUntilBoardAtRest()), kTutorialStart);

    Capture(device, kTutorialStart, kTutorialCleared, "Boom");
    device.Tap("continueButton");
    Capture(device, kCastledStart, kCastledTaken, "This time");
    device.Tap("continueButton");
    device.WaitFor("MenuScene");
    device.WaitUntilGone("TutorialGameplayScene");
}

TEST(Course, TheLongestWordsKeepClearOfTheBoardOnAShortScreen)
{
    // 405 / 1080 = 0.375 and 720 / 0.375 = 1920, a canvas as short as that of the widest window in
    // the controls journey.
    TestDevice device({.locale = "fr_FR", .windowSize = {405, 720}, .isFirstLaunch = true});
    Course course(device);
    course.Answer("noButton", "Bienvenue");
    course.Answer("noButton", "échec et mat");
    const auto awaitWords = [&](const char* word) {
        device.WaitUntil(word, [&] { return device.Text("stepText").contains(word) && device.CanTap("skipButton"); });
        device.Advance(400ms);
        // y grows downwards, so the words have to lie below the skip button and above the board.
        const QRectF words = device.Rect("stepText");
        EXPECT_LE(words.bottom(), device.Rect("board").top()) << word;
        EXPECT_GE(words.top(), device.Rect("skipButton").bottom()) << word;
    };
    awaitWords("roi");
    device.Tap("skipAllButton");
    awaitWords("Prise en passant");
    device.Screenshot("course-short-fr");
    device.Tap("skipAllButton");
    device.WaitUntil("the closing text", [&] { return device.Text("infoText").contains("rangée"); });
    device.Advance(400ms);
    EXPECT_LE(device.Rect("infoText").bottom(), device.Rect("continueButton").top());
    device.Screenshot("course-short-fr-closing");
}

} // namespace
