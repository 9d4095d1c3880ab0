#pragma once

#include "Online/Multiplayer/MatchLists.h"
#include "Platform/Controls/ScrollView.h"
#include "PlayerInfo/Records/PlayerInfo.h"
#include "Shell/Base/ScrollMenuPanel.h"
#include "Shell/Utils/SwitcherButton.h"
#include "Shell/Utils/ThemedButtons.h"

#include <QQmlComponent>

/// The menu's online page: the player's matches, active and completed, behind a two-way switch, each of which opens
/// its game; and the new-game button, which asks the menu for the match-type chooser. The chosen type then searches
/// the queue for a random opponent, or starts the friendly match that the friends page asked for. It follows the
/// stored matches while the menu is open, and tells the menu whether any of them waits for the player.
class MultiplayerScreenController : public ScrollMenuPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollMenuPanel::ScrollMenuPanel;

    /// The new-game button passed its checks: the menu shows the chooser.
    Event<> DidOpenGameMatchSelector;
    Event<> DidCloseGameMatchSelector;
    /// Never raised; the menu hears it all the same.
    Event<QString> DidTapGameMatch;
    /// Whether any active match waits for the player, for the tab's badge.
    Event<bool> DidCheckPlayersTurn;

    void SetupColors(const Theme& theme) override;

    void ShowActiveTable();
    void ShowCompleteTable();
    void ManageEmptyCase();
    void ManagePlayerTurnBadge(const QString& userAuthId);
    static int NumActiveMatches() { return MatchLists::CountActive(Matches()); }

    Q_INVOKABLE void SelectNewGame();
    Q_INVOKABLE void SelectClassicGame() { ChooseType(GameMatch::Type::Classic); }
    Q_INVOKABLE void SelectRandomGame() { ChooseType(GameMatch::Type::Random); }
    Q_INVOKABLE void SelectUnfairGame() { ChooseType(GameMatch::Type::Unfair); }
    // The scene binds it, so it stays a member.
    Q_INVOKABLE void SelectInfo();
    static void ShowOnlineMatchesLimitInfo();
    /// The cells stay until the page is built again.
    static void SelectResetMatches();

    void AddNewCell(const GameMatch& match, const QString& userAuthId, const Theme& theme, bool isCompleted)
    {
        cells_.Add(Parts(), match, userAuthId, theme, isCompleted);
    }
    void RefreshCell(const GameMatch& match, const QString& userAuthId, const Theme& theme)
    {
        cells_.Refresh(Parts(), match, userAuthId, theme);
    }
    void FindMatch(GameMatch::Type type);
    void CreateFriendlyMatch(GameMatch::Type type, const PlayerInfo& friendInfo);

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, titleSeparator);
    SCENE_REF(Picture, topBkgImage);
    SCENE_REF(SwitcherButton, switcherButton);
    SCENE_REF(Label, emptyCaseLabel);
    SCENE_REF(Picture, buttonBkg);
    SCENE_REF(Label, buttonLabel);
    SCENE_REF(Picture, lockImage);
    SCENE_REF(ButtonImage, infoButton);
    SCENE_REF(QQmlComponent, gameMatchCell);
    SCENE_REF(ScrollView, scrollViewActive);
    SCENE_REF(ScrollView, scrollViewComplete);
    SCENE_REF(QQuickItem, scrollViewContent);
    SCENE_REF(QQuickItem, scrollViewCompleteContent);

private:
    void OnEnable() override;
    void OnStart() override;

    static const MatchLists::Matches& Matches();
    MatchCellLists::Parts Parts() const { return {gameMatchCell, scrollViewContent, scrollViewCompleteContent}; }
    static bool IsLocked();
    QString LockMessage() const;
    void ChooseType(GameMatch::Type type);
    void OpenGame(const GameMatchPtr& match, GameMatch::Type type);

    void Handle_DidSelectCell(const QString& matchId);
    void Handle_GameMatchDidUpdate(const GameMatchPtr& match);

    MatchCellLists cells_{true, [this](const QString& matchId) { Handle_DidSelectCell(matchId); }};
    Theme theme_;
    bool isPainted_ = false;
};
