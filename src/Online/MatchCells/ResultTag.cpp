/*
 * Turns a match result into the player's own outcome, and that into the tag's text and fill. Setup
 * has to come before ManageText, which takes new fills but relies on the text colour that Setup
 * stored.
 */
#include "Online/MatchCells/ResultTag.h"

#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

MatchOutcome OutcomeFor(GameMatch::Result result, PlayerColourNames playerSide)
{
    // Results name a colour, not a player: BlackWin is Lost for the white side and Won for the
    // other.
    const bool isWhite = playerSide == PlayerColourNames::White;
    if (result == GameMatch::Result::WhiteWin)
        return isWhite ? MatchOutcome::Won : MatchOutcome::Lost;
    if (result == GameMatch::Result::BlackWin)
        return isWhite ? MatchOutcome::Lost : MatchOutcome::Won;
    // Whatever is neither side's win counts as even.
    return MatchOutcome::Even;
}

void ResultTag::Setup(const QColor& bkgColor, const QColor& textColor)
{
    textColor_ = textColor;
    Paint(bkgColor);
}

void ResultTag::Paint(const QColor& bkgColor)
{
    bkgImage->SetColor(bkgColor);
    // Pale theme accents would not carry the text colour as lettering.
    textLabel->SetColor(ReadableOn(bkgColor, textColor_));
}

void ResultTag::ManageText(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                           const QColor& playerColor, const QColor& enemyColor, bool isYourMove)
{
    if (state == GameMatch::State::Resign) {
        textLabel->SetText(Localized("default_resigned"));
        Paint(isYourMove ? playerColor : enemyColor);
        return;
    }
    if (state != GameMatch::State::Finish)
        return;
    const MatchOutcome outcome = OutcomeFor(result, playerSide);
    const char* key = outcome == MatchOutcome::Won    ? "default_win"
                      : outcome == MatchOutcome::Lost ? "default_lose"
                                                      : "default_draw";
    textLabel->SetText(Localized(key));
    // A draw shares the fill of a win; only a loss takes the opponent's colour.
    Paint(outcome == MatchOutcome::Lost ? enemyColor : playerColor);
}
