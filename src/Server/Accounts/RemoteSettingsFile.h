#pragma once

#include "Wire/Dictionary.h"

#include <cstddef>
#include <stdexcept>
#include <string>

/// Thrown for a remote settings file that can't be served. The message names the file, and the key at fault.
class SettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The remote settings that the server hands to every game: a JSON object of integers, booleans and texts, read once
/// when the server starts.
namespace RemoteSettingsFile {

constexpr std::size_t kMaxKeyBytes = 64;
constexpr std::size_t kMaxKeys = 200;
constexpr std::size_t kMaxTextBytes = 1024;

/// An empty path gives an empty object. Throws a SettingsFileError.
Dictionary Load(const std::string& path);

} // namespace RemoteSettingsFile
