/*
 * Ties the stored fields of a PlayerData to settings keys through a table of rows, and loads,
 * writes or sets aside values by walking or searching it. The constructor builds the table, then
 * loads the profile or, without a "userId" key, writes it as it is. Rows hold references into the
 * PlayerData and saving finds a row by the field's address, so the PlayerData must outlive the
 * store and stay in place. A value that can't be read is copied under another key, and loading
 * goes on with the next row.
 */
#include "PlayerInfo/Storage/ProfileStore.h"

#include "Foundation/Log.h"
#include "PlayerInfo/Storage/Encodings.h"
#include "PlayerInfo/Storage/MatchListText.h"

namespace {

// The exact type is compared because QVariant's own conversion would quietly turn the text "abc"
// into the integer 0.
template <typename T>
T Require(const QVariant& stored)
{
    return stored.metaType() == QMetaType::fromType<T>() ? stored.value<T>() : throw RecordError("of the wrong type");
}

Dictionary ParseJson(const QString& text)
{
    try {
        return Dictionary::parse(text.toStdString());
    } catch (const Dictionary::exception&) {
        // The parser's own message quotes the text, which can hold a push token.
        throw RecordError("not JSON");
    }
}

} // namespace

/// One row of the table: a field, its key, and how its value is stored.
struct ProfileStore::Key {
    /// Stored as the store's own text, integer or boolean.
    template <typename T>
    Key(QString keyName, T& value, std::type_identity_t<T> whenMissing) : name(std::move(keyName)), field(&value)
    {
        encode = [&value] { return QVariant(value); };
        // `whenMissing` is a copy taken when the table is built, before loading changes a field;
        // in the two-argument form it is what the PlayerData held at construction.
        load = [&value, whenMissing](const QVariant& stored, Encodings::ItemFaults&) {
            value = stored.isValid() ? Require<T>(stored) : whenMissing;
        };
    }

    /// When the key is missing, the field has its first-run value.
    template <typename T>
    Key(QString keyName, T& value) : Key(std::move(keyName), value, value)
    {}

    /// Stored as JSON. A missing key and the empty text both give none, or an empty collection.
    template <typename Encoding, typename T>
    static Key As(QString keyName, T& value)
    {
        Key key(std::move(keyName), &value);
        key.encode = [&value] {
            const Dictionary json = Encoding::Write(value);
            return QVariant(QString::fromStdString(json.is_null() ? "" : json.dump()));
        };
        key.load = [&value](const QVariant& stored, Encodings::ItemFaults& faults) {
            value = {};
            if (const QString text = stored.isValid() ? Require<QString>(stored) : QString(); !text.isEmpty())
                Encoding::Read(ParseJson(text), value, faults);
        };
        return key;
    }

    /// Stored as the list encoding does, by a writer that encodes only the matches that changed.
    static Key Matches(QString keyName, OrderedMap<GameMatchPtr>& value)
    {
        // Loading stays that of the list encoding. The writer is held by a shared pointer because
        // std::function needs a copyable target, and copies of the row then share one cache of
        // texts.
        Key key = As<Encodings::List>(std::move(keyName), value);
        key.encode = [&value, texts = std::make_shared<MatchListText>()] { return QVariant(texts->Of(value)); };
        return key;
    }

    // SavePlayerData passes over such a row, so its key stays absent until the field itself is
    // saved.
    Key NotAtFirstRun() &&
    {
        isWrittenAtFirstRun = false;
        return std::move(*this);
    }

    Key NotLoaded() &&
    {
        load = [](const QVariant&, Encodings::ItemFaults&) {};
        return std::move(*this);
    }

    QString name;
    const void* field;
    std::function<QVariant()> encode;
    /// Given an invalid value for a missing key. Throws a RecordError, or adds the faults of items left out.
    std::function<void(const QVariant&, Encodings::ItemFaults&)> load;
    bool isWrittenAtFirstRun = true;

private:
    Key(QString keyName, const void* address) : name(std::move(keyName)), field(address) {}
};

std::vector<ProfileStore::Key> ProfileStore::KeysOf(PlayerData& data)
{
    using namespace Encodings;
    // The names bind by position, so they must follow the order of PlayerData's members. `theme`
    // gets no row: the constructor derives it from info.theme.
    auto& [info, theme, matches, settings] = data;
    // A value given in a row applies when an existing profile lacks the key: the name becomes
    // "Player", and sfx, music and vibration become false. The first launch writes what the
    // PlayerData holds instead.
    std::vector<Key> keys{
        {"userAuthId", info.userAuthId},
        {"userToken", info.userToken},
        {"userId", info.userId},
        {"name", info.name, "Player"},
        {"firstTime", info.firstTime},
        {"numWin", info.numWin},
        {"numLose", info.numLose},
        {"numGames", info.numGames},
        {"theme", info.theme},
        {"privacyPolicy", info.privacyPolicy},
        {"levelId", info.levelId},
        {"levelBasic", info.levelBasic},
        {"firstTimeEditor", info.firstTimeEditor},
        {"firstNotifications", info.firstNotifications},
        {"firstChessBasics", info.firstChessBasics},
        {"firstOnlineLimitInfo", info.firstOnlineLimitInfo},
        {"IALevel", info.IALevel},
        {"resetIALevel", info.resetIALevel},
        {"avatarColor", info.avatarColor},
        {"levelXP", info.levelXP},
        Key("botCount", info.botCount).NotAtFirstRun().NotLoaded(),
        Key::As<WithTypeNames>("friends", info.friends),
        Key::As<WithTypeNames>("friendRequests", info.friendRequests),
        {"playerCreated", info.playerCreated},
        {"isRateDone", info.isRateDone},
        {"ratedVersion", info.ratedVersion},
        {"rateCount", info.rateCount},
        {"isTokenUploaded", info.isTokenUploaded},
        {"userIdFlag", info.userIdFlag},
        {"passFlag", info.passFlag},

        Key::Matches("matches", matches.matches),
        Key::As<Single>("computerMatch", matches.computerMatch),
        Key::As<Single>("localMatch", matches.localMatch),
        Key::As<ListByLevel>("levelMatches", matches.levelMatches),
        Key::As<ListByLevel>("levelFENMatches", matches.levelFENMatches),
        Key::As<ListByLevel>("levelBestMoves", matches.levelBestMoves),
        Key::As<Single>("levelOnline", matches.levelOnline),
        Key::As<Single>("levelOnlineMatch", matches.levelOnlineMatch),
        {"levelOnlineFENMatch", matches.levelOnlineFENMatch},
        {"levelOnlineBestMoves", matches.levelOnlineBestMoves},
        Key::As<ListByLevel>("levelMoves", matches.levelMoves),
        Key::As<List>("levelFavorites", matches.levelFavorites),
        Key::As<Single>("editorLevelMatch", matches.editorLevelMatch),
        {"editorLevelFENMatch", matches.editorLevelFENMatch},
        {"editorLevelBestMoves", matches.editorLevelBestMoves},

        {"sfx", settings.sfx, false},
        {"music", settings.music, false},
        {"vibration", settings.vibration, false},
        {"notifications", settings.notifications},
    };
    // With the period "daily" the keys are "dailyKey", "dailyAttempts" and so on. A missing
    // attempts key counts as fullAttempts, as that stood when the table was built.
    const auto addChallenge = [&keys](const QString& period, PlayerData::Challenge& challenge) {
        keys.insert(keys.end(),
                    {
                        {period + "Key", challenge.key},
                        Key(period + "Attempts", challenge.attempts, challenge.fullAttempts).NotAtFirstRun(),
                        Key::As<Single>(period + "Level", challenge.level),
                        Key::As<Single>(period + "Match", challenge.match),
                        {period + "FENMatch", challenge.FENMatch},
                        Key::As<WithTypeNames>(period + "BestMoves", challenge.bestMoves),
                    });
    };
    addChallenge("daily", matches.daily);
    addChallenge("weekly", matches.weekly);
    return keys;
}

// The presence of "userId" marks an existing profile, whatever its value. The theme index is put
// through ValidIndex after loading, since a stored number may have no palette; the result reaches
// the store when that field is next saved.
ProfileStore::ProfileStore(SettingsStore& settings, PlayerData& data) : settings_(settings), keys_(KeysOf(data))
{
    if (settings_.HasKey("userId"))
        LoadPlayerData();
    else
        SavePlayerData();
    data.info.theme = Theme::ValidIndex(data.info.theme);
    data.theme = Theme(data.info.theme);
}

// Defined here because destroying the rows needs Key to be complete, and the header just declares
// it.
ProfileStore::~ProfileStore() = default;

void ProfileStore::LoadPlayerData()
{
    for (const Key& key : keys_) {
        const QVariant stored = settings_.Find(key.name);
        Encodings::ItemFaults faults;
        try {
            key.load(stored, faults);
        } catch (const RecordError& error) {
            // An invalid value skips the type check, so this can't throw a second time. Plain rows
            // need it, as their failed load leaves the field untouched: a name of the wrong type
            // becomes "Player".
            key.load({}, faults);
            KeepDamaged(key.name, stored, error.what(), "counts as missing");
            continue;
        }
        // One copy and one log line serve the whole key, with the faults joined as in "item 0: not
        // a map; item 3: not a map".
        if (!faults.empty()) {
            std::string all;
            for (const std::string& fault : faults)
                all += (all.empty() ? "" : "; ") + fault;
            KeepDamaged(key.name, stored, all.c_str(), "is read without those items");
        }
    }
}

void ProfileStore::SavePlayerData()
{
    // The rows must land together: a store cut off after "userId" would pass for a complete
    // profile at the next start, with the later keys counted as missing.
    Together([this] {
        for (const Key& key : keys_) {
            if (key.isWrittenAtFirstRun)
                SaveField(key.field);
        }
    });
}

// `field` must point at the PlayerData's own member: a copy with an equal value has another
// address and throws. The value written is the one held now, so change the field before the call.
void ProfileStore::SaveField(const void* field)
{
    const auto key = std::ranges::find(keys_, field, &Key::field);
    if (key == keys_.end())
        throw std::logic_error("Only a field of the profile can be saved");
    settings_.Set(key->name, key->encode());
}

// Copies what the store has under the key, not what the field holds, so it must run before the
// field is saved. HasNewDamage is not affected.
void ProfileStore::KeepAsideField(const void* field, const std::string& fault)
{
    const auto key = std::ranges::find(keys_, field, &Key::field);
    if (key == keys_.end())
        throw std::logic_error("Only a field of the profile can be kept aside");
    const QString copyName = KeepCopy(key->name, settings_.Find(key->name)).name;
    Log::Error(QString(R"(The profile's "%1" can't be used (%2). It is kept as "%3".)")
                   .arg(key->name, QString::fromStdString(fault), copyName)
                   .toStdString());
}

/// The key's next write will replace the value, so a copy goes where no earlier one is overwritten. One that is
/// there already is kept as it is.
ProfileStore::Copy ProfileStore::KeepCopy(const QString& name, const QVariant& stored)
{
    const QString text = stored.toString();
    QString copyName = name + ".damaged";
    // Stops at the first name that is free or already holds this text. If "friends.damaged" holds
    // something else, "friends.damaged-2" is tried, then "friends.damaged-3"; the same damage met
    // again at the next start finds its own copy.
    for (int number = 2; settings_.HasKey(copyName) && settings_.GetString(copyName) != text; ++number)
        copyName = name + ".damaged-" + QString::number(number);
    const bool isNew = !settings_.HasKey(copyName);
    settings_.SetString(copyName, text);
    return {copyName, isNew};
}

void ProfileStore::KeepDamaged(const QString& name, const QVariant& stored, const char* fault, const char* outcome)
{
    const auto [copyName, isNew] = KeepCopy(name, stored);
    // Until the key is written again, every start finds the same fault: the player hears of it the first time.
    hasNewDamage_ = hasNewDamage_ || isNew;
    // A single arg call fills the four places in one pass, so a "%2" that came in with an item's
    // key stays as text.
    Log::Error(QString(R"(The profile's "%1" can't be read (%2) and %3. It is kept as "%4".)")
                   .arg(name, fault, outcome, copyName)
                   .toStdString());
}
