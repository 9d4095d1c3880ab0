#pragma once

#include "Match/Panels/UserMessageContent.h"
#include "Platform/Scene/Animator.h"
#include "Shell/Utils/SimplyButton.h"

/// The bar on top of a game screen: back, the opponent's name, or the emoji that the opponent sent, and the menu.
class EnemyTopPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    virtual void Setup(const QColor& color, const QColor& bkgColor, const QColor& textColor);
    /// An empty name stands for the unnamed opponent.
    void SetName(const QString& name);
    void ShowMessage(int message);
    void HideMessage();
    void PlayShowAnim() { animator->Play("TopPanel_Show"); }
    void PlayHideAnim() { animator->Play("TopPanel_Hide"); }

protected:
    void OnFirstStart() override { HideMessage(); }
    /// Something else stands in the name's place for now.
    virtual bool IsNameCovered() const { return false; }

    SCENE_REF(Label, nameLabel);
    SCENE_REF(UserMessageContent, userMessageContent);

private:
    SCENE_REF(Animator, animator);
    SCENE_REF(SimplyButton, backButton);
    SCENE_REF(SimplyButton, menuButton);
};
