#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

class DesktopNotifier;

/// How long the online clients wait, and for what. Tests make them short.
struct CloudTimings {
    std::chrono::milliseconds requestDeadline{10'000}; ///< a request fails once it has waited this long
    std::chrono::milliseconds pingInterval{5'000};
    std::chrono::milliseconds silenceLimit{15'000}; ///< a link that has said nothing for this long is dead
    std::chrono::milliseconds firstRetry{500};      ///< the wait before connecting again; it doubles up to lastRetry
    /// With the connect limit, it bounds how long after the server's return a device is back.
    std::chrono::milliseconds lastRetry{4'000};
    /// A connection not made in this long is given up and tried afresh: an attempt that the network left hanging
    /// would be answered only at the system's next try, which comes ever later.
    std::chrono::milliseconds connectLimit{5'000};
};

/// Where the game's server is, and how to trust it.
struct CloudOptions {
    QUrl server; ///< ws:// or wss://
    /// A PEM file of a certificate authority to trust besides the system's; none when empty.
    QString extraCaFile;
    CloudTimings timings;
    /// Shows notifications; the desktop's notification service when none is given.
    DesktopNotifier* notifier = nullptr;
};
