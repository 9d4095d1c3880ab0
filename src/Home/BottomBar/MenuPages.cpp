#include "Home/BottomBar/MenuPages.h"

#include "Home/BottomBar/MenuBottomBar.h"

namespace MenuPages {

int MainPage(bool hasOnlinePages)
{
    return hasOnlinePages ? static_cast<int>(MenuBottomBar::Tab::Main) : 1;
}

int OpeningPage(int remembered, int pageCount, bool hasOnlinePages)
{
    if (remembered >= 0 && remembered < pageCount)
        return remembered;
    return MainPage(hasOnlinePages);
}

} // namespace MenuPages
