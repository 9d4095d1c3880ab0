#pragma once

#include "Server/Data/StoreThread.h"

#include <functional>
#include <optional>
#include <string>

/// A device that may receive push notifications: its public identifier, and the secret that only it holds.
struct PushDevice {
    std::string id;
    std::string secret;
};

/// The devices registered for push. A device's identifier is public, since other players send to it, so receiving
/// takes its secret, which is kept only as a hash.
///
/// Answers come on the main thread, once the store has answered. The object lives as long as the main thread runs
/// its answers.
class PushDevices {
public:
    static constexpr std::size_t kIdLength = 22;

    enum class Check { Accepted, Refused, Unavailable };

    explicit PushDevices(StoreThread& store);

    /// `done` gets none when the store failed.
    void Register(std::function<void(std::optional<PushDevice>)> done);
    void Verify(const std::string& device, std::string_view secret, std::function<void(Check)> done);

private:
    StoreThread& store_;
};
