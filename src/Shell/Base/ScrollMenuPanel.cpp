/*
 * Gives menu pages a see-through background and a colour hook that only logs.
 */
#include "Shell/Base/ScrollMenuPanel.h"

#include "Foundation/Log.h"

void ScrollMenuPanel::SetupColors(const Theme& /*theme*/)
{
    Log::Warning("Should Override");
}

void ScrollMenuPanel::OnFirstStart()
{
    if (bkgImage)
        bkgImage->SetColor(Qt::transparent);
}
