#pragma once

#include "Match/Panels/MessageButton.h"
#include "Match/Panels/SlidingPanel.h"
#include "Shell/Art/EmojiManager.h"

/// The bubble with the emoji that the player sent with the last move.
class MessagePanel : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MessagePanel(QQuickItem* parent = nullptr) : SlidingPanel(parent, "MessagePanel") {}

    /// A negative number, for no message, does nothing.
    void ShowMessage(int message);
    void PlayShowAnim() { PlayShow(); }
    void PlayHideAnim() { PlayHide(); }

    SCENE_REF(MessageButton, messageIcon);

protected:
    QString ShowState() const override { return ShowAnimName; }
    QString HideState() const override { return HideAnimName; }

private:
    SCENE_VALUE(QStringList, emojiMessages) = EmojiManager::emojis;
    SCENE_VALUE(QString, ShowAnimName) = "MessagePanel_Show";
    SCENE_VALUE(QString, HideAnimName) = "MessagePanel_Hide";
};
