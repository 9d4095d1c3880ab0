/*
 * Holds sends in a queue and lets out as many as Allowance has slots for, with a one-shot timer
 * that wakes Release for the next slot.
 */
#include "load/Pacer.h"

#include <algorithm>

namespace Load {
namespace {

// How late a slot may still be taken.
constexpr Clock::duration kCatchUp = std::chrono::milliseconds(5);

} // namespace

Allowance::Allowance(double perSecond, Clock::time_point start)
    : gap_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / perSecond))), next_(start)
{}

bool Allowance::Take(Clock::time_point now)
{
    if (now < next_)
        return false;
    // With a gap of 10 ms, a slot due at 100 and taken at 103 puts the next at 110, so the delay
    // is made up. Taken at 150, it puts the next at 155, and the slots missed meanwhile lapse.
    next_ = std::max(next_, now - kCatchUp) + gap_;
    return true;
}

Pacer::Pacer(double perSecond)
{
    if (perSecond > 0)
        allowance_.emplace(perSecond, Clock::now());
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Release(); });
}

void Pacer::Enqueue(std::function<void()> send)
{
    if (stopped_)
        return;
    if (!allowance_) {
        send();
        return;
    }
    ready_.push_back(std::move(send));
    if (!timer_.isActive())
        Release();
}

void Pacer::Stop()
{
    stopped_ = true;
    ready_.clear();
    timer_.stop();
}

void Pacer::Release()
{
    while (!ready_.empty() && allowance_->Take(Clock::now())) {
        auto send = std::move(ready_.front());
        ready_.pop_front();
        send();
    }
    if (ready_.empty())
        return;
    // Rounded up, since a wait cut down to whole milliseconds would wake Release before the slot
    // has come.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(allowance_->Next() - Clock::now());
    timer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

} // namespace Load
