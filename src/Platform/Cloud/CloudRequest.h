#pragma once

#include "Platform/Cloud/CloudDatabase.h"
#include "Wire/Dictionary.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

/// How a request to the server ended: its answer, or why there is none.
struct Reply {
    /// The words of the failures that the client notes itself; the server's are in Protocol::Error.
    static constexpr std::string_view kTimedOut = "timed-out";
    static constexpr std::string_view kLinkLost = "link-lost";
    static constexpr std::string_view kStopped = "stopped";

    /// The server's whole answer; a map, empty when there was none, so that its readers find fields missing.
    Dictionary answer = Dictionary::object();
    std::string error;       ///< empty when it succeeded
    QString message;         ///< for the log
    std::optional<int> code; ///< the sign-in service's, with Protocol::Error::kAuth

    bool Ok() const { return error.empty(); }
    /// The server answered no, rather than the link or the client failing.
    bool IsRefusal() const { return !Ok() && error != kTimedOut && error != kLinkLost && error != kStopped; }
    /// Worth asking again: the server or the link was in the way, not the request.
    bool IsPassing() const;
    Completion AsCompletion() const;

    static Reply Failure(std::string_view error, QString message);
};

/// One request, from the moment it is made until it completes.
struct Request { // NOLINT(bugprone-exception-escape): only the JSON library's destructor may throw
    enum class Needs {
        Link,   ///< sent as soon as the link is up
        SignIn, ///< also waits for a sign-in that is under way
    };

    /// The operation and its fields, without "id".
    Dictionary message;
    Needs needs = Needs::SignIn;
    /// Sent again after a lost link: true only where the server can't apply it twice.
    bool sendAgain = false;
    /// When it fails at the latest; the connection's deadline from now when none.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    /// Called once, on the main thread, but straight from the connection: callers hand on through the Outbox.
    std::function<void(const Reply&)> done;
};

/// A random identifier for one write, by which the server knows it when it comes again.
std::string NewWriteId();
