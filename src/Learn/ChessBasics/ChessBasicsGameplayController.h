#pragma once

#include "Learn/ChessBasics/ChessBasicsGameManager.h"
#include "Learn/ChessBasics/ChessBasicsPanels.h"
#include "Learn/Tuto/TutoPlayController.h"

/// The chess basics course, the first screen a new player sees. It asks whether the player knows chess, which sets
/// the computer's strength, then shows up to fourteen positions: twelve to make one move in, two to look at. Its
/// end clears the course's flag and opens the tutorial.
class ChessBasicsGameplayController : public TutoPlayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using TutoPlayController::TutoPlayController;

    // The buttons, bound in the scene.
    Q_INVOKABLE void SelectYesButton();
    Q_INVOKABLE void SelectNoButton();
    Q_INVOKABLE void SelectContinue();
    Q_INVOKABLE void SelectSkipAll();

    SCENE_REF(ChessBasicsInfoPanel, tutoBasicsInfoPanel);
    SCENE_REF(ChessBasicsTopBar, topBar);
    SCENE_REF(TutoBottomBar, basicsBottomBar);
    SCENE_REF(TutoBottomBar, basicsOneBottomBar);

    /// The second question is on screen.
    bool shouldCheckBasics = false;
    /// A step that ends with the player's move, rather than with continue.
    std::vector<bool> jumpToNextTuto;

protected:
    void StartTuto() override;
    void HideAll() override;
    void HandlePlayerDidFinishMove(const Move& move) override;
    void Paint(const Theme& theme) override;

private:
    ChessBasicsGameManager& Manager() const { return static_cast<ChessBasicsGameManager&>(*gameManager); }
    int StepCount() const { return static_cast<int>(tutoInfos.size()); }
    bool IsLastTuto() const { return StepCount() == currentIndex + 2; }
    bool IsTutoFinish() const { return StepCount() == currentIndex + 1; }

    void BuildTexts();
    void SetupSkipAllTitle();
    void SetupStartTuto();
    void SetupNextTuto();
    void SetupLastTuto();
    /// Starts one change of step, in place of any still under way.
    void StartTransition(Routine routine);
    Routine ShowChessGoal();
    Routine StartShow();
    Routine StartNextTuto();
    Routine StartNextTutoQuick();
    Routine StartLastTutoQuick();
    /// What the change of step does once the board has been put away.
    void ShowNextTuto();

    RoutineHandle transition_;
    RoutineHandle show_;
};
