#include "Platform/Cloud/Outbox.h"

#include <QCoreApplication>

#include <deque>
#include <utility>

namespace Outbox {
namespace {

struct Queue {
    std::deque<std::function<void()>> work;
    bool isScheduled = false;
};

Queue& TheQueue()
{
    // Never destroyed: a request may be cancelled while the program ends.
    static auto& queue = *new Queue;
    return queue;
}

void RunAll()
{
    Queue& queue = TheQueue();
    queue.isScheduled = false;
    // Work posted meanwhile waits for the next turn, so a callback that asks again is still answered later.
    auto batch = std::exchange(queue.work, {});
    for (auto& work : batch)
        work();
}

} // namespace

void Post(std::function<void()> work)
{
    Queue& queue = TheQueue();
    queue.work.push_back(std::move(work));
    if (!std::exchange(queue.isScheduled, true))
        QMetaObject::invokeMethod(QCoreApplication::instance(), &RunAll, Qt::QueuedConnection);
}

} // namespace Outbox
