/*
 * Gives its answers through callbacks posted for an owner, and lets each ad open the video sheet
 * only once.
 */
#include "Platform/Sheets/RewardedAds.h"

#include "Platform/Sheets/VideoSheet.h"

void RewardedAd::Show(const Owner& owner, std::function<void(bool)> finished)
{
    const auto answer = Dispatcher::Posting(owner, std::move(finished));
    // The flag is set before the sheet opens, so a second Show answers false even while the first
    // video is still playing.
    if (std::exchange(isShown_, true))
        answer(false);
    else
        VideoSheet::Show(answer);
}

namespace RewardedAds {

void Initialize(const Owner& owner, std::function<void()> ready)
{
    Dispatcher::Post(owner, std::move(ready));
}

void Load(const QString& unitId, const Owner& owner, std::function<void(std::shared_ptr<RewardedAd>, QString)> loaded)
{
    const auto answer = Dispatcher::Posting(owner, std::move(loaded));
    // An empty identifier is the one failure here; otherwise the ad is made on the spot.
    if (unitId.isEmpty())
        answer(nullptr, QString("no ad unit identifier was given"));
    else
        answer(std::make_shared<RewardedAd>(unitId), QString());
}

} // namespace RewardedAds
