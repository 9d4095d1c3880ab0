/*
 * Turns a level, or XP converted to one, into a layered picture source naming rank, chevrons and
 * pips.
 */
#include "Shell/Art/RankImageManager.h"

#include "PlayerInfo/PlayerInfoController.h"

namespace {

constexpr int kPipsPerChevron = 5;

} // namespace

QString RankImageManager::RankImageForLevel(int level) const
{
    // Seven ranks of 15 clamp to 0 to 104. Level 22 is plate, step 7: two chevrons, three pips.
    const int shown = std::clamp(level, 0, static_cast<int>(ranks_.size()) * LevelsPerRank - 1);
    const int step = shown % LevelsPerRank;
    return QString("ranks/%1+ranks/chevrons-%2+ranks/pips-%3")
        .arg(ranks_[shown / LevelsPerRank])
        .arg(step / kPipsPerChevron + 1)
        .arg(step % kPipsPerChevron + 1);
}

QString RankImageManager::RankImageForXP(int levelXP) const
{
    return RankImageForLevel(PlayerInfoController::GetLevel(levelXP));
}

void RankImageManager::OnFirstStart()
{
    if (!Manager)
        Manager = this;
}
