#pragma once

#include "Foundation/Event.h"
#include "Platform/Scene/Lifetime.h"
#include "Wire/Dictionary.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <memory>

class CloudConnection;
class SettingsStore;

/// Settings that the server hands out. They are fetched each time the link comes up and kept on the device, and
/// every question is answered at once from the last values fetched, else with the caller's default.
class RemoteSettings {
public:
    RemoteSettings(std::shared_ptr<CloudConnection> connection, SettingsStore& settings);
    ~RemoteSettings();

    // A value of another type counts as missing.
    int GetInt(const QString& key, int missing) const;
    bool GetBool(const QString& key, bool missing) const;
    QString GetString(const QString& key, const QString& missing) const;

private:
    const Dictionary* Find(const QString& key) const;
    void Fetch();

    std::shared_ptr<CloudConnection> connection_;
    SettingsStore& settings_;
    Dictionary values_;
    Lifetime lifetime_;
    Subscription linkUp_;
};
