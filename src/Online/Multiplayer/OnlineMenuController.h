/*
 * Declares the online menu's screen, whose buttons and cells call the invokable methods while the
 * scene supplies the controls. Cells live in one MatchCellLists, which receives the scene's two
 * list contents with each call and reports a selected cell by its match id. The matches themselves
 * stay in the profile, so counts and openings go by what is stored there, not by the cells.
 */
#pragma once

#include "Online/Multiplayer/MatchLists.h"
#include "Online/Multiplayer/OnlineBoxPanel.h"
#include "Platform/Controls/ScrollView.h"
#include "Platform/Scene/Animator.h"
#include "Shell/Effects/LoadingPanel.h"
#include "Shell/Utils/SwitcherButton.h"
#include "Shell/Utils/ThemedButtons.h"

#include <QQmlComponent>

/// The older online menu, a screen of its own: what the menu's online page does, without the level lock, the badge,
/// the empty-list line and friendly matches. Both lists come in one order, the player's turn first.
class OnlineMenuController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& bkgColor, const QColor& primColor, const QColor& secColor, const QColor& textColor);
    void Show() { animator->Play("OnlineMenu_Show"); }
    void Hide() { animator->Play("OnlineMenu_Hide"); }
    void QuickHide() { animator->Play("OnlineMenu_QuickHide"); }
    void ShowActiveTable();
    void ShowCompleteTable();
    // Counts the profile's matches at the moment of the call, so it is right even before the cells
    // are built. The profile must exist.
    static int NumActiveMatches()
    {
        return MatchLists::CountActive(PlayerInfoController::Controller->GetOnlineMatches());
    }
    void AddNewCell(const GameMatch& match, const QString& userAuthId, const Theme& theme, bool isCompleted)
    {
        cells_.Add(Parts(), match, userAuthId, theme, isCompleted);
    }
    void RefreshCell(const GameMatch& match, const QString& userAuthId, const Theme& theme)
    {
        cells_.Refresh(Parts(), match, userAuthId, theme);
    }
    void FindMatch(GameMatch::Type type);
    void ShowOnlineMatchesLimitInfo();

    Q_INVOKABLE void SelectNewGame();
    // The three type buttons go straight to the search. The connection and the limit are judged
    // earlier, in SelectNewGame, before the chooser appears.
    Q_INVOKABLE void SelectNewClassicGame() { ChooseType(GameMatch::Type::Classic); }
    Q_INVOKABLE void SelectNewRandomGame() { ChooseType(GameMatch::Type::Random); }
    Q_INVOKABLE void SelectNewUnfairGame() { ChooseType(GameMatch::Type::Unfair); }
    Q_INVOKABLE void SelectLoadGame();
    Q_INVOKABLE void SelectBack();
    Q_INVOKABLE void SelectInfo() { ShowOnlineMatchesLimitInfo(); }
    Q_INVOKABLE void SelectReset();

    SCENE_REF(ButtonImage, backBtnImage);
    SCENE_REF(ButtonText, newGameBtnText);
    SCENE_REF(ButtonText, infoBtnText);
    SCENE_REF(OnlineBoxPanel, onlineBoxPanel);
    SCENE_REF(QQuickItem, canvas);
    SCENE_REF(QQmlComponent, gameMatchCell);
    SCENE_REF(ScrollView, scrollViewActive);
    SCENE_REF(ScrollView, scrollViewComplete);
    SCENE_REF(QQuickItem, scrollViewContent);
    SCENE_REF(QQuickItem, scrollViewCompleteContent);
    SCENE_REF(SwitcherButton, switcherButton);
    SCENE_REF(LoadingPanel, loadingPanel);
    SCENE_REF(Animator, animator);
    SCENE_REF(Label, loadingText);
    /// The screen's own background, which the scenes below must not show through.
    SCENE_REF(Picture, bkgImage);

private:
    void OnEnable() override;
    void OnStart() override;

    // Built anew for each call, so the cell lists always work with the references that the scene
    // holds at that moment.
    MatchCellLists::Parts Parts() const { return {gameMatchCell, scrollViewContent, scrollViewCompleteContent}; }
    void ChooseType(GameMatch::Type type);
    void ShowSearching(bool shown);
    void OpenGame(const GameMatchPtr& match);
    void Handle_DidSelectCell(const QString& matchId);
    void Handle_GameMatchDidUpdate(const GameMatchPtr& match);
    void Handle_SceneUnloaded();

    // The callback carries an id and not a match, so the match is looked up when the cell is
    // selected, and one that has left the profile by then opens nothing.
    MatchCellLists cells_{false, [this](const QString& matchId) { Handle_DidSelectCell(matchId); }};
    bool isFindingMatch_ = false;
};
