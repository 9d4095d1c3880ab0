#pragma once

#include "Online/MatchCells/GameMatchCell.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Theme.h"

#include <QPointer>
#include <QQmlComponent>

#include <functional>
#include <map>
#include <vector>

/// What the online tab and the older online menu both decide about the player's matches.
namespace MatchLists {

using Matches = PlayerInfoController::OnlineMatches;

/// The order of the cells when the lists are built: in the active list the matches that wait for the player come
/// first, then the newest last move. The completed list is by time alone, unless `turnFirstEverywhere`. Both sorts are
/// stable, so equal keys keep the stored order.
std::vector<GameMatchPtr> Ordered(const Matches& matches, const QString& userId, bool turnFirstEverywhere);

int CountActive(const Matches& matches);
/// An active match that is the player's turn, or whose end the player has not seen yet.
bool WaitsForPlayer(const GameMatch& match, const QString& userId);
bool AnyWaitsForPlayer(const Matches& matches, const QString& userId);

enum class NewGame { Locked, AtLimit, Offline, Chooser };

struct NewGameState {
    /// None where no level locks online play.
    std::optional<int> level;
    int levelLock = 0;
    int activeMatches = 0;
    int matchesLimit = 0;
    bool isConnected = false;
};

/// What the new-game button does: the lock is judged first, then the limit, and only then the connection.
NewGame JudgeNewGame(const NewGameState& state);

} // namespace MatchLists

/// The two lists of match cells, active and completed, keyed by match id. Cells are only ever appended, and a cell
/// stays in the list that it was made in, whatever becomes of its match.
class MatchCellLists {
public:
    struct Parts {
        QQmlComponent* cellTemplate = nullptr;
        QQuickItem* activeContent = nullptr;
        QQuickItem* completedContent = nullptr;
    };
    using Selected = std::function<void(const QString& matchId)>;

    /// The older menu shows neither the opponent's avatar nor the emoji.
    MatchCellLists(bool showsAvatarAndEmoji, Selected onSelect)
        : showsAvatarAndEmoji_(showsAvatarAndEmoji), onSelect_(std::move(onSelect))
    {}

    void Add(const Parts& parts, const GameMatch& match, const QString& userId, const Theme& theme, bool isCompleted);
    /// Updates the match's cell in place, in whichever list it is; makes one when there is none.
    void Refresh(const Parts& parts, const GameMatch& match, const QString& userId, const Theme& theme);
    void Paint(const Theme& theme);

    int ActiveCount() const { return static_cast<int>(active_.size()); }
    int CompletedCount() const { return static_cast<int>(completed_.size()); }
    GameMatchCell* Find(const QString& matchId) const;

private:
    void Fill(GameMatchCell& cell, const GameMatch& match, const QString& userId, const Theme& theme) const;

    bool showsAvatarAndEmoji_;
    Selected onSelect_;
    std::map<QString, QPointer<GameMatchCell>> active_;
    std::map<QString, QPointer<GameMatchCell>> completed_;
    std::vector<Subscription> links_;
};
