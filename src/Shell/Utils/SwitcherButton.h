#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/Button.h"

/// A switch of two segments, with a highlight that slides under the chosen one.
class SwitcherButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> DidSelectLeft;
    Event<> DidSelectRight;

    Q_INVOKABLE void Setup(const QColor& bkgColor, const QColor& bkgInvertColor, const QColor& selectTextColor);
    void SetTitles(const QString& leftText, const QString& rightText);
    bool IsLeftActive() const { return isLeftActive_; }

    /// The segments' handlers: a tap on the active one does nothing.
    Q_INVOKABLE void SelectLeftButton();
    Q_INVOKABLE void SelectRightButton();

    /// Highlight the segment and raise its event, active or not.
    void SelectLeft();
    void SelectRight();

    /// These raise nothing, and the forced ones don't slide.
    void HighlightLeft() { Highlight(true, kSlide); }
    void HighlightRight() { Highlight(false, kSlide); }
    void ForceHighlightLeft() { Highlight(true, 0s); }
    void ForceHighlightRight() { Highlight(false, 0s); }
    /// Shown only while its two sides differ, and then on its right side, sliding there or at once.
    void ShowRightWhen(bool differ, bool slides)
    {
        SetActive(differ);
        if (differ)
            Highlight(false, slides ? kSlide : 0s);
    }

protected:
    void OnFirstStart() override;

private:
    static constexpr Seconds kSlide = 200ms;

    void Highlight(bool left, Seconds duration);
    void PlaceSelection(Seconds duration);
    void PaintLabels();

    SCENE_REF(Button, leftButton);
    SCENE_REF(Button, rightButton);
    SCENE_REF(Label, leftBtnLabel);
    SCENE_REF(Label, rightBtnLabel);
    SCENE_REF(Picture, selectionImage);
    SCENE_REF(Picture, bkgImage);
    QColor selectedTextColor_ = Qt::black;
    QColor otherTextColor_ = Qt::black;
    bool isLeftActive_ = true;
};
