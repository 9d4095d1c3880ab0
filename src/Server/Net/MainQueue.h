#pragma once

#include <QSocketNotifier>

#include <functional>
#include <mutex>
#include <vector>

/// Hands work from any thread to the thread that made the queue, in the order given. Work that arrives while earlier
/// work waits goes along with it in one turn of the event loop. The other threads touch nothing of Qt's: they take
/// the queue's lock and wake the loop through an event descriptor, which the thread sanitizer sees as the handover.
class MainQueue {
public:
    MainQueue();
    ~MainQueue();
    MainQueue(const MainQueue&) = delete;
    MainQueue& operator=(const MainQueue&) = delete;

    void Post(std::function<void()> work);

private:
    void RunAll();

    int wakeUp_;
    QSocketNotifier notifier_;
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};
