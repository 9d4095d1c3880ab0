/*
 * Keeps the matches stored on this device in step with their records in the shared database, from
 * creation and pairing through moves to the end and removal. Listeners and answers to writes come
 * in as events; for each decision a MatchDecision is rebuilt from the stored match, the settings
 * and the in-memory sets, asked what to do, and its outcome is kept before the stored match is
 * changed, saved and announced. What must survive a kill is noted in the settings before the
 * request goes out: a join, a creation, a sent move or a removal. A match must be stored before
 * its move listener is attached, because a public record heard for an unknown match is deleted.
 */
#include "Online/Multiplayer/MultiplayerController.h"

#include "ChessCore/Fen.h"
#include "Foundation/Log.h"
#include "Online/User/AuthenticationController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Cloud/CloudRequest.h"
#include "Platform/Device/Device.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Records/RecordError.h"
#include "Shell/Base/GameController.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <atomic>
#include <mutex>

namespace {

// The types that have a match list and a queue of their own; MatchNode refuses other types for
// public matches. The log lines of the two listener methods are indexed by the type's number, so a
// type added here needs a line in both of them.
constexpr std::array kTypes = {GameMatch::Type::Classic, GameMatch::Type::Random, GameMatch::Type::Unfair};
/// The entries that a new match's creator reads to see whether an older one waits; a player has only a few.
constexpr int kPairingLook = 20;
// How long PairWithOlder waits before its second and final look at the queue.
constexpr Seconds kLastLook = 3s;

std::string Key(const QString& text)
{
    return text.toStdString();
}

QString Text(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

PlayerInfoController& Profile()
{
    // Precondition: the profile controller exists. OwnId checks for it and gives an empty id
    // without one; other callers have to know that it is there.
    return *PlayerInfoController::Controller;
}

QString OwnId()
{
    return PlayerInfoController::Controller ? Profile().GetUserAuthId() : QString();
}

bool IsKnownType(GameMatch::Type type)
{
    return std::ranges::find(kTypes, type) != kTypes.end();
}

bool HoldsPlayer(const Dictionary& info, const QString& userAuthId)
{
    // For anything but an object the search result is set to the end, so a null, a missing id and
    // an id that is not a string all mean that the player is not in the record.
    const auto id = info.is_object() ? info.find("userAuthId") : info.end();
    return id != info.end() && id->is_string() && Text(id->get<std::string>()) == userAuthId;
}

/// What the last run of a join's transaction decided, for the main thread once it has ended.
struct JoinAttempt { // NOLINT(bugprone-exception-escape): only the JSON library's destructor may throw
    // The transaction function writes these fields on a worker thread and the completion reads
    // them elsewhere, so both sides take the lock.
    std::mutex lock;
    MultiplayerController::JoinTransactionAbort outcome = MultiplayerController::JoinTransactionAbort::None;
    // The record as the last run found it, before this player was put into it. TakeJoinedMatch
    // adds the player to the match built from it.
    Dictionary read;
    // The lines of every run pile up here, while `outcome` and `read` are overwritten and so
    // describe the last run.
    std::vector<std::string> lines;
};

/// The join under way, as "type/matchId", so that a kill before its answer can be settled at the next start.
void NoteJoin(const QString& matchId, GameMatch::Type type)
{
    // For type 2 and match id "abc" the note is "2/abc". There is room for one join, which is why
    // FindQueueMatch settles an old note before it starts another.
    Device::Current().Settings().SetString(MultiplayerController::UnansweredJoinKey,
                                           QString::number(static_cast<int>(type)) + '/' + matchId);
}

void ForgetJoin()
{
    // An empty value stands for no note; the readers test for that rather than for the key.
    Device::Current().Settings().SetString(MultiplayerController::UnansweredJoinKey, {});
}

/// The matches being created here whose record the server has not been heard to hold; kept across a kill.
QStringList Unconfirmed()
{
    // Empty parts are skipped so that an empty setting gives an empty list, not a list with one
    // empty id.
    return Device::Current()
        .Settings()
        .GetString(MultiplayerController::UnconfirmedKey)
        .split('\n', Qt::SkipEmptyParts);
}

void NoteUnconfirmed(const QString& matchId)
{
    QStringList ids = Unconfirmed();
    if (!ids.contains(matchId))
        Device::Current().Settings().SetString(MultiplayerController::UnconfirmedKey, (ids << matchId).join('\n'));
}

void Confirm(const QString& matchId)
{
    QStringList ids = Unconfirmed();
    // The setting is written only when the id was in it. This runs for each heard move of a stored
    // match, mostly with nothing to remove.
    if (ids.removeAll(matchId) > 0)
        Device::Current().Settings().SetString(MultiplayerController::UnconfirmedKey, ids.join('\n'));
}

/// The records that a resignation or a deletion here removes, kept until the server has taken the removal, since the
/// game may be closed before the link comes back. One a line: private flag, type, joiner and match id.
QStringList OwedRemovals()
{
    return Device::Current()
        .Settings()
        .GetString(MultiplayerController::OwedRemovalsKey)
        .split('\n', Qt::SkipEmptyParts);
}

void SetOwedRemovals(const QStringList& lines)
{
    Device::Current().Settings().SetString(MultiplayerController::OwedRemovalsKey, lines.join('\n'));
}

using SentMove = MultiplayerController::SentMoveNote;

QString SentMoveKey(const QString& matchId)
{
    return MultiplayerController::SentMoveKeyPrefix + matchId;
}

void NoteSentMove(const QString& matchId, const SentMove& sent)
{
    // Three parts split by line breaks: the pack as JSON, the text of the answered move, and the
    // game. An unindented dump stays on one line, and JSON escapes line breaks inside strings, so
    // the first break surely ends the pack.
    Device::Current().Settings().SetString(SentMoveKey(matchId),
                                           QString::fromStdString(sent.pack.ToDictionary().dump()) + '\n' +
                                               sent.answered + '\n' + QString::fromStdString(sent.xmlGame));
}

std::optional<SentMove> FindSentMove(const QString& matchId)
{
    const QString noted = Device::Current().Settings().GetString(SentMoveKey(matchId));
    const QStringList parts = noted.split('\n');
    // A forgotten note is an empty string, which splits into a single empty part and is turned
    // away here.
    if (parts.size() < 3 || parts[0].isEmpty())
        return std::nullopt;
    try {
        // The game may have line breaks of its own, so all parts from the third on are joined
        // again.
        return SentMove{MovePack::FromDictionary(Dictionary::parse(parts[0].toStdString())), parts[1],
                        parts.mid(2).join('\n').toStdString()};
    } catch (const std::exception& error) {
        Log::Warning(std::string("A noted move is dropped: ") + error.what());
        return std::nullopt;
    }
}

// Gives none for a move that cannot be read. Callers must tell that apart from a record that is
// gone: the first is skipped, the second ends the match.
std::optional<MovePack> ReadPack(const Dictionary& value)
{
    try {
        return MovePack::FromDictionary(value);
    } catch (const RecordError& error) {
        Log::Warning("A move is skipped: " + std::string(error.what()));
        return std::nullopt;
    }
}

void ForgetSentMove(const QString& matchId)
{
    // The key is checked first, so that forgetting does not leave an empty setting for a match
    // that never had a note.
    if (Device::Current().Settings().HasKey(SentMoveKey(matchId)))
        Device::Current().Settings().SetString(SentMoveKey(matchId), {});
}

void ForgetRemoval(const QString& line)
{
    // The list is read afresh, since answers to several removals can come in any order and each
    // must take out its own line and leave the others.
    QStringList owed = OwedRemovals();
    if (owed.removeAll(line) > 0)
        SetOwedRemovals(owed);
}

QString RemovalLine(const QString& matchId, const QString& joinerId, bool isPrivate, GameMatch::Type type)
{
    // A public match of type 1 without a joiner gives "0", "1", an empty field and the id. The
    // empty field has to stay, because RemoveOwed expects exactly four.
    return QStringList{isPrivate ? "1" : "0", QString::number(static_cast<int>(type)), joinerId, matchId}.join('\t');
}

MatchDecision::Move DecidingMove(const QString& text, PlayerColourNames toMove, bool ends)
{
    // A record names the side to move after the move, so the mover is the other one: a pack with
    // White to move was played by Black.
    return {.text = Key(text),
            .mover = toMove == PlayerColourNames::White ? MatchDecision::Side::Black : MatchDecision::Side::White,
            .ends = ends};
}

MatchDecision::Move DecidingMove(const MovePack& pack)
{
    // The pack's `color` is the side to move next, and any result other than None means that the
    // move ended the game.
    return DecidingMove(pack.move, pack.color, pack.result != GameMatch::Result::None);
}

/// A write that the server answered and did not take, rather than one whose answer never came.
bool IsRefusal(const Completion& done)
{
    // The difference matters to Write: a refusal tells that the move did not land, while a timeout
    // or a lost link leaves that open and the move stays in doubt.
    return done.status == Completion::Status::Failed && !done.error.startsWith(Text(Reply::kTimedOut)) &&
           !done.error.startsWith(Text(Reply::kLinkLost));
}

int HoursLimit()
{
    // Without a game controller the limit is 24 hours.
    return GameController::Controller ? GameController::Controller->onlineHoursLimit : 24;
}

} // namespace

void MultiplayerController::OnFirstStart()
{
    if (!Controller)
        Controller = this;
    // Removals need the account; those made before it was signed in go again once it is.
    signedIn_ = AuthenticationController::DidSignIn.Subscribe([this] { RemoveOwedRecords(); });
    if (!Cloud::IsStarted())
        return;
    for (const GameMatch::Type type : kTypes)
        DatabaseReferenceQueue(type).KeepSynced(true);
}

Dictionary MultiplayerController::QueueMatch::ToDictionary() const
{
    // The match id is left out because it is the key under which the entry is stored.
    return {{"creatorId", Key(creatorId)}, {"type", static_cast<int>(matchType)}, {"timestamp", timestamp}};
}

std::optional<MultiplayerController::QueueMatch>
MultiplayerController::QueueMatch::FromDictionary(const QString& matchId, const Dictionary& dict)
{
    // Only a value that is no object is refused. A missing field, or a number of the wrong kind,
    // keeps the default set below, so a partly broken entry still gives a result. A creator id
    // that is not a string is taken as its JSON text: the number 17 becomes "17".
    if (!dict.is_object())
        return std::nullopt;
    QueueMatch entry{.matchId = matchId, .creatorId = {}, .matchType = GameMatch::Type::Classic, .timestamp = 0};
    if (const auto creator = dict.find("creatorId"); creator != dict.end())
        entry.creatorId = creator->is_string() ? Text(creator->get<std::string>()) : Text(creator->dump());
    if (const auto type = dict.find("type"); type != dict.end() && type->is_number_integer())
        entry.matchType = static_cast<GameMatch::Type>(type->get<int>());
    if (const auto time = dict.find("timestamp"); time != dict.end() && time->is_number_integer())
        entry.timestamp = time->get<qint64>();
    return entry;
}

QString MultiplayerController::MatchesLocation(GameMatch::Type type)
{
    // Each type has its own list: the shared key, a dash and the type's number, so type 1 ends in
    // "-1". QueuesLocation builds its path the same way, which keeps a match and its queue entry
    // under matching suffixes.
    return QString("%1-%2").arg(MatchesLocationKey).arg(static_cast<int>(type));
}

QString MultiplayerController::QueuesLocation(GameMatch::Type type)
{
    return QString("%1-%2").arg(QueuesLocationKey).arg(static_cast<int>(type));
}

::DatabaseReference MultiplayerController::DatabaseReference(GameMatch::Type type)
{
    return Cloud::Root().Child(Key(MatchesLocation(type)));
}

::DatabaseReference MultiplayerController::DatabaseReferenceQueue(GameMatch::Type type)
{
    return Cloud::Root().Child(Key(QueuesLocation(type)));
}

::DatabaseReference MultiplayerController::DatabasePrivateReference()
{
    return Cloud::Root().Child(PrivateLocationKey);
}

::DatabaseReference MultiplayerController::DatabasePrivateReference(const QString& joinerId)
{
    return DatabasePrivateReference().Child(Key(joinerId));
}

QString MultiplayerController::GetMatchKey(GameMatch::Type matchType) const
{
    return Cloud::IsStarted() && IsKnownType(matchType) ? Text(DatabaseReference(matchType).NewKey()) : QString();
}

QString MultiplayerController::GetMatchKey(const QString& joinerId) const
{
    // An empty id cannot name a player's list. An id with characters that a path does not allow
    // raises PathError, caught below; in both cases the caller gets an empty key, as it does when
    // the cloud is not started.
    if (!Cloud::IsStarted() || joinerId.isEmpty())
        return {};
    try {
        return Text(DatabasePrivateReference(joinerId).NewKey());
    } catch (const PathError& error) {
        Log::Warning(std::string("No player can be at that id: ") + error.what());
        return {};
    }
}

std::optional<::DatabaseReference> MultiplayerController::MatchNode(const QString& matchId, const QString& joinerId,
                                                                    bool isPrivate, GameMatch::Type matchType)
{
    // A private match lies under its joiner's id, so it needs one; a public match lies under its
    // type, and there `joinerId` is ignored. Callers must check the result, which is none for an
    // empty match id, an unknown public type, an id that no path allows, or a cloud that is not
    // started.
    if (!Cloud::IsStarted() || matchId.isEmpty() || (isPrivate && joinerId.isEmpty()) ||
        (!isPrivate && !IsKnownType(matchType)))
        return std::nullopt;
    try {
        return (isPrivate ? DatabasePrivateReference(joinerId) : DatabaseReference(matchType)).Child(Key(matchId));
    } catch (const PathError& error) {
        Log::Warning(std::string("No match can be at that id: ") + error.what());
        return std::nullopt;
    }
}

bool MultiplayerController::IsPlayableFEN(const QString& fen)
{
    // The position counts as playable when the parser takes it; the parsed result itself is not
    // used. This is asked before a match from the server is stored.
    try {
        Fen::Parse(fen.toStdString());
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("A start position is refused: ") + error.what());
        return false;
    }
}

// Stores the match locally, writes it, and attaches the listeners once the write has succeeded. A
// public match then looks for an older one that waits, and a private one sends its push. On
// failure the match is withdrawn, since the server may hold it all the same.
void MultiplayerController::CreateMatch(const ::DatabaseReference& matchesListRef, const QString& matchId,
                                        const QString& joinerId, const GameMatchData& gameMatchData, bool isPrivate,
                                        GameMatch::Type matchType, Done callback, const std::string& xmlGame)
{
    auto answer = Posting(std::move(callback));
    if (!Cloud::IsStarted() || matchId.isEmpty())
        return answer(false);
    const QString ownId = OwnId();
    auto written = Posting(
        [this, answer, matchId, joinerId, isPrivate, matchType, gameMatchData,
         token = gameMatchData.blackInfo ? gameMatchData.blackInfo->userToken : QString()](const Completion& done) {
            // A failed answer does not prove that nothing was written, so the withdrawal goes to
            // the server too rather than just dropping the local copy.
            if (!done.Succeeded()) {
                Log::Warning("A new match is not written: " + done.error.toStdString());
                WithdrawMatch(matchId, joinerId, isPrivate, matchType);
                return answer(false);
            }
            // The record is known to exist from here on, so a later removal of it means an end of
            // the match and not a creation that failed.
            Confirm(matchId);
            answer(true);
            AddListenerJoinerValueChanged(matchId, joinerId, isPrivate, matchType);
            AddListenerCurrentMoveValueChanged(matchId, joinerId, isPrivate, matchType);
            if (isPrivate)
                SendFriendNotification(token, joinerId);
            else
                PairWithOlder(matchId, matchType, gameMatchData);
        });
    // Kept before the write, so that a kill before its answer leaves a match that the listeners settle at start.
    if (!Profile().HasOnlineMatch(matchId)) {
        // Skipped for a match already held. Requeue relies on that: it writes a stored match again
        // and passes no game, which would otherwise replace the stored one.
        GameMatchPtr pending = GameMatch::FromData(matchId, gameMatchData);
        pending->type = matchType;
        pending->xmlGame = xmlGame;
        // Noted before it is saved. In the other order a kill between the two would leave a match
        // with a game and no note, which IsUnconfirmed could not recognise as unwritten.
        NoteUnconfirmed(matchId);
        Profile().SaveOnlineMatch(pending, xmlGame, isPrivate);
    }
    try {
        ::DatabaseReference node = matchesListRef.Child(Key(matchId));
        if (isPrivate)
            return node.SetValue(gameMatchData.ToDictionary(), written);
        // One write for both, so that a match never waits where no searcher can find it.
        Dictionary entry = QueueMatch{matchId, ownId, matchType, gameMatchData.currentMove.timestamp}.ToDictionary();
        // The server's clock orders the queue as the entries landed, which is what tells two creators apart.
        entry["timestamp"] = ServerTimestamp();
        Cloud::Root().UpdateChildren(
            {{node.GetPath().ToString(), gameMatchData.ToDictionary()},
             {DatabaseReferenceQueue(matchType).Child(Key(matchId)).GetPath().ToString(), std::move(entry)}},
            written);
    } catch (const PathError& error) {
        Log::Warning(std::string("No match can be at that id: ") + error.what());
        answer(false);
    }
}

// Takes back a match whose creation failed or went unanswered. Without a node there is nothing to
// remove on the server, so the local copy goes at once; otherwise it goes only after the server
// has confirmed the removal.
void MultiplayerController::WithdrawMatch(const QString& matchId, const QString& joinerId, bool isPrivate,
                                          GameMatch::Type matchType)
{
    auto node = MatchNode(matchId, joinerId, isPrivate, matchType);
    if (!node)
        return Profile().RemoveOnlineMatch(matchId);
    // The write may have landed with its answer lost. Taking it back leaves the move on neither side; when even that
    // fails, the listeners tell which it is. The match goes before its entry, which may go only once no one can join.
    node->Remove(Posting([this, matchId, joinerId, isPrivate, matchType](const Completion& done) {
        if (!done.Succeeded()) {
            AddListenerJoinerValueChanged(matchId, joinerId, isPrivate, matchType);
            AddListenerCurrentMoveValueChanged(matchId, joinerId, isPrivate, matchType);
            return;
        }
        // The match is looked up again because it may have changed while the removal was under
        // way. One that was confirmed earlier and has a game, as a requeued match may have, is
        // left to Requeue, which ends it through ManageDeletedMatch.
        if (const GameMatchPtr stored = Profile().GetOnlineMatch(matchId); stored && IsUnconfirmed(*stored))
            Profile().RemoveOnlineMatch(matchId);
    }));
    if (!isPrivate)
        RemoveQueueMatch(matchId, matchType);
}

void MultiplayerController::CreateQueueMatch(const QString& matchId, const QString& creatorId, GameMatch::Type type,
                                             qint64 timestamp)
{
    if (!Cloud::IsStarted())
        return;
    try {
        // Unlike the entry that CreateMatch writes, this one carries the caller's own timestamp,
        // and no answer is awaited.
        DatabaseReferenceQueue(type)
            .Child(Key(matchId))
            .SetValue(QueueMatch{matchId, creatorId, type, timestamp}.ToDictionary());
    } catch (const PathError& error) {
        Log::Warning(std::string("No queue entry can be at that id: ") + error.what());
    }
}

void MultiplayerController::RemoveQueueMatch(const QString& matchId, GameMatch::Type type)
{
    if (!Cloud::IsStarted())
        return;
    try {
        // The answer is not awaited. An id that no path allows cannot have an entry, so the caught
        // error leaves nothing to do.
        DatabaseReferenceQueue(type).Child(Key(matchId)).Remove();
    } catch (const PathError&) {
    }
}

// Answers with the match, whether the search itself worked, and whether an entry was found. A null
// match with true and false means that no other player's entry is in the queue; with true and
// true, that an entry was there but could not be joined; with false and false, that the search
// failed.
void MultiplayerController::FindQueueMatch(const QString& userId, GameMatch::Type matchType, Found callback)
{
    auto answer = Posting(std::move(callback));
    if (!Cloud::IsStarted() || !IsKnownType(matchType))
        return answer(nullptr, false, false);
    if (!Device::Current().Settings().GetString(UnansweredJoinKey).isEmpty()) {
        // The last search's join may stand: that match is the answer, else the search goes on.
        return SettleUnansweredJoin([this, answer, userId, matchType](const GameMatchPtr& match) {
            if (match)
                return answer(match, true, true);
            // Settling clears the note unless the server could not be asked. If it is still there,
            // searching on would come back here again and again, so the search fails instead.
            if (!Device::Current().Settings().GetString(UnansweredJoinKey).isEmpty())
                return answer(nullptr, false, false);
            FindQueueMatch(userId, matchType, answer);
        });
    }
    Protocol::Query byTime;
    byTime.orderBy = "timestamp";
    DatabaseReferenceQueue(matchType).GetValue(
        byTime, Posting([this, answer, userId, matchType](const Completion& done, const DataSnapshot& got) {
            if (!done.Succeeded())
                return answer(nullptr, false, false);
            if (got.value.is_object()) {
                for (const auto& [key, value] : got.value.items()) {
                    const auto entry = QueueMatch::FromDictionary(Text(key), value);
                    // The player's own entries are passed over. An entry that cannot be read is
                    // not: the join finds out whether a match stands behind it, and removes the
                    // entry if none does.
                    if (entry && entry->creatorId == userId)
                        continue;
                    auto relay = [answer](const GameMatchPtr& match, bool failed) {
                        if (failed)
                            answer(nullptr, false, false);
                        else
                            answer(match, true, true);
                    };
                    // One search tries one entry, the first that is not the player's own. If that
                    // join fails for good its queue entry is removed, so that the next search
                    // meets a different one.
                    JoinQueueMatchReporting(Text(key), matchType, relay);
                    return;
                }
            }
            answer(nullptr, true, false);
        }));
}

// Settles the case of two players who both created a match because neither saw the other's. The
// later entry yields: with A at 100 and B at 103, A finds nothing before its own entry, while B
// finds A, gives its match up and joins A's. Both run the same code, and the shared order of the
// queue keeps them from yielding to each other.
void MultiplayerController::PairWithOlder(const QString& matchId, GameMatch::Type type, const GameMatchData& data,
                                          bool isLastLook)
{
    Protocol::Query byTime;
    byTime.orderBy = "timestamp";
    byTime.limitToFirst = kPairingLook;
    DatabaseReferenceQueue(type).GetValue(
        byTime, Posting([this, matchId, type, data, isLastLook, ownId = OwnId()](const Completion& done,
                                                                                 const DataSnapshot& got) {
            // The second look is arranged even when this one failed. It passes true for the flag,
            // so there is never a third.
            if (!isLastLook) {
                // An entry written at the same moment may be ordered before this one though it had not landed yet,
                // by a tie of the clock or another server's clock behind: one more look, once both surely have.
                After(kLastLook, [this, matchId, type, data] {
                    // Three seconds on, the match may be joined, ended, gone or already being
                    // given up; in any of these cases looking again could throw away a game.
                    const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
                    if (stored && !stored->HasJoiner() && !stored->IsCompleted() && !givingUp_.contains(matchId))
                        PairWithOlder(matchId, type, data, true);
                });
            }
            if (!done.Succeeded() || !got.value.is_object())
                return;
            QStringList older;
            for (const auto& [key, value] : got.value.items()) {
                const QString id = Text(key);
                // The entries come by time, so those behind the own one are newer and it is for
                // them to yield. If the own entry lies beyond the first 20, all those read are
                // older.
                if (id == matchId)
                    break;
                const auto entry = QueueMatch::FromDictionary(id, value);
                // An entry that has failed once is left out. Otherwise a requeued match would find
                // it again, give itself up for it and go round without end.
                if (entry && entry->creatorId != ownId && !notJoinable_.contains(id))
                    older << id;
            }
            if (!older.isEmpty())
                GiveUpForOlder(matchId, type, data, older);
        }));
}

void MultiplayerController::GiveUpForOlder(const QString& matchId, GameMatch::Type type, const GameMatchData& data,
                                           const QStringList& older)
{
    auto node = MatchNode(matchId, {}, false, type);
    if (!node)
        return;
    Log::Info("An older match waits: this one is given up for it");
    // Must be set before the transaction starts: the listener hears the removal, and
    // ManageDeletedMatch would take it for an end by the opponent. Each way out that keeps or
    // replaces the match has to clear the mark again.
    givingUp_.insert(matchId);
    // Set by the transaction's last run, on a worker thread: someone has joined, so the match stays.
    auto isTaken = std::make_shared<std::atomic<bool>>(false);
    auto function = [isTaken](const Dictionary& current) {
        // A record in state Created without a joiner is still free and is removed. One with a
        // joiner or in another state is taken, and the transaction is aborted. A null record
        // counts as not taken.
        const bool isWaiting = JoinOutcome(current) == JoinTransactionAbort::None && !current.contains("blackInfo");
        isTaken->store(current.is_object() && !isWaiting);
        // With no copy here the server is asked all the same, and the function runs again on what it holds.
        return isTaken->load() ? TransactionResult::Abort() : TransactionResult::Commit(nullptr);
    };
    auto ended = Posting([this, matchId, type, data, older, isTaken,
                          node = *node](const Completion& done, bool committed, const DataSnapshot&) mutable {
        // Only now is it certain that no one can join this match any more, so joining another
        // cannot leave the player in two games by one request.
        if (committed) {
            RemoveQueueMatch(matchId, type);
            return JoinOlder(matchId, type, data, older);
        }
        if (isTaken->load()) {
            givingUp_.remove(matchId);
            return;
        }
        // The answer was lost: only the server can say whether the match is still there.
        Log::Warning("Giving a match up did not end: " + done.error.toStdString());
        node.GetValue(Posting([this, matchId, type, data, older](const Completion& again, const DataSnapshot& got) {
            // A null record means that the removal did land. Anything else, a failed read
            // included, leaves the match waiting as before, and only the mark is cleared.
            if (again.Succeeded() && got.value.is_null())
                return JoinOlder(matchId, type, data, older);
            givingUp_.remove(matchId);
        }));
    });
    node->RunTransaction(std::move(function), std::move(ended));
}

// Tries the older matches one after another by calling itself with the shortened list, hence the
// parameter by value. With a and b, a failure on a leads to b, and a failure on b leads to
// Requeue.
void MultiplayerController::JoinOlder(const QString& matchId, GameMatch::Type type, const GameMatchData& data,
                                      QStringList older)
{
    if (older.isEmpty())
        return Requeue(matchId, type, data);
    const QString next = older.takeFirst();
    JoinQueueMatchReporting(next, type, [this, matchId, type, data, older, next](const GameMatchPtr& joined, bool) {
        if (!joined) {
            // Remembered whatever the reason of the failure, a lost answer included, so
            // PairWithOlder does not choose this id again in this run.
            notJoinable_.insert(next);
            return JoinOlder(matchId, type, data, older);
        }
        // The joined match has been stored by now, so the given-up one can go. The last event
        // carries both the old id and the new match, which lets a listener move from one to the
        // other.
        givingUp_.remove(matchId);
        Profile().RemoveOnlineMatch(matchId);
        Log::Info("Paired with an older match: " + Key(next));
        PlayerInfoController::GameMatchDidUpdate.Raise(joined);
        DidReplaceGameMatch.Raise(matchId, joined);
    });
}

// Writes the given-up match again under its old id. The stored copy was kept all along, so
// CreateMatch leaves it alone. The new queue entry gets a new server time and so stands behind
// those that have come since.
void MultiplayerController::Requeue(const QString& matchId, GameMatch::Type type, const GameMatchData& data)
{
    Log::Info("No older match could be joined: this one waits again");
    auto node = MatchNode(matchId, {}, false, type);
    if (!node)
        return;
    CreateMatch(node->Parent(), matchId, {}, data, false, type, [this, matchId](bool written) {
        // Cleared first, because ManageDeletedMatch ignores a match that is marked as being given
        // up, and after a failed write it has to end this one.
        givingUp_.remove(matchId);
        if (!written)
            ManageDeletedMatch(matchId);
    });
}

// Null means that there was no record to judge, which may only be the lack of a local copy; Error
// means that a record is there and cannot be joined, either without a state or in one other than
// Created. The two lead to different transaction results.
MultiplayerController::JoinTransactionAbort MultiplayerController::JoinOutcome(const Dictionary& current)
{
    if (!current.is_object())
        return JoinTransactionAbort::Null;
    const auto state = current.find("state");
    if (state == current.end())
        return JoinTransactionAbort::Error;
    return state->is_number_integer() && state->get<int>() == static_cast<int>(GameMatch::State::Created)
               ? JoinTransactionAbort::None
               : JoinTransactionAbort::Error;
}

void MultiplayerController::JoinQueueMatch(const QString& matchId, GameMatch::Type type, Joined callback)
{
    // Drops the flag that tells a failed request from a match that cannot be joined; callers that
    // need it use the reporting form.
    JoinQueueMatchReporting(matchId, type,
                            [callback = std::move(callback)](const GameMatchPtr& match, bool) { callback(match); });
}

// Joins by a transaction, so that of two players who try at once only one can find the state
// Created. The report's flag is true when the join could not be carried out or its fate is
// unknown, and false with a null match when that entry is simply not joinable.
void MultiplayerController::JoinQueueMatchReporting(const QString& matchId, GameMatch::Type type, JoinReport report)
{
    Log::Info("==== START JOIN");
    auto node = MatchNode(matchId, {}, false, type);
    if (!node)
        return Posting(std::move(report))(nullptr, true);
    const PlayerInfo own = Profile().GetPlayerInfo();
    auto attempt = std::make_shared<JoinAttempt>();
    // Noted before the transaction starts. From here until ForgetJoin, a kill or a lost answer
    // leaves the note for SettleUnansweredJoin.
    NoteJoin(matchId, type);
    // Runs on a worker thread: it leaves its log lines to the main thread.
    auto function = [attempt, ownRecord = own.ToDictionary()](const Dictionary& current) {
        const JoinTransactionAbort outcome = JoinOutcome(current);
        const char* line = outcome == JoinTransactionAbort::None   ? "==== RESULT CAN JOIN"
                           : outcome == JoinTransactionAbort::Null ? "==== RESULT NULL"
                           : current.contains("state")             ? "==== RESULT STATE != CREATED"
                                                                   : "==== RESULT NO STATE";
        {
            // The function can run several times, once for each value it is given. The lock is
            // held just for the bookkeeping, and the last run's values are the ones that count.
            const std::scoped_lock hold(attempt->lock);
            attempt->outcome = outcome;
            attempt->read = current;
            attempt->lines.emplace_back(line);
        }
        switch (outcome) {
        case JoinTransactionAbort::None: {
            Dictionary joined = current;
            // Joiner and state change together, so no one can see a record that has a joiner and
            // is still open to another.
            joined["blackInfo"] = ownRecord;
            joined["state"] = static_cast<int>(GameMatch::State::Joined);
            return TransactionResult::Commit(std::move(joined));
        }
        case JoinTransactionAbort::Error:
            return TransactionResult::Abort();
        // Committing null, rather than aborting, makes the server compare it with what it holds
        // and run the function again if there is a record. An abort here would give up on a match
        // just because no copy of it is at hand.
        case JoinTransactionAbort::Null:
            break;
        }
        return TransactionResult::Commit(nullptr);
    };
    auto ended = Posting([this, attempt, matchId, type, own, node = *node, report = std::move(report)](
                             const Completion& done, bool committed, const DataSnapshot&) mutable {
        JoinTransactionAbort outcome;
        Dictionary read;
        {
            // Copied out under the lock, so the rest of the completion can work without it.
            const std::scoped_lock hold(attempt->lock);
            outcome = attempt->outcome;
            read = attempt->read;
            for (const std::string& line : attempt->lines)
                Log::Info(line);
        }
        Log::Info("==== CONTINUE WITH");
        if (!done.Succeeded() || !committed) {
            // The last run saw a record that cannot be joined. That is a definite answer: the note
            // goes, and so does the queue entry, which would lead other searchers to the same dead
            // end.
            if (outcome == JoinTransactionAbort::Error) {
                Log::Info("==== RESULT CONTINUE - ERROR");
                ForgetJoin();
                RemoveQueueMatch(matchId, type);
                return report(nullptr, false);
            }
            // The answer may be lost while the join stands: only the server can say which.
            Log::Warning("A join did not end: " + done.error.toStdString());
            return node.GetValue(
                Posting([this, matchId, type, own, report](const Completion& again, const DataSnapshot& got) {
                    // The note stays when the server cannot be read, so that the next start or
                    // search asks again.
                    if (!again.Succeeded())
                        return report(nullptr, true);
                    ForgetJoin();
                    // The join stood if the record names this player as the joiner. Another player
                    // there, or no joiner at all, means that it did not.
                    if (got.value.is_object() && got.value.contains("blackInfo") &&
                        HoldsPlayer(got.value["blackInfo"], own.userAuthId))
                        return TakeJoinedMatch(matchId, type, got.value, own, report);
                    report(nullptr, true);
                }));
        }
        ForgetJoin();
        RemoveQueueMatch(matchId, type);
        // The commit went through with null, so no match lies behind the entry, which has been
        // removed above.
        if (outcome != JoinTransactionAbort::None) {
            Log::Info("==== RESULT NULL - FIND MATCH AGAIN");
            return report(nullptr, false);
        }
        Log::Info("==== RESULT CONTINUE - JOINING");
        TakeJoinedMatch(matchId, type, read, own, report);
    });
    node->RunTransaction(std::move(function), std::move(ended));
}

// Turns a record into a stored match, both after a transaction and after a settled lost answer. In
// the first case the record was read before the join and has no joiner, in the second it has one;
// setting the own profile below makes the two alike.
void MultiplayerController::TakeJoinedMatch(const QString& matchId, GameMatch::Type type, const Dictionary& read,
                                            const PlayerInfo& own, const JoinReport& report)
{
    GameMatchPtr match;
    try {
        match = GameMatch::FromData(matchId, GameMatchData::FromDictionary(read));
    } catch (const RecordError& error) {
        Log::Warning("A joined match is skipped: " + std::string(error.what()));
    }
    if (!match || !IsPlayableFEN(match->orgFEN)) {
        // No one can play it: removed, its creator hears that it has ended.
        if (auto node = MatchNode(matchId, {}, false, type))
            node->Remove();
        // The flag is false because the request worked and this match is merely unusable, so a
        // caller may go on to another.
        return report(nullptr, false);
    }
    match->type = type;
    match->blackInfo = own;
    // Stored before its listener hears it, which would take an unknown match for one deleted here.
    Profile().SaveOnlineMatch(match, {}, false);
    AddListenerCurrentMoveValueChanged(matchId, own.userAuthId, false, type);
    report(match, false);
}

void MultiplayerController::SaveStored(const GameMatchPtr& stored)
{
    Profile().SaveOnlineMatch(stored, stored->xmlGame, stored->isPrivate);
}

// Builds the decision anew from where its parts are kept: the stored match, the noted sent move,
// and the sets and maps of this run. No decision object lives between events, so a caller must put
// the outcome back with Keep and its own changes to the stored match.
MatchDecision MultiplayerController::DecisionOn(const QString& matchId) const
{
    MatchDecision::State state;
    if (const GameMatchPtr stored = Profile().GetOnlineMatch(matchId)) {
        const bool ends = stored->result != GameMatch::Result::None;
        // A match without a move and without a result has no last move, which the decision sees as
        // none rather than as an empty move.
        if (!stored->currentMove.isEmpty() || ends)
            state.last = DecidingMove(stored->currentMove, stored->currentColor, ends);
        state.game = stored->xmlGame;
        state.standing = stored->state == GameMatch::State::Resign   ? MatchDecision::Standing::Resigned
                         : stored->state == GameMatch::State::Finish ? MatchDecision::Standing::Finished
                                                                     : MatchDecision::Standing::InPlay;
    }
    if (const auto sent = FindSentMove(matchId)) {
        // The move that it answered was the opponent's.
        const PlayerColourNames answeredToMove =
            sent->pack.color == PlayerColourNames::White ? PlayerColourNames::Black : PlayerColourNames::White;
        const std::optional<MatchDecision::Move> answered =
            sent->answered.isEmpty() ? std::nullopt
                                     : std::optional(DecidingMove(sent->answered, answeredToMove, false));
        state.sent = MatchDecision::Sent{DecidingMove(sent->pack), answered, sent->xmlGame};
    }
    // The waiting move answers whatever is stored as the last move at this moment, which is why
    // UploadMove leaves its answered text empty.
    if (const auto waiting = waiting_.find(matchId); waiting != waiting_.end())
        state.waiting = MatchDecision::Sent{DecidingMove(waiting->second.pack), state.last, waiting->second.xmlGame};
    if (const auto before = superseded_.find(matchId); before != superseded_.end())
        state.before = before->second;
    state.heard = heard_.contains(matchId);
    state.sweepWaits = awaitingSweep_.contains(matchId);
    return MatchDecision(std::move(state));
}

// Writes back the parts of the decision that live outside the stored match. A new sent or waiting
// move is not written here, as the decision holds less than the full pack; UploadMove and
// ReadBeforeWrite do that. The last move, the game and the standing are left to the caller as
// well.
void MultiplayerController::Keep(const QString& matchId, const MatchDecision& decision)
{
    const MatchDecision::State& now = decision.Now();
    // This erases the note from the settings, so a caller that may still need the sent move has to
    // read it before calling Keep.
    if (!now.sent)
        ForgetSentMove(matchId);
    if (!now.waiting)
        waiting_.erase(matchId);
    if (now.before)
        superseded_[matchId] = *now.before;
    if (now.heard)
        heard_.insert(matchId);
    if (now.sweepWaits)
        awaitingSweep_.insert(matchId);
    else
        awaitingSweep_.remove(matchId);
}

// Puts the landed move and the game that contains it into the stored match and tells whether
// anything changed. The caller saves.
bool MultiplayerController::TakeSent(GameMatch& stored, const std::optional<SentMoveNote>& sent)
{
    if (!sent)
        return false;
    bool changed = ApplyMovePack(stored, sent->pack);
    // Compared apart from the move, because the move may already be in place while the game still
    // lacks it.
    if (!sent->xmlGame.empty() && stored.xmlGame != sent->xmlGame) {
        stored.xmlGame = sent->xmlGame;
        changed = true;
    }
    return changed;
}

// Sends a move by way of the decision: it goes out at once, or waits for a read when an earlier
// one is in doubt, or is refused. The answer is true only when the write stood.
void MultiplayerController::UploadMove(const ::DatabaseReference& matchesListRef, const QString& matchId,
                                       const MovePack& movePack, Done callback, bool, const std::string& xmlGame)
{
    auto answer = Posting(std::move(callback));
    if (!Cloud::IsStarted())
        return answer(false);
    // Without a stored match there is nothing to decide on or to note, so the move is written
    // directly.
    if (!Profile().HasOnlineMatch(matchId))
        return Write(matchesListRef, matchId, movePack, answer);
    MatchDecision decision = DecisionOn(matchId);
    const MatchDecision::Actions actions = decision.On(MatchDecision::Submitted{DecidingMove(movePack), xmlGame});
    if (actions.read) {
        // The full pack and game are kept here, since the decision has only the move's text, mover
        // and ending, which is not enough to write it later.
        waiting_[matchId] = {movePack, {}, xmlGame};
        Keep(matchId, decision);
        return ReadBeforeWrite(matchesListRef, matchId, answer);
    }
    Keep(matchId, decision);
    if (!actions.upload)
        return answer(false);
    // Noted before the write, so that a kill before the answer leaves something to settle. A note
    // that is still there after Keep is left as it is, and with it the answered move it names.
    if (const GameMatchPtr stored = Profile().GetOnlineMatch(matchId); !FindSentMove(matchId))
        NoteSentMove(matchId, {movePack, stored->currentMove, xmlGame});
    Write(matchesListRef, matchId, movePack, answer);
}

// Reads the current move to learn what became of the move in doubt, takes what it finds into the
// stored match, and then writes the waiting move if the decision still allows it.
void MultiplayerController::ReadBeforeWrite(const ::DatabaseReference& matchesListRef, const QString& matchId,
                                            const Done& answer)
{
    Log::Info("A move whose fate is unknown is asked after before another goes out: " + Key(matchId));
    try {
        matchesListRef.Child(Key(matchId))
            .Child("currentMove")
            .GetValue(Posting([this, matchesListRef, matchId, answer](const Completion& done, const DataSnapshot& got) {
                const auto waiting = waiting_.find(matchId);
                const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
                // While the read was under way the match may have been deleted here, which also
                // erases the waiting move; there is then nothing left to send.
                if (waiting == waiting_.end() || !stored)
                    return answer(false);
                // A copy, because Keep may erase this entry and leave the iterator dangling.
                const SentMoveNote next = waiting->second;
                std::optional<MovePack> current;
                if (done.Succeeded() && got.Exists())
                    current = ReadPack(got.value);
                // Read before Keep, which may forget the note that TakeSent needs below.
                const std::optional<SentMoveNote> sent = FindSentMove(matchId);
                MatchDecision decision = DecisionOn(matchId);
                const MatchDecision::Actions actions =
                    decision.On(MatchDecision::Read{done.Succeeded() && (current || !got.Exists()),
                                                    current ? std::optional(DecidingMove(*current)) : std::nullopt});
                Keep(matchId, decision);
                if (actions.end) {
                    ManageDeletedMatch(matchId);
                    return answer(false);
                }
                // The sent move is taken first, since a heard move may be the reply to it and
                // would not fit the stored match without it.
                bool changed = actions.takeSent && TakeSent(*stored, sent);
                // ApplyMovePack stands on the left of the "or" so that it runs even when the sent
                // move has already changed the match.
                if (actions.takeHeard && current)
                    changed = ApplyMovePack(*stored, *current) || changed;
                if (changed) {
                    SaveStored(stored);
                    DidUpdateGameMatch.Raise(stored);
                }
                if (!actions.upload)
                    return answer(false);
                // Noted after the changes above, so the answered move is the one now current and
                // not the one from when the player submitted.
                NoteSentMove(matchId, {next.pack, stored->currentMove, next.xmlGame});
                Write(matchesListRef, matchId, next.pack, answer);
            }));
    } catch (const PathError& error) {
        Log::Warning(std::string("No match can be at that id: ") + error.what());
        waiting_.erase(matchId);
        answer(false);
    }
}

// Writes the move and, for a stored match, sorts the answer into three: taken, refused or unknown.
// The answer is true, and the opponent is notified, only when the decision lets the move be
// committed.
void MultiplayerController::Write(const ::DatabaseReference& matchesListRef, const QString& matchId,
                                  const MovePack& movePack, const Done& answer)
{
    try {
        matchesListRef.Child(Key(matchId))
            .Child("currentMove")
            .UpdateChildren(movePack.ToDictionary(), Posting([this, answer, matchId, movePack](const Completion& done) {
                                // Asked again at the time of the answer, as the match may have
                                // been removed since the write. Without it, the success of the
                                // write alone decides.
                                if (Profile().HasOnlineMatch(matchId)) {
                                    MatchDecision decision = DecisionOn(matchId);
                                    const MatchDecision::Move move = DecidingMove(movePack);
                                    const MatchDecision::Actions actions =
                                        done.Succeeded()  ? decision.On(MatchDecision::Answered{move, true})
                                        : IsRefusal(done) ? decision.On(MatchDecision::Answered{move, false})
                                                          : decision.On(MatchDecision::Unanswered{move});
                                    Keep(matchId, decision);
                                    if (!actions.commit)
                                        return answer(false);
                                } else if (!done.Succeeded()) {
                                    return answer(false);
                                }
                                if (const GameMatchPtr stored = Profile().GetOnlineMatch(matchId)) {
                                    // A move that ends the game tells the opponent so.
                                    GameMatch told = *stored;
                                    if (movePack.result != GameMatch::Result::None)
                                        told.state = GameMatch::State::Finish;
                                    SendNotification(told);
                                }
                                answer(true);
                            }));
    } catch (const PathError& error) {
        Log::Warning(std::string("No match can be at that id: ") + error.what());
        answer(false);
    }
}

// Sets the state and leaves the move alone. The other device hears it through UpdateState. The
// callback may be empty, hence the checks before each answer.
void MultiplayerController::FinishMatch(const ::DatabaseReference& matchesListRef, const QString& matchId,
                                        Done callback)
{
    auto answer = callback ? Posting(std::move(callback)) : Done();
    if (!Cloud::IsStarted()) {
        if (answer)
            answer(false);
        return;
    }
    try {
        matchesListRef.Child(Key(matchId))
            .Child("state")
            .SetValue(static_cast<int>(GameMatch::State::Finish), [answer](const Completion& done) {
                if (answer)
                    answer(done.Succeeded());
            });
    } catch (const PathError&) {
        if (answer)
            answer(false);
    }
}

void MultiplayerController::DeleteMatch(const ::DatabaseReference& matchesListRef, const QString& matchId)
{
    if (!Cloud::IsStarted())
        return;
    try {
        // Neither the answer nor the removal is kept track of. A removal that must outlast a lost
        // link goes through DeleteOnlineMatch.
        matchesListRef.Child(Key(matchId)).Remove();
    } catch (const PathError&) {
    }
}

// Notes the removal before it asks for it, so that closing the game or losing the link merely
// delays it: RemoveOwedRecords tries again at sign-in and when the listeners are set up at start.
void MultiplayerController::DeleteOnlineMatch(const GameMatch& gameMatchOnline)
{
    if (gameMatchOnline.matchId.isEmpty())
        return;
    const QString joinerId = gameMatchOnline.blackInfo ? gameMatchOnline.blackInfo->userAuthId : QString();
    const QString line =
        RemovalLine(gameMatchOnline.matchId, joinerId, gameMatchOnline.isPrivate, gameMatchOnline.type);
    // The same match can be deleted twice, and one line is enough for it.
    QStringList owed = OwedRemovals();
    if (!owed.contains(line))
        SetOwedRemovals(owed << line);
    // Whatever became of a move in doubt, the match has ended here.
    ForgetSentMove(gameMatchOnline.matchId);
    waiting_.erase(gameMatchOnline.matchId);
    RemoveOwed(line);
}

void MultiplayerController::RemoveOwed(const QString& line)
{
    const QStringList fields = line.split('\t');
    bool isType = false;
    const auto type = static_cast<GameMatch::Type>(fields.value(1).toInt(&isType));
    // A line that does not have four fields, a numeric type and a flag of 0 or 1 can never lead to
    // a record, so it is dropped instead of being tried at every start.
    if (fields.size() != 4 || !isType || (fields[0] != "0" && fields[0] != "1")) {
        ForgetRemoval(line);
        return;
    }
    // If no node can be made, for instance because the cloud is not started yet, the line stays
    // owed.
    auto node = MatchNode(fields[3], fields[2], fields[0] == "1", type);
    if (!node)
        return;
    // Just a success clears the line. Removing a record that is already gone does no harm, so it
    // can be sent again after a lost answer.
    node->Remove(Posting([line](const Completion& done) {
        if (done.Succeeded())
            ForgetRemoval(line);
    }));
}

void MultiplayerController::RemoveOwedRecords()
{
    // The loop walks a copy of the list, so lines forgotten along the way do not disturb it.
    for (const QString& line : OwedRemovals())
        RemoveOwed(line);
}

void MultiplayerController::DeleteGameMatch(const GameMatch& gameMatch)
{
    if (!Cloud::IsStarted() || gameMatch.matchId.isEmpty())
        return;
    try {
        Cloud::Root().Child(MatchesLocationKey).Child(Key(gameMatch.matchId)).Remove();
    } catch (const PathError&) {
    }
}

void MultiplayerController::ManageDeleteGameMatch(const GameMatch& gameMatch)
{
    if (gameMatch.IsPlayerTurn(OwnId()) || gameMatch.state == GameMatch::State::Resign)
        DeleteGameMatch(gameMatch);
}

// Keeps one listener to a path. Start, creation and joining may ask for the same one, and a second
// would handle every event twice.
void MultiplayerController::Attach(::DatabaseReference node, ::DatabaseReference::Listener handler)
{
    const std::string path = node.GetPath().ToString();
    if (listeners_.contains(path))
        return;
    listeners_.emplace(path, node.AddValueListener(Posting(std::move(handler))));
}

void MultiplayerController::AddListenerJoinerValueChanged(const QString& matchId, const QString& joinerId,
                                                          bool isPrivate, GameMatch::Type matchType)
{
    // Unknown public types have no node, so the index into the log lines below is reached only for
    // the types in kTypes.
    const auto node = MatchNode(matchId, joinerId, isPrivate, matchType);
    if (!node)
        return;
    if (isPrivate)
        Log::Info("ADD LISTENER => PRIVATE JOINER");
    static constexpr std::array kLines = {"JOINER: EN MODIFIED", "JOINER: ES MODIFIED", "JOINER: FR MODIFIED"};
    const char* line = isPrivate ? "JOINER: PRIVATE MODIFIED" : kLines[static_cast<int>(matchType)];
    Attach(node->Child("blackInfo"), [this, line, matchId](const DatabaseEvent& event) {
        Log::Info(line);
        UpdateJoiner(event, matchId);
    });
}

// Attaches two listeners, one to the move and one to the state, since an agreed end writes the
// state without a new move.
void MultiplayerController::AddListenerCurrentMoveValueChanged(const QString& matchId, const QString& joinerId,
                                                               bool isPrivate, GameMatch::Type matchType)
{
    const auto node = MatchNode(matchId, joinerId, isPrivate, matchType);
    if (!node)
        return;
    static constexpr std::array kLines = {"MOVE: CLASSIC MODIFIED", "MOVE: RANDOM MODIFIED", "MOVE: UNFAIR MODIFIED"};
    const char* line = isPrivate ? "MOVE: PRIVATE MODIFIED" : kLines[static_cast<int>(matchType)];
    // Private matches count as Classic here, as they do when an invitation is stored.
    const GameMatch::Type heardType = isPrivate ? GameMatch::Type::Classic : matchType;
    Attach(node->Child("currentMove"), [this, line, matchId, isPrivate, heardType](const DatabaseEvent& event) {
        Log::Info(line);
        UpdateCurrentMove(event, matchId, isPrivate, heardType);
    });
    // An agreed draw changes only the state.
    Attach(node->Child("state"), [this, matchId](const DatabaseEvent& event) { UpdateState(event, matchId); });
}

// Brings the listeners back for the matches that are still open, then settles what an earlier run
// left undone: a join without an answer and removals still owed.
void MultiplayerController::AddTriggerToOnlineMatches()
{
    if (!PlayerInfoController::Controller)
        return;
    for (const auto& [matchId, match] : Profile().GetOnlineMatches()) {
        if (match->IsCompleted())
            continue;
        if (match->HasJoiner()) {
            AddListenerCurrentMoveValueChanged(matchId, match->blackInfo->userAuthId, match->isPrivate, match->type);
        } else {
            // Without a joiner both are needed: one to learn who joins, the other to hear the
            // first reply or the removal of the record.
            AddListenerJoinerValueChanged(matchId, {}, false, match->type);
            AddListenerCurrentMoveValueChanged(matchId, {}, false, match->type);
        }
    }
    SettleUnansweredJoin();
    RemoveOwedRecords();
}

// Finds out whether a noted join went through, and gives the joined match or null. The callback
// may be left out, as at start, where the stored match is all that is wanted.
void MultiplayerController::SettleUnansweredJoin(Joined settled)
{
    auto answer = settled ? Posting(std::move(settled)) : Joined([](const GameMatchPtr&) {});
    if (!PlayerInfoController::Controller || !Cloud::IsStarted())
        return answer(nullptr);
    const QString noted = Device::Current().Settings().GetString(UnansweredJoinKey);
    // For "2/abc" the slash is at 1, the type is 2 and the id "abc". An empty note has no slash,
    // gives -1, and ends below without the setting being written.
    const qsizetype slash = noted.indexOf('/');
    const QString matchId = noted.mid(slash + 1);
    bool isType = false;
    const auto type = static_cast<GameMatch::Type>(noted.left(slash).toInt(&isType));
    auto node = slash > 0 && isType && IsKnownType(type) ? MatchNode(matchId, {}, false, type) : std::nullopt;
    if (!node) {
        if (!noted.isEmpty())
            ForgetJoin();
        return answer(nullptr);
    }
    const PlayerInfo own = Profile().GetPlayerInfo();
    node->GetValue(Posting([this, matchId, type, own, answer](const Completion& done, const DataSnapshot& got) {
        // The note is kept, since nothing has been learned. FindQueueMatch recognises a failed
        // settling by it.
        if (!done.Succeeded())
            return answer(nullptr);
        ForgetJoin();
        const bool stood = got.value.is_object() && got.value.contains("blackInfo") &&
                           HoldsPlayer(got.value["blackInfo"], own.userAuthId);
        // A match already held is given back as it is. Taking it again would store it without a
        // game over the one that has been played.
        if (!stood || Profile().HasOnlineMatch(matchId))
            return answer(stood ? Profile().GetOnlineMatch(matchId) : nullptr);
        Log::Info("A join whose answer was lost stood: " + Key(matchId));
        TakeJoinedMatch(matchId, type, got.value, own, [answer](const GameMatchPtr& match, bool) { answer(match); });
    }));
}

// Listens again to the private matches that have not finished, and then for new invitations, which
// arrive as children under the own id. Without an account id there is no such place to listen at.
void MultiplayerController::ManagePrivateOnlineMatches()
{
    if (!PlayerInfoController::Controller)
        return;
    for (const auto& [matchId, match] : Profile().GetOnlineMatches()) {
        if (match->isPrivate && !match->IsFinished() && match->blackInfo)
            AddListenerCurrentMoveValueChanged(matchId, match->blackInfo->userAuthId, true, match->type);
    }
    const QString ownId = OwnId();
    if (ownId.isEmpty() || !Cloud::IsStarted())
        return;
    try {
        ::DatabaseReference invitations = DatabasePrivateReference(ownId);
        const std::string path = invitations.GetPath().ToString();
        // Shares the map with Attach, and so the rule of one listener to a path, but it hears
        // added children instead of a value.
        if (!listeners_.contains(path))
            listeners_.emplace(path, invitations.AddChildAddedListener(Posting(
                                         [this](const DatabaseEvent& event) { Handle_PrivateMatch_Added(event); })));
    } catch (const PathError& error) {
        Log::Warning(std::string("No invitations can be at that id: ") + error.what());
    }
}

void MultiplayerController::UpdateJoiner(const DatabaseEvent& event, const QString& matchId)
{
    // The path is empty until someone joins, so an event without a value is normal here and means
    // nothing.
    if (event.error || !event.snapshot || !event.snapshot->Exists())
        return;
    const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
    // The first joiner stays; the same one heard again, or another, changes nothing.
    if (!stored || stored->HasJoiner())
        return;
    try {
        stored->AddBlackInfo(event.snapshot->value);
    } catch (const RecordError& error) {
        Log::Warning("A joiner is skipped: " + std::string(error.what()));
        return;
    }
    SaveStored(stored);
}

// Puts a heard or landed move into the stored match if it is the next one, and tells whether the
// match changed. It does not save, so that a caller can make several changes and save once.
bool MultiplayerController::ApplyMovePack(GameMatch& stored, const MovePack& pack)
{
    const MovePack current = stored.GetGameMatchData().currentMove;
    MovePack timeless = pack;
    // The times are made equal so that the comparison sees the rest of the move alone. An own move
    // comes back with a different time, and that must not look like a new move.
    timeless.timestamp = current.timestamp;
    if (timeless == current) {
        // The same move again, perhaps the own one back with the server's time.
        if (pack.timestamp == stored.timestamp)
            return false;
        stored.timestamp = pack.timestamp;
        return true;
    }
    // A different move that leaves the same side to move was made by the side that has just moved.
    // If White's move left Black to move, another pack with Black to move is a second white one
    // and is refused.
    if (pack.color == stored.currentColor)
        return false;
    // Two squares with a space between them and, if need be, a space and a number: "e2 e4" and "e7
    // e8 3" pass, "e2e4" and an empty text do not.
    static const QRegularExpression moveText("^[a-h][1-8] [a-h][1-8]( [0-9]+)?$");
    if (!moveText.match(pack.move).hasMatch())
        return false;
    stored.timestamp = pack.timestamp;
    stored.SetCurrentMove(pack);
    return true;
}

// Handles what the move listener tells. A missing record goes to ManageDeletedMatch; a move is put
// to the decision, whose actions are then carried out in order: tidying, the sent move, the heard
// move, and last the sweep or the news to the screens.
void MultiplayerController::UpdateCurrentMove(const DatabaseEvent& event, const QString& matchId, bool isPrivate,
                                              GameMatch::Type matchType)
{
    if (event.error || !event.snapshot)
        return;
    // Set before the decision is built, which reads it: from now on a sweep may judge this match.
    // An event with an error does not count as having heard.
    heard_.insert(matchId);
    if (!event.snapshot->Exists())
        return ManageDeletedMatch(matchId);
    const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
    // A public record without a stored match is taken for one deleted here, and removed. That is
    // why a match is saved before its listener is attached. A private one is left alone.
    if (!stored) {
        if (!isPrivate) {
            Log::Info("Results_Changed: gameMatch not found locally");
            DeleteMatch(DatabaseReference(matchType), matchId);
        }
        return;
    }
    // The record is there, so a creation whose answer was lost has landed.
    Confirm(matchId);
    const std::optional<MovePack> pack = ReadPack(event.snapshot->value);
    if (!pack)
        return;
    // The limit has to be judged by the time of the move just heard, while the stored match may
    // still have the time of the one before, so a copy gets the new time.
    GameMatch atHeardTime = *stored;
    atHeardTime.timestamp = pack->timestamp;
    // Read before Keep, which may erase the note once the decision has settled the move.
    const std::optional<SentMove> sent = FindSentMove(matchId);
    MatchDecision decision = DecisionOn(matchId);
    const MatchDecision::Actions actions =
        decision.On(MatchDecision::Heard{DecidingMove(*pack), atHeardTime.IsOutOfTime(HoursLimit())});
    Keep(matchId, decision);
    if (actions.tidy) {
        // The game ended here: the record goes once both sides have had the last move.
        auto node = MatchNode(matchId, stored->blackInfo ? stored->blackInfo->userAuthId : QString(), stored->isPrivate,
                              stored->type);
        // If it is the player's turn, the last move was the opponent's and has now been heard
        // here, so the record has served its purpose. Otherwise the opponent may still have to
        // hear it, and only the state is set.
        if (node && stored->IsPlayerTurn(OwnId()))
            node->Remove();
        else if (node)
            FinishMatch(node->Parent(), matchId);
    }
    // Only the side to move may write, so the server holds the sent move once it, or a reply other than the move it
    // answered, is heard: the match takes it, with the game that has it, whatever became of the answer.
    bool changed = actions.takeSent && TakeSent(*stored, sent);
    if (actions.takeHeard)
        changed = ApplyMovePack(*stored, *pack) || changed;
    if (changed)
        SaveStored(stored);
    // Sweep announces the match itself, so the other branch keeps screens from being told twice.
    if (actions.sweep)
        Sweep(stored);
    else if (changed)
        DidUpdateGameMatch.Raise(stored);
}

void MultiplayerController::UpdateState(const DatabaseEvent& event, const QString& matchId)
{
    // Only the state Finish matters here. A join also changes the state, but it is heard through
    // the joiner's listener.
    if (event.error || !event.snapshot || !event.snapshot->value.is_number_integer() ||
        event.snapshot->value.get<int>() != static_cast<int>(GameMatch::State::Finish))
        return;
    const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
    if (!stored || stored->IsCompleted())
        return;
    // Finish on a move that offers a draw and ends nothing is the offer accepted.
    if (stored->offerDraw && stored->result == GameMatch::Result::None) {
        stored->result = GameMatch::Result::Draw;
        stored->offerDraw = false;
    } else if (stored->result == GameMatch::Result::None) {
        // Finish without a result and without an offered draw does not tell how the game ended, so
        // the match is left as it is.
        return;
    }
    // Reached with a result: the draw just agreed, or the one that the last move brought.
    stored->state = GameMatch::State::Finish;
    SaveStored(stored);
    DidUpdateGameMatch.Raise(stored);
}

// Tells a creation that may never have reached the server from a match that is under way. The
// creator plays White, so a joined match or an invitation never counts.
bool MultiplayerController::IsUnconfirmed(const GameMatch& gameMatch)
{
    // An own match without a game was stored before its write, also by a build that noted nothing else.
    return !gameMatch.complete && gameMatch.whiteInfo.userAuthId == OwnId() &&
           (gameMatch.xmlGame.empty() || Unconfirmed().contains(gameMatch.matchId));
}

// Decides what the loss of a record means: nothing for a match that has ended or is being given
// up, a failed creation for an unconfirmed one, and otherwise a finish or a resignation as the
// decision says.
void MultiplayerController::ManageDeletedMatch(const QString& matchId)
{
    const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
    if (!stored || stored->complete || stored->IsCompleted() || givingUp_.contains(matchId))
        return;
    if (IsUnconfirmed(*stored)) {
        // Its creation never reached the server.
        Confirm(matchId);
        // Dropped without an end being shown, for no opponent ever saw it and there is nothing to
        // resign.
        Profile().RemoveOnlineMatch(matchId);
        return;
    }
    MatchDecision decision = DecisionOn(matchId);
    // The absent move stands for the missing record.
    const MatchDecision::Actions actions = decision.On(MatchDecision::Heard{std::nullopt});
    Keep(matchId, decision);
    if (!actions.end)
        return;
    if (decision.Now().standing == MatchDecision::Standing::Finished) {
        // The last move ended the game; the removal only tidies up after it.
        stored->state = GameMatch::State::Finish;
    } else {
        stored->state = GameMatch::State::Resign;
        // A resignation happens now, so it takes the present time and sorts as new in the lists. A
        // finished game keeps the time of its last move.
        stored->timestamp = DateHelper::Timestamp();
    }
    SaveStored(stored);
    // An open game screen shows the end at once, rather than waiting for a move that will never come.
    DidUpdateGameMatch.Raise(stored);
}

// Stores an invitation as a match in which the own player is the joiner. It has to name a joiner
// and be in the state Joined, the one in which a private match can be played from the start.
void MultiplayerController::Handle_PrivateMatch_Added(const DatabaseEvent& event)
{
    Log::Info("ADD - PRIVATE MATCH");
    if (event.error || !event.snapshot || !event.snapshot->Exists())
        return;
    const Dictionary& value = event.snapshot->value;
    if (!value.is_object() || !value.contains("blackInfo") || !value.contains("state") ||
        value["state"] != static_cast<int>(GameMatch::State::Joined))
        return;
    const QString matchId = Text(event.snapshot->key);
    // An invitation can be told again after a restart. Storing it anew would replace the game
    // played so far with an empty one.
    if (Profile().HasOnlineMatch(matchId))
        return;
    GameMatchPtr match;
    try {
        match = GameMatch::FromData(matchId, GameMatchData::FromDictionary(value));
    } catch (const RecordError& error) {
        Log::Warning("An invitation is skipped: " + std::string(error.what()));
        return;
    }
    if (!IsPlayableFEN(match->orgFEN))
        return;
    // The own current profile takes the place of the copy that the inviter wrote into the record.
    match->blackInfo = Profile().GetPlayerInfo();
    match->type = GameMatch::Type::Classic;
    // Saved before the listener is attached, so that the first move heard finds its match.
    Profile().SaveOnlineMatch(match, {}, true);
    AddListenerCurrentMoveValueChanged(matchId, OwnId(), true, GameMatch::Type::Classic);
}

// Puts every match that is not complete to the decision as swept. One that this run has not heard
// yet may have to wait: Keep then records it, and UpdateCurrentMove carries out the sweep once the
// server has told the latest move.
void MultiplayerController::ManageOutOfTimeMatches()
{
    if (!PlayerInfoController::Controller)
        return;
    // Resigning changes the dictionary, so the walk is over a copy.
    std::vector<QString> ids;
    for (const auto& [matchId, match] : Profile().GetOnlineMatches())
        ids.push_back(matchId);
    for (const QString& matchId : ids) {
        // Looked up again by id, because sweeping an earlier match may have changed the
        // dictionary.
        const GameMatchPtr stored = Profile().GetOnlineMatch(matchId);
        if (!stored || stored->complete)
            continue;
        MatchDecision decision = DecisionOn(matchId);
        const MatchDecision::Actions actions = decision.On(MatchDecision::Swept{stored->IsOutOfTime(HoursLimit())});
        Keep(matchId, decision);
        if (actions.sweep)
            Sweep(stored);
    }
}

void MultiplayerController::Sweep(const GameMatchPtr& stored)
{
    // The match is resigned and completed before the event goes out, so a screen that reacts to it
    // already sees the end.
    Profile().ResignAndCompleteOnlineMatch(*stored);
    DeleteGameMatch(*stored);
    // A screen open on it shows the end at once, and sends nothing more for it.
    DidUpdateGameMatch.Raise(stored);
}

void MultiplayerController::SendNotification(const GameMatch& gameMatch)
{
    const PlayerInfo* enemy = gameMatch.GetEnemyInfo(OwnId());
    // No push goes out while there is no opponent, when the opponent has no token, or when no push
    // service is set.
    if (!enemy || enemy->userToken.isEmpty() || !Pushes)
        return;
    Pushes->Send(gameMatch.IsFinished() ? MatchPushes::Kind::MatchFinished : MatchPushes::Kind::YourTurn,
                 Profile().GetPlayerInfo().name, enemy->userToken);
}

void MultiplayerController::SendFriendNotification(const QString& friendToken, const QString& userAuthId)
{
    if (friendToken.isEmpty() || !Pushes)
        return;
    // The same push serves two cases: a private match with someone on the friends list is an
    // invitation, and with anyone else a rematch.
    Pushes->Send(Profile().IsFriend(userAuthId) ? MatchPushes::Kind::Friend : MatchPushes::Kind::Rematch,
                 Profile().GetPlayerInfo().name, friendToken);
}
