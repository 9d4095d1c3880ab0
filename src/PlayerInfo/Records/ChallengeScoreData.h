#pragma once

/// The best result of one day's or one week's challenge.
struct ChallengeScoreData {
    ChallengeScoreData() = default;
    ChallengeScoreData(int moves, bool isSolved) : score(isSolved ? moves : 0), isFinish(isSolved) {}

    /// Moves to win; 0 for none.
    int score = 0;
    bool isFinish = false;

    bool operator==(const ChallengeScoreData&) const = default;
};
