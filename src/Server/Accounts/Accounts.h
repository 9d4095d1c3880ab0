#pragma once

#include "Server/Accounts/PasswordHasher.h"
#include "Server/Data/StoreThread.h"

#include "Wire/Protocol.h"

#include <functional>
#include <string>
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
/// Every answer comes on the main thread, later, never before the call returns; a refusal for a bad request too. The
/// object lives as long as the main thread runs its answers.
class Accounts {
public:
    static constexpr std::size_t kUidLength = 28;

    Accounts(StoreThread& store, PasswordHasher& hasher, StoreThread::Poster toMain);

    void Create(std::string_view email, std::string_view password, const AuthAnswer& answer);
    /// NoSuchAccount only when no account has that e-mail.
    void SignIn(std::string_view email, std::string_view password, const AuthAnswer& answer);
    void Resume(std::string_view token, const AuthAnswer& answer);
    void SetEmail(const std::string& uid, std::string_view email, const AuthAnswer& answer);

private:
    void AnswerLater(const AuthAnswer& answer, AuthOutcome outcome);
    void AddAccount(Account account, const AuthAnswer& answer);
    void CheckPassword(const Account& account, const std::string& password, const AuthAnswer& answer);
    void StartSession(const std::string& uid, const AuthAnswer& answer);

    StoreThread& store_;
    PasswordHasher& hasher_;
    StoreThread::Poster toMain_;
};
