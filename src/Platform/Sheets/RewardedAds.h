#pragma once

#include "Platform/Scene/Lifetime.h"

#include <QString>

#include <functional>

/// A loaded video, good for one showing.
class RewardedAd {
public:
    explicit RewardedAd(QString unitId) : unitId_(std::move(unitId)) {}

    QString ResponseInfo() const { return "Krevelon's own video for " + unitId_; }
    bool CanShow() const { return !isShown_; }

    /// Calls `finished` once, when the video closes: with true if it was watched to the end.
    void Show(const Owner& owner, std::function<void(bool earnedReward)> finished);

private:
    QString unitId_;
    bool isShown_ = false;
};

/// The ad service. Every answer comes in a later frame, if `owner` is still there.
namespace RewardedAds {

void Initialize(const Owner& owner, std::function<void()> ready);

/// Answers with an ad, or with null and the error's description.
void Load(const QString& unitId, const Owner& owner,
          std::function<void(std::shared_ptr<RewardedAd> ad, QString error)> loaded);

} // namespace RewardedAds
