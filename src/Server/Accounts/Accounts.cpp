/*
 * Carries each account request through a chain of callbacks: the text is checked, a place among
 * the caller's attempts is taken, the password is hashed or verified, the store is asked and the
 * answer is given. Work for the store captures copies and never this object, while attempts_ and
 * failures_ have no lock and belong to the main thread. In a store callback an empty outer
 * optional means that the store failed; the value inside is the store's own verdict. A new token
 * leaves only through the answer, and the store receives its hash.
 */
#include "Server/Accounts/Accounts.h"

#include "Server/Accounts/Credentials.h"
#include "Server/Accounts/Secrets.h"
#include "Server/Accounts/StoreAnswer.h"

#include <algorithm>

using Protocol::AuthCode;

namespace {

using Clock = std::chrono::steady_clock;

// Past this many e-mails with failures, those of long ago are let go, and if none is, all of them.
constexpr std::size_t kMostFailingEmails = 50000;

} // namespace

Accounts::Accounts(StoreThread& store, PasswordHasher& hasher, StoreThread::Poster toMain, Later later)
    : store_(store), hasher_(hasher), toMain_(std::move(toMain)), later_(std::move(later))
{}

void Accounts::Create(std::string_view email, std::string_view password, const AuthAnswer& answer, Caller caller)
{
    const auto address = Email::From(email);
    const auto secret = Password::From(password);
    if (!address || !secret)
        return AnswerLater(answer, AuthCode::BadRequest);
    // Taken after the text checks, so a bad request uses up no attempt. From here on only the
    // wrapped answer may be used, since calling it is what gives the attempt back; the plain one
    // is right just below, where none was taken.
    const auto attempt = Attempt(caller, answer);
    if (!attempt)
        return AnswerLater(answer, AuthCode::TooManyAttempts);

    const bool accepted = hasher_.Hash(
        secret->Text(),
        [this, email = address->Text(), answer = *attempt](std::optional<std::string> hash) {
            if (!hash) // out of memory: as good as a full pool
                return answer(AuthCode::TooManyAttempts);
            AddAccount({Secrets::RandomId(kUidLength), email, *hash}, answer);
        },
        caller);
    if (!accepted)
        AnswerLater(*attempt, AuthCode::TooManyAttempts);
}

void Accounts::SignIn(std::string_view email, std::string_view password, const AuthAnswer& answer, Caller caller)
{
    const auto address = Email::From(email);
    const auto secret = Password::From(password);
    if (!address || !secret)
        return AnswerLater(answer, AuthCode::BadRequest);
    const auto attempt = Attempt(caller, answer);
    if (!attempt)
        return AnswerLater(answer, AuthCode::TooManyAttempts);

    // A wrong password and an unknown e-mail both count against the e-mail, so that probing either is slowed alike.
    const AuthAnswer judged = [this, email = address->Text(), answer = *attempt](const AuthOutcome& outcome) {
        // Success clears the count and the two refusals raise it. A full pool or a failed store
        // leaves it alone, because no password was judged. The count changes before the answer
        // runs, so a retry made from the answer already sees it.
        if (std::holds_alternative<Session>(outcome))
            failures_.erase(email);
        else if (outcome == AuthOutcome(AuthCode::WrongPassword) || outcome == AuthOutcome(AuthCode::NoSuchAccount))
            Failed(email);
        answer(outcome);
    };
    // Owns copies of everything it needs, because it may run after the wait, when the views passed
    // to SignIn are gone.
    const auto check = [this, email = address->Text(), password = secret->Text(), caller, judged] {
        AskStore<std::optional<Account>>(
            store_, [email](Store& store) { return store.AccountByEmail(email); },
            [this, password, caller, judged](std::optional<std::optional<Account>> found) {
                // The outer optional is empty when the store failed, the inner one when no account
                // has the e-mail. Mixing them up would report an outage as NoSuchAccount and count
                // it as a failure.
                if (!found)
                    return judged(StoreUnavailable{});
                if (*found)
                    return CheckPassword(**found, password, judged, caller);
                // As slow as a wrong password, so that timing tells nobody which e-mails have accounts.
                if (!hasher_.VerifyAgainstNone(
                        password, [judged] { judged(AuthCode::NoSuchAccount); }, caller))
                    judged(AuthCode::TooManyAttempts);
            });
    };
    // The attempt stays in hand during the wait, so with a limit of 2 a caller with two delayed
    // sign-ins is refused a third.
    if (const auto wait = WaitFor(address->Text()); wait.count() > 0)
        later_(wait, check);
    else
        check();
}

std::optional<AuthAnswer> Accounts::Attempt(Caller caller, const AuthAnswer& answer)
{
    // Caller 0, the default, is not limited: its answer is passed through uncounted.
    if (caller == 0)
        return answer;
    int& inHand = attempts_[caller];
    if (inHand >= kAttemptsPerCaller)
        return std::nullopt;
    ++inHand;
    // Must be called exactly once on every path: a missed call would keep the place taken, a
    // second one would free another's. The place is freed before the answer runs, so the answer
    // may start a new attempt, and a caller with none in hand leaves the map.
    return [this, caller, answer](const AuthOutcome& outcome) {
        if (const auto found = attempts_.find(caller); found != attempts_.end() && --found->second <= 0)
            attempts_.erase(found);
        answer(outcome);
    };
}

std::chrono::milliseconds Accounts::WaitFor(const std::string& email)
{
    const auto found = failures_.find(email);
    if (found == failures_.end() || found->second.count < kFreeFailures)
        return {};
    const Failures& failures = found->second;
    // The fifth failure gives 500 ms, the sixth 1 s, the ninth 500 * 16 = 8000 ms, which is the
    // longest. The cap of 8 keeps the shift small however high the count goes.
    const int doublings = std::min(failures.count - kFreeFailures, 8);
    const auto wait = std::min(kFirstWait * (1 << doublings), kLongestWait);
    // Time already passed since the last failure is deducted: with a wait of 1 s and a failure 400
    // ms ago, 600 ms remain. Rounding up keeps the attempt from starting a fraction early, and a
    // wait long over becomes zero.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(failures.last + wait - Clock::now()),
                    std::chrono::milliseconds(0));
}

void Accounts::Failed(const std::string& email)
{
    const auto now = Clock::now();
    // Only an e-mail not yet in the map can make it grow, so only then is room made; a known one
    // is updated in place even when the map is full.
    if (failures_.size() >= kMostFailingEmails && !failures_.contains(email)) {
        std::erase_if(failures_, [now](const auto& entry) { return now - entry.second.last > kFailuresKept; });
        if (failures_.size() >= kMostFailingEmails)
            failures_.clear();
    }
    Failures& failures = failures_[email];
    // Compared before the time is overwritten below. After a quiet spell longer than kFailuresKept
    // the count starts again, and this failure makes it 1.
    if (now - failures.last > kFailuresKept)
        failures.count = 0;
    ++failures.count;
    failures.last = now;
}

void Accounts::Resume(std::string_view token, const AuthAnswer& answer)
{
    AskStore<std::optional<std::string>>(
        store_,
        [tokenHash = Secrets::HashOf(token)](Store& store) {
            const auto now = StoreNow();
            // The oldest last use that still counts: 90 days are 7,776,000,000 ms, more than 32
            // bits hold, so the sum is done in the wide type of milliseconds.
            auto uid = store.SessionAccount(tokenHash, now - std::chrono::milliseconds(kSessionLife).count());
            // Each successful use moves the expiry on, so a session ends after 90 days without
            // use, not 90 days after sign-in.
            if (uid)
                store.NoteSessionUse(tokenHash, now);
            return uid;
        },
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
            // As in AddAccount, no value means that the store failed, while false is answered as
            // an e-mail in use.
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
            // In the same store task as the account, and only if that was added, so a refused
            // e-mail leaves no session behind.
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

void Accounts::CheckPassword(const Account& account, const std::string& password, const AuthAnswer& answer,
                             Caller caller)
{
    const bool accepted = hasher_.Verify(
        account.passwordHash, password,
        [this, uid = account.uid, answer](bool matches) {
            if (!matches)
                return answer(AuthCode::WrongPassword);
            StartSession(uid, answer);
        },
        caller);
    // Goes through the answer from SignIn, which returns the attempt and does not count a full
    // pool as a failure.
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
            // The value carries nothing; the callback only needs to tell a finished task from a
            // failed store.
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
    // Posted rather than called, since a direct call would run the answer inside Create, SignIn or
    // SetEmail before it returns.
    toMain_([answer, outcome = std::move(outcome)] { answer(outcome); });
}
