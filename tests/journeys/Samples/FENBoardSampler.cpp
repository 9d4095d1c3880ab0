/*
 * Fills four preview boards once, from a table of positions whose strings range from the piece
 * placement alone to a full FEN with move counters.
 */
#include "journeys/Samples/FENBoardSampler.h"

#include "PlayerInfo/PlayerInfoController.h"

void FENBoardSampler::OnFirstStart()
{
    const struct {
        FENBoard* board;
        const char* fen;
    } boards[] = {
        {large, "r3k2r/pppq1ppp/2n5/8/3N4/8/PPP2PPP/R2QR1K1 w - -"},
        {medium, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {small, "6rk/6pp/8/6N1/8/8/6PP/6K1 w - -"},
        {smallest, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
    };
    for (const auto& [board, fen] : boards) {
        // The board is created before its pieces are set.
        board->Create(PlayerInfoController::Controller->GetTheme());
        board->SetupPieces(fen);
    }
}
