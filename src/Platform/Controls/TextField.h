#pragma once

#include "Foundation/Event.h"
#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/SceneData.h"

/// One line of typed text; scenes use TextFieldView. While it is selected, the keyboard counts as shown. Return,
/// the back key and a tap elsewhere deselect it.
class TextField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> DidSelect;
    Event<> DidDeselect;
    /// Return was pressed in the field: the keyboard's Done.
    Event<QString> DidSubmit;

    using QQuickItem::QQuickItem;

    QString Text() const;
    void SetText(const QString& text);
    void SetPlaceholder(const QString& text) { placeholderLabel->SetText(text); }

    /// The accent is for the caret and the selection. The placeholder takes the text's colour at half strength.
    Q_INVOKABLE void SetupColors(const QColor& background, const QColor& text, const QColor& accent);

    void Activate() { input->forceActiveFocus(); }
    void Deactivate() { input->setFocus(false); }

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SCENE_REF(QQuickItem, input);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, placeholderLabel);
};
