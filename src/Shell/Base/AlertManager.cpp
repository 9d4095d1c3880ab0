/*
 * Makes an AlertPanel from the alertPanel template under the caller's item, then hands it four
 * colours of the current theme, the texts and the action. Both forms read the theme through
 * PlayerInfoController::Controller, which must exist by then. When Create gives no panel, nothing
 * is shown and onConfirm is dropped.
 */
#include "Shell/Base/AlertManager.h"

#include "Platform/Scene/Objects.h"
#include "PlayerInfo/PlayerInfoController.h"

void AlertManager::OnFirstStart()
{
    // The first instance to start keeps the shared pointer for as long as it lives.
    if (!Controller)
        Controller = this;
}

void AlertManager::ShowAlert(QQuickItem* parent, const QString& title, const QString& okText, const QString& cancelText,
                             const Action& onConfirm)
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    if (AlertPanel* panel = Create(parent))
        panel->ShowAlert(theme.squareLightColor, theme.playerColor, theme.enemyColor, theme.textColor, title, okText,
                         cancelText, onConfirm);
}

void AlertManager::ShowAlert(QQuickItem* parent, const QString& title, const QString& okText, const Action& onConfirm)
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    if (AlertPanel* panel = Create(parent))
        panel->ShowAlert(theme.squareLightColor, theme.playerColor, theme.enemyColor, theme.textColor, title, okText,
                         onConfirm);
}

AlertPanel* AlertManager::Create(QQuickItem* parent)
{
    return Objects::Create<AlertPanel>(alertPanel, parent);
}
