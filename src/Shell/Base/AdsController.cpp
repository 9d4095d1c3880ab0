/*
 * Initializes the ads on start, then keeps a cycle going: load a video, show it on request, report
 * the outcome by event and load the next. The held ad is the only state, and it is empty while a
 * load is under way.
 */
#include "Shell/Base/AdsController.h"

#include "Foundation/Log.h"
#include "Platform/Device/Device.h"

AdsController::AdsController(QQuickItem* parent) : Component(parent)
{
    if (!Controller)
        Controller = this;
}

void AdsController::OnStart()
{
    InitializeAds();
}

void AdsController::InitializeAds()
{
    RewardedAds::Initialize(AsOwner(), [this] {
        Log::Info("The rewarded ads are ready.");
        LoadRewardedAd();
    });
}

void AdsController::LoadRewardedAd()
{
    // Dropped before the request, so that a show before the new ad arrives takes the failure path
    // instead of replaying the old one.
    rewardedAd_.reset();
    Log::Info("Loading the rewarded ad.");
    RewardedAds::Load(Device::Current().App().adUnitId, AsOwner(),
                      [this](std::shared_ptr<RewardedAd> ad, const QString& error) {
                          // Nothing retries here; the next ShowRewardedAd reports the failure and
                          // loads again.
                          if (!ad) {
                              Log::Error("Rewarded ad failed to load an ad with error : " + error.toStdString());
                              return;
                          }
                          Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo().toStdString());
                          rewardedAd_ = std::move(ad);
                      });
}

void AdsController::ShowRewardedAd()
{
    if (!rewardedAd_ || !rewardedAd_->CanShow()) {
        Log::Info("RewardedVideo Failed to Load");
        OnVideoRewardedFail.Raise();
        LoadRewardedAd();
        return;
    }
    rewardedAd_->Show(AsOwner(), [this](bool earnedReward) {
        if (earnedReward)
            Log::Info("OnVideoRewardedFinish");
        OnVideoRewardedFinish.Raise(earnedReward);
        // A shown video is spent, whether or not it was watched to the end.
        LoadRewardedAd();
    });
}
