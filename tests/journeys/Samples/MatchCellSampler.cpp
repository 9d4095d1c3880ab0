/*
 * Dresses seven match cells from a table, one row for each situation a match can be in, and shows
 * the id of the cell tapped last. Every cell goes through the same calls, so the differences on
 * screen come from its row alone. The emoji calls at the end then act on two of the finished
 * cells.
 */
#include "journeys/Samples/MatchCellSampler.h"

#include "Localization/DateHelper.h"
#include "Platform/Device/WallClock.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/EmojiManager.h"
#include "Shell/Art/RankImageManager.h"

void MatchCellSampler::OnFirstStart()
{
    using State = GameMatch::State;
    using Result = GameMatch::Result;
    // Whether a finished match is won or lost depends on result and side together: BlackWin with
    // Black is a win, WhiteWin with Black a loss. The empty opponent stands for a match still
    // seeking one, and the row of wide letters tries the room for a name.
    const struct {
        GameMatchCell* cell;
        const char* opponent;
        State state;
        Result result;
        PlayerColourNames side;
        bool isYourMove;
        PieceNames piece;
        int minutesAgo;
    } cases[] = {
        {yourTurn, "Bea", State::Started, Result::None, PlayerColourNames::White, true, PieceNames::Knight, 5},
        {waiting, "WWWWWWWWWWWWWWWWWW", State::Started, Result::None, PlayerColourNames::Black, false,
         PieceNames::Queen, 90},
        {seeking, "", State::Created, Result::None, PlayerColourNames::White, false, PieceNames::Pawn, 1},
        {won, "Carla", State::Finish, Result::BlackWin, PlayerColourNames::Black, false, PieceNames::Rook, 60 * 26},
        {lost, "Dmitri", State::Finish, Result::WhiteWin, PlayerColourNames::Black, true, PieceNames::Bishop, 300},
        {drawn, "Eva", State::Finish, Result::Draw, PlayerColourNames::White, false, PieceNames::King, 60 * 50},
        {resigned, "Flo", State::Resign, Result::None, PlayerColourNames::White, true, PieceNames::Pawn, 30},
    };
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    // Read once, so that all the ages are measured from the same instant.
    const QDateTime now = WallClock::Now();
    backdrop->SetColor(theme.squareLightColor);
    for (const auto& c : cases) {
        c.cell->Setup(theme.playerColor, theme.enemyColor, theme.textColor, theme.squareLightColor,
                      theme.squareDarkColor);
        // One who is still being sought has no points yet.
        const int xp = QString(c.opponent).isEmpty() ? 0 : 1200;
        // With no rank image manager in place, the avatar gets an empty picture name instead of a
        // null dereference.
        c.cell->SetupAvatar(c.opponent,
                            RankImageManager::Manager ? RankImageManager::Manager->RankImageForXP(xp) : QString());
        // On the player's turn the piece is in the enemy's colour, otherwise in the player's own.
        c.cell->SetupPiece(c.piece, c.isYourMove ? theme.enemyColor : theme.playerColor);
        c.cell->ManageOpponent(c.opponent);
        // Minutes become seconds in 64 bits and are taken off the present: 60 * 26 minutes put the
        // won match 26 hours back.
        c.cell->ManageTimeAgo(DateHelper::RelativeTime(now.addSecs(-60LL * c.minutesAgo)));
        c.cell->ManageTag(c.isYourMove, c.state, c.result, c.side, theme.playerColor, theme.enemyColor);
        // The subscriptions are kept in a member because taps come long after this method has
        // returned.
        selections_.push_back(
            c.cell->UserDidSelectCell.Subscribe([this](const QString& id) { selected->SetText(id); }));
    }
    // Shown twice and hidden once, the tags are back where they began; the other keeps its emoji.
    waiting->ManageEmoji(EmojiManager::GetEmojiSprite(1));
    waiting->ManageEmoji(EmojiManager::GetEmojiSprite(3));
    lost->ManageEmoji(EmojiManager::GetEmojiSprite(4));
    lost->ManageEmoji(EmojiManager::GetEmojiSprite(2));
    lost->HideEmoji();
}
