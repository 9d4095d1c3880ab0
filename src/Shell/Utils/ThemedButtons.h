#pragma once

#include "Platform/Controls/Label.h"
#include "Shell/Utils/Button.h"

/// A filled button. Under the finger its fill pales and its content takes the fill's colour.
class ThemedButton : public Button {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ThemedButton(QQuickItem* parent = nullptr);

    /// A `textColor` that would not read on the fill is adjusted until it does.
    Q_INVOKABLE void Setup(const QColor& bkgColor, const QColor& textColor);

    SCENE_OPTIONAL_REF(Label, textLabel);
    SCENE_OPTIONAL_REF(Picture, iconImage);

protected:
    SCENE_OPTIONAL_REF(Label, subtitleLabel);

private:
    void OnPointerDown() { PaintContent(bkgColor_); }
    void OnPointerUp() { PaintContent(textColor_); }
    void PaintContent(const QColor& color);

    QColor bkgColor_ = Qt::white;
    QColor textColor_ = Qt::black;
};

// The members of the family differ in their content, which each one's view supplies.

class ButtonText : public ThemedButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetupWithPress(const QColor& bkgColor, QColor pressColor, const QColor& textColor);
};

class ButtonTextSubtitle : public ThemedButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSubtitle(const QString& subtitle) { subtitleLabel->SetText(subtitle); }
    void SetTitleAndSubtitle(const QString& title, const QString& subtitle);
};

class ButtonImage : public ThemedButton {
    Q_OBJECT
    QML_ELEMENT
};

class ButtonImageText : public ThemedButton {
    Q_OBJECT
    QML_ELEMENT
};

class ButtonIconOrText : public ThemedButton {
    Q_OBJECT
    QML_ELEMENT
};
