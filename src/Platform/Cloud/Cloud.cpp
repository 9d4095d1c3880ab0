/*
 * Keeps the single set of online clients behind free functions, so that callers reach the
 * database, sign-in, push and remote settings without passing objects about. Start builds the set
 * from the current device's stores, and the shared connection opens once every client exists; Stop
 * tears it down. Root, Auth, Push and Settings dereference the set directly and so need Start
 * first, while IsStarted, IsConnected and LinkUp also answer without it.
 */
#include "Platform/Cloud/Cloud.h"

#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/DBusNotifier.h"
#include "Platform/Cloud/Outbox.h"
#include "Platform/Device/Device.h"

namespace {

std::unique_ptr<CloudClients> clients;
Event<> linkUp;
Subscription relayedLinkUp;

// The result may point into `own`, which must outlive its user: ownNotifier_ is declared before
// push_, so it is built earlier and destroyed later.
DesktopNotifier* OwnUnless(DesktopNotifier* given, std::unique_ptr<DesktopNotifier>& own)
{
    if (!given)
        own = std::make_unique<DBusNotifier>();
    return given ? given : own.get();
}

} // namespace

CloudClients::CloudClients(const CloudOptions& options, SettingsStore& settings, CredentialStore& credentials,
                           QLocale::Language language)
    : connection_(std::make_shared<CloudConnection>(options)), auth_(connection_),
      push_(connection_, settings, credentials, *OwnUnless(options.notifier, ownNotifier_), language),
      settings_(connection_, settings)
{
    connection_->Open();
}

CloudClients::~CloudClients()
{
    // While the clients still live, so that each request's callback finds its own.
    connection_->Close();
}

namespace Cloud {

void Start(const CloudOptions& options)
{
    Device& device = Device::Current();
    clients =
        std::make_unique<CloudClients>(options, device.Settings(), device.Credentials(), Device::SystemLanguage());
    relayedLinkUp = clients->Connection().LinkUp.Subscribe([] { linkUp.Raise(); });
}

void Stop()
{
    // The relay ends first, because it listens to an event inside the connection that the reset
    // lets go.
    relayedLinkUp.Cancel();
    clients.reset();
}

bool IsStarted()
{
    return clients != nullptr;
}

bool IsConnected()
{
    return clients && clients->Connection().IsUp();
}

Event<>& LinkUp()
{
    return linkUp;
}

DatabaseReference Root()
{
    return clients->Root();
}

CloudAuth& Auth()
{
    return clients->Auth();
}

CloudPush& Push()
{
    return clients->Push();
}

RemoteSettings& Settings()
{
    return clients->Settings();
}

void CheckDependencies(std::function<void(bool isAvailable)> done)
{
    Outbox::Post([done = std::move(done)] { done(true); });
}

} // namespace Cloud
