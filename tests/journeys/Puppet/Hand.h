#pragma once

#include <QPointingDevice>
#include <QWindow>

/// Sends a window the events of a mouse, a finger and a keyboard, the way that the system would.
class Hand {
public:
    Hand(QWindow& window, bool usesTouch);

    void Press(QPointF point);
    void MoveBy(QPointF offset);
    void Release();
    void TurnWheel(QPointF point, int notchesDown);
    void Type(const QString& text);
    void PressKey(Qt::Key key);

private:
    QWindow& window_;
    std::unique_ptr<QPointingDevice> touchScreen_; ///< null for the mouse
    QPointF point_;
};
