#pragma once

#include "Platform/Controls/DragArea.h"

/// Its children are pages side by side, each as large as the view. It follows a sideways drag and comes to rest on
/// a page. Pages out of sight stay active. An index out of range means the nearest page.
class PagingView : public DragArea {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "pages")

public:
    using DragArea::DragArea;

    int PageCount() const { return static_cast<int>(pages.size()); }
    /// The page that takes up most of the view.
    Q_INVOKABLE int CurrentPage() const { return Nearest(position_); }
    /// The page that it rests on or is heading for.
    Q_INVOKABLE int TargetPage() const { return target_; }

    /// Shows the page at once.
    Q_INVOKABLE void SetStartingPage(int index);
    Q_INVOKABLE void GoToPage(int index);
    /// Destroys the page, if there is one of that index. The page in sight stays there, unless it is this one.
    Q_INVOKABLE void RemovePage(int index);

Q_SIGNALS:
    /// A swipe has ended and chosen the TargetPage.
    void panelSelected();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void OnDisable() override { SetStartingPage(target_); }

private:
    Qt::Orientations DragAxes() const override { return Qt::Horizontal; }
    void OnDragBegin() override;
    void OnDrag(QPointF offset) override;
    void OnDragEnd(QPointF velocity) override;

    Routine Glide();
    void MoveTo(qreal position);
    int Nearest(qreal position) const;

    SCENE_LIST(QQuickItem, pages);
    /// In pages: 1.5 is halfway from the second to the third.
    qreal position_ = 0;
    qreal dragOrigin_ = 0;
    int target_ = 0;
    RoutineHandle glide_;
};
