#pragma once

#include "ChessCore/Names.h"

class Piece;

/// How far the game has come. The same for every piece, so worked out once for a side.
struct GameProgress {
    GameStageNames stage;
    int lowestMaterialCount;

    static GameProgress Now();
};

/// What a piece's place on the board is worth to its side, beyond its material, in thousandths of a pawn.
int PositionalPoints(const Piece& piece, const GameProgress& progress);
