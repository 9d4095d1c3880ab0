/*
 * Fills an alert panel and shows it. Each ShowAlert form first switches to its own button panel
 * and sets the button texts, then leaves the common part to Present, which colours everything,
 * sets the title, shows the popup and keeps the action for SelectOk.
 */
#include "Shell/Base/AlertPanel.h"

#include "Platform/Scene/Defect.h"

namespace {

constexpr Seconds kHiding = 1s;

} // namespace

AlertPanel::AlertPanel(QQuickItem* parent) : Popup("AlertPanel", kHiding, parent) {}

void AlertPanel::Setup(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor,
                       const QColor& textColor)
{
    bkgImage->SetColor(bkgColor);
    titleLabel->SetColor(textColor);
    // The buttons are lettered in the panel's colour.
    const QColor& lettering = bkgColor;
    oneOkBtnText->Setup(okColor, lettering);
    // Tested here too, because the one-button form also passes through Setup, and its template may
    // have no two-button panel.
    if (twoButtonsPanel) {
        okBtnText->Setup(okColor, lettering);
        cancelBtnText->Setup(cancelColor, lettering);
    }
}

void AlertPanel::ShowAlert(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor,
                           const QColor& textColor, const QString& title, const QString& okText,
                           const QString& cancelText, const Action& onConfirm)
{
    if (!twoButtonsPanel) {
        // Still an alert that can be closed.
        Defect::Report("An alert panel without two buttons was asked for two");
        // The fallback keeps okText and onConfirm and drops cancelText. It must return here, as
        // the code below dereferences twoButtonsPanel.
        ShowAlert(bkgColor, okColor, cancelColor, textColor, title, okText, onConfirm);
        return;
    }
    oneButtonPanel->setVisible(false);
    twoButtonsPanel->setVisible(true);
    okBtnText->SetTitle(okText);
    cancelBtnText->SetTitle(cancelText);
    Present(bkgColor, okColor, cancelColor, textColor, title, onConfirm);
}

void AlertPanel::ShowAlert(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor,
                           const QColor& textColor, const QString& title, const QString& okText,
                           const Action& onConfirm)
{
    oneButtonPanel->setVisible(true);
    if (twoButtonsPanel)
        twoButtonsPanel->setVisible(false);
    oneOkBtnText->SetTitle(okText);
    Present(bkgColor, okColor, cancelColor, textColor, title, onConfirm);
}

void AlertPanel::Present(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor,
                         const QColor& textColor, const QString& title, const Action& onConfirm)
{
    Setup(bkgColor, okColor, cancelColor, textColor);
    // The title is set as marked text, unlike the button texts, so a caller's raw text could be
    // taken for marks.
    titleLabel->SetMarkedText(title);
    Show();
    okAction = onConfirm;
}
