/*
 * Runs four steps, two to a position: an even step asks for the capture and the odd one after it
 * explains the result. StartTuto fills three parallel lists, which are read by currentIndex, and
 * then sets up the board. A finished move raises the index and brings up the bar. Repeat lowers
 * the index again, while continue raises it and builds the next position, or leaves the scene
 * after the last step.
 */
#include "Learn/Tutorial/TutorialGameplayController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kShowDelay = 500ms;
constexpr Seconds kBetweenSteps = 600ms;
constexpr Seconds kLeaveDelay = 500ms;
/// The step after the capture on the castled position.
constexpr int kLastStep = 3;

struct Step {
    const char* key;
    bool isPlayerFirst;
    // Squares are file and rank counted from 0, so "3,0" is d1, "6,3" is g4 and "6,0" is g1.
    QStringList highlights;
    bool isPlayerHighlight;
};

// Before and after the capture, with the king on e1 and then castled to g1. Step 1's third colour is the player's.
const std::vector<Step>& Steps()
{
    static const std::vector<Step> steps{
        {"tuto_step_0", false, {"3,0", "6,3"}, true},
        {"tuto_step_1", true, {}, true},
        {"tuto_step_2", false, {"3,0", "6,3"}, true},
        {"tuto_step_3", true, {"6,0"}, false},
    };
    return steps;
}

} // namespace

void TutorialGameplayController::StartTuto()
{
    BuildTexts();
    SetupStartTuto();
}

void TutorialGameplayController::BuildTexts()
{
    const QString player = PlayerHex();
    const QString enemy = EnemyHex();
    // This appends to all three lists, so it must run once: a second run would give eight texts,
    // and IsTutoFinish would no longer hold at index 3.
    for (const Step& step : Steps()) {
        const QString& first = step.isPlayerFirst ? player : enemy;
        const QString& second = step.isPlayerFirst ? enemy : player;
        // In the text {0} and {1} are the two colours in the step's order, and {2} is the player's
        // colour whatever that order is.
        tutoInfos << Localized(step.key, first, second, player);
        highlightSquares.push_back(step.highlights);
        highlightSquaresPlayerColor.push_back(step.isPlayerHighlight);
    }
}

void TutorialGameplayController::Paint(const Theme& theme)
{
    TutoPlayController::Paint(theme);
    bottomBar->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor);
}

void TutorialGameplayController::SetupStartTuto()
{
    StartBoard();
    FirstSetup();
    ManageFinishedGame();
    // The handle is kept so that a finished move can stop what is left of the routine, which would
    // otherwise set the turn line back.
    show_ = StartRoutine(StartShow());
}

void TutorialGameplayController::SetupNextTuto()
{
    ResetBoard();
    FirstSetup();
    ManageFinishedGame();
    show_ = StartRoutine(StartShow());
}

Routine TutorialGameplayController::StartShow()
{
    Show();
    co_await Wait(kShowDelay);
    gameManager->StartLastMove();
    ManageInfo(!IsPlayerToMove());
    tutoInfoPanel->Show(tutoInfos.value(currentIndex));
    HighlightSquareForTuto(currentIndex);
}

void TutorialGameplayController::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    // The capture is made once a step; Black's pieces stay put until repeat or continue.
    show_.Stop();
    gameManager->canMovePieces = false;
    ShowTurnLine();
    ManageInfo(IsPlayerToMove());
    // From the step that asks for the capture to the one that explains it: 0 to 1, or 2 to 3.
    ++currentIndex;
    tutoInfoPanel->ShowInfo(tutoInfos.value(currentIndex));
    if (currentIndex == kLastStep) {
        // Step 1 has no squares to mark, so this is needed for the last step alone.
        HighlightSquareForTuto(currentIndex);
        bottomBar->SetTextButton(Localized("tuto_startPlay"));
    } else if (currentIndex == 1) {
        bottomBar->SetTextButton(Localized("tuto_continue"));
    } else {
        return;
    }
    bottomBar->Show();
}

void TutorialGameplayController::SelectRepeat()
{
    // Only after a capture, which is the one move to take back.
    if (currentIndex % 2 == 0 || !bottomBar->IsShown())
        return;
    bottomBar->Hide();
    gameManager->UndoMove();
    // Back to the step that asked for the capture: 1 to 0, or 3 to 2.
    --currentIndex;
    tutoInfoPanel->Show(tutoInfos.value(currentIndex));
    HighlightSquareForTuto(currentIndex);
    turnsPanel->ShowTurnLine(true);
    gameManager->canMovePieces = true;
}

void TutorialGameplayController::SelectContinue()
{
    if (isLeaving_ || !bottomBar->IsShown())
        return;
    if (IsTutoFinish()) {
        isLeaving_ = true;
        HideAll();
        const SceneType next =
            PlayerInfoController::Controller->IsFirstTime() ? SceneType::UsernameEdit : SceneType::Menu;
        SceneController::Controller->ReplaceScene(next, Scenes::Of(this), kLeaveDelay);
        return;
    }
    // Raised before the routine starts, because the setup and the texts of the next position are
    // chosen by this index.
    ++currentIndex;
    StartRoutine(StartNextTuto());
}

Routine TutorialGameplayController::StartNextTuto()
{
    HideAll();
    co_await Wait(kBetweenSteps);
    SetupNextTuto();
    tutoInfoPanel->Show(tutoInfos.value(currentIndex));
    HighlightSquareForTuto(currentIndex);
}

void TutorialGameplayController::HideAll()
{
    bottomBar->Hide();
    TutoPlayController::HideAll();
}
