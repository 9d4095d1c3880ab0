/*
 * Runs the course as a chain of delayed routines. Two yes-or-no questions share the same buttons,
 * told apart by shouldCheckBasics, and lead to the first step, to the rules or straight to the
 * closing text. After that a finished move, continue or skip all picks the next index and hands a
 * routine to StartTransition, which hides the screen, waits and sets up the next position. The
 * controller's currentIndex is the step on screen, while the manager's is the position that loads
 * next, so a jump has to set both.
 */
#include "Learn/ChessBasics/ChessBasicsGameplayController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kShowDelay = 500ms;
constexpr Seconds kAfterMove = 850ms;
constexpr Seconds kBetweenSteps = 600ms;
constexpr Seconds kContinueDelay = 1500ms;
// The index of the last entry of Steps, right after the fourteen positions. Adding a step moves
// it.
constexpr int kClosingStep = 14;

enum class Hue { Player, Enemy };

struct Step {
    const char* key;
    std::vector<Hue> hues;
    // Each "file,rank" counts from 0, so "4,3" is e4.
    QStringList highlights;
    bool isPlayerHighlight;
    bool endsWithMove;
};

// Steps 0 to 11 end with a move, 12 and 13 are looked at, 14 is the closing text.
const std::vector<Step>& Steps()
{
    using enum Hue;
    // Entry by entry the steps follow the manager's positions. The highlights repeat the allowed
    // squares by hand: "3,1" and "3,3" in step 6 are its d2 and d4.
    static const std::vector<Step> steps{
        {"basics_step_0", {Player, Enemy, Enemy}, {"4,3"}, true, true},
        {"basics_step_1", {Player}, {"4,3"}, true, true},
        {"basics_step_2", {Player}, {"4,3"}, true, true},
        {"basics_step_3", {Player}, {"4,3"}, true, true},
        {"basics_step_4", {Player}, {"4,3"}, true, true},
        {"basics_step_5", {Player}, {"4,3"}, true, true},
        {"basics_step_6", {Player}, {"3,1", "3,3"}, true, true},
        {"basics_step_7", {Player}, {"3,3", "4,4"}, true, true},
        {"basics_step_8", {Player}, {"4,4", "3,5"}, true, true},
        {"basics_step_9", {Player}, {"3,6", "3,7"}, true, true},
        {"basics_step_10", {Player}, {"4,0", "2,0", "6,0"}, true, true},
        {"basics_step_11", {Player}, {"4,2", "3,2", "3,1", "4,1", "5,3"}, true, true},
        {"basics_step_12", {Player}, {}, true, false},
        {"basics_step_13", {Enemy}, {}, false, false},
        {"basics_step_14", {Enemy, Player}, {}, false, false},
    };
    return steps;
}

} // namespace

// Opening: the first question, with no board yet.

void ChessBasicsGameplayController::StartTuto()
{
    BuildTexts();
    Paint(CurrentTheme());
    tutoBasicsInfoPanel->Show(Localized("basics_welcome", PlayerHex()));
    basicsBottomBar->Show();
}

// Splits the steps into the parallel lists that the base class and the transitions read by index.
// It appends, so it may run only once: StepCount, and with it the test for the last step, comes
// from the length of tutoInfos. The colours are written into the texts here, one for each hue and
// in that order.
void ChessBasicsGameplayController::BuildTexts()
{
    const QString player = PlayerHex();
    const QString enemy = EnemyHex();
    for (const Step& step : Steps()) {
        QStringList colors;
        for (const Hue hue : step.hues)
            colors << (hue == Hue::Player ? player : enemy);
        tutoInfos << FormatList(Localized(step.key), colors);
        highlightSquares.push_back(step.highlights);
        highlightSquaresPlayerColor.push_back(step.isPlayerHighlight);
        jumpToNextTuto.push_back(step.endsWithMove);
    }
}

void ChessBasicsGameplayController::Paint(const Theme& theme)
{
    TutoPlayController::Paint(theme);
    tutoBasicsInfoPanel->Setup(theme.textColor);
    topBar->Setup(theme.enemyColor, theme.squareDarkColor);
    for (TutoBottomBar* bar : {basicsBottomBar.get(), basicsOneBottomBar.get()})
        bar->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor);
}

// The two questions.

void ChessBasicsGameplayController::SelectYesButton()
{
    // On the second question a yes means that the moves are known, so the course starts at the
    // rules. On the first it means that the game is known, and the course goes to its closing
    // text.
    if (shouldCheckBasics) {
        tutoBasicsInfoPanel->Hide();
        basicsBottomBar->Hide();
        currentIndex = ChessBasicsGameManager::kFirstRulesStep;
        // Has to be set before SetupStartTuto, or the board would load the first position under
        // the text of step 8.
        Manager().currentIndex = ChessBasicsGameManager::kFirstRulesStep;
        SetupStartTuto();
        return;
    }
    PlayerInfoController::Controller->SetIALevel(1);
    basicsBottomBar->Hide();
    currentIndex = kClosingStep;
    // The card stays up and takes the closing text. With the index at 14, the next continue leaves
    // the course.
    SetupLastTuto();
}

void ChessBasicsGameplayController::SelectNoButton()
{
    if (shouldCheckBasics) {
        tutoBasicsInfoPanel->Hide();
        basicsBottomBar->Hide();
        SetupStartTuto();
        return;
    }
    PlayerInfoController::Controller->SetIALevel(0);
    tutoBasicsInfoPanel->Hide();
    basicsBottomBar->Hide();
    // From here on the same two buttons answer the second question.
    shouldCheckBasics = true;
    StartTransition(ShowChessGoal());
}

Routine ChessBasicsGameplayController::ShowChessGoal()
{
    co_await Wait(kShowDelay);
    tutoBasicsInfoPanel->Show(Localized("basics_goal", PlayerHex(), EnemyHex()));
    basicsBottomBar->Show();
}

// The steps.

void ChessBasicsGameplayController::SetupStartTuto()
{
    StartBoard();
    FirstSetup();
    ManageFinishedGame();
    show_ = StartRoutine(StartShow());
}

void ChessBasicsGameplayController::SetupNextTuto()
{
    ResetBoard();
    FirstSetup();
    ManageFinishedGame();
    show_ = StartRoutine(StartShow());
}

// Splits at the same step as SelectSkipAll, so the title names what the button will skip.
void ChessBasicsGameplayController::SetupSkipAllTitle()
{
    topBar->SetSkipAllTextButton(
        Localized(currentIndex < ChessBasicsGameManager::kFirstRulesStep ? "basics_skipmoves" : "basics_skiprules"));
}

// Reads currentIndex after its wait, not before. If it outlived a change of step, it would show
// the next step's text and squares over the old board, which is why show_ is stopped on a move and
// on each transition.
Routine ChessBasicsGameplayController::StartShow()
{
    Show();
    co_await Wait(kShowDelay);
    SetupSkipAllTitle();
    gameManager->RedoStartMove();
    ManageInfo(!IsPlayerToMove());
    tutoInfoPanel->Show(tutoInfos.value(currentIndex));
    topBar->Show();
    HighlightSquareForTuto(currentIndex);
}

void ChessBasicsGameplayController::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    // One move a step: until the next position stands, no tap plays another, Black's included.
    show_.Stop();
    // Stays off until ManageFinishedGame decides anew for the next position.
    gameManager->canMovePieces = false;
    ShowTurnLine();
    ManageInfo(IsPlayerToMove());
    // Only the controller's index moves: the manager's went on when the position was loaded. In
    // step 0 that one is already 1, and now both are.
    ++currentIndex;
    topBar->Hide();
    StartTransition(StartNextTuto());
}

// Stops the pending show as well, so a quick second tap leaves one routine in charge of the
// screen.
void ChessBasicsGameplayController::StartTransition(Routine routine)
{
    show_.Stop();
    transition_.Stop();
    transition_ = StartRoutine(std::move(routine));
}

// The text and the squares appear at once; the top bar follows from StartShow, which SetupNextTuto
// has started and which waits first.
void ChessBasicsGameplayController::ShowNextTuto()
{
    SetupSkipAllTitle();
    HideInfos();
    SetupNextTuto();
    tutoInfoPanel->Show(tutoInfos.value(currentIndex));
    HighlightSquareForTuto(currentIndex);
}

Routine ChessBasicsGameplayController::StartNextTuto()
{
    // The move is seen to its end before the board goes.
    co_await Wait(kAfterMove);
    co_await StartNextTutoQuick();
}

Routine ChessBasicsGameplayController::StartNextTutoQuick()
{
    HideAll();
    co_await Wait(kBetweenSteps);
    ShowNextTuto();
    // Steps that end with a move need no button. Steps 12 and 13 get the continue bar after a
    // pause for looking at the board.
    if (jumpToNextTuto[currentIndex])
        co_return;
    co_await Wait(kContinueDelay);
    basicsOneBottomBar->Show();
}

Routine ChessBasicsGameplayController::StartLastTutoQuick()
{
    HideAll();
    co_await Wait(kBetweenSteps);
    HideInfos();
    SetupLastTuto();
    tutoInfoPanel->Show(tutoInfos.value(kClosingStep));
}

void ChessBasicsGameplayController::SetupLastTuto()
{
    tutoBasicsInfoPanel->Show(tutoInfos.value(kClosingStep));
    basicsOneBottomBar->Show();
}

// Continue, skip and skip all.

void ChessBasicsGameplayController::SelectContinue()
{
    basicsOneBottomBar->Hide();
    // With 15 texts, index 13 is the last position (13 + 2 = 15) and leads to the closing text,
    // and index 14 is that text (14 + 1 = 15) and leads to the tutorial. Any earlier index moves
    // on by one.
    if (IsLastTuto()) {
        currentIndex = kClosingStep;
        StartTransition(StartLastTutoQuick());
    } else if (IsTutoFinish()) {
        tutoBasicsInfoPanel->Hide();
        PlayerInfoController::Controller->RemoveFirstChessBasics();
        SceneController::Controller->XReplaceScene(SceneType::Tutorial, Scenes::Of(this), 450ms, 550ms);
    } else {
        ++currentIndex;
        StartTransition(StartNextTutoQuick());
    }
}

void ChessBasicsGameplayController::SelectSkipAll()
{
    basicsOneBottomBar->Hide();
    // Skipping works by part: from the moves to the first rule, from the rules to the closing
    // text.
    if (currentIndex >= ChessBasicsGameManager::kFirstRulesStep) {
        currentIndex = kClosingStep;
        StartTransition(StartLastTutoQuick());
        return;
    }
    currentIndex = ChessBasicsGameManager::kFirstRulesStep;
    // The manager already points one past the step on screen, so it is set outright rather than
    // moved on.
    Manager().currentIndex = ChessBasicsGameManager::kFirstRulesStep;
    StartTransition(StartNextTutoQuick());
}

void ChessBasicsGameplayController::HideAll()
{
    HideInfos();
    basicsBottomBar->Hide();
    basicsOneBottomBar->Hide();
    topBar->Hide();
    tutoInfoPanel->Hide();
    Hide();
}
