#include "Server/Accounts/RemoteSettingsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace RemoteSettingsFile {
namespace {

std::string Describe(const Dictionary& value)
{
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "a list";
    return value.dump(); // null or a fraction: short
}

/// Nothing if the setting can be served, else what is wrong with it.
std::string Fault(const std::string& key, const Dictionary& value)
{
    if (key.empty() || key.size() > kMaxKeyBytes)
        return "a key must be 1 to " + std::to_string(kMaxKeyBytes) + " bytes";
    if (value.is_string() && value.get_ref<const std::string&>().size() > kMaxTextBytes)
        return "a text may hold at most " + std::to_string(kMaxTextBytes) + " bytes";
    if (!value.is_string() && !value.is_boolean() && !value.is_number_integer())
        return "a value must be an integer, a boolean or a text, not " + Describe(value);
    return {};
}

Dictionary Parse(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SettingsFileError(path + ": can't be read");
    try {
        return Dictionary::parse(file);
    } catch (const Dictionary::parse_error& error) {
        throw SettingsFileError(path + ": not JSON: " + error.what());
    }
}

} // namespace

Dictionary Load(const std::string& path)
{
    if (path.empty())
        return Dictionary::object();

    Dictionary settings = Parse(path);
    if (!settings.is_object())
        throw SettingsFileError(path + ": must hold a JSON object");
    if (settings.size() > kMaxKeys)
        throw SettingsFileError(path + ": holds " + std::to_string(settings.size()) + " keys, more than " +
                                std::to_string(kMaxKeys));
    for (const auto& [key, value] : settings.items())
        if (const auto fault = Fault(key, value); !fault.empty())
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): thrown once, on the first bad key.
            throw SettingsFileError(path + ": the key \"" + key + "\": " + fault);
    return settings;
}

} // namespace RemoteSettingsFile
