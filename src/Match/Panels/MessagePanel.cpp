#include "Match/Panels/MessagePanel.h"

void MessagePanel::ShowMessage(int message)
{
    if (message < 0)
        return;
    // Another device may know more emoji than this one: such a number shows the first, as the header does.
    messageIcon->SetupMessage(emojiMessages.value(message, emojiMessages.value(0)));
    PlayShowAnim();
}
