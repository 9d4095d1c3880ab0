#pragma once

#include "Foundation/Event.h"
#include "Platform/Cloud/CloudDatabase.h"
#include "Platform/Scene/Lifetime.h"

#include <QObject>

#include <map>
#include <set>
#include <unordered_map>

class CloudConnection;
struct Reply;

/// This device's copy of the nodes that it listens to or keeps synced, and the listeners that hear them. It listens
/// to each node once, whatever the number of its listeners, and only while the link is signed in: every new sign-in
/// listens again, and each listener then hears only what differs from what it heard last.
class Mirror {
public:
    enum class Kind { Value, ChildAdded };

    explicit Mirror(CloudConnection& connection);
    ~Mirror();

    int Attach(const Path& path, Kind kind, DatabaseReference::Listener listener);
    void Detach(int id);
    void KeepSynced(const Path& path, bool keep);
    /// The value at `path` as this device last heard it; null when it heard nothing there.
    Dictionary CopyOf(const Path& path) const;

private:
    /// A listener, shared with the events posted to it, so that one detached meanwhile hears none of them.
    struct Slot {
        DatabaseReference::Listener listener;
        bool isAttached = true;
    };

    struct Hearer {
        Path path;
        Kind kind;
        std::shared_ptr<Slot> slot;
        std::string heardFingerprint; ///< of the value that it heard last; none yet when empty
        std::set<std::string> heardKeys;
    };

    /// One node listened to on the server.
    struct Watch { // NOLINT(bugprone-exception-escape): only the JSON library's destructor may throw
        enum class State { Idle, Asking, Listening };

        std::string tag;
        Dictionary value;
        bool isKnown = false; ///< the server has told its value at least once
        State state = State::Idle;
        bool isSynced = false;
        std::vector<int> hearers;
    };

    Watch& WatchOf(const Path& path);
    void Listen(const Path& path, Watch& watch);
    void Listened(const std::string& tag, int signIn, const Reply& reply);
    void ListenAgain();
    void Heard(const Dictionary& event);
    void Changed(const Path& path, const Dictionary& event);
    void Cancel(Path path, const QString& error);
    void TellAll(const Watch& watch);
    void Tell(Hearer& hearer, const Watch& watch, const std::string& fingerprint);
    void DropIfUnused(const Path& path);
    std::optional<Path> PathOfTag(const Dictionary& event) const;
    static void Post(const std::shared_ptr<Slot>& slot, DatabaseEvent event);

    CloudConnection& connection_;
    std::map<Path, Watch> watches_;
    std::unordered_map<std::string, Path> pathOfTag_;
    std::map<int, Hearer> hearers_;
    int lastId_ = 0;
    int lastTag_ = 0;
    int signIns_ = 0; ///< counts them, so that the answer to a listen before the last one is known for stale
    QObject timers_;
    Lifetime lifetime_;
    Subscription signInsHeard_;
    Subscription events_;
};
