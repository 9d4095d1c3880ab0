/*
 * Counts in a coroutine that rewrites the label once a frame, while a punch of the same length
 * plays on it.
 */
#include "Shell/LevelXP/ValueAnimLabel.h"

#include "Platform/Scene/Tween.h"
#include "Platform/Text/Format.h"

#include <cmath>

void ValueAnimLabel::AnimTo(int orgValue, int finalValue, const QString& format, Seconds duration)
{
    count_.Stop();
    count_ = StartRoutine(Count(orgValue, finalValue, format, duration));
    Tween::Punch(valueLabel, 0.3, duration, 0, 0);
}

// `format` comes by value because the coroutine outlives the call that started it.
Routine ValueAnimLabel::Count(int orgValue, int finalValue, QString format, Seconds duration)
{
    for (Seconds timer{}; timer < duration; timer += FrameClock::FrameDuration()) {
        valueLabel->SetText(Format(format, static_cast<int>(std::lerp(orgValue, finalValue, timer / duration))));
        co_await NextFrame();
    }
    // The loop ends before its fraction reaches 1, so the exact number is written here; with a
    // duration of zero it is the only one shown.
    valueLabel->SetText(Format(format, finalValue));
}
