#pragma once

#include "Foundation/Event.h"
#include "Online/Multiplayer/MatchDecision.h"
#include "Platform/Cloud/CloudDatabase.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Gameplay/GameMatch.h"

#include <QPointer>
#include <QSet>

#include <functional>
#include <map>
#include <optional>

/// The pushes that follow a move and an invitation; the push service fills this in. Until it does, none go out.
class MatchPushes {
public:
    enum class Kind { YourTurn, MatchFinished, Friend, Rematch };

    virtual ~MatchPushes() = default;
    virtual void Send(Kind kind, const QString& senderName, const QString& receiverToken) = 0;
};

/// The online match service: the only reader and writer of the matches in the online database. It creates and
/// joins matches, uploads moves, listens to every active match of the player and resigns those that waited too long.
///
/// Callbacks run on the main thread, never inside the call.
class MultiplayerController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* MatchesLocationKey = "multiplayer/matches";
    static constexpr const char* QueuesLocationKey = "multiplayer/queue";
    static constexpr const char* PrivateLocationKey = "multiplayer/private";

    static inline QPointer<MultiplayerController> Controller;
    static inline MatchPushes* Pushes = nullptr;

    /// Raised after an arrived move, or the end of the match, has been stored.
    static inline Event<GameMatchPtr> DidUpdateGameMatch;
    /// Raised when a public match made here gave way to an older one of its type, which the player joined: the id of
    /// the match given up, which is no longer stored, and the match joined.
    static inline Event<QString, GameMatchPtr> DidReplaceGameMatch;

    enum class JoinTransactionAbort { None, Null, Error };

    struct QueueMatch {
        QString matchId;
        QString creatorId;
        GameMatch::Type matchType = GameMatch::Type::Classic;
        qint64 timestamp = 0;

        Dictionary ToDictionary() const;
        /// None for an entry that is not a map.
        static std::optional<QueueMatch> FromDictionary(const QString& matchId, const Dictionary& dict);
    };

    using Done = std::function<void(bool)>;
    using Found = std::function<void(GameMatchPtr gameMatch, bool completed, bool joinCompleted)>;
    using Joined = std::function<void(GameMatchPtr gameMatch)>;

    using Component::Component;

    static QString MatchesLocation(GameMatch::Type type);
    static QString QueuesLocation(GameMatch::Type type);
    // These need the online clients running.
    static ::DatabaseReference DatabaseReference(GameMatch::Type type);
    static ::DatabaseReference DatabaseReferenceQueue(GameMatch::Type type);
    static ::DatabaseReference DatabasePrivateReference();
    static ::DatabaseReference DatabasePrivateReference(const QString& joinerId);
    /// Empty when the clients don't run.
    QString GetMatchKey(GameMatch::Type matchType) const;
    QString GetMatchKey(const QString& joinerId) const;

    /// A public match and its queue entry are written together, so neither is ever there without the other. The match
    /// is stored before it is written; a failure takes it back on both sides.
    /// `xmlGame` is the creator's game with its first move, kept with the match so that the move outlives a kill.
    void CreateMatch(const ::DatabaseReference& matchesListRef, const QString& matchId, const QString& joinerId,
                     const GameMatchData& gameMatchData, bool isPrivate, GameMatch::Type matchType, Done callback,
                     const std::string& xmlGame = {});
    void CreateQueueMatch(const QString& matchId, const QString& creatorId, GameMatch::Type type, qint64 timestamp);
    void RemoveQueueMatch(const QString& matchId, GameMatch::Type type);
    /// Joins the oldest queued match of another player; see the callers for the three values.
    void FindQueueMatch(const QString& userId, GameMatch::Type matchType, Found callback);
    /// Stores the joined match before it calls back.
    void JoinQueueMatch(const QString& matchId, GameMatch::Type type, Joined callback);

    /// `xmlGame` is the mover's game with this move: kept until the answer, it becomes the stored game should the
    /// server be heard to hold the move (or a reply to it) after a kill took the answer.
    void UploadMove(const ::DatabaseReference& matchesListRef, const QString& matchId, const MovePack& movePack,
                    Done callback, bool isPrivate = false, const std::string& xmlGame = {});
    static constexpr const char* SentMoveKeyPrefix = "multiplayer.sentMove.";
    /// A move sent whose fate is unknown: its pack, the move that it answered, and the mover's game with it.
    struct SentMoveNote {
        MovePack pack;
        QString answered;
        std::string xmlGame;
    };
    void FinishMatch(const ::DatabaseReference& matchesListRef, const QString& matchId, Done callback = {});
    void DeleteMatch(const ::DatabaseReference& matchesListRef, const QString& matchId);
    /// Removes the match's record; a removal that the server has not taken is sent again at the next start.
    void DeleteOnlineMatch(const GameMatch& gameMatchOnline);
    void RemoveOwedRecords();
    static constexpr const char* OwedRemovalsKey = "multiplayer.owedRemovals";
    /// The record of the earlier untyped layout.
    void DeleteGameMatch(const GameMatch& gameMatch);
    void ManageDeleteGameMatch(const GameMatch& gameMatch);

    /// Each node gets one listener a run, however often these are called.
    void AddListenerJoinerValueChanged(const QString& matchId, const QString& joinerId, bool isPrivate,
                                       GameMatch::Type matchType);
    void AddListenerCurrentMoveValueChanged(const QString& matchId, const QString& joinerId, bool isPrivate,
                                            GameMatch::Type matchType);
    void AddTriggerToOnlineMatches();
    /// A join whose answer never came (a kill, a lost link) is asked of the server again: the match is stored when the
    /// join stood. Kept on the device until the server has said.
    void SettleUnansweredJoin(Joined settled = {});
    static constexpr const char* UnansweredJoinKey = "multiplayer.unansweredJoin";
    void ManagePrivateOnlineMatches();
    /// Judges each match once its listener has told this run where it stands.
    void ManageOutOfTimeMatches();

    void SendNotification(const GameMatch& gameMatch);
    void SendFriendNotification(const QString& friendToken, const QString& userAuthId);

    /// What a join's transaction decides on a node's value; runs on a worker thread.
    static JoinTransactionAbort JoinOutcome(const Dictionary& current);
    /// Applies an arrived move pack to the stored match; false when it changes nothing or may not be taken. The server
    /// lets only the side to move write, so a pack that hands the move on is the match's next move, whoever made it.
    static bool ApplyMovePack(GameMatch& stored, const MovePack& pack);
    /// A match that this device began to create and that the server has not yet been heard to hold.
    static bool IsUnconfirmed(const GameMatch& gameMatch);
    static constexpr const char* UnconfirmedKey = "multiplayer.unconfirmed";
    /// The start position that the engine takes, or none.
    static bool IsPlayableFEN(const QString& fen);

    // The listeners' handlers, by the node that they hear.
    void UpdateJoiner(const DatabaseEvent& event, const QString& matchId);
    void UpdateCurrentMove(const DatabaseEvent& event, const QString& matchId, bool isPrivate,
                           GameMatch::Type matchType);
    void UpdateState(const DatabaseEvent& event, const QString& matchId);
    void ManageDeletedMatch(const QString& matchId);
    void Handle_PrivateMatch_Added(const DatabaseEvent& event);

private:
    void OnFirstStart() override;

    /// The match's node: under the invited player for a private one.
    static std::optional<::DatabaseReference> MatchNode(const QString& matchId, const QString& joinerId, bool isPrivate,
                                                        GameMatch::Type matchType);
    void Attach(::DatabaseReference node, ::DatabaseReference::Listener handler);
    void WithdrawMatch(const QString& matchId, const QString& joinerId, bool isPrivate, GameMatch::Type matchType);
    /// The decisions about the match, as the device holds it now.
    MatchDecision DecisionOn(const QString& matchId) const;
    /// Keeps what the decisions hold beyond the stored match.
    void Keep(const QString& matchId, const MatchDecision& decision);
    /// The sent move taken into the stored match, with its game; false when that changes nothing.
    static bool TakeSent(GameMatch& stored, const std::optional<SentMoveNote>& sent);
    void ReadBeforeWrite(const ::DatabaseReference& matchesListRef, const QString& matchId, const Done& answer);
    void Write(const ::DatabaseReference& matchesListRef, const QString& matchId, const MovePack& movePack,
               const Done& answer);
    /// Resigns the match as out of time, counting nothing.
    void Sweep(const GameMatchPtr& stored);
    /// The match, and whether the join failed otherwise than by the match being taken or gone.
    using JoinReport = std::function<void(GameMatchPtr match, bool failed)>;
    void JoinQueueMatchReporting(const QString& matchId, GameMatch::Type type, JoinReport report);
    void TakeJoinedMatch(const QString& matchId, GameMatch::Type type, const Dictionary& read, const PlayerInfo& own,
                         const JoinReport& report);
    void SaveStored(const GameMatchPtr& stored);
    void RemoveOwed(const QString& line);

    /// Two players who found the queue empty at the same moment each made a match of their own. The one whose entry
    /// came second gives its match up, while no one has joined it, and joins the older; when none of the older can be
    /// joined any more, its match is queued again as it was.
    void PairWithOlder(const QString& matchId, GameMatch::Type type, const GameMatchData& data,
                       bool isLastLook = false);
    void GiveUpForOlder(const QString& matchId, GameMatch::Type type, const GameMatchData& data,
                        const QStringList& older);
    void JoinOlder(const QString& matchId, GameMatch::Type type, const GameMatchData& data, QStringList older);
    void Requeue(const QString& matchId, GameMatch::Type type, const GameMatchData& data);

    std::map<std::string, ListenerHandle> listeners_;
    Subscription signedIn_;
    /// The matches whose current move has been heard in this run.
    QSet<QString> heard_;
    /// The matches that the sweep will judge once they are heard.
    QSet<QString> awaitingSweep_;
    /// Own public matches being given up for an older one: their removal is no resignation.
    QSet<QString> givingUp_;
    /// Queued matches that a pairing could not join in this run.
    QSet<QString> notJoinable_;
    /// The submissions that wait for the record to tell what became of the move sent before them.
    std::map<QString, SentMoveNote> waiting_;
    /// The move that each match's last one answered, as this run took them: a listener may bring it again.
    std::map<QString, MatchDecision::Move> superseded_;
};
