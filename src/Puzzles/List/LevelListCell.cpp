/*
 * Colours and fills one row of the level list. Fill keeps the level number, which SelectCell later
 * raises to the row's subscriber.
 */
#include "Puzzles/List/LevelListCell.h"

#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

void LevelListCell::SetupColors(const QColor& bkgColor, const QColor& textColor, const QColor& scoreColor,
                                const QColor& starColor, const QColor& arrowColor)
{
    bkgImage->SetColor(bkgColor);
    levelLabel->SetColor(textColor);
    // Accents as lettering and marks, deepened where a light theme's are too pale on the row.
    scoreLabel->SetColor(StrengthenedOn(bkgColor, scoreColor));
    starImage->SetColor(StrengthenedOn(bkgColor, starColor));
    arrowImage->SetColor(arrowColor);
}

void LevelListCell::Fill(bool isFavorite, int levelNumber, int score)
{
    level = levelNumber;
    starImage->setVisible(isFavorite);
    // Levels count from 0 inside and from 1 for the player: level 4 reads as 5, and the row's
    // object name is "level5".
    levelLabel->SetText(Localized("default_level_format", level + 1));
    scoreLabel->SetText(score == 0 ? QString("-") : QString::number(score));
    setObjectName(QString("level%1").arg(level + 1));
}
