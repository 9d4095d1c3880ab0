#pragma once

#include "Foundation/Event.h"
#include "Platform/Device/SoundSource.h"
#include "Platform/Scene/Component.h"

/// Keeps the sound sources given to it to the player's sound-effects switch, from the moment it starts.
class SFXOnOffController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_LIST(SoundSource, audioSources);

private:
    void OnEnable() override;
    void OnStart() override { HandleSettingsDidChange(); }
    void HandleSettingsDidChange();
};
