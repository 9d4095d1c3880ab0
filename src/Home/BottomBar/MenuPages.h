#pragma once

#include "Home/BottomBar/MenuBottomBar.h"

/// Where each page of the menu stands, and which one it opens on.
namespace MenuPages {

/// The online pages that a menu holds. The pages stand in the order of the bar's tabs, and those that are missing
/// close up; with both online pages, a tab's value is its page's index.
struct Layout {
    bool multi = false;
    bool friends = false;
};

/// The index of that kind of page, or -1 when the menu has none.
int PageOf(MenuBottomBar::Tab tab, Layout layout);

int MainPage(Layout layout);

/// The remembered page, or the main page when the menu no longer has a page of that index.
int OpeningPage(int remembered, int pageCount, Layout layout);

} // namespace MenuPages
