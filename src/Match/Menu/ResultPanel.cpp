/*
 * Shows how a game ended. The Show methods first paint the text and the colours for the result,
 * then activate the panel and play the matching animation. The Setup methods only paint, so they
 * can be used without showing the panel.
 */
#include "Match/Menu/ResultPanel.h"

#include "Localization/LocalizationManager.h"

#include <array>

void ResultPanel::Setup(PlayerResult result, bool isStalemate, const Colors& colors)
{
    // The chosen key matters for a win only: Paint ignores it for a loss or a draw, and the result
    // isn't changed here.
    Paint(result, isStalemate ? "default_stalemate" : "default_win", colors);
}

void ResultPanel::SetupChallenge(PlayerResult result, bool isStalemate, const Colors& colors)
{
    Paint(result, isStalemate ? "default_stalemate_basic" : "default_win", colors);
}

void ResultPanel::Show(PlayerResult result, const Colors& colors)
{
    Setup(result, colors);
    Play(result);
}

void ResultPanel::Show(PlayerResult result, bool isStalemate, const Colors& colors)
{
    // Changed before both steps, so that text and animation agree: a Lose with isStalemate set
    // shows the stalemate text and plays ResultPanel_Win.
    if (isStalemate)
        result = PlayerResult::Win;
    Setup(result, isStalemate, colors);
    Play(result);
}

void ResultPanel::ShowChallengeEnd(PlayerResult result, bool isStalemate, const Colors& colors)
{
    if (isStalemate)
        result = PlayerResult::Win;
    SetupChallenge(result, isStalemate, colors);
    Play(result);
}

void ResultPanel::Paint(PlayerResult result, const char* winKey, const Colors& colors)
{
    switch (result) {
    case PlayerResult::Win:
        textLabel->SetText(Localized(winKey));
        break;
    case PlayerResult::Lose:
        textLabel->SetText(Localized("default_lose"));
        break;
    case PlayerResult::Draw:
        textLabel->SetText(Localized("default_draw"));
        break;
    case PlayerResult::None:
        // The label keeps its last text, while the colours below are still set.
        break;
    }
    bkgImage->SetColor(colors.bkg);
    piecePlayer->SetColor(colors.player);
    pieceEnemy->SetColor(colors.enemy);
    for (Graphic* graphic :
         {static_cast<Graphic*>(laurelLeft), static_cast<Graphic*>(laurelRight), static_cast<Graphic*>(textLabel)})
        graphic->SetColor(colors.invert);
    okBtnText->Setup(colors.player, colors.bkg);
}

void ResultPanel::Play(PlayerResult result)
{
    SetActive(true);
    // Indexed by the value of the result, so the entries must keep the order of PlayerResult. The
    // null entry activates the panel without playing a state.
    constexpr std::array<const char*, 4> kStates{nullptr, "ResultPanel_Win", "ResultPanel_Lose", "ResultPanel_Draw"};
    if (const char* state = kStates[static_cast<std::size_t>(result)])
        animator->Play(state);
}
