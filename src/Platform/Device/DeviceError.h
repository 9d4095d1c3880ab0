#pragma once

#include <QString>

#include <stdexcept>

/// Why the game can't start on this device, in a sentence for the player.
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
