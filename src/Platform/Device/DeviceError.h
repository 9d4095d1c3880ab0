#pragma once

#include <QString>

#include <stdexcept>

/// Why the game can't start on this device, in a sentence for the player.
class DeviceError : public std::runtime_error {
public:
    /// `textKey` is the language key of what the player is told when the cause is one that they can mend.
    explicit DeviceError(const QString& message, QString textKey = {})
        : std::runtime_error(message.toStdString()), textKey_(std::move(textKey))
    {}

    const QString& TextKey() const { return textKey_; }

private:
    QString textKey_;
};
