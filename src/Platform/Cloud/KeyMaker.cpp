#include "Platform/Cloud/KeyMaker.h"

#include "Platform/Device/Random.h"

#include <algorithm>

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kBase = static_cast<int>(kAlphabet.size());

// One more than the last, from the end; false when every digit rolled over.
template <std::size_t count>
bool Increment(std::array<int, count>& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit < kBase)
            return true;
        *digit = 0;
    }
    return false;
}

} // namespace

std::string KeyMaker::Next(std::int64_t unixMillis)
{
    if (unixMillis > lastTime_) {
        lastTime_ = unixMillis;
        // The operating system's chance, unlike the game's, can't be seeded alike on two devices.
        const QByteArray bytes = Random::SecureBytes(kRandomDigits);
        std::ranges::transform(bytes, lastRandom_.begin(),
                               [](char byte) { return static_cast<unsigned char>(byte) % kBase; });
    } else if (!Increment(lastRandom_)) {
        ++lastTime_;
    }

    std::string key(kLength, '0');
    std::int64_t time = lastTime_;
    for (int i = kTimeDigits - 1; i >= 0; --i, time /= kBase)
        key[static_cast<std::size_t>(i)] = kAlphabet[static_cast<std::size_t>(time % kBase)];
    for (std::size_t i = 0; i < lastRandom_.size(); ++i)
        key[std::size_t{kTimeDigits} + i] = kAlphabet[static_cast<std::size_t>(lastRandom_[i])];
    return key;
}

KeyMaker& KeyMaker::OfDevice()
{
    static KeyMaker maker;
    return maker;
}
