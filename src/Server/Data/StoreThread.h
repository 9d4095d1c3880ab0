#pragma once

#include "Server/Data/Store.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The one thread that uses the store. Work runs there in the order given, and the writes that arrive together are
/// committed together, so that a thousand players' moves cost one sync of the disk. Every answer reaches the main
/// thread only once the batch it was part of is on disk, in the order of the work.
class StoreThread {
public:
    using Opener = std::function<std::unique_ptr<Store>()>;
    /// Runs a callback on the main thread, later.
    using Poster = std::function<void(std::function<void()>)>;

    /// The store is opened on the thread; a store that fails to open is opened again at the next work.
    StoreThread(Opener open, Poster toMain);
    /// Finishes the work given so far.
    ~StoreThread();

    /// `work` runs on the store's thread; `done` runs on the main thread, told whether the batch of `work` was
    /// committed. Work that throws a StoreError fails its whole batch. Work that writes calls nothing but the store's
    /// writing methods, and never Begin, Commit or Rollback.
    void Run(std::function<void(Store&)> work, std::function<void(bool committed)> done);

    /// How many pieces of work wait, for the server's load shedding.
    std::size_t Waiting() const;

private:
    struct Job {
        std::function<void(Store&)> work;
        std::function<void(bool)> done;
    };

    void Loop();
    void RunBatch(std::deque<Job>& jobs);

    Opener open_;
    Poster toMain_;
    std::unique_ptr<Store> store_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
