#include "Foundation/Log.h"
#include "Shell/Base/AdsController.h"
#include "Shell/Base/GameController.h"

// The relay between the screens and the ads: one answer for each request, and one request at a time.

void GameController::ShowRewardedAd()
{
    if (isAwaitingVideo_ || !AdsController::Controller)
        return;
    isAwaitingVideo_ = true;
    AdsController& ads = *AdsController::Controller;
    // Attached first, since a failure is raised within the request.
    rewardFail_ = ads.OnVideoRewardedFail.Subscribe([this] { Handle_RewardVideoFail(); });
    rewardFinish_ =
        ads.OnVideoRewardedFinish.Subscribe([this](bool hasReward) { Handle_RewardVideoFinish(hasReward); });
    ads.ShowRewardedAd();
}

void GameController::Handle_RewardVideoFail()
{
    ShowDefaultErrorAlert();
    DetachRewardHandlers();
    DidCompleteVideoUndos.Raise(false);
}

void GameController::Handle_RewardVideoFinish(bool hasReward)
{
    if (hasReward)
        Log::Info("DidCompletePurchase");
    else
        ShowDefaultErrorAlert();
    DetachRewardHandlers();
    DidCompleteVideoUndos.Raise(hasReward);
}

void GameController::DetachRewardHandlers()
{
    rewardFail_ = {};
    rewardFinish_ = {};
    isAwaitingVideo_ = false;
}
