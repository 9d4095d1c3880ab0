#pragma once

#include "Platform/Scene/Lifetime.h"

#include <functional>

/// Hands work from any thread to the main thread.
namespace Dispatcher {

/// Runs `work` in the next frame, in the order of posting, unless its owner is gone by then.
void Post(Owner owner, std::function<void()> work);

/// Wraps `handler` in a callback that is safe on any thread at any time: it posts the call, with copies of its
/// arguments.
template <typename Handler>
auto Posting(Owner owner, Handler handler)
{
    return [owner = std::move(owner), handler = std::move(handler)](const auto&... arguments) {
        Post(owner, std::bind_front(handler, arguments...));
    };
}

/// For the frame loop alone.
void RunPosted();

} // namespace Dispatcher
