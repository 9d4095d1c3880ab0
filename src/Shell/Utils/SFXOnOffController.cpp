/*
 * Copies the sound-effects switch to the listed sources on enabling, on start and after each
 * settings change.
 */
#include "Shell/Utils/SFXOnOffController.h"

#include "PlayerInfo/PlayerInfoController.h"

void SFXOnOffController::OnEnable()
{
    Listen(PlayerInfoController::SettingsDidChange, &SFXOnOffController::HandleSettingsDidChange);
    HandleSettingsDidChange();
}

void SFXOnOffController::HandleSettingsDidChange()
{
    // Without a controller the sources are turned off.
    const bool isOn = PlayerInfoController::Controller && PlayerInfoController::Controller->HasSFX();
    for (SoundSource* source : audioSources)
        source->SetEnabled(isOn);
}
