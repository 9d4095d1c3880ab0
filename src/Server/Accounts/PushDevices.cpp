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
    AskStore<bool>(
        store_,
        [device, given = Secrets::HashOf(secret)](Store& store) {
            const auto stored = store.DeviceSecretHash(device);
            const bool same = stored && Secrets::SameHash(*stored, given);
            if (same)
                store.NoteDeviceUse(device, StoreNow());
            return same;
        },
        [done = std::move(done)](std::optional<bool> same) {
            if (!same)
                return done(Check::Unavailable);
            done(*same ? Check::Accepted : Check::Refused);
        });
}
