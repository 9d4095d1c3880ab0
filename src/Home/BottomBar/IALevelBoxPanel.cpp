/*
 * Paints the strength dialog and turns a press into an event. Setup stores the colours; Show
 * repaints the buttons with them, so the mark follows the level passed at each opening.
 */
#include "Home/BottomBar/IALevelBoxPanel.h"

#include "Localization/LocalizationManager.h"

void IALevelBoxPanel::OnFirstStart()
{
    titleLabel->SetText(Localized("ialevel_tittle"));
}

std::array<ButtonText*, IALevelBoxPanel::kLevels> IALevelBoxPanel::Buttons() const
{
    return {lvl0Button, lvl1Button, lvl2Button, lvl3Button, lvl4Button};
}

void IALevelBoxPanel::Setup(const QColor& bkgColor, const QColor& okColor, const QColor& selectColor,
                            const QColor& unselectColor, const QColor& textColor, int currentLevel)
{
    bkgImage->SetColor(bkgColor);
    titleLabel->SetColor(textColor);
    selectColor_ = selectColor;
    unselectColor_ = unselectColor;
    // The buttons' text takes the dialog's background colour; the `textColor` argument paints only
    // the title. The colours must be stored before SetupLevelButtons, which reads them.
    textColor_ = bkgColor;
    closeBtn->Setup(bkgColor, okColor);
    SetupLevelButtons(currentLevel);
}

void IALevelBoxPanel::Show(int currentLevel)
{
    SetupLevelButtons(currentLevel);
    animator->Play("AlertPanel_Show");
}

void IALevelBoxPanel::SetupLevelButtons(int currentLevel)
{
    // The chosen strength shows by its fill, the others by a tint; capitals would shout a state.
    const auto buttons = Buttons();
    for (int i = 0; i < kLevels; ++i) {
        // A level of 2 fills lvl2Button alone; one outside 0 to 4 leaves them all tonal.
        const bool isCurrent = i == currentLevel;
        buttons[i]->SetEmphasis(isCurrent ? ButtonText::Emphasis::Filled : ButtonText::Emphasis::Tonal);
        buttons[i]->SetupWithPress(isCurrent ? selectColor_ : unselectColor_, selectColor_, textColor_);
        buttons[i]->SetTitle(Localized(QString("ialevel_%1").arg(i)));
    }
}

void IALevelBoxPanel::Choose(int level)
{
    // The mark stays where it was until the next Show.
    QuickHide();
    DidSelectIALevel.Raise(level);
}
