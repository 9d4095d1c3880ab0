#pragma once

#include "Puzzles/Play/PuzzleGameManager.h"

/// Play from the editor's position, `GameController::currentEditorLevelFENString`. The game lives in memory only:
/// each opening starts it anew, and leaving loses it.
class EditorGameManager : public PuzzleGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzleGameManager::PuzzleGameManager;

    void StartGameMatch(bool isWhite) override;
    /// A new game and a new record, from the editor's position.
    void Reset();

    QString OpponentName() const override;

protected:
    GameMatchPtr StoredMatch() const override { return nullptr; }
    void KeepStoredMatchAside(const std::string& /*fault*/) override {}
    void ForgetStoredMatch() override {}
    void StoreStartPosition(const QString& /*fenString*/) override {}
};
