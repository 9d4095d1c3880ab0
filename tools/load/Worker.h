#pragma once

#include <QObject>
#include <QThread>

#include <functional>

namespace Load {

/// A thread with an event loop of its own, which runs the work given to it in order.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// After the work given so far.
    ~Worker();

    void Post(std::function<void()> work);
    /// Returns once `work` has run.
    void Run(std::function<void()> work);

private:
    QThread thread_;
    QObject* context_; ///< lives on the thread, and goes with it
};

} // namespace Load
