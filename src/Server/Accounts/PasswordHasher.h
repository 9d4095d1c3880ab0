#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

/// How many attempts a password hasher takes on at once.
struct HashPool {
    std::size_t threads = 4;
    /// Attempts that may wait for a thread. Each caller's take their turns, so a long queue delays nobody much.
    std::size_t waiting = 1000;
};

/// Argon2id password hashes, computed on a few threads of their own, since one takes a tenth of a second and tens of
/// megabytes. The number of attempts in hand is bounded: past it, a request is refused at once and the player is told
/// to try later. Callers take turns: the next attempt to start is the oldest of the caller whose turn it is, so one
/// caller with many attempts waiting holds up another's only by one each. Answers reach the main thread through the
/// poster.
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

    /// Who asks, for the turns: a connection's number, say.
    using Caller = std::uint64_t;

    /// False at once when too many attempts are in hand. `done` gets none when the machine lacked the memory.
    bool Hash(std::string password, std::function<void(std::optional<std::string> hash)> done, Caller caller = 0);
    /// False at once when too many attempts are in hand.
    bool Verify(std::string hash, std::string password, std::function<void(bool matches)> done, Caller caller = 0);
    /// For a sign-in that names no account: costs what a wrong password costs, so that the two can't be told apart.
    bool VerifyAgainstNone(std::string password, std::function<void()> done, Caller caller = 0);

private:
    /// Runs on a pool thread, and gives what is to run on the main thread.
    using Work = std::function<std::function<void()>()>;

    bool Submit(Work work, Caller caller);
    void Loop();

    Poster toMain_;
    std::size_t memoryBytes_;
    std::size_t capacity_;
    std::string dummyHash_;

    // An attempt is in hand until its answer has run on the main thread, which may be after this object is gone.
    std::shared_ptr<std::atomic<std::size_t>> inHand_ = std::make_shared<std::atomic<std::size_t>>(0);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::unordered_map<Caller, std::deque<Work>> work_;
    std::deque<Caller> turns_; ///< the callers with work waiting, each once, the next first
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
