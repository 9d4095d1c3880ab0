#pragma once

#include "Learn/Tuto/TutoPlayController.h"
#include "Learn/Tutorial/TutorialGameManager.h"

/// The first-launch tutorial: the player makes the same capture twice and reads what the game's own rule did each
/// time. Repeat takes the capture back to make it again; the last continue leads to the username screen while the
/// player has not passed it, else to the menu.
class TutorialGameplayController : public TutoPlayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using TutoPlayController::TutoPlayController;

    // The buttons of the bar, bound in the scene.
    Q_INVOKABLE void SelectContinue();
    Q_INVOKABLE void SelectRepeat();

    SCENE_REF(TutoBottomBar, bottomBar);

protected:
    void StartTuto() override;
    void HideAll() override;
    void HandlePlayerDidFinishMove(const Move& move) override;
    void Paint(const Theme& theme) override;

private:
    bool IsTutoFinish() const { return static_cast<int>(tutoInfos.size()) == currentIndex + 1; }
    void BuildTexts();
    void SetupStartTuto();
    void SetupNextTuto();
    Routine StartShow();
    Routine StartNextTuto();

    RoutineHandle show_;
    bool isLeaving_ = false;
};
