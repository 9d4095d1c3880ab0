/*
 * Turns calls into Qt input events for one window. Whether a gesture is made with the left mouse
 * button or a touch device is settled at construction. A press stores its point, moves shift it
 * and the release reuses it, so a gesture has to begin with a press.
 */
#include "journeys/Puppet/Hand.h"

#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>

Hand::Hand(QWindow& window, bool usesTouch)
    : window_(window), touchScreen_(usesTouch ? QTest::createTouchDevice() : nullptr)
{}

void Hand::Press(QPointF point)
{
    point_ = point;
    if (touchScreen_)
        QTest::touchEvent(&window_, touchScreen_.get()).press(0, point_.toPoint());
    else
        QTest::mousePress(&window_, Qt::LeftButton, {}, point_.toPoint());
}

void Hand::MoveBy(QPointF offset)
{
    point_ += offset;
    if (touchScreen_)
        QTest::touchEvent(&window_, touchScreen_.get()).move(0, point_.toPoint());
    else
        QTest::mouseMove(&window_, point_.toPoint());
}

void Hand::Release()
{
    if (touchScreen_)
        QTest::touchEvent(&window_, touchScreen_.get()).release(0, point_.toPoint());
    else
        QTest::mouseRelease(&window_, Qt::LeftButton, {}, point_.toPoint());
}

void Hand::TurnWheel(QPointF point, int notchesDown)
{
    // Qt counts a turn towards the user as negative: 2 notches down give 2 * 120 = 240, sent as
    // -240.
    QWheelEvent wheel(point, window_.mapToGlobal(point), {}, {0, -notchesDown * QWheelEvent::DefaultDeltasPerStep}, {},
                      {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window_, &wheel);
}

void Hand::Type(const QString& text)
{
    // Going by code points keeps a character outside the basic plane, such as an emoji, whole in
    // one key event instead of two surrogate halves.
    for (const char32_t character : text.toStdU32String())
        QTest::sendKeyEvent(QTest::Click, &window_, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
}

void Hand::PressKey(Qt::Key key)
{
    QTest::keyClick(&window_, key);
}
