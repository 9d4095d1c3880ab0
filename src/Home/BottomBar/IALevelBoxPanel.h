/*
 * Declares a dialog whose five press handlers each hand their own number to Choose, which hides
 * the dialog and raises that number. The owner calls Setup for the colours, then Show with the
 * current level at each opening.
 */
#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/ThemedButtons.h"

#include <array>

/// The dialog in which the player picks the computer's strength. It only shows the five and reports the choice; the
/// menu stores it.
class IALevelBoxPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kLevels = 5;

    using Component::Component;

    // Carries the pressed level, 0 to 4, even when it is the current one.
    Event<int> DidSelectIALevel;

    void Setup(const QColor& bkgColor, const QColor& okColor, const QColor& selectColor, const QColor& unselectColor,
               const QColor& textColor, int currentLevel);
    void Show(int currentLevel);
    // Raises no event, so closing leaves the strength alone.
    Q_INVOKABLE void SelectClose() { animator->Play("AlertPanel_Hide"); }
    void QuickHide() { animator->Play("AlertPanel_QuickHide"); }
    Q_INVOKABLE void Select0Button() { Choose(0); }
    Q_INVOKABLE void Select1Button() { Choose(1); }
    Q_INVOKABLE void Select2Button() { Choose(2); }
    Q_INVOKABLE void Select3Button() { Choose(3); }
    Q_INVOKABLE void Select4Button() { Choose(4); }

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(ButtonImage, closeBtn);
    SCENE_REF(ButtonText, lvl0Button);
    SCENE_REF(ButtonText, lvl1Button);
    SCENE_REF(ButtonText, lvl2Button);
    SCENE_REF(ButtonText, lvl3Button);
    SCENE_REF(ButtonText, lvl4Button);
    SCENE_REF(Animator, animator);

private:
    void OnFirstStart() override;
    void SetupLevelButtons(int currentLevel);
    void Choose(int level);
    // In level order: the array index is the level.
    std::array<ButtonText*, kLevels> Buttons() const;

    // Kept from Setup because Show repaints the buttons without being given colours.
    QColor selectColor_ = Qt::black;
    QColor unselectColor_ = Qt::gray;
    QColor textColor_ = Qt::white;
};
