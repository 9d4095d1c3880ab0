#pragma once

#include "PlayerInfo/ChallengeProgress.h"
#include "PlayerInfo/Records/LevelOnline.h"
#include "Puzzles/Play/PuzzleGameManager.h"

/// The daily or the weekly challenge: its one stored game, against the computer named after the challenge.
class ChallengeGameManager : public PuzzleGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzleGameManager::PuzzleGameManager;

    ChallengeTimeType challengeType = ChallengeTimeType::Daily;
    QString challengeKey;
    LevelOnline level;

    /// Again from the challenge's start, with its stored game cleared.
    void Reset() { PuzzleGameManager::Reset(level.FENString); }

    QString OpponentName() const override;

protected:
    GameMatchPtr StoredMatch() const override;
    void KeepStoredMatchAside(const std::string& fault) override;
    void ForgetStoredMatch() override;
    void StoreStartPosition(const QString& fenString) override;
};
