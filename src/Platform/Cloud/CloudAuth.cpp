/*
 * Sends account requests over the shared connection and remembers what it takes to sign in again.
 * Create and SignIn go through Ask; a success stores the account and passes to Began, which keeps
 * the uid and token and marks the link signed in. Each time the link comes up, Resume offers the
 * token, and may fall back on Ask with the stored password. Callers' callbacks are posted through
 * the Outbox, and are still answered if this object has gone.
 */
#include "Platform/Cloud/CloudAuth.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/Outbox.h"

#include <nlohmann/json.hpp>

namespace {

CloudAuth::Result ResultOf(const Reply& reply, QString uid = {})
{
    return {reply.AsCompletion(), reply.code, std::move(uid)};
}

void Answer(const CloudAuth::Done& done, CloudAuth::Result result)
{
    if (done)
        Outbox::Post([done, result = std::move(result)] { done(result); });
}

void LogFailure(std::string_view what, const Reply& reply)
{
    // Stopping the services fails whatever is still open, which is no news for the log.
    if (reply.error == Reply::kStopped)
        return;
    const std::string code = reply.code ? " (code " + std::to_string(*reply.code) + ")" : "";
    Log::Warning(std::string(what) + " failed: " + reply.AsCompletion().error.toStdString() + code);
}

} // namespace

CloudAuth::CloudAuth(std::shared_ptr<CloudConnection> connection)
    : connection_(std::move(connection)), linkUp_(connection_->LinkUp.Subscribe([this] { Resume(); }))
{}

CloudAuth::~CloudAuth() = default;

void CloudAuth::Create(const QString& email, const QString& password, Done done)
{
    // Asked twice, a create would meet its own account; the caller decides what to do after a lost link instead.
    Ask(Protocol::Op::kCreateAccount, {email, password}, false, std::move(done));
}

void CloudAuth::SignIn(const QString& email, const QString& password, Done done)
{
    Ask(Protocol::Op::kSignIn, {email, password}, true, std::move(done));
}

void CloudAuth::SetEmail(const QString& email, Done done)
{
    Request request;
    request.message = {{"op", Protocol::Op::kSetEmail}, {"email", email.toStdString()}};
    request.sendAgain = true;
    // The request may outlive this object, so `alive` is tested before any member is touched. The
    // stored address changes too, or a later password sign-in from Resume would use the old one.
    request.done = [this, alive = lifetime_.AsOwner(), email, done = std::move(done)](const Reply& reply) {
        if (!reply.Ok())
            LogFailure("Changing the e-mail", reply);
        else if (alive.IsAlive() && account_)
            account_->email = email;
        Answer(done, ResultOf(reply, reply.Ok() && alive.IsAlive() ? uid_ : QString()));
    };
    connection_->Send(std::move(request));
}

void CloudAuth::Ask(std::string_view op, const Account& account, bool sendAgain, Done done)
{
    Request request;
    request.message = {
        {"op", op}, {"email", account.email.toStdString()}, {"password", account.password.toStdString()}};
    // A sign-in must not need a sign-in: the hold taken below would keep it waiting for itself.
    request.needs = Request::Needs::Link;
    request.sendAgain = sendAgain;
    // The hold lives inside the callback, so requests that need a sign-in wait until this one has
    // been answered or has failed and its callback is destroyed.
    request.done = [this, alive = lifetime_.AsOwner(), hold = connection_->HoldForSignIn(), op, account,
                    done = std::move(done)](const Reply& reply) {
        if (!reply.Ok()) {
            LogFailure(op == Protocol::Op::kCreateAccount ? "Creating an account" : "Signing in", reply);
            return Answer(done, ResultOf(reply));
        }
        if (alive.IsAlive()) {
            account_ = account;
            Began(reply.answer);
        }
        Answer(done, ResultOf(reply, QString::fromStdString(reply.answer.value("uid", ""))));
    };
    connection_->Send(std::move(request));
}

void CloudAuth::Resume()
{
    // No token means no sign-in to carry over, as on the first link of a run.
    if (token_.empty())
        return;
    Request request;
    request.message = {{"op", Protocol::Op::kResume}, {"token", token_}};
    request.needs = Request::Needs::Link;
    request.done = [this, alive = lifetime_.AsOwner(), hold = connection_->HoldForSignIn()](const Reply& reply) {
        if (!alive.IsAlive())
            return;
        if (reply.Ok())
            return Began(reply.answer);
        // Only a token that the server no longer knows leads to the password; after other failures
        // the token stays for the next link.
        if (reply.code != static_cast<int>(Protocol::AuthCode::UnknownToken) || !account_)
            return LogFailure("Resuming the sign-in", reply);
        // Ask before this hold ends, so that the requests that wait go on waiting.
        token_.clear();
        Ask(Protocol::Op::kSignIn, *account_, true, {});
    };
    connection_->Send(std::move(request));
}

// An answer that omits the uid or the token leaves the known one in place. Marking comes last, so
// that listeners to SignedIn already find the new uid.
void CloudAuth::Began(const Dictionary& answer)
{
    uid_ = QString::fromStdString(answer.value("uid", uid_.toStdString()));
    if (const auto token = answer.find("token"); token != answer.end() && token->is_string())
        token_ = token->get<std::string>();
    connection_->MarkSignedIn();
}
