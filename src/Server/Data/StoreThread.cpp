/*
 * Runs all use of the store on one background thread. Run queues a job under the mutex and wakes
 * Loop, which takes jobs in batches and hands each batch to RunBatch, where one Begin and one
 * Commit enclose all its work. The answers then go to the main thread as a single callback. The
 * mutex guards the queue and the stop flag, not the store.
 */
#include "Server/Data/StoreThread.h"

#include "Foundation/Log.h"

#include <chrono>
#include <vector>

namespace {

// Bounds the wait of the first answer of a batch behind the others.
constexpr std::size_t kMostInABatch = 4000;

} // namespace

// Loop uses the mutex and the queue as soon as the thread starts, so `thread_` must stay the last
// member declared.
StoreThread::StoreThread(Opener open, Poster toMain)
    : open_(std::move(open)), toMain_(std::move(toMain)), thread_([this] { Loop(); })
{}

StoreThread::~StoreThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreThread::Run(std::function<void(Store&)> work, std::function<void(bool)> done)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(work), std::move(done)});
    }
    wake_.notify_one();
}

std::size_t StoreThread::Waiting() const
{
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}

void StoreThread::Loop()
{
    for (;;) {
        std::deque<Job> batch;
        {
            std::unique_lock lock(mutex_);
            // Stopping alone does not end the loop: it returns only once the queue is empty, so
            // the destructor's join waits for the remaining work.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            while (!jobs_.empty() && batch.size() < kMostInABatch) {
                batch.push_back(std::move(jobs_.front()));
                jobs_.pop_front();
            }
        }
        // The lock is released by now, so Run and Waiting need not wait for the disk.
        RunBatch(batch);
    }
}

void StoreThread::RunBatch(std::deque<Job>& jobs)
{
    bool committed = false;
    try {
        if (!store_)
            store_ = open_();
        store_->Begin();
        for (auto& job : jobs)
            job.work(*store_);
        store_->Commit();
        committed = true;
    } catch (const StoreError& error) {
        Log::Error(std::string("The database failed: ") + error.what());
        if (store_) {
            try {
                store_->Rollback();
            } catch (const StoreError&) {
            }
        }
        // A lost connection is opened anew at the next batch; wait a little, so that a database that is down is not
        // hammered.
        store_.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    std::vector<std::function<void(bool)>> answers;
    answers.reserve(jobs.size());
    for (auto& job : jobs)
        if (job.done)
            answers.push_back(std::move(job.done));
    if (!answers.empty())
        toMain_([answers = std::move(answers), committed] {
            for (const auto& answer : answers)
                answer(committed);
        });
}
