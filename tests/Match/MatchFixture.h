/*
 * Drives a match scene from inside a test. The constructor opens the scene and picks up its
 * manager and board, Start sets up a position, and Tap and Play enter moves as touches on the
 * square views. The scene advances as RunFrames steps the stage, so a test has to run frames, or
 * call Rest, before it looks at where a move has led.
 */
#pragma once

#include "ChessCore/Board.h"
#include "Match/Gameplay/UIBoard.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "Shell/Effects/Explode.h"
#include "Support/QtPrinting.h"
#include "journeys/Samples/BoardSampler.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

/// A manager and its board on virtual time, playing both sides from a position. A defect fails the test.
class MatchFixture : public testing::Test {
protected:
    MatchFixture()
    {
        stage.OpenRootScene("ManagerTestScene");
        // Found by type, not by name, and used at once on the next line, so the scene must contain
        // a SampleGameManager.
        manager = stage.RootScene()->findChild<SampleGameManager*>();
        board = manager->board;
    }

    ~MatchFixture() override { EXPECT_EQ(defects, QStringList()); }

    void Start(const std::string& fen = {}, bool movesBothSides = true)
    {
        manager->fen = fen;
        manager->canMoveEnemyPieces = movesBothSides;
        manager->Setup(Theme(0), PlayerColourNames::White);
        RunFrames(1);
    }

    UISquare* SquareView(const char* name) const
    {
        // The engine's square only supplies the file and rank that index the view. The name must
        // be one the engine knows, as the result is dereferenced directly.
        const Square* square = Board::GetSquare(name);
        return board->GetSquare(square->File, square->Rank);
    }

    void Tap(const char* name) { SquareView(name)->SelectTouch(); }
    void Play(const char* from, const char* to)
    {
        Tap(from);
        Tap(to);
    }
    /// Plays a move and waits until the board is at rest again.
    void PlayAndRest(const char* from, const char* to)
    {
        Play(from, to);
        Rest();
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // No event loop runs between the steps, so queued Qt events are delivered here before
            // each frame.
            QCoreApplication::sendPostedEvents();
            stage.Frames().Step();
        }
    }

    // Rounds up so that the frames cover the whole duration: 0.51 s is 30.6 frames and runs 31.
    void RunFor(Seconds duration) { RunFrames(static_cast<int>(std::ceil(duration / (1.0s / 60)))); }

    /// Until nothing moves, bursts included.
    void Rest()
    {
        // Gives up after 600 frames, ten seconds at RunFor's rate, so a board that never settles
        // fails the test and doesn't hang it.
        for (int frame = 0; frame < 600 && !(manager->IsBoardAtRest() && Bursts() == 0); ++frame)
            RunFrames(1);
        ASSERT_TRUE(manager->IsBoardAtRest());
    }

    int Bursts() const
    {
        // Counts by visibility, so a burst that is hidden but still a child of the board doesn't
        // keep Rest waiting.
        int count = 0;
        for (const PieceExplode* burst : board->findChildren<PieceExplode*>())
            count += burst->isVisible();
        return count;
    }

    int PieceViews() const
    {
        int count = 0;
        for (const UIPiece* piece : board->findChildren<UIPiece*>())
            count += piece->isVisible();
        return count;
    }

    /// The squares, in board order, on which a mark of that name shows.
    QStringList Marked(const char* mark) const
    {
        QStringList names;
        // Files run inside ranks, so an expected list starts with rank 0 from file 0 to 7, then
        // goes on to rank 1.
        for (int rank = 0; rank < 8; ++rank)
            for (int file = 0; file < 8; ++file) {
                const UISquare* square = board->GetSquare(file, rank);
                if (const auto* image = square->findChild<QQuickItem*>(mark); image && image->isVisible())
                    names << square->objectName();
            }
        return names;
    }

    // The declaration order matters: the list exists before the listener that fills it, and both
    // exist before the stage, so defects raised while the stage is built or the scene opens are
    // caught.
    QStringList defects;
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
    Stage stage;
    SampleGameManager* manager = nullptr;
    UIBoard* board = nullptr;
};
