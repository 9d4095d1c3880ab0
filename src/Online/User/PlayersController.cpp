/*
 * Reads and writes the player records in the cloud database and passes changes in friends' records
 * on to the profile. Single records are reached through PlayerNode, while name lookups query the
 * whole list by the lower-cased name that is stored beside the typed one. Raw values pass through
 * ReadRecord, which turns an incomplete record into none. Results go back through posted
 * callbacks, and a rename announced by the profile is written to the directory from here.
 */
#include "Online/User/PlayersController.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/Cloud.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Records/RecordError.h"

namespace {

// Limits what the query returns, before the player's own and incomplete records are taken out, so
// a search can show fewer than 20 even when more names match.
constexpr int kSearchLimit = 20;
// Sorts after nearly every character that a name holds, so that it ends a prefix range.
const QString kLastNameCharacter = QString(QChar(0xF8FF));

// For path segments, which are plain strings; Text makes a database value from the same
// characters.
std::string Key(const QString& text)
{
    return text.toStdString();
}

Dictionary Text(const QString& text)
{
    return text.toStdString();
}

} // namespace

// The first instance stays the shared one while it lives. QPointer becomes null when that object
// is destroyed, so a later instance can then take its place.
void PlayersController::OnFirstStart()
{
    if (!Controller)
        Controller = this;
}

void PlayersController::OnEnable()
{
    Listen(PlayerInfoController::OnChangeUsername, &PlayersController::Handle_OnChangeUsername);
}

// A value that is not an object is dropped without a log line; an object that lacks a needed key
// is logged and dropped.
std::optional<PlayerInfo> PlayersController::ReadRecord(const Dictionary& value)
{
    if (!value.is_object())
        return std::nullopt;
    try {
        return PlayerInfo::FromDictionary(value);
    } catch (const RecordError& error) {
        Log::Warning(std::string("A player record is skipped: ") + error.what());
        return std::nullopt;
    }
}

// Child throws on an id that cannot be part of a path. Catching it here lets callers treat such an
// id like an empty one: no node.
std::optional<DatabaseReference> PlayersController::PlayerNode(const QString& userId)
{
    if (userId.isEmpty() || !Cloud::IsStarted())
        return std::nullopt;
    try {
        return Cloud::Root().Child(PlayersLocationKey).Child(Key(userId));
    } catch (const PathError& error) {
        Log::Warning(std::string("No player record can be at that id: ") + error.what());
        return std::nullopt;
    }
}

void PlayersController::CreatePlayer(const QString& userId, const PlayerInfo& playerInfo, Done callback)
{
    auto answer = Posting(std::move(callback));
    auto node = PlayerNode(userId);
    if (!node)
        return answer(false);
    // The lower-cased name is added here because FindNameHolders and SearchUsername query by it.
    // Each write of a name has to write both fields, as UpdatePlayerUsername also does.
    Dictionary record = playerInfo.ToDictionary();
    record["name_lower"] = Text(NameKey(playerInfo.name));
    node->SetValue(std::move(record), [answer](const Completion& done) { answer(done.Succeeded()); });
}

// Compares lower-cased names, so "Anna" and "ANNA" both look for "anna". It returns the keys
// without reading the records, so an incomplete record still counts as a holder and the caller
// must decide what that means.
void PlayersController::FindNameHolders(const QString& username,
                                        std::function<void(bool completed, QStringList ids)> callback)
{
    auto answer = Posting(std::move(callback));
    if (!Cloud::IsStarted())
        return answer(false, QStringList());
    Protocol::Query sameName;
    sameName.orderBy = "name_lower";
    sameName.equalTo = Text(NameKey(username));
    Cloud::Root()
        .Child(PlayersLocationKey)
        .GetValue(sameName, [answer](const Completion& done, const DataSnapshot& got) {
            if (!done.Succeeded())
                return answer(false, QStringList());
            QStringList ids;
            // When nobody holds the name, the value is not an object; the answer is then completed
            // with an empty list.
            if (got.value.is_object()) {
                for (const auto& [key, record] : got.value.items())
                    ids << QString::fromStdString(key);
            }
            answer(true, ids);
        });
}

// A failed query gives false for both values, so a caller must look at completed first to tell a
// name that is taken from one that could not be checked.
void PlayersController::ValidatePlayerUsername(const QString&, const QString& username, Validated callback)
{
    FindNameHolders(username, [callback = std::move(callback)](bool completed, const QStringList& ids) {
        callback(completed, completed && ids.isEmpty());
    });
}

// Changes the named fields and leaves the rest of the record as it is, unlike CreatePlayer, which
// replaces the record.
void PlayersController::UpdateChildren(const QString& userId, Dictionary children, Done callback)
{
    auto node = PlayerNode(userId);
    if (!node)
        return;
    // An empty callback stays empty instead of being wrapped, so the test in the completion
    // handler can see that nobody waits for the answer.
    auto answer = callback ? Posting(std::move(callback)) : Done();
    node->UpdateChildren(std::move(children), [answer](const Completion& done) {
        if (answer)
            answer(done.Succeeded());
    });
}

// Both forms of the name go in one update, so the name shown and the name searched for cannot come
// apart halfway.
void PlayersController::UpdatePlayerUsername(const QString& userId, const QString& username, Done callback)
{
    UpdateChildren(userId, {{"name", Text(username)}, {"name_lower", Text(NameKey(username))}}, std::move(callback));
}

void PlayersController::UpdatePlayerToken(const QString& userId, const QString& userToken, Done callback)
{
    UpdateChildren(userId, {{"userToken", Text(userToken)}}, std::move(callback));
}

// Takes the new totals, not the amounts to add: the values replace what the record holds. No one
// is told the outcome.
void PlayersController::UpdatePlayerWin(const QString& userId, int wins, int games, int levelXp)
{
    UpdateChildren(userId, {{"numWin", wins}, {"numGames", games}, {"levelXP", levelXp}}, {});
}

void PlayersController::UpdatePlayerLose(const QString& userId, int loses, int games, int levelXp)
{
    UpdateChildren(userId, {{"numLose", loses}, {"numGames", games}, {"levelXP", levelXp}}, {});
}

// Searches by a range on the lower-cased name. For "An" it runs from "an" to "an" followed by the
// last-name character, which takes in "an" and "anna" but not "ao". An empty text starts the range
// at the very beginning and so yields the first names in order.
void PlayersController::SearchUsername(const QString& username, Found callback)
{
    auto answer = Posting(std::move(callback));
    if (!Cloud::IsStarted())
        return answer(false, std::vector<PlayerInfo>());
    const QString prefix = NameKey(username);
    Protocol::Query byPrefix;
    byPrefix.orderBy = "name_lower";
    byPrefix.startAt = Text(prefix);
    byPrefix.endAt = Text(prefix + kLastNameCharacter);
    byPrefix.limitToFirst = kSearchLimit;
    Cloud::Root()
        .Child(PlayersLocationKey)
        .GetValue(byPrefix, [answer](const Completion& done, const DataSnapshot& got) {
            if (!done.Succeeded())
                return answer(false, std::vector<PlayerInfo>());
            answer(true, ReadSearchResult(got.value, PlayerInfoController::Controller->GetUserAuthId()));
        });
}

// Works on plain values without the database. An empty result covers both no match and a value
// that is not an object.
std::vector<PlayerInfo> PlayersController::ReadSearchResult(const Dictionary& children, const QString& ownId)
{
    std::vector<PlayerInfo> players;
    if (!children.is_object())
        return players;
    for (const auto& [key, value] : children.items()) {
        if (key == "error")
            continue;
        const auto player = ReadRecord(value);
        if (player && player->userAuthId != ownId)
            players.push_back(*player);
    }
    return players;
}

// Three outcomes: not completed when there is no node or the read fails, completed without a
// player when there is no whole record, and completed with one. Code that creates records depends
// on the difference, since a failed read must not pass for a free place.
void PlayersController::LookUpUser(const QString& userId, LookedUp callback)
{
    auto answer = Posting(std::move(callback));
    auto node = PlayerNode(userId);
    if (!node)
        return answer(Lookup{});
    node->GetValue([answer](const Completion& done, const DataSnapshot& got) {
        if (!done.Succeeded())
            return answer(Lookup{});
        answer(Lookup{.completed = true, .player = got.Exists() ? ReadRecord(got.value) : std::nullopt});
    });
}

// Folds a failed read and a missing record into the same empty answer; use LookUpUser where the
// two call for different steps.
void PlayersController::GetUser(const QString& userId, GotUser callback)
{
    LookUpUser(userId, [callback = std::move(callback)](const Lookup& lookup) { callback(lookup.player); });
}

// Counts reports per account by reading the entry and writing it back. The first report stores the
// name with a count of 1, and later ones write the count alone, so the name from the first report
// stays. A failed read writes nothing, so that an existing count is not reset.
void PlayersController::ReportUser(const QString& userId, const QString& username)
{
    if (userId.isEmpty() || !Cloud::IsStarted())
        return;
    DatabaseReference report = Cloud::Root().Child(ReportsLocationKey).Child(Key(userId));
    report.GetValue([report, username](const Completion& done, const DataSnapshot& got) mutable {
        if (!done.Succeeded())
            return;
        if (!got.Exists()) {
            report.SetValue({{"name", Text(username)}, {"numReports", 1}});
            return;
        }
        const auto& count = got.value.is_object() ? got.value.value("numReports", Dictionary()) : Dictionary();
        // A stored 4 becomes 5. A count that is missing or not an integer starts again at 1.
        report.Child("numReports").SetValue(count.is_number_integer() ? count.get<int>() + 1 : 1);
    });
}

// Attaches one listener for each friend stored at the time of the call; friends whose id gives no
// node are passed over.
void PlayersController::AddFriendsListener()
{
    if (!PlayerInfoController::Controller || PlayerInfoController::Controller->GetUserAuthId().isEmpty())
        return;
    for (const PlayerInfo& player : PlayerInfoController::Controller->GetFriends()) {
        if (auto node = PlayerNode(player.userAuthId); node)
            friendListeners_.push_back(node->AddValueListener(
                Posting([this](const DatabaseEvent& event) { Handle_FriendUpdateProfile(event); })));
    }
}

void PlayersController::Handle_FriendUpdateProfile(const DatabaseEvent& event)
{
    Log::Info("FRIEND PROFILES UPDATED");
    // An error or a missing record leaves the stored friend as it is, so the list keeps the last
    // known profile.
    if (event.error || !event.snapshot || !event.snapshot->Exists())
        return;
    const auto player = ReadRecord(event.snapshot->value);
    // The listener outlives a removal from the list, which must stand.
    if (!player || !PlayerInfoController::Controller->IsFriend(player->userAuthId))
        return;
    PlayerInfoController::Controller->UpdateFriend(*player);
}

void PlayersController::Handle_OnChangeUsername(const QString& username)
{
    UpdatePlayerUsername(PlayerInfoController::Controller->GetUserAuthId(), username);
}
