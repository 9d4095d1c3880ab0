/*
 * Turns a tap on an emoji or on cancel into one event with the message number and picture, then
 * hides the panel.
 */
#include "Match/Panels/MessageSelectionPanel.h"

#include "Shell/Art/EmojiManager.h"

void MessageSelectionPanel::Setup(const QColor& bkgColor, const QColor& cancelColor)
{
    bkgImage->SetColor(bkgColor);
    arrowImage->SetColor(bkgColor);
    cancelBtnImage->SetColor(cancelColor);
}

void MessageSelectionPanel::SelectMessage(QQuickItem* button)
{
    bool isNumber = false;
    // A failed conversion also returns 0, which is a valid message number, so only isNumber tells
    // the two apart.
    const int message = button->objectName().toInt(&isNumber);
    if (!isNumber)
        return;
    UserDidSelectMessage.Raise(message, button->property("icon").toString());
    Hide();
}

void MessageSelectionPanel::SelectCancel()
{
    UserDidSelectMessage.Raise(-1, QString());
    Hide();
}

QStringList MessageSelectionPanel::Emojis()
{
    return EmojiManager::emojis;
}
