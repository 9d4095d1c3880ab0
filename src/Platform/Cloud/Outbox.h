#pragma once

#include <functional>

/// Hands the online clients' answers to their callers: later, on the main thread, through Qt's event loop, in the order
/// posted. Nothing is ever called inside the call that caused it, and no frame needs to run.
namespace Outbox {

void Post(std::function<void()> work);

} // namespace Outbox
