/*
 * Colours the level selector and fills its texts and button states. It keeps no level of its own,
 * so the caller passes the number, the count and which neighbours exist.
 */
#include "Puzzles/List/LevelSelector.h"

#include "Localization/LocalizationManager.h"

void LevelSelector::Setup(const QColor& color, const QColor& bkgColor)
{
    previousBtn->SetupColors(color);
    nextBtn->SetupColors(color);
    levelText->SetColor(color);
    bestMovesText->SetColor(color);
    topBar->SetColor(color);
    bottomBar->SetColor(color);
    bkgImage->SetColor(bkgColor);
}

void LevelSelector::ManageButtons(bool hasPrevious, bool hasNext)
{
    previousBtn->SetInteractable(hasPrevious);
    nextBtn->SetInteractable(hasNext);
}

void LevelSelector::SetLevel(int level)
{
    levelText->SetText(Localized("levels_level") + ' ' + QString::number(level));
}

void LevelSelector::SetBestMoves(int moves)
{
    const QString title = Localized("levels_moves");
    // A count of 0 shows a dash, 12 shows as the title followed by ": 12".
    bestMovesText->SetText(moves == 0 ? title + ": -" : Format("{0}: {1}", title, moves));
}
