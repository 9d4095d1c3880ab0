#pragma once

#include "Platform/Controls/Label.h"
#include "Shell/Utils/Button.h"

/// A themed button. Under the finger its fill pales and its content takes the fill's colour.
class ThemedButton : public Button {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Emphasis emphasis MEMBER emphasis_)

public:
    /// How loud a button is, which says what matters most on its screen: the main action filled, a second one
    /// tonal, a third as text.
    enum class Emphasis { Filled, Tonal, Text };
    Q_ENUM(Emphasis)

    explicit ThemedButton(QQuickItem* parent = nullptr);

    /// `bkgColor` is the button's own colour and `textColor` its label's on that fill, which is as a rule the
    /// colour of the ground it stands on. A tonal button takes a tint of its colour on that ground, with its label
    /// in its colour; a text button only the label. A label that would not read is adjusted until it does.
    Q_INVOKABLE void Setup(const QColor& bkgColor, const QColor& textColor);
    /// Takes effect at the next Setup.
    void SetEmphasis(Emphasis emphasis) { emphasis_ = emphasis; }

    SCENE_OPTIONAL_REF(Label, textLabel);
    SCENE_OPTIONAL_REF(Picture, iconImage);

protected:
    SCENE_OPTIONAL_REF(Label, subtitleLabel);

private:
    // Only a filled button has a fill for its content to take; the others dip under the finger alone.
    void OnPointerDown() { PaintContent(emphasis_ == Emphasis::Filled ? bkgColor_ : textColor_); }
    void OnPointerUp() { PaintContent(textColor_); }
    void PaintContent(const QColor& color);

    Emphasis emphasis_ = Emphasis::Filled;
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
