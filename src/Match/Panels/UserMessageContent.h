#pragma once

#include "Match/Panels/MessageButton.h"
#include "Platform/Controls/Label.h"
#include "Platform/Scene/Component.h"
#include "Shell/Art/EmojiManager.h"

/// A player's name beside the emoji that the player sent last.
class UserMessageContent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& mainColor, const QColor& invertColor);
    void SetName(const QString& name) { nameLabel->SetText(name.toUpper()); }
    /// A number that is no emoji's shows the first.
    void SetMessage(int message) { messageButton->SetupMessage(emojiSprites.value(message, emojiSprites.value(0))); }
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

private:
    SCENE_REF(Label, nameLabel);
    SCENE_REF(MessageButton, messageButton);
    SCENE_VALUE(QStringList, emojiSprites) = EmojiManager::emojis;
};
