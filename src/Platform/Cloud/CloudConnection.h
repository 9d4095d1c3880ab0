#pragma once

#include "Foundation/Event.h"
#include "Platform/Cloud/CloudOptions.h"
#include "Platform/Cloud/CloudRequest.h"
#include "Platform/Cloud/Pace.h"

#include <QTimer>

#include <map>
#include <memory>
#include <vector>

class Link;
class Mirror;

/// The one link that the online clients share, for the main thread. It numbers the requests, holds back those that
/// must wait, sends them again after a lost link where that is safe, and fails each at its deadline. Hold it in a
/// shared_ptr: listener handles and sign-in holds keep only a weak one.
class CloudConnection : public std::enable_shared_from_this<CloudConnection> {
public:
    explicit CloudConnection(const CloudOptions& options);
    ~CloudConnection();

    /// Starts connecting; from then on it connects again by itself whenever the link is lost.
    void Open();
    /// Every request that has not completed fails as cancelled, and so does every later one.
    void Close();

    bool IsUp() const;
    /// Whether the server knows who is on this link. Every lost link ends it.
    bool IsSignedIn() const { return isSignedIn_; }
    const CloudTimings& Timings() const { return timings_; }

    /// Never calls `done` before it returns.
    void Send(Request request);

    /// While a hold lives, requests that need a sign-in wait: one is under way.
    [[nodiscard]] std::shared_ptr<void> HoldForSignIn();
    /// Said by the sign-in once the server has accepted it on this link.
    void MarkSignedIn();

    /// Raised as the link comes up, before the requests that waited for it are sent.
    Event<> LinkUp;
    /// Raised once on each link, when the server first accepts a sign-in there.
    Event<> SignedIn;
    /// A message of the server's own, with no "id".
    Event<Dictionary> ServerEvent;

    Mirror& Copies() { return *mirror_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Pending {
        int id;
        Request request;
    };

    bool CanSend(const Pending& pending) const;
    /// Whether the pace lets one more go now; if not, a flush is due once it does.
    bool Paced();
    void Write(Pending pending);
    void Flush();
    void Up();
    void Down();
    void Receive(const QString& text);
    void Answer(const Dictionary& answer);
    void Expire();
    void ArmDeadline();
    static void Fail(const std::vector<Pending>& failed, std::string_view error, const QString& message);

    CloudTimings timings_;
    std::unique_ptr<Link> link_;
    std::vector<Pending> waiting_; ///< in the order made
    std::map<int, Pending> inFlight_;
    QTimer deadline_;
    Pace pace_{Clock::now()};
    QTimer paceTimer_;
    int nextId_ = 1;
    int holds_ = 0;
    bool isSignedIn_ = false;
    bool isClosed_ = false;
    std::unique_ptr<Mirror> mirror_;
};
