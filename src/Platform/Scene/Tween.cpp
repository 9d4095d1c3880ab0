/*
 * Animates item properties, reusing one QPropertyAnimation for each pair of item and property. The
 * simple tweens give a property name and a target, which become two key values; a punch builds a
 * longer series. Both end in the same restart step. A punch and a scale tween share the "scale"
 * animation, so either replaces the other. The animations are direct children of their item, which
 * is how they are found again and why they are deleted with it.
 */
#include "Platform/Scene/Tween.h"

#include "Platform/Controls/Picture.h"

#include <QPropertyAnimation>

namespace Tween {
namespace {

/// Each object keeps one animation for each property that has been tweened.
QPropertyAnimation& AnimationOf(QQuickItem* item, const char* property)
{
    for (auto* animation : item->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly))
        if (animation->propertyName() == property)
            return *animation;
    return *new QPropertyAnimation(item, property, item);
}

void Run(QPropertyAnimation& animation, const QVariantAnimation::KeyValues& values, Seconds duration,
         QEasingCurve::Type easing)
{
    // start() does nothing on a running animation, so without this the new values would carry on
    // from the old elapsed time.
    animation.stop();
    animation.setKeyValues(values);
    animation.setDuration(static_cast<int>(std::chrono::round<std::chrono::milliseconds>(duration).count()));
    animation.setEasingCurve(easing);
    animation.start();
}

void To(QQuickItem* item, const char* property, const QVariant& to, Seconds duration)
{
    // Starting from the property's present value lets a tween that replaces a running one go on
    // without a jump.
    Run(AnimationOf(item, property), {{0, item->property(property)}, {1, to}}, duration, QEasingCurve::OutQuad);
}

} // namespace

void X(QQuickItem* item, qreal to, Seconds duration)
{
    To(item, "x", to, duration);
}

void Y(QQuickItem* item, qreal to, Seconds duration)
{
    To(item, "y", to, duration);
}

void Scale(QQuickItem* item, qreal to, Seconds duration)
{
    To(item, "scale", to, duration);
}

void Opacity(QQuickItem* item, qreal to, Seconds duration)
{
    To(item, "opacity", to, duration);
}

void Color(Graphic* graphic, const QColor& to, Seconds duration)
{
    To(graphic, "color", to, duration);
}

void Alpha(Graphic* graphic, qreal to, Seconds duration)
{
    To(graphic, "alpha", to, duration);
}

void Tint(Graphic* graphic, const QColor& to, Seconds duration)
{
    To(graphic, "tint", to, duration);
}

void Fill(Picture* picture, qreal to, Seconds duration)
{
    To(picture, "fillAmount", to, duration);
}

void Punch(QQuickItem* item, qreal offset, Seconds duration, int vibrato, qreal elasticity)
{
    QPropertyAnimation& animation = AnimationOf(item, "scale");
    // A punch on top of another settles where the first would have, or the item would grow with each.
    const qreal rest = animation.state() == QAbstractAnimation::Running ? animation.endValue().toReal() : item->scale();
    // At least two, or the division by swings - 1 below would be by zero. A vibrato of 0 therefore
    // still gives one swing out and the return to rest.
    const int swings = std::max(2, static_cast<int>(vibrato * duration.count()));

    QVariantAnimation::KeyValues values{{0, item->scale()}};
    for (int swing = 1; swing < swings; ++swing) {
        // The reach shrinks evenly. With a rest of 1, an offset of 0.2, an elasticity of 0.5 and 4
        // swings, the keys are 1.2, about 0.93, about 1.07, and then 1.
        const qreal reach = offset * (swings - swing) / (swings - 1);
        values.append({static_cast<qreal>(swing) / swings, rest + (swing % 2 == 1 ? reach : -reach * elasticity)});
    }
    values.append({1, rest});
    // The easing acts on the whole series and not on each swing, so the early swings pass faster
    // than the late ones.
    Run(animation, values, duration, QEasingCurve::OutSine);
}

void FinishAll(QQuickItem* item)
{
    // Unlike the lookup in AnimationOf, this search is recursive. Setting the time to the full
    // duration applies the last key value and stops the animation.
    for (auto* animation : item->findChildren<QPropertyAnimation*>())
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->duration());
}

} // namespace Tween
