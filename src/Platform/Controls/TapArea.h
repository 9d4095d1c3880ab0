#pragma once

#include "Platform/Controls/Graphic.h"
#include "Platform/Scene/SceneData.h"

/// The part of a button that feels the finger or the mouse. Every `pressed` is followed by one `released`, and by
/// `clicked` if the press ended on the area and was not taken over by a drag.
class TapArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)
    Q_PROPERTY(QColor pressedColor MEMBER pressedColor_)

public:
    explicit TapArea(QQuickItem* parent = nullptr);

    /// An area that is not interactable does nothing, and still keeps taps from what lies behind it.
    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable);

    bool IsDown() const { return isDown_; }

    /// What the colour of the `tinted` graphic is multiplied by while the area is down.
    void SetPressedColor(const QColor& color) { pressedColor_ = color; }

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();
    void interactableChanged();
    void downChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Left unaccepted, it would cancel the second of two quick touches.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override { SetDown(false); }
    void touchUngrabEvent() override { SetDown(false); }

private:
    void SetDown(bool down);

    SCENE_OPTIONAL_REF(Graphic, tinted);
    QColor pressedColor_{200, 200, 200};
    bool isInteractable_ = true;
    bool isDown_ = false;
};
