#pragma once

#include "Platform/Scene/FrameClock.h"

#include <QColor>
#include <QEasingCurve>

class Graphic;
class Picture;
class QQuickItem;

/// Moves a value from where it is to a target, easing out. A tween belongs to the object that it changes and ends
/// with it. It replaces a running tween of the same value; with no duration it sets the value at once.
namespace Tween {

void X(QQuickItem* item, qreal to, Seconds duration);
void Y(QQuickItem* item, qreal to, Seconds duration);
void Scale(QQuickItem* item, qreal to, Seconds duration);
void Opacity(QQuickItem* item, qreal to, Seconds duration);

void Color(Graphic* graphic, const QColor& to, Seconds duration);
void Alpha(Graphic* graphic, qreal to, Seconds duration);
void Tint(Graphic* graphic, const QColor& to, Seconds duration);
void Fill(Picture* picture, qreal to, Seconds duration);

/// Swells the scale by `offset` and lets it settle where it was. It swings `vibrato` times a second, at least once
/// out and back; `elasticity`, from 0 to 1, is how far the swings back go below the resting scale.
void Punch(QQuickItem* item, qreal offset, Seconds duration, int vibrato, qreal elasticity);

/// Takes the tweens of the item, and of all within it, to their ends at once.
void FinishAll(QQuickItem* item);

} // namespace Tween
