#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Theme.h"
#include "Puzzles/List/LevelListCell.h"
#include "Puzzles/List/LevelPages.h"
#include "Shell/Utils/ScrollRectEx.h"
#include "Shell/Utils/SimplyButton.h"
#include "Shell/Utils/SwitcherButton.h"
#include "Shell/Utils/ThemedButtons.h"

#include <QQmlComponent>

#include <map>

/// The levels that the player has reached, fifty to a page, each with the player's best count; and, in a second tab,
/// the favourites. Choosing a row makes that level the current one and goes to the levels screen.
class LevelsListController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr int LevelsPerPage = LevelPages::LevelsPerPage;

    Q_INVOKABLE void SelectPrevious();
    Q_INVOKABLE void SelectNext();
    Q_INVOKABLE void SelectBack();
    void Show() { animator->Play("LeaderboardCanvas_Show"); }
    void Hide() { animator->Play("LeaderboardCanvas_Hide"); }

    int currentPage = 0;
    QList<QPointer<LevelListCell>> cells;
    QList<QPointer<LevelListCell>> cellsFavs;
    Theme theme;

private:
    void OnFirstStart() override;
    void OnEnable() override;

    void Setup();
    void SetupFavorites();
    void SetupCells(int page);
    void ResetCells();
    void GoToPage(int page);
    void CreateLevelCell(bool isFavorite, int level, int score, QQuickItem* parent,
                         QList<QPointer<LevelListCell>>& list);
    void ManageButtons();
    void ShowAllTable();
    void ShowFavoritesTable();
    void Handle_SwitchButtonDidSelectLeft();
    void Handle_SwitchButtonDidSelectRight();
    void Handle_DidSelectCell(int level);
    void Leave();

    SCENE_REF(QQmlComponent, cellTemplate);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, titleSeparator);
    SCENE_REF(Picture, bottomSeparator);
    SCENE_REF(SwitcherButton, switcherButton);
    SCENE_REF(ScrollRectEx, scrollRect);
    SCENE_REF(QQuickItem, scrollContent);
    SCENE_REF(ScrollRectEx, scrollRectFavorites);
    SCENE_REF(QQuickItem, scrollContentFavorites);
    /// What each tab says while it has no row.
    SCENE_REF(QQuickItem, emptyNote);
    SCENE_REF(QQuickItem, emptyFavoritesNote);
    SCENE_REF(ButtonText, prevButton);
    SCENE_REF(ButtonText, nextButton);
    SCENE_REF(SimplyButton, backButton);
    SCENE_REF(Animator, animator);

    /// The highest level listed, and its page, which the list opens on.
    LevelPages pages_{0, 0};
    /// Each row's, for as long as the row is shown.
    std::map<const LevelListCell*, Subscription> selections_;
};
