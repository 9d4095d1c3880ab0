/*
 * Draws the menu's tabs and keeps their numbers, selection and badges. A tapped tab raises its
 * index to the bar, which plays the click, moves the selection and raises the index to the menu; a
 * selection made by code goes straight to SelectTab and raises nothing. InitialSetup must number
 * the tabs before they can be found by index.
 */
#include "Home/BottomBar/MenuBottomBar.h"

#include "Platform/Scene/Objects.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <algorithm>

namespace {

QColor WithAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

void MenuTab::OnFirstStart()
{
    badgeIcon->SetColor(Qt::transparent);
    badgeCircleIcon->SetColor(Qt::transparent);
}

void MenuTab::SelectTab()
{
    if (!isSelected)
        OnSelect.Raise(index);
}

void MenuTab::Select(bool select)
{
    isSelected = select;
    PaintIcon();
}

void MenuTab::PaintIcon()
{
    icon->SetColor(isSelected ? selectedColor_ : idleColor_);
}

void MenuTab::SetupColors(const QColor& selectedColor, const QColor& badgeColor, const QColor& badgeCircleColor,
                          const QColor& idleColor)
{
    selectedColor_ = selectedColor;
    idleColor_ = idleColor;
    badgeColor_ = badgeColor;
    badgeCircleColor_ = badgeCircleColor;
    PaintIcon();
    // Repaints the badge in the new colours without changing whether it shows.
    if (badgeVisible_)
        ShowBadge();
    else
        HideBadge();
}

void MenuTab::ShowBadge()
{
    badgeVisible_ = true;
    badgeIcon->SetColor(badgeColor_);
    badgeCircleIcon->SetColor(badgeCircleColor_);
}

void MenuTab::HideBadge()
{
    badgeVisible_ = false;
    badgeIcon->SetColor(WithAlpha(badgeColor_, 0));
    badgeCircleIcon->SetColor(WithAlpha(badgeCircleColor_, 0));
}

void MenuBottomBar::OnEnable()
{
    for (MenuTab* tab : tabs)
        Listen(tab->OnSelect, &MenuBottomBar::Handle_OnSelectTab);
}

void MenuBottomBar::InitialSetup(int defaultTab)
{
    for (int i = 0; i < TabCount(); ++i)
        tabs[i]->index = i;
    currentTabIndex = defaultTab;
    // Only turns the default tab on; SelectTab is what turns the others off.
    if (defaultTab >= 0 && defaultTab < TabCount())
        tabs[defaultTab]->Select(true);
}

void MenuBottomBar::SetupColors(const QColor& barColor, const QColor& selectedColor, const QColor& badgeColor,
                                const QColor& idleColor)
{
    if (bkgImage)
        bkgImage->SetColor(barColor);
    for (MenuTab* tab : tabs)
        tab->SetupColors(selectedColor, badgeColor, barColor, idleColor);
}

void MenuBottomBar::Handle_OnSelectTab(int index)
{
    if (PlayerInfoController::Controller->HasSFX())
        clickSound->Play();
    if (index == currentTabIndex)
        return;
    // The bar is up to date before listeners hear of the change.
    SelectTab(index);
    OnSelectTab.Raise(index);
}

void MenuBottomBar::SelectTab(int index)
{
    for (MenuTab* tab : tabs)
        tab->Select(index == tab->index);
    currentTabIndex = index;
}

MenuTab* MenuBottomBar::TabOf(int index) const
{
    // An index that no tab has, such as the -1 of a missing page, gives null, and the badge calls
    // then do nothing.
    const auto found = std::ranges::find(tabs, index, &MenuTab::index);
    return found == tabs.end() ? nullptr : *found;
}

void MenuBottomBar::ShowBadge(int index)
{
    if (MenuTab* tab = TabOf(index))
        tab->ShowBadge();
}

void MenuBottomBar::HideBadge(int index)
{
    if (MenuTab* tab = TabOf(index))
        tab->HideBadge();
}

void MenuBottomBar::Remove(int index)
{
    if (index < 0 || index >= TabCount())
        return;
    Objects::Destroy(tabs.takeAt(index));
    for (int i = 0; i < TabCount(); ++i)
        tabs[i]->index = i;
    // With tab 3 selected, removing 1 makes it 2. Removing the selected tab itself leaves the
    // number as it is, so the caller must select again.
    if (index < currentTabIndex)
        --currentTabIndex;
}
