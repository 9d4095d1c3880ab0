#pragma once

#include "Match/Gameplay/GameManager.h"

#include <string>
#include <vector>

/// What the managers of the course and the tutorial share: fixed positions, loaded one after another, and a filter
/// that lets a tap through only on the squares that the lesson is about. Nothing is ever stored.
class TutoGameManager : public GameManager {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A square, counted from 0: file 0 is a, rank 0 is rank 1.
    struct SquarePos {
        int file;
        int rank;

        bool operator==(const SquarePos&) const = default;
    };
    /// As the only entry of a position's allowed squares: every square.
    static constexpr SquarePos kEverySquare{-1, -1};

    /// One lesson position, with the squares that a tap may and may never reach.
    struct Position {
        std::string fen;
        std::vector<SquarePos> allowed;
        std::vector<SquarePos> avoided;
    };

    /// "e4" as a square.
    static constexpr SquarePos At(const char (&name)[3]) { return {name[0] - 'a', name[1] - '1'}; }

    void StartGameMatch(bool isWhite) override;
    void HandlePlayerDidFinishMove(const Move& move) override;
    bool CanSelectSquare(int file, int rank) override;

    /// Loads the position at `currentIndex`, and moves the index on to the one after.
    void NextTuto();
    void StartFEN(const std::string& fen);
    void SetupTutoSquares();
    static bool SquarePositionsContainsFree(const std::vector<SquarePos>& positions);

    int Count() const { return static_cast<int>(tutoFENs.size()); }

    std::vector<std::string> tutoFENs;
    std::vector<std::vector<SquarePos>> tutoSquarePos;
    std::vector<std::vector<SquarePos>> avoidSquarePos;
    /// The position that loads next.
    int currentIndex = 0;
    std::vector<SquarePos> currentSquarePos;
    std::vector<SquarePos> currentAvoidSquarePos;

protected:
    TutoGameManager(QQuickItem* parent, const std::vector<Position>& positions);
};
