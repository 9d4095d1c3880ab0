/*
 * Shows a player's name as two letters on a coloured disc with an optional rank badge, with both
 * setups and the typing path sharing one abbreviation rule.
 */
#include "Shell/Art/AvatarUI.h"

#include "Shell/Utils/Contrast.h"

#include <QTextBoundaryFinder>

QString AvatarUI::AbbreviatedName(const QString& name)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    const qsizetype endOfFirst = characters.toNextBoundary();
    characters.toEnd();
    const qsizetype startOfLast = characters.toPreviousBoundary();
    // The last character starts at 0 or before when the name is empty or a single character.
    // "Anna" gives 1 and 3, hence "AA".
    if (startOfLast <= 0)
        return "??";
    return (name.first(endOfFirst) + name.sliced(startOfLast)).toUpper();
}

void AvatarUI::SetupColors(const QColor& primColor, const QColor& textColor, const QColor& outsideColor)
{
    outsideImage->SetColor(outsideColor);
    bkgImage->SetColor(primColor);
    // The text colour is fitted to the disc it lies on, not to the ring.
    nameLabel->SetColor(ReadableOn(primColor, textColor));
}

void AvatarUI::Setup(const QString& username)
{
    nameLabel->SetText(AbbreviatedName(username));
    if (rankImage)
        rankImage->setVisible(false);
}

void AvatarUI::Setup(const QString& username, const QString& rankSprite)
{
    nameLabel->SetText(AbbreviatedName(username));
    if (rankImage)
        rankImage->SetSource(rankSprite);
}

void AvatarUI::SetUsername(const QString& username)
{
    nameLabel->SetText(username.isEmpty() ? "?" : AbbreviatedName(username));
}
