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

/// What the menu remembers of the page in sight: its kind, a tab's value, so that a menu that lacks a page before it
/// still finds it; without the online pages, its index.
int RememberedPage(int page, Layout layout);

/// The remembered page, or the main page when the menu has no such page.
int OpeningPage(int remembered, Layout layout);

} // namespace MenuPages
