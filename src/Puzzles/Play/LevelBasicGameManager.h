#pragma once

#include "Puzzles/Play/PuzzleGameManager.h"

/// A basic level of the course: a game stored per level, against the computer called KUVO.
class LevelBasicGameManager : public PuzzleGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzleGameManager::PuzzleGameManager;

    /// The level being played, by its index.
    int playerLevel = 0;

    /// Again from the level's start, which is stored as its game.
    void Reset();

    QString OpponentName() const override { return QStringLiteral("KUVO"); }

protected:
    GameMatchPtr StoredMatch() const override;
    void KeepStoredMatchAside(const std::string& fault) override;
    void ForgetStoredMatch() override;
    void StoreStartPosition(const QString& fenString) override;
};
