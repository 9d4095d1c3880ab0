#pragma once

#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/ThemedButtons.h"

/// The bar under the board of level play: the moves so far and the level's best, and take-back, hint, end-game and
/// retry. The screen decides what shows and what is enabled.
class LevelBottomPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& bkgColor, const QColor& color, const QColor& bestMovesColor);
    void SetMoves(int moves);
    void SetBestMoves(int moves);
    void ManageButtons(bool isFinish);
    /// Leaves the button off while it is disabled.
    void ManageUndoButton(bool isEnable) { undoBtnText->SetInteractable(isEnable && !isUndoDisable_); }
    void ManageHintButton(bool isEnable) { hintButton->SetInteractable(isEnable && !isHintDisable_); }
    void DisableUndoButton() { SetUndoDisabled(true); }
    void EnableUndoButton() { SetUndoDisabled(false); }
    void DisableHintButton() { SetHintDisabled(true); }
    void EnableHintButton() { SetHintDisabled(false); }
    /// For play without a best count and a hint.
    void HideBestMoves() { bestMovesText->setVisible(false); }
    void RemoveHint() { hintButton->SetActive(false); }
    void ShowShare() { ShowOnly(endGameButton); }
    void ShowNext() { ShowOnly(endGameButton); }
    void ShowRetry() { ShowOnly(retryButton); }
    void PlayShowAnim() { animator->Play("LevelBottomPanel_Show"); }
    void PlayHideAnim() { animator->Play("LevelBottomPanel_Hide"); }

private:
    void OnFirstStart() override;
    void SetUndoDisabled(bool disabled);
    void SetHintDisabled(bool disabled);
    void ShowOnly(Button* shown);

    SCENE_REF(Animator, animator);
    SCENE_REF(ButtonText, undoBtnText);
    SCENE_REF(ButtonImage, hintButton);
    SCENE_REF(ButtonText, endGameButton);
    SCENE_REF(ThemedButton, retryButton);
    SCENE_REF(Label, bestMovesText);
    SCENE_REF(Label, movesText);
    SCENE_REF(Label, movesTitleLabel);
    bool isUndoDisable_ = false;
    bool isHintDisable_ = false;
};
