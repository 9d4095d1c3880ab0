#include "Server/Accounts/Accounts.h"

#include "Server/Accounts/Credentials.h"
#include "Server/Accounts/Secrets.h"
#include "Server/Accounts/StoreAnswer.h"

using Protocol::AuthCode;

Accounts::Accounts(StoreThread& store, PasswordHasher& hasher, StoreThread::Poster toMain)
    : store_(store), hasher_(hasher), toMain_(std::move(toMain))
{}

void Accounts::Create(std::string_view email, std::string_view password, const AuthAnswer& answer)
{
    const auto address = Email::From(email);
    const auto secret = Password::From(password);
    if (!address || !secret)
        return AnswerLater(answer, AuthCode::BadRequest);

    const bool accepted =
        hasher_.Hash(secret->Text(), [this, email = address->Text(), answer](std::optional<std::string> hash) {
            if (!hash) // out of memory: as good as a full pool
                return answer(AuthCode::TooManyAttempts);
            AddAccount({Secrets::RandomId(kUidLength), email, *hash}, answer);
        });
    if (!accepted)
        AnswerLater(answer, AuthCode::TooManyAttempts);
}

void Accounts::SignIn(std::string_view email, std::string_view password, const AuthAnswer& answer)
{
    const auto address = Email::From(email);
    const auto secret = Password::From(password);
    if (!address || !secret)
        return AnswerLater(answer, AuthCode::BadRequest);

    AskStore<std::optional<Account>>(
        store_, [email = address->Text()](Store& store) { return store.AccountByEmail(email); },
        [this, password = secret->Text(), answer](std::optional<std::optional<Account>> found) {
            if (!found)
                return answer(StoreUnavailable{});
            if (*found)
                return CheckPassword(**found, password, answer);
            // As slow as a wrong password, so that timing tells nobody which e-mails have accounts.
            if (!hasher_.VerifyAgainstNone(password, [answer] { answer(AuthCode::NoSuchAccount); }))
                answer(AuthCode::TooManyAttempts);
        });
}

void Accounts::Resume(std::string_view token, const AuthAnswer& answer)
{
    AskStore<std::optional<std::string>>(
        store_, [tokenHash = Secrets::HashOf(token)](Store& store) { return store.SessionAccount(tokenHash); },
        [answer](std::optional<std::optional<std::string>> uid) {
            if (!uid)
                return answer(StoreUnavailable{});
            if (!*uid)
                return answer(AuthCode::UnknownToken);
            answer(Session{**uid, {}});
        });
}

void Accounts::SetEmail(const std::string& uid, std::string_view email, const AuthAnswer& answer)
{
    const auto address = Email::From(email);
    if (!address)
        return AnswerLater(answer, AuthCode::BadRequest);

    AskStore<bool>(
        store_, [uid, email = address->Text()](Store& store) { return store.SetEmail(uid, email); },
        [uid, answer](std::optional<bool> changed) {
            if (!changed)
                return answer(StoreUnavailable{});
            if (!*changed)
                return answer(AuthCode::EmailInUse);
            answer(Session{uid, {}});
        });
}

void Accounts::AddAccount(Account account, const AuthAnswer& answer)
{
    const auto token = Secrets::NewSecret();
    const auto uid = account.uid; // arguments are made in no set order, and one takes the account
    AskStore<bool>(
        store_,
        [account = std::move(account), tokenHash = Secrets::HashOf(token)](Store& store) {
            const auto now = StoreNow();
            // The store is the judge of a taken e-mail, so that two creates at once can't both have it.
            const bool added = store.AddAccount(account, now);
            if (added)
                store.AddSession(tokenHash, account.uid, now);
            return added;
        },
        [uid, token, answer](std::optional<bool> added) {
            if (!added)
                return answer(StoreUnavailable{});
            if (!*added)
                return answer(AuthCode::EmailInUse);
            answer(Session{uid, token});
        });
}

void Accounts::CheckPassword(const Account& account, const std::string& password, const AuthAnswer& answer)
{
    const bool accepted =
        hasher_.Verify(account.passwordHash, password, [this, uid = account.uid, answer](bool matches) {
            if (!matches)
                return answer(AuthCode::WrongPassword);
            StartSession(uid, answer);
        });
    if (!accepted)
        answer(AuthCode::TooManyAttempts);
}

void Accounts::StartSession(const std::string& uid, const AuthAnswer& answer)
{
    const auto token = Secrets::NewSecret();
    AskStore<bool>(
        store_,
        [uid, tokenHash = Secrets::HashOf(token)](Store& store) {
            store.AddSession(tokenHash, uid, StoreNow());
            return true;
        },
        [uid, token, answer](std::optional<bool> added) {
            if (!added)
                return answer(StoreUnavailable{});
            answer(Session{uid, token});
        });
}

void Accounts::AnswerLater(const AuthAnswer& answer, AuthOutcome outcome)
{
    toMain_([answer, outcome = std::move(outcome)] { answer(outcome); });
}
