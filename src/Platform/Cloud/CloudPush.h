#pragma once

#include "Foundation/Event.h"
#include "Platform/Cloud/CloudDatabase.h"
#include "Platform/Scene/Lifetime.h"

#include <QLocale>
#include <QString>

class CredentialStore;
struct Credential;
class DesktopNotifier;
class SettingsStore;

/// The device's subscription to the server's push relay, and the notifications that reach it while the game runs. The
/// identifier is public and kept in the settings; the secret that receiving takes is kept in the credential store, so
/// that both stay the same from one run to the next.
class CloudPush {
public:
    struct State {
        bool isSubscribed = false;
        QString device; ///< the identifier that others send to; empty when none

        bool operator==(const State&) const = default;
    };
    using Observer = std::function<void(const State& previous, const State& current)>;
    using Sent = std::function<void(Completion, const Dictionary& answer)>;

    CloudPush(std::shared_ptr<CloudConnection> connection, SettingsStore& settings, CredentialStore& credentials,
              DesktopNotifier& notifier, QLocale::Language language);
    ~CloudPush();

    /// Subscribes the device, with its stored identifier or a new one; once a run. Observers hear it later.
    void Start();
    /// Hears every change of the state, later than it happened.
    [[nodiscard]] Subscription Observe(Observer observer) { return changed_.Subscribe(std::move(observer)); }
    const State& Current() const { return state_; }

    /// Sends a payload of "headings" and "contents" (each by language code) to the identifiers of
    /// "include_player_ids". Needs a signed-in link; the answer says how many devices were reached.
    void Send(const Dictionary& payload, Sent done);
    /// Closes the notifications that this run or an earlier one showed and that the desktop may still show.
    void ClearShown();

private:
    enum class Phase { Off, Reading, Unregistered, Registering, Subscribed };

    void Restore(const QString& device, const Credential& secret);
    void Register();
    void Subscribe(QString device, QString secret);
    void Receive();
    void Show(const Dictionary& notification);
    void Become(const State& state);

    std::shared_ptr<CloudConnection> connection_;
    SettingsStore& settings_;
    CredentialStore& credentials_;
    DesktopNotifier& notifier_;
    QString language_;
    Phase phase_ = Phase::Off;
    bool isStarted_ = false;
    State state_;
    QString secret_;
    Event<State, State> changed_;
    Lifetime lifetime_;
    Subscription linkUp_;
    Subscription events_;
};
