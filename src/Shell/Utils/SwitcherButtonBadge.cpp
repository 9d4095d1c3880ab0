#include "Shell/Utils/SwitcherButtonBadge.h"

void SwitcherButtonBadge::SetBadgeColor(const QColor& color, const QColor& circleColor)
{
    leftBadge->SetColor(color);
    rightBadge->SetColor(color);
    leftCircleBadge->SetColor(circleColor);
    rightCircleBadge->SetColor(circleColor);
}

void SwitcherButtonBadge::SetRightBadgeShown(bool shown)
{
    // Noted apart, since an item also counts as invisible while its whole page is.
    isRightBadgeShown_ = shown;
    rightCircleBadge->setVisible(shown);
}
