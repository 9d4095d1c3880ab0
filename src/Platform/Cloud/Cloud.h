#pragma once

#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Cloud/CloudDatabase.h"
#include "Platform/Cloud/CloudOptions.h"
#include "Platform/Cloud/CloudPush.h"
#include "Platform/Cloud/RemoteSettings.h"

/// The online clients, sharing one connection to the game's server.
class CloudClients {
public:
    CloudClients(const CloudOptions& options, SettingsStore& settings, CredentialStore& credentials,
                 QLocale::Language language);
    /// Every request that has not completed fails as cancelled.
    ~CloudClients();

    DatabaseReference Root() const { return {connection_, Path()}; }
    CloudConnection& Connection() { return *connection_; }
    CloudAuth& Auth() { return auth_; }
    CloudPush& Push() { return push_; }
    RemoteSettings& Settings() { return settings_; }

private:
    std::shared_ptr<CloudConnection> connection_;
    std::unique_ptr<DesktopNotifier> ownNotifier_;
    CloudAuth auth_;
    CloudPush push_;
    RemoteSettings settings_;
};

/// The game's online clients, for the main thread.
namespace Cloud {

/// Starts them, on the current device's stores, and connects. Once a run.
void Start(const CloudOptions& options);
void Stop();
/// Whether Start has been called, and Stop not since. Everything below needs it.
bool IsStarted();

/// The game's "internet reachable": the link to its server is up.
bool IsConnected();
/// Raised each time the link to the server comes up. It outlives the clients, so it may be heard before they start.
Event<>& LinkUp();
DatabaseReference Root();
CloudAuth& Auth();
CloudPush& Push();
RemoteSettings& Settings();

/// The database needs nothing of the device, so this answers later, always with true.
void CheckDependencies(std::function<void(bool isAvailable)> done);

} // namespace Cloud

/// Starts the game's online clients for as long as it lives, so that whoever starts them also stops them.
class CloudSession {
public:
    explicit CloudSession(const CloudOptions& options) { Cloud::Start(options); }
    CloudSession(const CloudSession&) = delete;
    CloudSession& operator=(const CloudSession&) = delete;
    ~CloudSession() { Cloud::Stop(); }
};
