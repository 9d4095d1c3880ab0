#pragma once

#include "Platform/Device/Random.h"
#include "Platform/Scene/Component.h"

/// The colours that a player's avatar can have.
class AvatarManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<AvatarManager> Manager;

    using Component::Component;

    /// An index that is no colour's, which another device can send, gives the first.
    QColor GetAvatarColor(int index) const { return avatarColors_.value(index, avatarColors_.first()); }
    int GetRandomAvatarColorIndex() const { return Random::Int(0, static_cast<int>(avatarColors_.size())); }

private:
    void OnFirstStart() override
    {
        if (!Manager)
            Manager = this;
    }

    /// Green, pink, red, orange, yellow, blue, purple and gray. Profiles store the index.
    const QList<QColor> avatarColors_{0x90DD94, 0xE68EA4, 0xE6837A, 0xE6B872, 0xE6CE77, 0x96C9E6, 0xA798E6, 0x8D8D8F};
};
