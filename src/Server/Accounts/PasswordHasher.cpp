/*
 * Hashes and verifies passwords on a fixed set of threads and gives the results on the main
 * thread. The public calls wrap their job as Work, which runs on a pool thread and returns the
 * closure to post; Submit queues it and Loop runs it. The mutex guards work_, turns_ and
 * stopping_. A caller stands in turns_ once exactly while it has work queued, which gives callers
 * equal turns.
 */
#include "Server/Accounts/PasswordHasher.h"

#include "Server/Accounts/Secrets.h"

#include "Foundation/Log.h"

#include <sodium.h>

#include <stdexcept>

// Ties the sizes in KiB to libsodium's limits in bytes, so that a library with other limits stops
// the build.
static_assert(PasswordHasher::kInteractiveMemoryKib * 1024 == crypto_pwhash_MEMLIMIT_INTERACTIVE);
static_assert(PasswordHasher::kLeastMemoryKib * 1024 == crypto_pwhash_MEMLIMIT_MIN);

namespace {

std::optional<std::string> HashNow(std::string& password, std::size_t memoryBytes)
{
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    const bool made = crypto_pwhash_str(hash.data(), password.data(), password.size(),
                                        crypto_pwhash_OPSLIMIT_INTERACTIVE, memoryBytes) == 0;
    // Wiped before the result is looked at, so a failed hash leaves no password in this buffer
    // either.
    sodium_memzero(password.data(), password.size());
    if (!made)
        return std::nullopt;
    // The buffer has the fixed maximum size and is padded with zeros; only the text before the
    // first zero is kept.
    hash.resize(hash.find('\0'));
    return hash;
}

bool VerifyNow(const std::string& hash, std::string& password)
{
    // The salt and the costs are read from the hash text itself, so hashes made with another
    // memory setting still verify.
    const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    sodium_memzero(password.data(), password.size());
    return matches;
}

} // namespace

PasswordHasher::PasswordHasher(Poster toMain, std::size_t memoryKib, HashPool pool)
    : toMain_(std::move(toMain)), memoryBytes_(memoryKib * 1024), capacity_(pool.threads + pool.waiting)
{
    if (memoryKib < kLeastMemoryKib)
        throw std::invalid_argument("a password hash needs at least " + std::to_string(kLeastMemoryKib) + " KiB");
    if (pool.threads == 0)
        throw std::invalid_argument("the password hasher needs a thread");
    Secrets::Ready();
    std::string nobody = Secrets::NewSecret();
    // Made with the same memory as real hashes, so that VerifyAgainstNone takes as long as a true
    // check.
    const auto dummy = HashNow(nobody, memoryBytes_);
    if (!dummy)
        throw std::runtime_error("a password hash of " + std::to_string(memoryKib) + " KiB could not be made");
    dummyHash_ = *dummy;
    // Threads start last: they read dummyHash_, and a throw above must not leave a running thread
    // behind.
    for (std::size_t i = 0; i < pool.threads; ++i)
        threads_.emplace_back([this] { Loop(); });
}

PasswordHasher::~PasswordHasher()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

bool PasswordHasher::Hash(std::string password, std::function<void(std::optional<std::string>)> done, Caller caller)
{
    return Submit(
        [this, password = std::move(password), done = std::move(done)]() mutable -> std::function<void()> {
            auto hash = HashNow(password, memoryBytes_);
            if (!hash)
                Log::Warning("A password hash failed: the machine lacks the memory");
            return [hash = std::move(hash), done = std::move(done)] { done(hash); };
        },
        caller);
}

bool PasswordHasher::Verify(std::string hash, std::string password, std::function<void(bool)> done, Caller caller)
{
    return Submit(
        [hash = std::move(hash), password = std::move(password),
         done = std::move(done)]() mutable -> std::function<void()> {
            const bool matches = VerifyNow(hash, password);
            return [matches, done = std::move(done)] { done(matches); };
        },
        caller);
}

bool PasswordHasher::VerifyAgainstNone(std::string password, std::function<void()> done, Caller caller)
{
    return Submit(
        [this, password = std::move(password), done = std::move(done)]() mutable -> std::function<void()> {
            (void)VerifyNow(dummyHash_, password);
            return done;
        },
        caller);
}

bool PasswordHasher::Submit(Work work, Caller caller)
{
    // Reserve a place first, so that two threads asking at once can't both take the last one.
    if (inHand_->fetch_add(1) >= capacity_) {
        inHand_->fetch_sub(1);
        return false;
    }
    {
        const std::lock_guard lock(mutex_);
        auto& waiting = work_[caller];
        if (waiting.empty())
            turns_.push_back(caller);
        waiting.push_back(std::move(work));
    }
    wake_.notify_one();
    return true;
}

void PasswordHasher::Loop()
{
    for (;;) {
        Work work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
            // Tested instead of stopping_, so queued work is finished before the threads end.
            if (turns_.empty())
                return;
            const Caller caller = turns_.front();
            turns_.pop_front();
            const auto waiting = work_.find(caller);
            work = std::move(waiting->second.front());
            waiting->second.pop_front();
            // A caller with more work goes to the back: if A has three jobs and B one, they run as
            // A, B, A, A.
            if (waiting->second.empty())
                work_.erase(waiting);
            else
                turns_.push_back(caller);
        }
        // The slow work runs here, outside the lock; only its answer is posted. The closure holds
        // its own copy of inHand_ and frees the place before answering, so the answer can submit
        // again.
        toMain_([answer = work(), inHand = inHand_] {
            inHand->fetch_sub(1);
            answer();
        });
    }
}
