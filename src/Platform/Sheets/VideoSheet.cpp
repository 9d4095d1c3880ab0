/*
 * Runs a countdown as a routine that closes the sheet at its end, and reports through the callback
 * whether progress had reached 1.
 */
#include "Platform/Sheets/VideoSheet.h"

#include "Platform/Scene/Tween.h"

namespace {

constexpr Seconds kLength = 5s;
constexpr Seconds kTimeToReadTheReward = 800ms;

} // namespace

void VideoSheet::Show(std::function<void(bool)> closed)
{
    Open<VideoSheet>("VideoSheetView")->closed_ = std::move(closed);
}

Routine VideoSheet::Play()
{
    for (Seconds time{}; time < kLength; time += FrameClock::FrameDuration()) {
        // Rounded up, so 0.2 s left still shows 1, and 0 is never shown.
        countdownLabel->SetText(QString::number(std::chrono::ceil<std::chrono::seconds>(kLength - time).count()));
        SetProgress(time / kLength);
        co_await NextFrame();
    }
    // Inside the loop progress stays below 1. From here on, closing the sheet early still counts
    // as watched.
    SetProgress(1);
    hintLabel->SetText(Texts().rewardEarned);
    Tween::Punch(hintLabel, 0.2, 300ms, 0, 0);
    co_await Wait(kTimeToReadTheReward);
    Close();
}

void VideoSheet::SetProgress(qreal progress)
{
    progress_ = progress;
    Q_EMIT progressChanged();
}
