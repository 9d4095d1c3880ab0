#pragma once

#include "PlayerInfo/Gameplay/GameMatch.h"
#include "PlayerInfo/OrderedMap.h"
#include "PlayerInfo/Records/ChallengeScoreData.h"
#include "PlayerInfo/Records/FriendRequest.h"
#include "PlayerInfo/Records/LevelOnline.h"
#include "PlayerInfo/Theme.h"

/// The whole profile in memory, with its first-run values. Storage/ProfileStore.cpp gives each field its key.
struct PlayerData {
    using Theme = ::Theme;

    struct Info {
        QString userAuthId;
        QString userToken;
        /// Stays empty. That its key is stored marks that there is a profile.
        QString userId;
        QString name;
        bool firstTime = true;
        bool firstTimeEditor = true;
        bool firstNotifications = true;
        bool firstChessBasics = true;
        bool firstOnlineLimitInfo = true;
        int numWin = 0;
        int numLose = 0;
        int numGames = 0;
        int levelId = 0;
        int levelBasic = 0;
        int theme = 0;
        bool privacyPolicy = false;
        int IALevel = 0;
        bool resetIALevel = true;
        int avatarColor = 0;
        int levelXP = 0;
        int botCount = 0;
        std::vector<PlayerInfo> friends;
        /// By the other player's account id.
        OrderedMap<FriendRequest> friendRequests;
        bool playerCreated = false;
        bool isRateDone = false;
        QString ratedVersion = "1.0";
        int rateCount = 0;
        bool isTokenUploaded = false;
        bool userIdFlag = false;
        bool passFlag = false;
    };

    /// The daily or the weekly challenge.
    struct Challenge {
        /// Granted for each new day or week.
        const int fullAttempts;

        QString key{};
        int attempts = 0;
        std::optional<LevelOnline> level{};
        GameMatchPtr match{};
        QString FENMatch{};
        /// By date key.
        OrderedMap<ChallengeScoreData> bestMoves{};
    };

    struct Matches {
        /// One online match as it is stored: its id and the match.
        using DictGameMatch = OrderedMap<GameMatchPtr>::Entry;

        /// The online matches as they are stored, one pair each in the dictionary's order.
        struct ListDictGameMatch {
            std::vector<DictGameMatch> Items;

            /// A pair without a match is none to keep.
            OrderedMap<GameMatchPtr> ToDictionary() const
            {
                OrderedMap<GameMatchPtr> dictionary;
                for (const auto& [key, match] : Items) {
                    if (match)
                        dictionary.Set(key, match);
                }
                return dictionary;
            }
        };

        /// The online matches, by id.
        OrderedMap<GameMatchPtr> matches;

        // By basic level. A level that was skipped has no game, an empty position and a count of 0.
        std::vector<GameMatchPtr> levelMatches;
        std::vector<QString> levelFENMatches;
        std::vector<int> levelBestMoves;

        // The puzzle level in play.
        std::optional<LevelOnline> levelOnline;
        GameMatchPtr levelOnlineMatch;
        QString levelOnlineFENMatch;
        int levelOnlineBestMoves = 0;

        /// By puzzle level.
        std::vector<int> levelMoves;
        std::vector<int> levelFavorites;

        QString editorLevelFENMatch;
        GameMatchPtr editorLevelMatch;
        int editorLevelBestMoves = 0;

        GameMatchPtr computerMatch;
        GameMatchPtr localMatch;

        Challenge daily{.fullAttempts = 2};
        Challenge weekly{.fullAttempts = 15};
    };

    struct Settings {
        bool sfx = true;
        bool music = true;
        bool vibration = true;
        bool notifications = false;
    };

    Info info;
    Theme theme;
    Matches matches;
    Settings settings;
};

/// Move counts keep the lowest result, and 0 stands for none yet.
constexpr bool IsBetterCount(int moves, int best)
{
    return best == 0 || moves < best;
}

/// A stored position is empty when there is none.
inline std::optional<QString> UnlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}
