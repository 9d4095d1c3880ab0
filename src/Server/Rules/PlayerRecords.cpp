// The records that one player writes for themself, and the shared ones that only grow: reports and levels.
#include "Server/Rules/RecordRules.h"
#include "Server/Rules/Values.h"

#include <QString>

#include <charconv>
#include <nlohmann/json.hpp>

// Lower-casing goes through QString, so letters beyond ASCII are folded too: "Ann" and "ANN" both
// become "ann".
std::string NameKey(std::string_view name)
{
    // As the game lower-cases the names that it stores and searches for.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower().toStdString();
}

// The owner may remove the record: null contains no keys, so both checks after the ownership test
// are skipped. A name_lower sent without a name is compared with the key of an empty text, so one
// that holds any letters is refused.
Verdict WritePlayer(const Access& at, const Change& change)
{
    const auto& uid = at.keys["uid"];
    if (auto owned = at.OwnedBy(uid); !owned)
        return owned;
    if (change.after.contains("userAuthId") && TextAt(change.after, {"userAuthId"}) != uid)
        return at.Refuse("userAuthId must be the record's own id");
    // The name is found and held by its lower-case key, which must be the name's own.
    if (change.after.contains("name_lower") &&
        TextAt(change.after, {"name_lower"}) != NameKey(TextAt(change.after, {"name"})))
        return at.Refuse("name_lower must be the name in lower case");
    return Verdict::Yes();
}

// Any signed-in player may add to a report, so there is no ownership test here; the rule only
// holds the count to steps of one.
Verdict WriteReport(const Access& at, const Change& change)
{
    if (change.after.is_null())
        return at.Refuse("reports are never removed");
    const auto count = WholeAt(change.after, {"numReports"});
    if (change.before.is_null())
        return count == 1 ? Verdict::Yes() : at.Refuse("a first report counts 1");
    if (!SameValue(At(change.before, {"name"}), At(change.after, {"name"})))
        return at.Refuse("a report's name never changes");
    const auto before = WholeAt(change.before, {"numReports"});
    // With 4 stored, only 5 passes. The shape caps the count at kMaxInt32, so the 64-bit addition
    // has room.
    if (!before || count != *before + 1)
        return at.Refuse("a report adds exactly 1");
    return Verdict::Yes();
}

Verdict WriteScore(const Access& at, const Change& change)
{
    const auto& uid = at.keys["uid"];
    if (auto owned = at.OwnedBy(uid); !owned)
        return owned;
    // Tested before userId, because null has no userId and a removal would otherwise be refused
    // with a misleading reason.
    if (change.after.is_null())
        return at.Refuse("leaderboard records are never removed");
    if (TextAt(change.after, {"userId"}) != uid)
        return at.Refuse("userId must be the record's own id");
    return Verdict::Yes();
}

Verdict WriteLevel(const Access& at, const Change& change)
{
    // CanWrite accepts unchanged values before it calls a rule, so when `before` is null here,
    // `after` is a map.
    if (!change.before.is_null())
        return at.Refuse("levels are never changed or removed");
    if (TextAt(change.after, {"userId"}) != at.uid)
        return at.Refuse("a level is submitted by its own author");
    const auto& key = at.keys["n"];
    std::int64_t n = 0;
    std::from_chars(key.data(), key.data() + key.size(), n);
    if (WholeAt(change.after, {"levelId"}) != n)
        return at.Refuse("levelId must be " + key);
    // Level 5 needs level 4 to be there, while level 0 needs nothing before it.
    if (n > 0 && change.lookup(Path::Parse("levels").Child(std::to_string(n - 1))).is_null())
        return at.Refuse("levels are appended: level " + std::to_string(n - 1) + " is missing");
    return Verdict::Yes();
}
