#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// How many attempts a password hasher takes on at once.
struct HashPool {
    std::size_t threads = 4;
    std::size_t waiting = 60; ///< attempts that may wait for a thread
};

/// Argon2id password hashes, computed on a few threads of their own, since one takes a tenth of a second and tens of
/// megabytes. The number of attempts in hand is bounded: past it, a request is refused at once and the player is told
/// to try later. Answers reach the main thread through the poster.
class PasswordHasher {
public:
    /// Runs a callback on the main thread, later.
    using Poster = std::function<void(std::function<void()>)>;

    static constexpr std::size_t kInteractiveMemoryKib = std::size_t{64} * 1024;
    static constexpr std::size_t kLeastMemoryKib = 8;

    /// The memory of one hash; a small one makes hashing fast, for tests. Throws std::invalid_argument below the least.
    explicit PasswordHasher(Poster toMain, std::size_t memoryKib = kInteractiveMemoryKib, HashPool pool = {});
    /// Finishes the attempts in hand.
    ~PasswordHasher();

    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    /// False at once when too many attempts are in hand. `done` gets none when the machine lacked the memory.
    bool Hash(std::string password, std::function<void(std::optional<std::string> hash)> done);
    /// False at once when too many attempts are in hand.
    bool Verify(std::string hash, std::string password, std::function<void(bool matches)> done);
    /// For a sign-in that names no account: costs what a wrong password costs, so that the two can't be told apart.
    bool VerifyAgainstNone(std::string password, std::function<void()> done);

private:
    /// Runs on a pool thread, and gives what is to run on the main thread.
    using Work = std::function<std::function<void()>()>;

    bool Submit(Work work);
    void Loop();

    Poster toMain_;
    std::size_t memoryBytes_;
    std::size_t capacity_;
    std::string dummyHash_;

    // An attempt is in hand until its answer has run on the main thread, which may be after this object is gone.
    std::shared_ptr<std::atomic<std::size_t>> inHand_ = std::make_shared<std::atomic<std::size_t>>(0);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Work> work_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
