#pragma once

#include <QCursor>
#include <QQuickItem>

/// Keeps taps, drags and the wheel from whatever lies behind it.
class Blocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Blocker(QQuickItem* parent = nullptr) : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};
