/*
 * Previews one puzzle level and leads on to playing it, retrying it or moving to another. Nearly
 * everything depends on levelOnline, which comes from the profile in OnStart or from
 * LevelsOnlineController through SearchLevelOnline; while it is empty, play, retry, next and the
 * star do nothing. SavedPosition feeds the board, the switch and the game that play starts. When a
 * scene closes or a game reports a retry or a next level, Refresh redraws from the profile and
 * keeps the level already held.
 */
#include "Puzzles/Levels/LevelsController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Levels/CurrentLevel.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

namespace {

constexpr Seconds kListDelay = 400ms;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void LevelsController::OnEnable()
{
    Listen(stateSwitcherButton->DidSelectLeft, [this] {
        // While the first search is running there is no level yet, and so no start to show.
        if (levelOnline)
            board->SetupPieces(levelOnline->FENString);
    });
    Listen(stateSwitcherButton->DidSelectRight, [this] { board->SetupPieces(SavedPosition()); });
    Listen(Scenes::Unloaded, [this](const Scene&) { HandleSceneUnloaded(); });
    Listen(GameController::Controller->UserDidMoveToNextLevel, [this] { Refresh(); });
    Listen(GameController::Controller->UserDidRetryLevel, [this] { Refresh(); });
    Listen(GameController::Controller->DidCompleteVideoUndos, [this](bool hasReward) {
        // Moves on as SelectNext does, but only when the video earned its reward.
        if (hasReward && levelOnline)
            SearchNextLevel(levelOnline->levelId + 1);
    });
}

void LevelsController::OnStart()
{
    Paint();
    board->Create(Profile().GetTheme());
    playButton->SetTitle(Localized("levels_play"));
    levelOnline = Profile().GetLevelOnline();
    // A stored level without a position can't be previewed, so it is searched for again by the
    // profile's level id.
    if (levelOnline && !levelOnline->FENString.isEmpty())
        ShowLevelOnline();
    else
        SearchLevelOnline(Profile().GetLevelId());
}

void LevelsController::Paint()
{
    const Theme& theme = Profile().GetTheme();
    levelsBottomPanel->Setup(theme.squareLightColor, theme.squareDarkColor, theme.playerColor, theme.enemyColor);
    levelsTopPanel->Setup(StrengthenedOn(theme.squareLightColor, theme.enemyColor),
                          StrengthenedOn(theme.squareLightColor, theme.playerColor), theme.textColor);
    for (Picture* light : {topBkg.data(), bottomBkg.data(), numMovesContainer.data()})
        light->SetColor(theme.squareLightColor);
    boardBkg->SetColor(theme.squareDarkColor);
    boardDetailBkg->SetColor(theme.squareDarkColor);
    loadingText->SetColor(theme.textColor);
    creatorLabel->SetColor(theme.textColor);
    levelListIcon->SetColor(theme.textColor);
    numMovesLabel->SetColor(StrengthenedOn(theme.squareLightColor, theme.playerColor));
    stateSwitcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    stateSwitcherButton->SetTitles(Localized("levels_original"), Localized("levels_current"));
    // The casts give the list a single element type, which the loop needs because the buttons are
    // of different classes. The colours set on favoriteButton are those of a level that isn't a
    // favourite; PaintFavorite swaps them when it is.
    for (ThemedButton* button : {static_cast<ThemedButton*>(favoriteButton), static_cast<ThemedButton*>(playButton),
                                 static_cast<ThemedButton*>(retryButton)})
        button->Setup(theme.playerColor, theme.squareLightColor);
}

QString LevelsController::SavedPosition() const
{
    // Falls back to the level's start when no position is saved, and to an empty string when there
    // is no level either.
    return Profile().GetLevelOnlineFENMatch().value_or(levelOnline ? levelOnline->FENString : QString());
}

// Needs levelOnline to be set, as it is read without a check. OnStart tests it first, and
// SearchLevelOnline assigns it just before the call.
void LevelsController::ShowLevelOnline()
{
    ManageLevel();
    board->SetupPieces(SavedPosition());
    ManageOriginalCurrentFENButton(true);
    // Only a count of exactly 1 takes the singular text; 0 takes the plural.
    creatorLabel->SetMarkedText(
        Format(Localized(levelOnline->bestMoves == 1 ? "level_title_move" : "level_title_moves"), levelOnline->username,
               levelOnline->bestMoves));
    // Read from the profile each time a level is shown. After that SelectFavorite keeps the flag
    // in step itself.
    isFavoriteLevel = Profile().IsLevelFavorite(levelOnline->levelId);
    PaintFavorite();
    Show();
}

void LevelsController::ManageLevel()
{
    if (!levelOnline)
        return;
    // A level is done when its id is below the profile's: with 7 stored, level 6 offers next and
    // level 7 offers skip.
    levelsBottomPanel->Manage(levelOnline->levelId < Profile().GetLevelId());
    const int own = Profile().GetLevelMoves(levelOnline->levelId);
    // The count to beat is the lower of the two, but an own count of 0 means there is none and
    // must not win. With a level's best of 5, an own count of 0 or 6 leaves 5, and 4 gives 4.
    const int best = own != 0 && own < levelOnline->bestMoves ? own : levelOnline->bestMoves;
    levelsTopPanel->ManageLevel(levelOnline->levelId + 1, best, own);
    numMovesLabel->SetText(own == 0 ? QStringLiteral("-")
                                    : Format(Localized(own == 1 ? "total_move" : "total_moves"), own));
}

void LevelsController::ManageOriginalCurrentFENButton(bool slides)
{
    // Without a level the condition is false, so the saved position is not compared.
    stateSwitcherButton->ShowRightWhen(levelOnline && SavedPosition() != levelOnline->FENString, slides);
}

void LevelsController::SearchLevelOnline(int levelId)
{
    loadingPanel->Show(Profile().GetTheme().playerColor, Localized("levels_search").toUpper());
    LevelsOnlineController::Controller->GetOnlineLevel(
        levelId, [self = QPointer(this)](bool found, const std::optional<LevelOnline>& level) {
            // The level is delivered after a delay, and the screen may be gone by then. The
            // QPointer is null in that case, where a captured this would dangle.
            if (!self)
                return;
            if (!found) {
                GameController::Controller->ShowAlert(GameController::AlertType::Confirm,
                                                      Localized("levels_morecoming"), Localized("Ok"), [self] {
                                                          // The alert can outlive the screen as well, so the
                                                          // pointer is tested again when the button is
                                                          // pressed.
                                                          if (self)
                                                              self->SelectBack();
                                                      });
                return;
            }
            self->loadingPanel->Hide();
            self->levelOnline = level;
            // Dereferencing is sound here because GetOnlineLevel reports found only together with
            // a level.
            CurrentLevel::Make(*level);
            self->ShowLevelOnline();
        });
}

void LevelsController::SearchNextLevel(int levelId)
{
    Hide();
    // Stored before the search because ManageLevel compares the level's id with it to choose
    // between next and skip.
    Profile().SetLevelId(levelId);
    SearchLevelOnline(levelId);
}

void LevelsController::Refresh()
{
    ManageLevel();
    board->SetupPieces(SavedPosition());
    // Unlike the first showing, a refresh changes the switch without a slide.
    ManageOriginalCurrentFENButton(false);
}

void LevelsController::HandleSceneUnloaded()
{
    // Other scenes' unloading arrives here too; the preview is redrawn only when this screen is
    // the current one.
    if (!SceneController::Controller->IsCurrentScene(Scenes::Of(this)))
        return;
    Refresh();
    Show();
}

void LevelsController::SelectPlay()
{
    if (!levelOnline)
        return;
    // Play resumes from the saved position, where retry hands on the level's start. Both do so
    // before this scene is replaced, while the level is still at hand.
    CurrentLevel::HandOn(*levelOnline, SavedPosition());
    QuickHide();
    SceneController::Controller->ReplaceScene(SceneType::LevelGameplay, Scenes::Of(this));
}

void LevelsController::SelectRetry()
{
    if (!levelOnline)
        return;
    CurrentLevel::Make(*levelOnline);
    CurrentLevel::HandOn(*levelOnline, levelOnline->FENString);
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::LevelGameplay, Scenes::Of(this));
}

void LevelsController::SelectNext()
{
    if (levelOnline)
        SearchNextLevel(levelOnline->levelId + 1);
}

void LevelsController::SelectSkip()
{
    if (!GameController::IsConnected()) {
        GameController::Controller->ShowNoInternetAlert();
        return;
    }
    // Accepting only starts the video; the search for the next level waits for
    // DidCompleteVideoUndos.
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("levels_skipvideotitle"),
                                          Localized("Ok"), Localized("Cancel"),
                                          [] { GameController::Controller->ShowRewardedAd(); });
}

void LevelsController::SelectBack()
{
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
}

void LevelsController::SelectLevelList()
{
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::LevelList, Scenes::Of(this), kListDelay);
}

void LevelsController::SelectFavorite()
{
    if (!levelOnline)
        return;
    if (isFavoriteLevel)
        Profile().RemoveLevelFavorite(levelOnline->levelId);
    else
        Profile().SaveLevelFavorite(levelOnline->levelId);
    // Flipped only after the branch above has used the old value to choose between removing and
    // saving.
    isFavoriteLevel = !isFavoriteLevel;
    PaintFavorite();
}

void LevelsController::PaintFavorite()
{
    const Theme& theme = Profile().GetTheme();
    // Two controls show the same flag: favButton changes its star sprite, and favoriteButton swaps
    // its two colours.
    favButton->Setup(isFavoriteLevel);
    if (isFavoriteLevel)
        favoriteButton->Setup(theme.squareLightColor, theme.playerColor);
    else
        favoriteButton->Setup(theme.playerColor, theme.squareLightColor);
}
