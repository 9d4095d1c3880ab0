/*
 * Builds the list of reached levels page by page, and a second list of favourites that is filled
 * once. Rows come from a template, and each reports its level through a subscription kept in
 * selections_. Changing page destroys the old rows and creates the new ones, while the tabs only
 * switch which list is visible. A chosen row stores its level in the profile, and then the scene
 * gives way to the levels screen.
 */
#include "Puzzles/List/LevelsListController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Objects.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

/// Long enough for the list to slide away before the levels screen comes.
constexpr Seconds kLeaveDelay = 400ms;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

const std::vector<LevelOnline>& Catalogue()
{
    // Static, so that the returned reference stays valid when there is no controller.
    static const std::vector<LevelOnline> kNone;
    const LevelsOnlineController* controller = LevelsOnlineController::Controller;
    return controller ? controller->levelsOnline : kNone;
}

} // namespace

void LevelsListController::OnFirstStart()
{
    // The order matters: rows are coloured from theme, SetupCells reads pages_, and ManageButtons
    // reads the currentPage that SetupCells sets. The list opens on the last page, where the
    // highest reached level is.
    theme = Profile().GetTheme();
    Setup();
    SetupFavorites();
    pages_ = LevelPages::For(Profile().GetLevelId(), static_cast<int>(Catalogue().size()));
    SetupCells(pages_.lastPage);
    ManageButtons();
    Show();
}

void LevelsListController::OnEnable()
{
    Listen(switcherButton->DidSelectLeft, &LevelsListController::Handle_SwitchButtonDidSelectLeft);
    Listen(switcherButton->DidSelectRight, &LevelsListController::Handle_SwitchButtonDidSelectRight);
}

void LevelsListController::Setup()
{
    titleLabel->SetText(Localized("main_levels"));
    switcherButton->SetTitles(Localized("all_title").toUpper(), Localized("favorites_title").toUpper());

    bkgImage->SetColor(theme.squareLightColor);
    titleLabel->SetColor(theme.textColor);
    titleSeparator->SetColor(theme.playerColor);
    bottomSeparator->SetColor(theme.playerColor);
    switcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    prevButton->Setup(theme.playerColor, theme.squareLightColor);
    nextButton->Setup(theme.playerColor, theme.squareLightColor);
    backButton->SetupColors(Qt::transparent, theme.textColor);
}

void LevelsListController::SetupFavorites()
{
    // Favourites are not cut to the reached level or to the catalogue, so a row here may name a
    // level that cannot be started.
    for (const int level : LevelFavorites::Listed(Profile().GetLevelsFavorites()))
        CreateLevelCell(true, level, Profile().GetLevelMoves(level), scrollContentFavorites, cellsFavs);
    emptyFavoritesNote->setVisible(cellsFavs.isEmpty());
}

void LevelsListController::SetupCells(int page)
{
    currentPage = page;
    for (const int level : pages_.Levels(page))
        CreateLevelCell(Profile().IsLevelFavorite(level), level, Profile().GetLevelMoves(level), scrollContent, cells);
    emptyNote->setVisible(cells.isEmpty());
}

void LevelsListController::CreateLevelCell(bool isFavorite, int level, int score, QQuickItem* parent,
                                           QList<QPointer<LevelListCell>>& list)
{
    auto* cell = Objects::Create<LevelListCell>(cellTemplate, parent);
    if (!cell)
        return;
    cell->SetupColors(theme.squareDarkColor, theme.textColor, theme.playerColor, theme.playerColor, theme.textColor);
    cell->Fill(isFavorite, level, score);
    // The subscription is kept under the cell's address, so that ResetCells can end it together
    // with the row.
    selections_.emplace(cell, cell->DidSelectCell.Subscribe([this](int chosen) { Handle_DidSelectCell(chosen); }));
    list << cell;
}

void LevelsListController::ResetCells()
{
    // The exchange empties the member first, so SetupCells starts a fresh list and its empty note
    // looks only at the new rows. Favourite rows are left alone.
    for (const QPointer<LevelListCell>& cell : std::exchange(cells, {})) {
        selections_.erase(cell);
        Objects::Destroy(cell);
    }
}

void LevelsListController::SelectPrevious()
{
    if (pages_.HasPrevious(currentPage))
        GoToPage(currentPage - 1);
}

void LevelsListController::SelectNext()
{
    if (pages_.HasNext(currentPage))
        GoToPage(currentPage + 1);
}

void LevelsListController::GoToPage(int page)
{
    ResetCells();
    SetupCells(page);
    // A new page starts at its top, not where the last one was scrolled to.
    scrollRect->ScrollToTop();
    ManageButtons();
}

void LevelsListController::ManageButtons()
{
    // On page 0 of several only next works, on the last only previous; a single page turns both
    // off.
    prevButton->SetInteractable(pages_.HasPrevious(currentPage));
    nextButton->SetInteractable(pages_.HasNext(currentPage));
}

void LevelsListController::Handle_SwitchButtonDidSelectLeft()
{
    scrollRect->ScrollToTop();
    ShowAllTable();
}

void LevelsListController::Handle_SwitchButtonDidSelectRight()
{
    scrollRectFavorites->ScrollToTop();
    ShowFavoritesTable();
}

void LevelsListController::ShowAllTable()
{
    // Brings back the button states that the favourites tab turned off; currentPage has not
    // changed meanwhile.
    ManageButtons();
    scrollRect->setVisible(true);
    scrollRectFavorites->setVisible(false);
}

void LevelsListController::ShowFavoritesTable()
{
    // The favourites are one unpaged list, and these buttons would turn the pages of the hidden
    // one.
    prevButton->SetInteractable(false);
    nextButton->SetInteractable(false);
    scrollRect->setVisible(false);
    scrollRectFavorites->setVisible(true);
}

void LevelsListController::Handle_DidSelectCell(int level)
{
    // A favourite kept from a longer list than this one's names no level to start.
    if (level < 0 || level >= std::ssize(Catalogue())) {
        GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("levels_morecoming"),
                                              Localized("Ok"));
        return;
    }
    const LevelOnline& chosen = Catalogue()[level];
    // Dropping the old match, keeping the level and setting its start position belong together: a
    // part of them would pair one level with another's game.
    Device::Current().Settings().AllOrNothing([&] {
        Profile().ResetLevelOnlineMatch();
        Profile().SaveLevelOnline(chosen);
        Profile().SetLevelOnlineFENMatch(chosen.FENString);
    });
    Leave();
}

void LevelsListController::SelectBack()
{
    // Going back leaves the current level and its match as they were.
    Leave();
}

void LevelsListController::Leave()
{
    // The hide animation starts at once, and the delayed replacement gives it 400 ms to play.
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::Levels, Scenes::Of(this), kLeaveDelay);
}
