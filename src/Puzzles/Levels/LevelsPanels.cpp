/*
 * Fills the header and the button row that the level screens share. A screen passes its colours to
 * Setup and then calls a Manage method whenever its numbers change; the panels keep no counts of
 * their own. In the header a count of 0 stands for none, shown as a dash and without laurels.
 */
#include "Puzzles/Levels/LevelsPanels.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Text/Format.h"

namespace {

QString CountOrDash(int moves)
{
    return moves == 0 ? QStringLiteral("-") : QString::number(moves);
}

} // namespace

void LevelsTopPanel::Setup(const QColor& color, const QColor& myColor, const QColor& completedColor)
{
    backButton->SetupColors(completedColor);
    titleLabel->SetColor(completedColor);
    laurelLeft->SetColor(completedColor);
    laurelRight->SetColor(completedColor);
    // The one optional label: a scene may leave it out, so each use tests it first.
    if (bestMovesLabel)
        bestMovesLabel->SetColor(color);
    yourMovesLabel->SetColor(myColor);
    separator->SetColor(myColor);
}

void LevelsTopPanel::SetLevel(int level)
{
    // Shows the number as given, so callers with zero-based ids add 1 beforehand.
    titleLabel->SetText(Format("{0} {1}", Localized("levels_level"), level));
}

void LevelsTopPanel::SetBestMoves(int moves)
{
    if (bestMovesLabel)
        bestMovesLabel->SetText(Format("{0}: {1}", Localized("levels_moves"), CountOrDash(moves)));
}

void LevelsTopPanel::SetYourMoves(int moves)
{
    yourMovesLabel->SetText(CountOrDash(moves));
}

void LevelsTopPanel::SetCompleted(bool isCompleted)
{
    laurelLeft->setVisible(isCompleted);
    laurelRight->setVisible(isCompleted);
}

void LevelsTopPanel::ManageLevel(int level, int bestMoves, int moves)
{
    SetLevel(level);
    SetBestMoves(bestMoves);
    SetYourMoves(moves);
    SetCompleted(moves > 0);
}

// Leaves the best-moves label as it was.
void LevelsTopPanel::ManageLevel(int level, int moves)
{
    SetLevel(level);
    SetYourMoves(moves);
    SetCompleted(moves > 0);
}

void ChallengeTopPanel::SetupTitle(ChallengeTimeType timeType, int moves)
{
    // Any type other than Daily gets the weekly title.
    titleLabel->SetText(Localized(timeType == ChallengeTimeType::Daily ? "daily_title" : "weekly_title").toUpper());
    SetYourMoves(moves);
    SetCompleted(moves > 0);
}

void LevelsBottomPanel::Setup(const QColor& textColor, const QColor& darkTextColor, const QColor& bkgColor,
                              const QColor& secondBkgColor)
{
    playButton->Setup(bkgColor, textColor);
    nextButton->Setup(secondBkgColor, textColor);
    skipButton->Setup(darkTextColor, bkgColor);
}

void LevelsBottomPanel::Manage(bool isLevelCompleted)
{
    // Next and skip are opposites, so one of them is always offered beside play.
    nextButton->SetActive(isLevelCompleted);
    skipButton->SetActive(!isLevelCompleted);
    playButton->SetActive(true);
}
