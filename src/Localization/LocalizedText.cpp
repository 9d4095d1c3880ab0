/*
 * Looks up the label's text once the scene has set its key.
 */
#include "Localization/LocalizedText.h"

#include "Localization/LocalizationManager.h"

void LocalizedText::componentComplete()
{
    SetMarkedText(Localized(key_));
    Label::componentComplete();
}
