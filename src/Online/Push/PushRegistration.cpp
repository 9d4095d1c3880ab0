/*
 * Follows the device's push subscription and brings its identifier first into the profile, then
 * into the player's directory record. Both the start and a subscription change end in Upload,
 * which lets one write per identifier run at a time. The profile's uploaded flag is raised only by
 * a successful write, and while it is down each later call tries again.
 */
#include "Online/Push/PushRegistration.h"

#include "Foundation/Log.h"
#include "Online/User/PlayersController.h"
#include "Platform/Cloud/Cloud.h"
#include "PlayerInfo/PlayerInfoController.h"

void PushRegistration::InitPushNotifications()
{
    if (!Cloud::IsStarted())
        return;
    CloudPush& push = Cloud::Push();
    push.Start();
    // The exchange sets the flag and returns its old value, so repeated calls add no second
    // observer.
    if (!std::exchange(isObserving_, true))
        observer_ = push.Observe([this](const CloudPush::State& previous, const CloudPush::State& current) {
            Handle_UserDidSubscribeNotifications(previous, current);
        });
    ManageUserTokenUploaded();
    push.ClearShown();
}

void PushRegistration::ManageUserTokenUploaded()
{
    const PlayerInfoController& profile = *PlayerInfoController::Controller;
    if (!profile.IsTokenUploaded() && !profile.GetToken().isEmpty())
        Upload(profile.GetToken());
}

void PushRegistration::Upload(const QString& token)
{
    const QString userId = PlayerInfoController::Controller->GetUserAuthId();
    if (userId.isEmpty() || token == uploading_ || !PlayersController::Controller)
        return;
    uploading_ = token;
    PlayersController::Controller->UpdatePlayerToken(
        userId, token, [this, alive = lifetime_.AsOwner(), token](bool isWritten) {
            if (!alive.IsAlive())
                return;
            // A newer identifier may have taken the mark meanwhile: if A is being written when B
            // starts, A's answer must leave B marked.
            if (uploading_ == token)
                uploading_.clear();
            // A failed write leaves the flag down, so the next start or subscription writes again.
            if (isWritten && PlayerInfoController::Controller)
                PlayerInfoController::Controller->SaveTokenUploaded();
            else if (!isWritten)
                Log::Warning("The push identifier could not be written to the player's record");
        });
}

void PushRegistration::Handle_UserDidSubscribeNotifications(const CloudPush::State& previous,
                                                            const CloudPush::State& current)
{
    if (!PlayerInfoController::Controller)
        return;
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    if (!previous.isSubscribed && current.isSubscribed) {
        // Subscribing again under the stored identifier changes nothing, so neither a write nor
        // the removal of the first notifications follows.
        if (current.device == profile.GetToken())
            return;
        StoreToken(current.device);
        profile.RemoveFirstNotifications();
        return;
    }
    if (!current.device.isEmpty())
        StoreToken(current.device);
}

void PushRegistration::StoreToken(const QString& token)
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    // Compared before SaveToken, after which the two would be equal and a replaced identifier
    // would go unnoticed.
    const bool isChanged = token != profile.GetToken();
    profile.SaveToken(token);
    // Opponents read the identifier from the directory, and one that the server has replaced reaches nobody.
    if (isChanged && profile.IsTokenUploaded())
        Upload(token);
    else
        ManageUserTokenUploaded();
}
