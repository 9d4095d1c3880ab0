#pragma once

#include "Shell/Base/Popup.h"
#include "Shell/Utils/ThemedButtons.h"

/// The older alert: one text, and one or two buttons of which only OK has an action. AlertManager makes it.
class AlertPanel : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AlertPanel(QQuickItem* parent = nullptr);

    void Setup(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor, const QColor& textColor);

    /// The title may have marks; outside text gets into it through Format.
    void ShowAlert(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor, const QColor& textColor,
                   const QString& title, const QString& okText, const QString& cancelText, const Action& onConfirm);
    void ShowAlert(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor, const QColor& textColor,
                   const QString& title, const QString& okText, const Action& onConfirm);

    Q_INVOKABLE void SelectOk() { Answer(okAction); }
    Q_INVOKABLE void SelectCancel() { Answer({}); }

private:
    void Present(const QColor& bkgColor, const QColor& okColor, const QColor& cancelColor, const QColor& textColor,
                 const QString& title, const Action& onConfirm);

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(ButtonText, okBtnText);
    SCENE_REF(ButtonText, cancelBtnText);
    SCENE_REF(ButtonText, oneOkBtnText);
    /// A template without it serves only the one-button form.
    SCENE_OPTIONAL_REF(QQuickItem, twoButtonsPanel);
    SCENE_REF(QQuickItem, oneButtonPanel);
    Action okAction;
};
