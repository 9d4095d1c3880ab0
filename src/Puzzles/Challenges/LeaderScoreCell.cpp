/*
 * Writes the texts and colours of a leaderboard row. Rows on the board get their place at once,
 * while the player's pinned row is filled first and gets its place through UpdatePosition when the
 * ranking is known.
 */
#include "Puzzles/Challenges/LeaderScoreCell.h"

#include "Puzzles/Challenges/ChallengeLeaderboardController.h"

void LeaderScoreCell::Fill(const QString& posString, const QString& username, const QString& score)
{
    positionLabel->SetText(posString);
    usernameLabel->SetText(username);
    scoreLabel->SetText(score);
    avatar->Setup(username);
}

void LeaderScoreCell::Fill(int pos, const QString& username, const QString& score)
{
    Fill(QString::number(pos), username, score);
}

void LeaderScoreCell::UpdatePosition(int pos)
{
    // RankScores gives -1 when the player has no row, which with NumScores at 100 reads ">100".
    positionLabel->SetText(pos < 0 ? QString(">%1").arg(ChallengeLeaderboardController::NumScores)
                                   : QString::number(pos));
}

void LeaderScoreCell::SetupColors(const QColor& textColor, const QColor& scoreColor, const QColor& avatarColor,
                                  const QColor& initialsColor)
{
    positionLabel->SetColor(textColor);
    usernameLabel->SetColor(textColor);
    scoreLabel->SetColor(scoreColor);
    avatar->SetupColors(avatarColor, initialsColor, textColor);
    // The separator is an optional reference, so a row may be laid out without one.
    if (separator) {
        separator->SetColor(scoreColor);
        separator->SetAlpha(0.5);
    }
}

void PlayerScoreCell::SetupColors(const QColor& bkgColor, const QColor& textColor, const QColor& scoreColor,
                                  const QColor& avatarColor, const QColor& initialsColor)
{
    bkgImage->SetColor(bkgColor);
    scoreCell->SetupColors(textColor, scoreColor, avatarColor, initialsColor);
}
