#pragma once

#include "Platform/Scene/Component.h"

/// The faces that can travel with a move. A picture shows them with `ownColors`.
class EmojiManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<EmojiManager> Manager;

    using Component::Component;

    /// A number that is no emoji's, which another device can send, gives the first.
    static QString GetEmojiSprite(int emoji) { return emojis.value(emoji, emojis.first()); }

    /// By message number. The numbers are stored and sent, so the order must not change.
    static inline const QStringList emojis{"emoji/smile", "emoji/laugh",  "emoji/wink",     "emoji/cool",
                                           "emoji/love",  "emoji/tongue", "emoji/thinking", "emoji/surprised",
                                           "emoji/sweat", "emoji/crying", "emoji/sleepy",   "emoji/mischief"};

private:
    void OnFirstStart() override
    {
        if (!Manager)
            Manager = this;
    }
};
