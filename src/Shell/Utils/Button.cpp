/*
 * Leads a tap from a finger or a screen reader through the one `clicked` signal, which also plays
 * the sound.
 */
#include "Shell/Utils/Button.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Window/Input.h"
#include "PlayerInfo/PlayerInfoController.h"

Button::Button(QQuickItem* parent) : TapArea(parent)
{
    connect(this, &TapArea::clicked, this, &Button::PlayClick);
}

void Button::SetTitle(const QString& title)
{
    if (title != std::exchange(title_, title))
        Q_EMIT titleChanged();
}

void Button::Activate()
{
    if (IsInteractable() && isEnabled() && Input::IsEnabled())
        Q_EMIT clicked();
}

void Button::componentComplete()
{
    TapArea::componentComplete();
    // By now the QML properties are set, so the key can be read; its text replaces a title given
    // beside it.
    if (!key_.isEmpty())
        SetTitle(Localized(key_));
}

void Button::PlayClick()
{
    if (!clickSound.isEmpty() && PlayerInfoController::Controller->HasSFX())
        sound_.Play(clickSound);
}
