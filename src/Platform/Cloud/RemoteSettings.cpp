/*
 * Answers typed questions from a map of values in memory. The map is filled from the device's
 * store on construction, and each time the link comes up Fetch asks for a new one, which replaces
 * both the map and the stored text. A failed or malformed answer leaves both as they were.
 */
#include "Platform/Cloud/RemoteSettings.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Device/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

// All in one value, so that a fetch replaces the last one whole, settings that the server dropped included.
const QString kStoreKey = "remoteSettings";

Dictionary Stored(const SettingsStore& settings)
{
    const QString text = settings.GetString(kStoreKey);
    if (text.isEmpty())
        return Dictionary::object();
    // With exceptions off, unreadable text gives a discarded value, which is no object and so
    // falls through to the warning.
    Dictionary values = Dictionary::parse(text.toStdString(), nullptr, false);
    if (values.is_object())
        return values;
    Log::Warning("The remote settings kept on this device can't be read, so the defaults stand until the next fetch");
    return Dictionary::object();
}

} // namespace

RemoteSettings::RemoteSettings(std::shared_ptr<CloudConnection> connection, SettingsStore& settings)
    : connection_(std::move(connection)), settings_(settings), values_(Stored(settings)),
      linkUp_(connection_->LinkUp.Subscribe([this] { Fetch(); }))
{}

RemoteSettings::~RemoteSettings() = default;

int RemoteSettings::GetInt(const QString& key, int missing) const
{
    const Dictionary* value = Find(key);
    if (!value || !value->is_number_integer())
        return missing;
    // Read in 64 bits first, so that 3000000000 is seen not to fit an int and gives the default
    // rather than a wrapped number.
    const auto number = value->get<std::int64_t>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : missing;
}

bool RemoteSettings::GetBool(const QString& key, bool missing) const
{
    const Dictionary* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : missing;
}

QString RemoteSettings::GetString(const QString& key, const QString& missing) const
{
    const Dictionary* value = Find(key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : missing;
}

// The pointer leads into values_, so it holds only until the next fetch replaces them.
const Dictionary* RemoteSettings::Find(const QString& key) const
{
    const auto found = values_.find(key.toStdString());
    return found == values_.end() ? nullptr : &*found;
}

void RemoteSettings::Fetch()
{
    Request request;
    request.message = {{"op", Protocol::Op::kGetSettings}};
    request.needs = Request::Needs::Link; // and not sent again: the next link fetches anew
    request.done = [this, alive = lifetime_.AsOwner()](const Reply& reply) {
        // The answer may come after this object is gone, so this check stands before any use of
        // its members.
        if (!alive.IsAlive())
            return;
        const auto values = reply.answer.find("values");
        // Checked before the assignment, which keeps values_ an object at all times.
        if (!reply.Ok() || values == reply.answer.end() || !values->is_object()) {
            Log::Info("The remote settings were not fetched: " + reply.AsCompletion().error.toStdString());
            return;
        }
        values_ = *values;
        settings_.SetString(kStoreKey, QString::fromStdString(values_.dump()));
    };
    connection_->Send(std::move(request));
}
