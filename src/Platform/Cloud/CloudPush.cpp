/*
 * Registers this device with the server's push relay, asks for its notifications and hands those
 * that arrive to the desktop. Start takes the stored identifier and secret through Restore to
 * Subscribe, or goes to Register when one of them is missing. From then on phase_ tells the LinkUp
 * handler whether a new link has to receive or to register. Request callbacks that use the object
 * check a token of lifetime_ before they touch it, since an answer may come after its end.
 */
#include "Platform/Cloud/CloudPush.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/DesktopNotifier.h"
#include "Platform/Cloud/Outbox.h"
#include "Platform/Device/CredentialStore.h"
#include "Platform/Device/SettingsStore.h"

#include <nlohmann/json.hpp>

namespace {

const QString kDeviceKey = "pushDevice";
const QString kSecretKey = "pushSecret";
// The names of the notifications shown, so that the next start closes those that the player left open.
const QString kShownKey = "pushShown";

// Tries the given language, then English; an entry that isn't a string counts as missing. With
// "de", a map holding only "en": "Hi" gives "Hi"; a null, or a map with neither, gives an empty
// text.
QString TextIn(const Dictionary& texts, const std::string& language)
{
    for (const std::string& code : {language, std::string("en")})
        if (const auto text = texts.find(code); texts.is_object() && text != texts.end() && text->is_string())
            return QString::fromStdString(text->get<std::string>());
    return {};
}

// The texts hold players' names as typed, and the desktop reads the body as markup.
QString Escaped(QString text)
{
    // The ampersand goes first: done last, it would also hit those that the other two insert, and
    // "<" would end as "&amp;lt;" instead of "&lt;".
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace

CloudPush::CloudPush(std::shared_ptr<CloudConnection> connection, SettingsStore& settings, CredentialStore& credentials,
                     DesktopNotifier& notifier, QLocale::Language language)
    : connection_(std::move(connection)), settings_(settings), credentials_(credentials), notifier_(notifier),
      language_(QLocale::languageToCode(language)), linkUp_(connection_->LinkUp.Subscribe([this] {
          // Reading and Registering need nothing here: their own callbacks carry on, and Subscribe
          // looks for itself whether the link is up.
          if (phase_ == Phase::Subscribed)
              Receive();
          else if (phase_ == Phase::Unregistered)
              Register();
      })),
      events_(connection_->ServerEvent.Subscribe([this](const Dictionary& event) { Show(event); }))
{}

CloudPush::~CloudPush() = default;

void CloudPush::Start()
{
    if (std::exchange(isStarted_, true))
        return;
    const QString device = settings_.GetString(kDeviceKey);
    if (device.isEmpty())
        return Register();
    phase_ = Phase::Reading;
    credentials_.Read(kSecretKey, lifetime_.AsOwner(),
                      [this, device](const Credential& secret) { Restore(device, secret); });
}

void CloudPush::Send(const Dictionary& payload, Sent done)
{
    Request request;
    request.message = {{"op", Protocol::Op::kSendPush}};
    // Copies just these fields, so a payload can't replace "op"; one that is absent stays absent.
    for (const char* key : {"headings", "contents", "include_player_ids"})
        if (payload.contains(key))
            request.message[key] = payload[key];
    request.done = [done = std::move(done)](const Reply& reply) {
        // Erasing by key throws on a value that isn't a map, hence the empty map in place of such
        // an answer.
        Dictionary answer = reply.answer.is_object() ? reply.answer : Dictionary::object();
        answer.erase("id");
        answer.erase("ok");
        Outbox::Post([done, completion = reply.AsCompletion(), answer] { done(completion, answer); });
    };
    connection_->Send(std::move(request));
}

void CloudPush::ClearShown()
{
    // Skipping empty parts turns an empty setting into an empty list, not into a list of one empty
    // name.
    notifier_.Close(settings_.GetString(kShownKey).split(' ', Qt::SkipEmptyParts));
    settings_.SetString(kShownKey, {});
}

void CloudPush::Restore(const QString& device, const Credential& secret)
{
    switch (secret.status) {
    case Credential::Status::Found:
        return Subscribe(device, secret.secret);
    case Credential::Status::Missing:
        // The identifier can't receive without its secret, so a new pair takes its place.
        return Register();
    case Credential::Status::Unavailable:
        // A new identifier would orphan the old one for good, so wait for a run that can read the secret.
        phase_ = Phase::Off;
        Log::Warning("The push secret can't be read now, so no notifications arrive in this run");
    }
}

void CloudPush::Register()
{
    // Set before sending, so that a link that comes up meanwhile doesn't start a second
    // registration.
    phase_ = Phase::Registering;
    Request request;
    request.message = {{"op", Protocol::Op::kRegisterDevice}};
    request.needs = Request::Needs::Link;
    request.done = [this, alive = lifetime_.AsOwner()](const Reply& reply) {
        if (!alive.IsAlive())
            return;
        const QString device = QString::fromStdString(reply.answer.value("device", ""));
        const QString secret = QString::fromStdString(reply.answer.value("secret", ""));
        if (!reply.Ok() || device.isEmpty() || secret.isEmpty()) {
            if (reply.error != Reply::kStopped)
                Log::Warning("Registering for notifications failed: " + reply.AsCompletion().error.toStdString());
            // No timer tries again from here; the next LinkUp finds this phase and registers.
            phase_ = Phase::Unregistered;
            return;
        }
        credentials_.Write(kSecretKey, secret, lifetime_.AsOwner(), [](bool isWritten) {
            if (!isWritten)
                Log::Warning("The push secret could not be kept, so the next run registers anew");
        });
        // Stored whether or not the secret's write succeeds: an identifier without a secret leads
        // the next run through Restore back to Register.
        settings_.SetString(kDeviceKey, device);
        Subscribe(device, secret);
    };
    connection_->Send(std::move(request));
}

void CloudPush::Subscribe(QString device, QString secret)
{
    phase_ = Phase::Subscribed;
    secret_ = std::move(secret);
    // Sets state_.device, which Receive sends along with secret_, so both must be in place before
    // the call below.
    Become({true, std::move(device)});
    if (connection_->IsUp())
        Receive();
}

void CloudPush::Receive()
{
    Request request;
    request.message = {
        {"op", Protocol::Op::kReceivePush}, {"device", state_.device.toStdString()}, {"secret", secret_.toStdString()}};
    request.needs = Request::Needs::Link;
    request.done = [this, alive = lifetime_.AsOwner()](const Reply& reply) {
        // Only a lasting refusal goes on to register. After a passing one, such as a busy server,
        // the identifier is kept and the next LinkUp asks again.
        if (!reply.IsRefusal() || reply.IsPassing() || !alive.IsAlive())
            return; // a lost link receives again on the next
        Log::Warning("The server refused this device's notifications (" + reply.error + "), so it registers anew");
        Register();
    };
    connection_->Send(std::move(request));
}

void CloudPush::Show(const Dictionary& notification)
{
    if (notification.value("event", "") != Protocol::Event::kNotification)
        return;
    const std::string language = language_.toStdString();
    const QString title = TextIn(notification.value("headings", Dictionary()), language);
    const QString body = TextIn(notification.value("contents", Dictionary()), language);
    if (title.isEmpty() && body.isEmpty())
        Log::Warning("A notification came with no text to show");
    else
        notifier_.Show(title, Escaped(body), [this, alive = lifetime_.AsOwner()](const QString& name) {
            if (!alive.IsAlive())
                return;
            // Read when the name arrives, not when the notification was sent off, so that several
            // under way at once each add to the list. The space separates names, so a name must
            // not contain one.
            QStringList shown = settings_.GetString(kShownKey).split(' ', Qt::SkipEmptyParts);
            shown.append(name);
            settings_.SetString(kShownKey, shown.join(' '));
        });
}

void CloudPush::Become(const State& state)
{
    // Current() gives the new state at once, while observers hear of it through the Outbox. They
    // get copies of both states, because state_ may have changed again by then; setting an equal
    // state raises nothing.
    State previous = std::exchange(state_, state);
    if (previous != state)
        Outbox::Post([this, alive = lifetime_.AsOwner(), previous, state] {
            if (alive.IsAlive())
                changed_.Raise(previous, state);
        });
}
