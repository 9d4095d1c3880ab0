#include "Online/MatchCells/ResultTag.h"

#include "Localization/LocalizationManager.h"

MatchOutcome OutcomeFor(GameMatch::Result result, PlayerColourNames playerSide)
{
    const bool isWhite = playerSide == PlayerColourNames::White;
    if (result == GameMatch::Result::WhiteWin)
        return isWhite ? MatchOutcome::Won : MatchOutcome::Lost;
    if (result == GameMatch::Result::BlackWin)
        return isWhite ? MatchOutcome::Lost : MatchOutcome::Won;
    return MatchOutcome::Even;
}

void ResultTag::Setup(const QColor& bkgColor, const QColor& textColor)
{
    bkgImage->SetColor(bkgColor);
    textLabel->SetColor(textColor);
}

void ResultTag::ManageText(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                           const QColor& playerColor, const QColor& enemyColor, bool isYourMove)
{
    if (state == GameMatch::State::Resign) {
        textLabel->SetText(Localized("default_resigned"));
        bkgImage->SetColor(isYourMove ? playerColor : enemyColor);
        return;
    }
    if (state != GameMatch::State::Finish)
        return;
    const MatchOutcome outcome = OutcomeFor(result, playerSide);
    const char* key = outcome == MatchOutcome::Won    ? "default_win"
                      : outcome == MatchOutcome::Lost ? "default_lose"
                                                      : "default_draw";
    textLabel->SetText(Localized(key));
    bkgImage->SetColor(outcome == MatchOutcome::Lost ? enemyColor : playerColor);
}
