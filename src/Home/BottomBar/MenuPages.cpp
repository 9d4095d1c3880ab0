/*
 * Converts between a kind of page, whose value is fixed, and its index, which depends on the
 * online pages present.
 */
#include "Home/BottomBar/MenuPages.h"

namespace MenuPages {

int PageOf(MenuBottomBar::Tab tab, Layout layout)
{
    using Tab = MenuBottomBar::Tab;
    const bool present[] = {true, layout.multi, true, layout.friends};
    const int wanted = static_cast<int>(tab);
    if (!present[wanted])
        return -1;
    int page = 0;
    // Counts the present kinds before the wanted one: without the multi page, friends comes after
    // settings and main, at 2.
    for (int kind = 0; kind < wanted; ++kind)
        page += present[kind] ? 1 : 0;
    static_assert(static_cast<int>(Tab::Friends) == 3, "one presence for each kind of page");
    return page;
}

int MainPage(Layout layout)
{
    return PageOf(MenuBottomBar::Tab::Main, layout);
}

int RememberedPage(int page, Layout layout)
{
    if (!layout.multi && !layout.friends)
        return page;
    for (const auto tab : {MenuBottomBar::Tab::Settings, MenuBottomBar::Tab::Multi, MenuBottomBar::Tab::Main,
                           MenuBottomBar::Tab::Friends}) {
        // A missing kind gives -1 and so matches no real index.
        if (PageOf(tab, layout) == page)
            return static_cast<int>(tab);
    }
    return page;
}

int OpeningPage(int remembered, Layout layout)
{
    const bool isTab = remembered >= 0 && remembered <= static_cast<int>(MenuBottomBar::Tab::Friends);
    // The range is checked first because PageOf uses the value as an array index.
    const int page = isTab ? PageOf(static_cast<MenuBottomBar::Tab>(remembered), layout) : -1;
    return page >= 0 ? page : MainPage(layout);
}

} // namespace MenuPages
