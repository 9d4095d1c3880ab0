#pragma once

#include "Platform/Controls/DragArea.h"
#include "Platform/Controls/ScrollAxis.h"

/// Scrolls its one child, usually a Column, by drag or wheel. Along an axis that doesn't scroll, the child is given
/// the view's size.
class ScrollView : public DragArea {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")

public:
    using DragArea::DragArea;

    void ScrollToTop();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void wheelEvent(QWheelEvent* event) override;
    void OnFrame() override;

private:
    Qt::Orientations DragAxes() const override;
    bool CatchPress() override;
    void OnDragBegin() override;
    void OnDrag(QPointF offset) override;
    void OnDragEnd(QPointF velocity) override;
    void PlaceContent();

    SCENE_REF(QQuickItem, content);
    SCENE_VALUE(bool, horizontal) = false;
    SCENE_VALUE(bool, vertical) = true;
    ScrollAxis across_;
    ScrollAxis down_;
};
