#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Sheets/RewardedAds.h"

/// Keeps one rewarded video loaded, and shows it on request. The game controller relays its answers to the screens.
class AdsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<AdsController> Controller;

    /// Whether the player earned the reward: false when the video was closed early.
    Event<bool> OnVideoRewardedFinish;
    /// No video could be shown. Raised within ShowRewardedAd.
    Event<> OnVideoRewardedFail;

    explicit AdsController(QQuickItem* parent = nullptr);

    void LoadRewardedAd();
    void ShowRewardedAd();

private:
    void OnStart() override;
    void InitializeAds();

    std::shared_ptr<RewardedAd> rewardedAd_;
};
