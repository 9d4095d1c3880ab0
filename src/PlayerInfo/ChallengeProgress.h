#pragma once

#include "PlayerInfo/Storage/ProfileStore.h"

/// Which of the two challenges.
enum class ChallengeTimeType { Daily, Weekly };

/// The player's progress in the daily or in the weekly challenge. A key is a day or a week, written "ddMMyyyy".
/// This is only a view into the profile, so it is passed by value.
class ChallengeProgress {
public:
    ChallengeProgress(ProfileStore& store, PlayerData::Challenge& challenge) : store_(store), challenge_(challenge) {}

    QString GetKey() const { return challenge_.key; }
    /// A new key grants fresh attempts.
    void SetKey(const QString& key);

    int GetAttempts() const { return challenge_.attempts; }
    void ResetAttempts() { store_.Set(challenge_.attempts, challenge_.fullAttempts); }
    /// Uses up one, if one is left.
    void RemoveAttempts() { store_.Set(challenge_.attempts, std::max(challenge_.attempts, 1) - 1); }

    std::optional<LevelOnline> GetLevel() const { return challenge_.level; }
    void SaveLevel(const LevelOnline& challengeLevel) { store_.Set(challenge_.level, challengeLevel); }

    GameMatchPtr GetMatch() const { return challenge_.match; }
    void SaveMatch(GameMatchPtr gameMatch, const QString& fenString);
    /// A stored game that can't be played on is copied beside its key, and logged.
    void KeepMatchAside(const std::string& fault) { store_.KeepAside(challenge_.match, fault); }
    /// Sets the key and drops the game. The position is left for the caller to set.
    void ResetMatch(const QString& key);

    std::optional<QString> GetFENMatch() const { return UnlessEmpty(challenge_.FENMatch); }
    void SetFENMatch(const QString& fenString) { store_.Set(challenge_.FENMatch, fenString); }

    bool HasBestMoves(const QString& key) const { return GetBestMoves(key).has_value(); }
    std::optional<ChallengeScoreData> GetBestMoves(const QString& key) const;
    /// Keeps the lowest count for each key.
    void SetBestMoves(const QString& key, int moves, bool isFinish);

private:
    ProfileStore& store_;
    PlayerData::Challenge& challenge_;
};
