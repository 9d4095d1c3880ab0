#pragma once

/// Which page the menu opens on.
namespace MenuPages {

/// The main page's index: the online pages stand on either side of it, or are not there at all.
int MainPage(bool hasOnlinePages);

/// The remembered page, or the main page when the menu no longer has a page of that index.
int OpeningPage(int remembered, int pageCount, bool hasOnlinePages);

} // namespace MenuPages
