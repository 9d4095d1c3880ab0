#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/ThemedButtons.h"

/// The chooser of a new online match's type: classic, random or unfair. What its three buttons start is bound by the
/// screen that holds it; the panel only shows itself and reports a close without a choice.
class OnlineBoxPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> DidClose;

    void Setup(const QColor& bkgColor, const QColor& okColor, const QColor& buttonColor, const QColor& textColor);
    void Show() { animator->Play("AlertPanel_Show"); }
    void Hide() { animator->Play("AlertPanel_Hide"); }
    Q_INVOKABLE void QuickHide() { animator->Play("AlertPanel_QuickHide"); }
    Q_INVOKABLE void SelectClose();

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(ButtonText, classicBtnText);
    SCENE_REF(ButtonTextSubtitle, randomBtnText);
    SCENE_REF(ButtonTextSubtitle, unfairBtnText);
    SCENE_REF(ButtonImage, closeButton);
    SCENE_REF(Animator, animator);

private:
    void OnFirstStart() override;
};
