#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/ThemedButtons.h"

/// Who made the game, with the ways to reach them. It lives in the settings panel and is only shown and hidden.
class AboutBoxPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& bkgColor, const QColor& okColor, const QColor& buttonColor, const QColor& textColor);
    void Show() { animator->Play("AlertPanel_Show"); }
    void Hide() { animator->Play("AlertPanel_Hide"); }

    Q_INVOKABLE void SelectOk() { Hide(); }
    Q_INVOKABLE void SelectMail();
    Q_INVOKABLE void SelectTwitter();
    Q_INVOKABLE void SelectApps();

private:
    SCENE_REF(Label, nameLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(ButtonText, okBtnText);
    SCENE_REF(ButtonText, mailBtnText);
    SCENE_REF(ButtonText, twitterBtnText);
    SCENE_REF(ButtonText, appsBtnText);
    SCENE_REF(Animator, animator);
};
