/*
 * Carries requests and answers over one link, using two collections: waiting_ for those that
 * cannot go yet and inFlight_, by id, for those written. Send writes at once or queues; Flush
 * retries the queue when the link comes up, the last hold ends or the pace allows. Receive matches
 * an answer to its request and calls the callback, while Down splits the requests in flight into
 * those to repeat and those to fail. One timer serves the earliest deadline of both collections.
 * Requests leave the collections before their callbacks run, since a callback may call Send again.
 */
#include "Platform/Cloud/CloudConnection.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/Link.h"
#include "Platform/Cloud/Mirror.h"
#include "Platform/Cloud/Outbox.h"

#include <QSslCertificate>

#include <algorithm>

namespace {

// The extra authorities join the default ones rather than replace them. A file that yields none is
// logged, and the server is then verified against the defaults alone.
QSslConfiguration TrustFor(const QString& extraCaFile)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extraCaFile.isEmpty()) {
        const auto authorities = QSslCertificate::fromPath(extraCaFile, QSsl::Pem);
        if (authorities.isEmpty())
            Log::Error("No certificate to trust in " + extraCaFile.toStdString());
        tls.addCaCertificates(authorities);
    }
    return tls;
}

QString Checked(const QUrl& server)
{
    if (server.scheme() != "ws" && server.scheme() != "wss")
        Log::Error("The server's address must start with ws:// or wss://, not: " + server.toString().toStdString());
    return server.toString();
}

} // namespace

CloudConnection::CloudConnection(const CloudOptions& options)
    : timings_(options.timings),
      link_(std::make_unique<Link>(
          QUrl(Checked(options.server)), TrustFor(options.extraCaFile), timings_,
          Link::Handlers{[this] { Up(); }, [this] { Down(); }, [this](const QString& text) { Receive(text); }})),
      mirror_(std::make_unique<Mirror>(*this))
{
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] { Expire(); });
    paceTimer_.setSingleShot(true);
    QObject::connect(&paceTimer_, &QTimer::timeout, [this] { Flush(); });
}

CloudConnection::~CloudConnection()
{
    // Weak references no longer lock here, so a hold released by a failing request does not flush
    // a dying connection.
    Close();
}

void CloudConnection::Open()
{
    if (!isClosed_)
        link_->Open();
}

void CloudConnection::Close()
{
    // Set before the callbacks run, so a Send made from one of them is refused and a second Close
    // does nothing.
    if (std::exchange(isClosed_, true))
        return;
    std::vector<Pending> failed = std::exchange(waiting_, {});
    for (auto& [id, pending] : std::exchange(inFlight_, {}))
        failed.push_back(std::move(pending));
    deadline_.stop();
    paceTimer_.stop();
    link_->Close();
    Fail(failed, Reply::kStopped, "the online services were stopped");
}

bool CloudConnection::IsUp() const
{
    return link_->IsUp();
}

void CloudConnection::Send(Request request)
{
    if (isClosed_) {
        Outbox::Post([done = std::move(request.done)] { done(Reply::Failure(Reply::kStopped, "stopped")); });
        return;
    }
    // This is a point in time, not a span, so waiting for a link and repeats after a lost one all
    // count against it.
    if (!request.deadline)
        request.deadline = Clock::now() + timings_.requestDeadline;
    Pending pending{nextId_++, std::move(request)};
    // Behind those that wait for the pace, never before them.
    if (CanSend(pending) && !paceTimer_.isActive() && Paced())
        Write(std::move(pending));
    else
        waiting_.push_back(std::move(pending));
    ArmDeadline();
}

std::shared_ptr<void> CloudConnection::HoldForSignIn()
{
    // A shared_ptr calls its deleter even for a null pointer, so the last copy to go lowers the
    // count. With two holds, the first release takes holds_ from 2 to 1 and sends nothing; the
    // second takes it to 0 and flushes.
    ++holds_;
    return {nullptr, [connection = weak_from_this()](void*) {
                if (const auto alive = connection.lock(); alive && --alive->holds_ == 0)
                    alive->Flush();
            }};
}

void CloudConnection::MarkSignedIn()
{
    // With the link down the news is stale and is dropped. A further sign-in on the same link
    // raises nothing, because the flag is reset only in Down.
    if (IsUp() && !std::exchange(isSignedIn_, true))
        SignedIn.Raise();
}

bool CloudConnection::Paced()
{
    const auto now = Clock::now();
    if (pace_.Take(now))
        return true;
    if (!paceTimer_.isActive())
        paceTimer_.start(pace_.Wait(now));
    return false;
}

bool CloudConnection::CanSend(const Pending& pending) const
{
    // Holds stop only requests that need a sign-in, so the sign-in itself gets through. With no
    // hold, the others go out even when nobody has signed in.
    return link_->IsUp() && (pending.request.needs == Request::Needs::Link || holds_ == 0);
}

void CloudConnection::Write(Pending pending)
{
    // The copy gets the id, and the pending request keeps its message for a repeat under the same
    // id.
    Dictionary message = pending.request.message;
    message["id"] = pending.id;
    // Replacing bad UTF-8 keeps one odd name from failing the whole request.
    link_->Send(QString::fromStdString(message.dump(-1, ' ', false, Dictionary::error_handler_t::replace)));
    inFlight_.emplace(pending.id, std::move(pending));
}

void CloudConnection::Flush()
{
    std::vector<Pending> still;
    // Once the pace holds one back, the rest keep their order behind it.
    bool isPaced = true;
    // A request that cannot go yet does not block those behind it. With a hold in place and A
    // needing a sign-in, B and C only the link, A stays; B is written if the pace allows; if the
    // pace then refuses C, the queue is A, C.
    for (auto& pending : std::exchange(waiting_, {})) {
        if (isPaced && CanSend(pending)) {
            isPaced = Paced();
            if (isPaced) {
                Write(std::move(pending));
                continue;
            }
        }
        still.push_back(std::move(pending));
    }
    // A link lost while writing has put those in flight back in the queue, before these.
    std::move(still.begin(), still.end(), std::back_inserter(waiting_));
}

void CloudConnection::Up()
{
    pace_.Restart(Clock::now());
    // This comes before Flush so that CloudAuth can take its hold first; otherwise waiting
    // requests could reach the server ahead of the resumed sign-in.
    LinkUp.Raise();
    Flush();
}

void CloudConnection::Down()
{
    isSignedIn_ = false;
    std::vector<Pending> failed;
    std::vector<Pending> again;
    // The map yields ids in rising order, which is the order made. With 4, 5 and 6 in flight, 5
    // not repeatable, and 7 waiting, the queue becomes 4, 6, 7 and 5 fails.
    for (auto& [id, pending] : std::exchange(inFlight_, {}))
        (pending.request.sendAgain ? again : failed).push_back(std::move(pending));
    // Those sent again keep their place before the ones that never left.
    std::move(waiting_.begin(), waiting_.end(), std::back_inserter(again));
    waiting_ = std::move(again);
    ArmDeadline();
    Fail(failed, Reply::kLinkLost, "the link to the server was lost");
}

void CloudConnection::Receive(const QString& text)
{
    // With exceptions off, bad JSON gives a discarded value, which is no object and so ends in the
    // warning.
    const Dictionary message = Dictionary::parse(text.toStdString(), nullptr, false);
    if (message.is_object() && message.contains("id"))
        Answer(message);
    else if (message.is_object() && message.contains("event"))
        ServerEvent.Raise(message);
    else
        Log::Warning("The server said what is neither an answer nor an event: " + text.left(200).toStdString());
}

void CloudConnection::Answer(const Dictionary& answer)
{
    const auto found =
        answer.at("id").is_number_integer() ? inFlight_.find(answer.at("id").get<int>()) : inFlight_.end();
    if (found == inFlight_.end())
        return; // it failed at its deadline already
    Pending pending = std::move(found->second);
    inFlight_.erase(found);
    ArmDeadline();

    Reply reply;
    // An answer without `ok` counts as a refusal, and a refusal without `error` as malformed.
    if (answer.value("ok", false)) {
        reply.answer = answer;
    } else {
        reply.error = answer.value("error", std::string(Protocol::Error::kMalformed));
        reply.message = QString::fromStdString(answer.value("message", std::string()));
        if (const auto code = answer.find("code"); code != answer.end() && code->is_number_integer())
            reply.code = code->get<int>();
        // The pace keeps within the server's rate: a refusal for it is a fault worth seeing.
        if (reply.error == Protocol::Error::kTooFrequent)
            Log::Warning("The server refused a request as too frequent: " + reply.message.toStdString());
    }
    // A hold kept in the callback ends when `pending` goes out of scope after this call, which may
    // flush the queue.
    pending.request.done(reply);
}

void CloudConnection::Expire()
{
    const auto now = Clock::now();
    const auto isDue = [now](const Pending& pending) { return *pending.request.deadline <= now; };
    std::vector<Pending> due;
    std::erase_if(waiting_, [&](Pending& pending) {
        if (!isDue(pending))
            return false;
        due.push_back(std::move(pending));
        return true;
    });
    std::erase_if(inFlight_, [&](auto& entry) {
        if (!isDue(entry.second))
            return false;
        due.push_back(std::move(entry.second));
        return true;
    });
    ArmDeadline();
    Fail(due, Reply::kTimedOut, "the server did not answer in time");
}

void CloudConnection::ArmDeadline()
{
    std::optional<Clock::time_point> first;
    const auto consider = [&](const Pending& pending) {
        if (!first || *pending.request.deadline < *first)
            first = *pending.request.deadline;
    };
    std::ranges::for_each(waiting_, consider);
    for (const auto& [id, pending] : inFlight_)
        consider(pending);
    if (!first) {
        deadline_.stop();
        return;
    }
    // Rounding up avoids setting the timer short of the deadline, where it would find nothing due:
    // 1.4 ms left becomes 2. A deadline already past gives 0 instead of a negative interval.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*first - Clock::now());
    deadline_.start(std::max(wait, std::chrono::milliseconds(0)));
}

void CloudConnection::Fail(const std::vector<Pending>& failed, std::string_view error, const QString& message)
{
    for (const auto& pending : failed)
        pending.request.done(Reply::Failure(error, message));
}
