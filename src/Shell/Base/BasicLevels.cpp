/*
 * Holds the built-in course as a table of position strings and copies it into levelFENs, the list
 * that the level screens share through GameController. The table's order is the course's order,
 * and the list's length becomes the profile's basicLevelCount when the first scene is prepared.
 */
#include "Shell/Base/GameController.h"

#include <array>

namespace {

// The course of basic levels, in order; White is always to move. The castling fields stand as they were made, also
// where they name a piece that has moved.
constexpr std::array kBasicLevels{
    "3qk3/pppppppp/8/8/8/B6B/8/3QK3 w KQkq -",
    "4k3/pppppppp/8/8/8/8/8/3QK2R w KQkq -",
    "n2pk2n/pppppppp/8/8/8/8/8/R2QK2R w KQkq -",
    "3nk2r/pppppppp/8/8/8/8/8/RB1QK1BR w KQkq -",
    "r2qk2r/pppppppp/8/8/8/8/PPPPPPPP/R1QQKQ1R w KQk -",
    "7k/8/8/8/8/8/PPP5/7K w KQkq -",
    "r6k/7p/8/3B4/8/p5K1/5B2/8 w - -",
    "6k1/1p3p1p/5Qpb/8/3B4/2P3PP/5P1K/R7 w - -",
    "n2qk2n/pppppppp/8/8/8/8/PPPPPPPP/RB1QK1BR w KQk -",
    "2nnkn2/pppppppp/8/8/8/8/PPP2PPP/2QQKQ2 w KQkq -",
    "3qk3/pppppppp/8/8/8/8/PPPPPPPP/NR1QK1RB w - -",
    "B2qk3/pppppppp/8/8/8/8/PPPPPPPP/BR1Q1KRB w - -",
    "nn2k1nn/nnnnnnnn/8/8/8/8/BBBBBBBB/RB1QK1BR w - -",
    "N3k2N/2pppp2/8/8/4Q3/8/2B2B2/n3K2n w - -",
    "rrrrkrrr/pppppppp/8/8/8/8/BBB2BBB/Q2QK2Q w - -",
    "b2qk2b/pppppppp/8/8/8/8/NPPPPPPN/RNBQKBNR w - -",
    "b2qk2b/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -",
    "r2qk2b/pppppppp/8/8/8/8/NPPPPPPN/RNBQKBNR w - -",
    "3qk3/pppbbppp/8/8/8/8/NNNNNNNN/RB1QK1BR w KQkq -",
    "3bb3/3pp3/6pp/PP4pk/KP4pp/PP6/3PP3/3QQ2B w - -",
    "rnbn3n/pppp2pp/8/8/4k3/8/PBPP1PPP/R1BQKRBR w - -",
    "4kb1n/pp3ppp/8/4p1B1/1p6/8/1P3PPP/R3KBQR w - -",
    "1b3r1k/5p1p/2p2p2/n7/N6P/P1B4N/2P2P2/K1Q3R1 w - -",
    "3k3B/7p/p1Q1p3/2n5/6P1/K3b3/PP5r/R3R3 w - -",
    "q4b2/P3kPpp/4P3/p1p1Q3/6p1/8/1PP1PPPP/1R1RKB2 w - -",
    "kr6/pp6/8/QN2P3/6p1/1P2b3/KP6/1R6 w - -",
    "n6p/4q1pp/2QNkpn1/8/3P4/4P1P1/PB5P/1KRQ1b2 w - -",
    "r2n4/pp1R3p/2p2p2/N1B1Pp1k/2b2P2/P7/BPP4P/1K4R1 w - -",
    "r3k3/pp2rp1p/4bQ2/6p1/8/P1B5/1PP1B1P1/2KR4 w - -",
    "rnbk2r1/pppp1pBp/8/N7/2B3Q1/8/P5PP/R1B1R1KQ w - -",
    "1n4k1/r5np/1p4PB/p1p5/6P1/2P4P/8/B3QRK1 w - -",
    "5rk1/1b1p1p2/5n1Q/pp1pB1N1/8/8/P1B2b1P/R1R4K w - -",
    "4r1k1/pbp3b1/1p3bQ1/3p2N1/3P4/B1N1P3/PP4P1/R3K2R w - -",
    "r5r1/p2k1N1p/n1pB1pqb/8/Bp1P3p/5N2/PP2RQ2/R2K4 w - -",
    "r5k1/3R1ppp/pN2p1qb/1pp5/2B5/8/PPP3PP/1K1R3Q w - -",
    "4rk2/pp3b2/2p1pR1P/4Q1p1/8/2PB4/P1P5/1K5R w - -",
    "r4k1N/ppq3pp/2p1Qn2/6N1/3P1P2/R7/PPP3PP/R3BnK1 w - -",
    "rk5r/pp1Q1p1p/3p1N2/8/8/6PB/PP3PBP/R1R3K1 w - -",
    "2b1r2k/pppp1Qpp/8/6P1/2B1P3/2PP4/PP3PP1/RNB1K2R w - -",
    "4k2r/pb4pp/1n2Pb2/5Q2/p1p5/7B/2B2PPP/RN2R1K1 w - -",
    "r1b2rk1/pppp2p1/8/4PN1Q/b7/7R/P3B1PP/1nB2R1K w - -",
    "1p2k3/pppppppp/8/8/8/8/4Q3/1R1QKQ2 w Q -",
};

} // namespace

// Each entry has four FEN fields: the pieces, the side to move, castling and en passant, without
// the two move counters. Ranks run from the eighth down to the first, and each must add up to
// eight squares: "3qk3" is three empty squares, the black queen on d8, the black king on e8 and
// three more empty squares.
void GameController::LoadBasicLevels()
{
    // Emptied first, so that a repeated call gives 42 levels again and not 84.
    levelFENs.clear();
    // Entry i of the table becomes levelFENs[i], so inserting or moving an entry shifts the index
    // of those after it.
    for (const char* fen : kBasicLevels)
        levelFENs.append(fen);
}
