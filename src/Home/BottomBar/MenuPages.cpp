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
    for (int kind = 0; kind < wanted; ++kind)
        page += present[kind] ? 1 : 0;
    static_assert(static_cast<int>(Tab::Friends) == 3, "one presence for each kind of page");
    return page;
}

int MainPage(Layout layout)
{
    return PageOf(MenuBottomBar::Tab::Main, layout);
}

int OpeningPage(int remembered, int pageCount, Layout layout)
{
    if (remembered >= 0 && remembered < pageCount)
        return remembered;
    return MainPage(layout);
}

} // namespace MenuPages
