#pragma once

#include "PlayerInfo/Theme.h"
#include "Shell/Base/Popup.h"
#include "Shell/Utils/ThemedButtons.h"

/// The modal alert in the player's theme: a title, a message and one or two buttons. Made anew for each alert from
/// its template, coloured with SetupColors, and shown with one of the Show forms.
///
/// Every text comes already looked up. The message's marks are followed, and its "{0}" is the player's colour, for a
/// colour mark; outside text gets into it through Format, so that it shows as typed.
class AlertCanvas : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { Default, TwoColors, Confirm, Danger, LongText, HighlightLongText };
    Q_ENUM(Type)

    Action OnSelectConfirm;
    Action OnSelectDismiss;

    explicit AlertCanvas(QQuickItem* parent = nullptr);

    void SetupColors(const Theme& theme);
    /// A value that is no style changes nothing.
    void SetupType(Type type);

    using Popup::Show;
    // Two buttons; {0} is "#RRGGBB". An empty title is hidden.
    void Show(Type type, const QString& title, const QString& message, const QString& confirmText,
              const QString& dismissText, const Action& onConfirm);
    void Show(Type type, const QString& message, const QString& confirmText, const QString& dismissText,
              const Action& onConfirm);
    // Two buttons, each with its action; {0} is "RRGGBB", as in all the forms below.
    void Show(Type type, const QString& title, const QString& message, const QString& confirmText,
              const QString& dismissText, const Action& onConfirm, const Action& onDismiss);
    void Show(Type type, const QString& message, const QString& confirmText, const QString& dismissText,
              const Action& onConfirm, const Action& onDismiss);
    // One button.
    void Show(Type type, const QString& title, const QString& message, const QString& dismissText);
    void Show(Type type, const QString& message, const QString& dismissText, const Action& onDismiss);
    void Show(Type type, const QString& message, const QString& dismissText);

    Q_INVOKABLE void SelectConfirm() { Answer(OnSelectConfirm); }
    Q_INVOKABLE void SelectDismiss() { Answer(OnSelectDismiss); }

private:
    void OnFirstStart() override;

    enum class Buttons { One, Two };
    enum class TitleRule { Given, HiddenAndLarger, Hidden };

    void Present(Type type, Buttons buttons, TitleRule rule, const QString& title, const QString& message,
                 bool hashedColor);
    void SetTwoButtonTexts(const QString& confirmText, const QString& dismissText);

    SCENE_REF(Picture, alertBox);
    SCENE_REF(QQuickItem, oneButtonsPanel);
    SCENE_REF(QQuickItem, twoButtonsPanel);
    SCENE_REF(Label, titleLabel);
    SCENE_REF(Label, messageLabel);
    SCENE_REF(ButtonText, okButton);
    SCENE_REF(ButtonText, cancelButton);
    SCENE_REF(ButtonText, okSingleButton);
    SCENE_REF(Picture, cancelOutline);

    QColor bkgClearColor;
    QColor dangerColor;
    QColor brightColor;
    QColor bkgMainColor;
    Theme theme_;
};
