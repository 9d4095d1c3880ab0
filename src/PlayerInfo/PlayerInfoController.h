#pragma once

#include "Platform/Scene/Component.h"
#include "PlayerInfo/ChallengeProgress.h"

/// The one keeper of the player's profile, for the main thread. Every change is in the settings store when its setter
/// returns, and before its event is raised; the keys of one operation are written together or not at all.
///
/// The sections below are defined in the source files named beside them.
class PlayerInfoController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using OnlineMatches = OrderedMap<GameMatchPtr>;

    static constexpr int MaxCompletedMatches = 7;

    static inline QPointer<PlayerInfoController> Controller;

    static inline Event<> SettingsDidChange;
    static inline Event<> DidChangeTheme;
    static inline Event<QString> OnChangeUsername;
    static inline Event<QString> DidSaveUserToken;
    static inline Event<> OnAddFriend;
    static inline Event<> OnAddFriendRequest;
    static inline Event<QString> DidRemoveFriend;
    static inline Event<GameMatchPtr> GameMatchDidUpdate;

    using Component::Component;

    /// Loads the profile, or creates it on the first launch. Nothing else may be called before.
    void SetupPlayerData(SettingsStore& settings);

    bool isReady = false;
    /// Whether loading left out a part of the profile that it could not read, for the first time.
    bool HasNewDamage() const { return store_ && store_->HasNewDamage(); }
    /// How many basic levels there are; set by whoever holds their positions.
    int basicLevelCount = 0;

    // Identity (PlayerInfoController.cpp)

    QString GetUserAuthId() const { return info_.userAuthId; }
    void SetUserAuthId(const QString& userAuthId) { store_->Set(info_.userAuthId, userAuthId); }
    void ResetUserAuthId() { SetUserAuthId({}); }
    QString GetUsername() const { return info_.name; }
    void SetUsername(const QString& username)
    {
        if (username != info_.name)
            store_->Set(info_.name, username);
    }
    /// Also raises OnChangeUsername, if the name is new.
    void UpdateUsername(const QString& username);
    int GetAvatarColor() const { return info_.avatarColor; }
    void SetAvatarColor(int avatarColor) { store_->Set(info_.avatarColor, avatarColor); }
    QString GetToken() const { return info_.userToken; }
    void SaveToken(const QString& userToken);
    /// A copy of the player's public record as it is now.
    PlayerInfo GetPlayerInfo() const;

    // Flags. "Remove" takes away the first-run value, which for playerCreated is false.

    bool IsPlayerCreated() const { return info_.playerCreated; }
    void RemovePlayerCreated() { store_->Set(info_.playerCreated, true); }
    bool IsFirstTime() const { return info_.firstTime; }
    void RemoveFirstTime() { store_->Set(info_.firstTime, false); }
    bool IsFirstTimeEditor() const { return info_.firstTimeEditor; }
    void RemoveFirstTimeEditor() { store_->Set(info_.firstTimeEditor, false); }
    void RemoveFirstNotifications() { store_->Set(info_.firstNotifications, false); }
    bool IsFirstChessBasics() const { return info_.firstChessBasics; }
    void RemoveFirstChessBasics() { store_->Set(info_.firstChessBasics, false); }
    bool IsPrivacyPolicyAccepted() const { return info_.privacyPolicy; }
    void AcceptPrivacyPolicy() { store_->Set(info_.privacyPolicy, true); }
    bool IsTokenUploaded() const { return info_.isTokenUploaded; }
    void SaveTokenUploaded() { store_->Set(info_.isTokenUploaded, true); }
    bool GetUserIdFlag() const { return info_.userIdFlag; }
    void SetUserIdFlag(bool userIdFlag) { store_->Set(info_.userIdFlag, userIdFlag); }
    bool GetPassFlag() const { return info_.passFlag; }
    void SetPassFlag(bool passFlag) { store_->Set(info_.passFlag, passFlag); }
    void SetBotCount(int value) { store_->Set(info_.botCount, value); }

    // Settings and the rate prompt (ProfileSettings.cpp)

    const Theme& GetTheme() const { return playerData_.theme; }
    void ChangeTheme(int newTheme);
    /// The next theme in order, and after the last the first.
    void RandomTheme() { ChangeTheme(info_.theme + 1); }
    bool HasSFX() const { return playerData_.settings.sfx; }
    void SaveSoundFXActive(bool active);
    bool HasVibration() const { return playerData_.settings.vibration; }
    void SaveVibrationActive(bool active);
    int GetIALevel() const { return info_.IALevel; }
    void SetIALevel(int level) { store_->Set(info_.IALevel, level); }

    /// At start: a rating holds only for the version that was rated.
    void ManageRateDone();
    bool IsRateDone() const { return info_.isRateDone; }
    void UserRatedGame();
    bool ShouldShowRateMe() const { return info_.rateCount > 3; }
    void IncreaseRateCount();
    void ResetRateCount() { store_->Set(info_.rateCount, 0); }

    // Experience and online statistics (ProfileExperience.cpp). Levels count from 0.

    /// The points that it takes to pass through a level, and the total at which it is left behind.
    static int LevelXP(int level);
    static int TotalLevelXP(int level);
    static int GetLevel(int xp);
    int TotalLevelXP() const { return TotalLevelXP(GetLevel()); }
    int GetLevel() const { return GetLevel(info_.levelXP); }
    int GetTotalPlayerXP() const { return info_.levelXP; }
    /// The points gained inside that level.
    int GetCurrentPlayerXP(int levelIndex) const;
    void AddLevelXP(int exp);
    int GetWins() const { return info_.numWin; }
    int GetLoses() const { return info_.numLose; }
    int GetNumGames() const { return info_.numGames; }
    void AddOnlineMatchResult(GameMatch::Result result, bool isPlayerWhite);

    // Saved matches (ProfileMatches.cpp)

    /// The live dictionary: walk a copy if the walk may add or remove a match.
    const OnlineMatches& GetOnlineMatches() const { return matches_.matches; }
    OnlineMatches GetAllCompletedOnlineMatches() const;
    bool HasOnlineMatch(const QString& matchId) const { return GetOnlineMatch(matchId) != nullptr; }
    GameMatchPtr GetOnlineMatch(const QString& matchId) const;
    /// Adds the match, or updates the stored one of its id, which keeps its type and whether it is complete.
    void SaveOnlineMatch(const GameMatchPtr& gameMatch, const std::string& xmlGame, bool isPrivate);
    void SaveOnlineMatches(OnlineMatches matches) { store_->Set(matches_.matches, std::move(matches)); }
    /// Counts the match, once, and drops the oldest completed ones beyond MaxCompletedMatches.
    void CompleteOnlineMatch(const GameMatch& gameMatch, GameMatch::Result result, bool isPlayerWhite);
    /// Counts nothing and drops nothing.
    void ResignAndCompleteOnlineMatch(const GameMatch& gameMatch);
    void RemoveOnlineMatch(const QString& matchKey);
    /// The same, but writes nothing when there is no such match.
    void ResetOnlineMatch(const QString& matchId);
    void ResetOnlineMatches() { SaveOnlineMatches({}); }

    GameMatchPtr GetComputerMatch() const { return matches_.computerMatch; }
    void SetComputerMatch(GameMatchPtr match) { store_->Set(matches_.computerMatch, std::move(match)); }
    GameMatchPtr GetLocalMatch() const { return matches_.localMatch; }
    void SetLocalMatch(GameMatchPtr match) { store_->Set(matches_.localMatch, std::move(match)); }
    /// A stored game that can't be played on is copied beside its key, for whoever can mend it, and logged.
    void KeepComputerMatchAside(const std::string& fault) { store_->KeepAside(matches_.computerMatch, fault); }
    void KeepLocalMatchAside(const std::string& fault) { store_->KeepAside(matches_.localMatch, fault); }

    // Friends (ProfileFriends.cpp). A friend's id is their account id.

    bool IsFriend(const QString& userId) const;
    std::vector<PlayerInfo> GetFriends() const { return info_.friends; }
    /// By name, as the device's language orders names.
    std::vector<PlayerInfo> GetFriendsSorted() const;
    void AddFriend(const PlayerInfo& player);
    /// Also raises OnAddFriend, if the friend is new.
    void AddFriendFromFriendRequest(const PlayerInfo& player);
    /// Replaces the friend, or adds them.
    void UpdateFriend(const PlayerInfo& player);
    void RemoveFriend(const QString& friendId);

    const OrderedMap<FriendRequest>& GetFriendRequests() const { return info_.friendRequests; }
    /// Those that wait for this player's answer.
    std::vector<FriendRequest> GetNewFriendRequests() const;
    std::optional<FriendRequest> GetFriendRequest(const QString& friendId) const;
    bool HasFriendRequestForFriend(const QString& friendId) const { return GetFriendRequest(friendId).has_value(); }
    bool HasPendingFriendRequestForFriend(const QString& friendId) const;
    bool HasFriendRequestForSender(const QString& senderId, const QString& receiverId) const;
    /// Files it under the other party, in place of any earlier request.
    void AddFriendRequest(const FriendRequest& friendRequest);
    void UpdateFriendRequest(const QString& friendId, FriendRequest::State friendRequestState);
    void RemoveFriendRequestForFriend(const QString& friendId);
    void RemoveFriendRequestForSender(const QString& senderId, const QString& receiverId);

    // Puzzle levels (ProfileLevels.cpp). Move counts keep the lowest result; 0 is none.

    int GetLevelId() const { return info_.levelId; }
    /// Only ever rises.
    void SetLevelId(int levelId)
    {
        if (levelId >= info_.levelId)
            store_->Set(info_.levelId, levelId);
    }
    bool HasLevelMoves(int level) const { return level >= 0 && level < std::ssize(matches_.levelMoves); }
    int GetLevelMoves(int level) const;
    void SetLevelMoves(int level, int moves) { KeepBestCount(matches_.levelMoves, level, moves); }
    std::vector<int> GetLevelsFavorites() const { return matches_.levelFavorites; }
    bool IsLevelFavorite(int level) const;
    void SaveLevelFavorite(int level);
    void RemoveLevelFavorite(int level);

    std::optional<LevelOnline> GetLevelOnline() const { return matches_.levelOnline; }
    void SaveLevelOnline(const LevelOnline& levelOnline) { store_->Set(matches_.levelOnline, levelOnline); }
    GameMatchPtr GetLevelOnlineMatch() const { return matches_.levelOnlineMatch; }
    void SaveLevelOnlineMatch(GameMatchPtr gameMatch, const QString& fenString);
    void ResetLevelOnlineMatch() { store_->Set(matches_.levelOnlineMatch, nullptr); }
    void KeepLevelOnlineMatchAside(const std::string& fault) { store_->KeepAside(matches_.levelOnlineMatch, fault); }
    std::optional<QString> GetLevelOnlineFENMatch() const { return UnlessEmpty(matches_.levelOnlineFENMatch); }
    void SetLevelOnlineFENMatch(const QString& fenString) { store_->Set(matches_.levelOnlineFENMatch, fenString); }
    void SetLevelOnlineBestMoves(int moves) { KeepBestCount(matches_.levelOnlineBestMoves, moves); }

    // Basic levels and the editor (ProfileLevels.cpp)

    int GetPlayerLevel() const { return info_.levelBasic; }
    void SetPlayerLevel(int level) { store_->Set(info_.levelBasic, level); }
    bool HasNextLevel(int playerLevel) const { return playerLevel < basicLevelCount - 1; }
    /// The level after the furthest one solved.
    int GetCurrentLevel() const { return static_cast<int>(matches_.levelBestMoves.size()); }
    int GetLevelBestMoves(int level) const;
    void SetLevelBestMoves(int level, int moves) { KeepBestCount(matches_.levelBestMoves, level, moves); }
    bool HasLevelMatch(int level) const { return GetLevelMatch(level) != nullptr; }
    GameMatchPtr GetLevelMatch(int level) const;
    void SaveLevelMatch(int level, GameMatchPtr gameMatch, const QString& fenString);
    /// Stores a fresh game, and no position.
    void ResetLevelMatch(int level, GameMatchPtr gameMatch) { SaveLevelMatch(level, std::move(gameMatch), {}); }
    void KeepLevelMatchesAside(const std::string& fault) { store_->KeepAside(matches_.levelMatches, fault); }
    std::optional<QString> GetLevelFEN(int level) const;
    void SetLevelFEN(const QString& fenString, int level);

    std::optional<QString> GetEditorLevelMatchFEN() const { return UnlessEmpty(matches_.editorLevelFENMatch); }
    void SetEditorLevelMatchFEN(const QString& fenString) { store_->Set(matches_.editorLevelFENMatch, fenString); }
    void SetEditorLevelBestMoves(int moves) { KeepBestCount(matches_.editorLevelBestMoves, moves); }

    // Challenges

    ChallengeProgress Daily() { return {*store_, matches_.daily}; }
    ChallengeProgress Weekly() { return {*store_, matches_.weekly}; }

private:
    void OnFirstStart() override;
    void OnStart() override;

    void RemoveOldestGameMatch(const OnlineMatches& completed);
    std::optional<QString> KeyOfRequest(const QString& senderId, const QString& receiverId) const;
    void KeepBestCount(int& best, int moves);
    void KeepBestCount(std::vector<int>& bestByLevel, int level, int moves);

    PlayerData playerData_;
    PlayerData::Info& info_ = playerData_.info;
    PlayerData::Matches& matches_ = playerData_.matches;
    std::optional<ProfileStore> store_;
};
