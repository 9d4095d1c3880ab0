/*
 * Colours and fills one row. Both Fill overloads go through Keep, which stores the index, id and
 * name that ClickCell and ClickButton raise later, so a tapped row reports what it was last filled
 * with. The Setup overloads set colours only; the subtitle and the bottom line are optional, hence
 * the null checks before they are touched.
 */
#include "Online/Friends/PlayerCell.h"

void PlayerCell::Setup(const QColor& primColor, const QColor& playerColor, const QColor& textColor,
                       const QColor& bkgColor, const QColor& bkgSecColor)
{
    bkgImage->SetColor(bkgColor);
    if (bottomLine)
        bottomLine->SetColor(bkgSecColor);
    nameLabel->SetColor(textColor);
    avatar->SetupColors(primColor, bkgColor, textColor); // initials
    button->Setup(playerColor, bkgColor);                // fill, icon
}

void PlayerCell::Setup(const QColor& primColor, const QColor& playerColor, const QColor& textColor,
                       const QColor& bkgColor)
{
    bkgImage->SetColor(bkgColor);
    nameLabel->SetColor(textColor);
    if (subtitleLabel)
        subtitleLabel->SetColor(primColor);
    avatar->SetupColors(primColor, bkgColor, textColor); // initials
    button->Setup(bkgColor, playerColor);
}

void PlayerCell::Keep(int index, const QString& userId, const QString& username)
{
    index_ = index;
    userId_ = userId;
    username_ = username;
    nameLabel->SetText(username);
}

void PlayerCell::Fill(int index, const QString& userId, const QString& username, const RankSprite& rank)
{
    Keep(index, userId, username);
    // A row filled earlier with a subtitle would otherwise keep showing it beside the rank.
    if (subtitleLabel)
        subtitleLabel->setVisible(false);
    avatar->Setup(username, rank.source);
}

void PlayerCell::Fill(int index, const QString& userId, const QString& username, const QString& subtitle)
{
    Keep(index, userId, username);
    if (subtitleLabel) {
        subtitleLabel->SetText(subtitle);
        subtitleLabel->setVisible(true);
    }
    avatar->Setup(username);
}
