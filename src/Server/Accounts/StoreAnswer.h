#pragma once

#include "Server/Data/StoreThread.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

/// Runs `work` on the store's thread and hands what it found to `done` on the main thread, once its batch has
/// committed; none when the store failed.
template <typename T>
void AskStore(StoreThread& store, std::function<T(Store&)> work, std::function<void(std::optional<T>)> done)
{
    // Written on the store's thread, read on the main thread only after the commit has been posted there.
    auto result = std::make_shared<std::optional<T>>();
    store.Run([work = std::move(work), result](Store& s) { *result = work(s); },
              [done = std::move(done), result](bool committed) {
                  done(committed ? std::move(*result) : std::optional<T>());
              });
}

/// The time that the store records, in milliseconds since 1970 UTC.
inline std::int64_t StoreNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
