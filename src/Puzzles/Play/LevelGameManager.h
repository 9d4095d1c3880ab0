#pragma once

#include "PlayerInfo/Records/LevelOnline.h"
#include "Puzzles/Play/PuzzleGameManager.h"

/// A puzzle level: its one stored game, and the computer named after the level's author.
class LevelGameManager : public PuzzleGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzleGameManager::PuzzleGameManager;

    /// The level being played.
    LevelOnline level;

    void Reset() { PuzzleGameManager::Reset(level.FENString); }

    QString OpponentName() const override { return level.username; }

protected:
    GameMatchPtr StoredMatch() const override;
    void KeepStoredMatchAside(const std::string& fault) override;
    void ForgetStoredMatch() override;
    void StoreStartPosition(const QString& fenString) override;
};
