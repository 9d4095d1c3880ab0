#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Makes keys that sort as text in the order in which they were made: 8 characters of the time in milliseconds, then
/// 12 random ones, all digits, then upper case, then lower case letters. Within one maker each key is greater than the
/// one before, also when the clock stands still or goes back.
class KeyMaker {
public:
    static constexpr std::size_t kLength = 20;

    std::string Next(std::int64_t unixMillis);

    /// The one of this device.
    static KeyMaker& OfDevice();

private:
    static constexpr int kTimeDigits = 8;
    static constexpr int kRandomDigits = 12;

    std::int64_t lastTime_ = -1;
    std::array<int, kRandomDigits> lastRandom_{};
};
