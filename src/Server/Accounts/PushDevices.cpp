#include "Server/Accounts/PushDevices.h"

#include "Server/Accounts/Secrets.h"
#include "Server/Accounts/StoreAnswer.h"

PushDevices::PushDevices(StoreThread& store) : store_(store) {}

void PushDevices::Register(std::function<void(std::optional<PushDevice>)> done)
{
    PushDevice device{Secrets::RandomId(kIdLength), Secrets::NewSecret()};
    // Taken apart first: the answer below takes the device, and arguments are made in no set order.
    auto work = [id = device.id, secretHash = Secrets::HashOf(device.secret)](Store& store) {
        store.AddDevice(id, secretHash, StoreNow());
        return true;
    };
    AskStore<bool>(store_, std::move(work),
                   [device = std::move(device), done = std::move(done)](std::optional<bool> added) {
                       done(added ? std::optional(device) : std::nullopt);
                   });
}

void PushDevices::Verify(const std::string& device, std::string_view secret, std::function<void(Check)> done)
{
    AskStore<std::optional<std::string>>(
        store_, [device](Store& store) { return store.DeviceSecretHash(device); },
        [given = Secrets::HashOf(secret), done = std::move(done)](std::optional<std::optional<std::string>> stored) {
            if (!stored)
                return done(Check::Unavailable);
            done(*stored && Secrets::SameHash(**stored, given) ? Check::Accepted : Check::Refused);
        });
}
