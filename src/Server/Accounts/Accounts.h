#pragma once

#include "Server/Accounts/PasswordHasher.h"
#include "Server/Data/StoreThread.h"

#include "Wire/Protocol.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

/// A signed-in account.
struct Session {
    std::string uid;
    std::string token; ///< a new session's token, for Create and SignIn; empty otherwise

    bool operator==(const Session&) const = default;
};

/// The store failed, so no answer can be given.
struct StoreUnavailable {
    bool operator==(const StoreUnavailable&) const = default;
};

using AuthOutcome = std::variant<Session, Protocol::AuthCode, StoreUnavailable>;
using AuthAnswer = std::function<void(AuthOutcome)>;

/// The accounts: each has an id, an e-mail and an Argon2id hash of its password. Signing in makes a session, whose
/// token is handed out once and kept only as its hash, so that reconnecting costs no password check.
///
/// Hashing is budgeted, so that nobody can keep another from signing in: a caller (one connection) has at most a few
/// attempts in hand, and after a run of failures on one e-mail each further attempt on it waits a while, longer with
/// each failure, before its hash starts.
///
/// Every answer comes on the main thread, later, never before the call returns; a refusal for a bad request too. The
/// object lives as long as the main thread runs its answers.
class Accounts {
public:
    static constexpr std::size_t kUidLength = 28;
    /// The attempts that need a hash that one caller may have in hand; past them it is told to try later.
    static constexpr int kAttemptsPerCaller = 2;
    /// Failures on one e-mail that cost no wait; each one after doubles the wait, from the first to the longest.
    static constexpr int kFreeFailures = 5;
    static constexpr std::chrono::milliseconds kFirstWait{500};
    static constexpr std::chrono::milliseconds kLongestWait{8000};
    /// Failures are forgotten once an e-mail has had none for this long, or at a success.
    static constexpr std::chrono::minutes kFailuresKept{15};
    /// A session's token not used for this long expires.
    static constexpr std::chrono::hours kSessionLife{24 * 90};

    using Caller = PasswordHasher::Caller;
    /// Runs a callback on the main thread once the wait is over.
    using Later = std::function<void(std::chrono::milliseconds wait, std::function<void()> work)>;

    Accounts(StoreThread& store, PasswordHasher& hasher, StoreThread::Poster toMain, Later later);

    void Create(std::string_view email, std::string_view password, const AuthAnswer& answer, Caller caller = 0);
    /// NoSuchAccount only when no account has that e-mail.
    void SignIn(std::string_view email, std::string_view password, const AuthAnswer& answer, Caller caller = 0);
    void Resume(std::string_view token, const AuthAnswer& answer);
    void SetEmail(const std::string& uid, std::string_view email, const AuthAnswer& answer);

private:
    struct Failures {
        int count = 0;
        std::chrono::steady_clock::time_point last;
    };

    void AnswerLater(const AuthAnswer& answer, AuthOutcome outcome);
    /// Takes one of the caller's attempts; the answer given back returns it. None when the caller has none left.
    std::optional<AuthAnswer> Attempt(Caller caller, const AuthAnswer& answer);
    void AddAccount(Account account, const AuthAnswer& answer);
    void CheckPassword(const Account& account, const std::string& password, const AuthAnswer& answer, Caller caller);
    void StartSession(const std::string& uid, const AuthAnswer& answer);
    /// How long an attempt on this e-mail waits before its hash.
    std::chrono::milliseconds WaitFor(const std::string& email);
    void Failed(const std::string& email);

    StoreThread& store_;
    PasswordHasher& hasher_;
    StoreThread::Poster toMain_;
    Later later_;
    std::unordered_map<Caller, int> attempts_;
    std::unordered_map<std::string, Failures> failures_; ///< by e-mail, as given
};
