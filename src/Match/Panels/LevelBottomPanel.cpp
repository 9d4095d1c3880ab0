/*
 * Runs the bar under a level: the move counts and the undo, hint, end and retry buttons. ShowOnly
 * and ManageButtons decide which buttons are present, while the Set...Disabled methods decide
 * whether undo and hint take taps.
 */
#include "Match/Panels/LevelBottomPanel.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Text/Format.h"
#include "Shell/Utils/Contrast.h"

void LevelBottomPanel::Setup(const QColor& bkgColor, const QColor& color, const QColor& bestMovesColor)
{
    // The casts give the list one element type, as the buttons may be of different classes.
    for (ThemedButton* button : {static_cast<ThemedButton*>(undoBtnText), static_cast<ThemedButton*>(hintButton),
                                 static_cast<ThemedButton*>(endGameButton), static_cast<ThemedButton*>(retryButton)})
        button->Setup(bkgColor, color);
    // The count stands on the screen, where a light theme's accents are too pale to read.
    movesText->SetColor(StrengthenedOn(color, bkgColor));
    movesTitleLabel->SetColor(StrengthenedOn(color, bkgColor));
    bestMovesText->SetColor(StrengthenedOn(color, bestMovesColor));
}

void LevelBottomPanel::SetMoves(int moves)
{
    movesText->SetText(QString::number(moves));
    // Only one takes the singular; zero reads as plural, like the title set at the first start.
    movesTitleLabel->SetText(Localized(moves == 1 ? "title_gameplay_move" : "title_gameplay_moves"));
}

void LevelBottomPanel::SetBestMoves(int moves)
{
    bestMovesText->SetText(Format("{0}: {1}", Localized("levels_moves"), moves));
}

void LevelBottomPanel::ManageButtons(bool isFinish)
{
    undoBtnText->SetTitle(Localized("levels_undo"));
    // Brings the button back after ShowOnly has hidden it in favour of another.
    undoBtnText->SetActive(true);
    if (isFinish)
        DisableUndoButton();
}

void LevelBottomPanel::OnFirstStart()
{
    movesTitleLabel->SetText(Localized("title_gameplay_moves"));
}

void LevelBottomPanel::SetUndoDisabled(bool disabled)
{
    // Kept beside the button's own state, so the panel remembers the last choice.
    isUndoDisable_ = disabled;
    undoBtnText->SetInteractable(!disabled);
}

void LevelBottomPanel::SetHintDisabled(bool disabled)
{
    isHintDisable_ = disabled;
    hintButton->SetInteractable(!disabled);
}

void LevelBottomPanel::ShowOnly(Button* shown)
{
    for (Button* button : {static_cast<Button*>(undoBtnText), static_cast<Button*>(hintButton),
                           static_cast<Button*>(endGameButton), static_cast<Button*>(retryButton)})
        button->SetActive(button == shown);
}
