#pragma once

#include "Platform/Scene/Component.h"

#include <deque>

/// The base of the views that follow a drag, also one that began on a button within them. The way a drag begins
/// decides whose it is: a view takes those along its own axes and leaves the others to the views around it.
class DragArea : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DragArea(QQuickItem* parent = nullptr);

protected:
    virtual Qt::Orientations DragAxes() const = 0;
    /// A finger came down. True takes the press away from whatever is under it, as when it stops a moving list.
    virtual bool CatchPress() { return false; }
    virtual void OnDragBegin() = 0;
    /// `offset` is from where the drag began, in design units.
    virtual void OnDrag(QPointF offset) = 0;
    /// `velocity` is in design units a second.
    virtual void OnDragEnd(QPointF velocity) = 0;

    bool IsDragging() const { return gesture_ == Gesture::Ours; }

    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseUngrabEvent() override { End({}); }
    void touchUngrabEvent() override { End({}); }

private:
    enum class Gesture { None, Undecided, Ours };

    struct Sample {
        Seconds time;
        QPointF position;
    };

    /// True when the event is this view's alone.
    bool Follow(const QSinglePointEvent& event);
    void Decide(QPointF position);
    void End(QPointF velocity);
    void Record(QPointF position);
    QPointF Velocity() const;

    Gesture gesture_ = Gesture::None;
    QPointF origin_;
    std::deque<Sample> recent_;
};
