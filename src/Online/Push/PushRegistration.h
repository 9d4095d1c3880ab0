#pragma once

#include "Platform/Cloud/CloudPush.h"
#include "Platform/Scene/Lifetime.h"

#include <QString>

/// Registers the device for notifications and keeps its push identifier in the profile and in the player's directory
/// record, from where an opponent's device reads it. The identifier is written once, and again only when the push
/// service replaces it.
class PushRegistration {
public:
    /// At every start, and once the player's directory record exists. Observes the subscription once a run.
    void InitPushNotifications();
    /// Writes the stored identifier to the directory, unless it is there already or there is no account id yet.
    void ManageUserTokenUploaded();
    void Handle_UserDidSubscribeNotifications(const CloudPush::State& previous, const CloudPush::State& current);

private:
    void StoreToken(const QString& token);
    void Upload(const QString& token);

    Subscription observer_;
    bool isObserving_ = false;
    /// The identifier whose write is under way, so that the starts that follow one another don't write it twice.
    QString uploading_;
    Lifetime lifetime_;
};
