#pragma once

#include "Platform/Device/AppSettings.h"
#include "Platform/Device/CredentialStore.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Host.h"
#include "Platform/Device/SettingsStore.h"

#include <QLocale>

/// The device that the game runs on. The app makes the one instance; everything else uses Current, on the main thread.
class Device {
public:
    static Device& Current();

    /// Throws a DeviceError when the game can't run on this folder.
    Device(const QString& dataFolder, Host& host);
    ~Device();

    SettingsStore& Settings() { return settings_; }
    CredentialStore& Credentials() { return credentials_; }
    const AppSettings& App() const { return app_; }
    const QString& Identifier() const { return identifier_; }
    Host& Machine() { return host_; }
    /// Whether the folder had been used before, yet its profile was gone at the start, so that it begins afresh.
    bool IsProfileMissing() const { return wasUsed_ && !hadProfile_; }

    static QString AppVersion();
    static QLocale::Language SystemLanguage();

    /// Opens a web page in the browser. Any other kind of link is refused and logged.
    void OpenLink(const QString& link);
    void Vibrate(Haptic haptic) { host_.Vibrate(haptic); }
    /// Ends the game in good order, once the caller has returned.
    static void Quit();

private:
    Host& host_;
    AppSettings app_;
    DataFolder folder_;
    bool wasUsed_;
    QString identifier_;
    bool hadProfile_;
    SettingsStore settings_;
    CredentialStore credentials_;
};
