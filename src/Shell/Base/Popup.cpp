#include "Shell/Base/Popup.h"

void Popup::Hide()
{
    if (std::exchange(isHiding_, true))
        return;
    animator->Play(name_ + "_Hide");
    DestroyAfter(lifetime_);
}

void Popup::Answer(const Action& action)
{
    if (isHiding_)
        return;
    Hide();
    // A copy, since the action may give this popup's callbacks new values.
    if (const Action run = action)
        run();
}
