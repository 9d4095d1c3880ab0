/*
 * Makes the first instance to start the shared Controller, then opens the store that the setters
 * write through. Until SetupPlayerData has run, store_ is an empty optional, which the setters
 * dereference unchecked.
 */
#include "PlayerInfo/PlayerInfoController.h"

#include "Platform/Device/Device.h"

void PlayerInfoController::OnFirstStart()
{
    if (!Controller)
        Controller = this;
}

void PlayerInfoController::OnStart()
{
    SetupPlayerData(Device::Current().Settings());
}

void PlayerInfoController::SetupPlayerData(SettingsStore& settings)
{
    store_.emplace(settings, playerData_);
    isReady = true;
}

void PlayerInfoController::UpdateUsername(const QString& username)
{
    // Has to come before SetUsername: afterwards the names are equal and the event would never be
    // raised.
    if (username == info_.name)
        return;
    SetUsername(username);
    OnChangeUsername.Raise(username);
}

void PlayerInfoController::SaveToken(const QString& userToken)
{
    store_->Set(info_.userToken, userToken);
    DidSaveUserToken.Raise(userToken);
}

PlayerInfo PlayerInfoController::GetPlayerInfo() const
{
    // Designated initializers must keep the order in which PlayerInfo declares its fields.
    return {.userAuthId = info_.userAuthId,
            .userId = info_.userId,
            .userToken = info_.userToken,
            .name = info_.name,
            .numWin = info_.numWin,
            .numLose = info_.numLose,
            .numGames = info_.numGames,
            .avatarColor = info_.avatarColor,
            .levelXP = info_.levelXP};
}
