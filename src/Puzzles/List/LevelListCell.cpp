#include "Puzzles/List/LevelListCell.h"

#include "Localization/LocalizationManager.h"

void LevelListCell::SetupColors(const QColor& bkgColor, const QColor& textColor, const QColor& scoreColor,
                                const QColor& starColor, const QColor& arrowColor)
{
    bkgImage->SetColor(bkgColor);
    levelLabel->SetColor(textColor);
    scoreLabel->SetColor(scoreColor);
    starImage->SetColor(starColor);
    arrowImage->SetColor(arrowColor);
}

void LevelListCell::Fill(bool isFavorite, int levelNumber, int score)
{
    level = levelNumber;
    starImage->setVisible(isFavorite);
    levelLabel->SetText(Localized("default_level_format", level + 1));
    scoreLabel->SetText(score == 0 ? QString("-") : QString::number(score));
    setObjectName(QString("level%1").arg(level + 1));
}
