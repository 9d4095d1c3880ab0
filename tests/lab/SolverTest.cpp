/*
 * Holds the solver to two standards: the game's own engine, and a table of positions with known
 * answers. Random boards are written as FENs and played forward by the solver, and the engine is
 * set up from the solver's FEN at each ply, so that both describe the same position. Counting
 * sequences three steps deep then puts making and taking back to the test. The engine's answers
 * come from one shared game, so Lab::SetUp has to run before they are read; the table of wins
 * needs no engine.
 */
#include "lab/Solver.h"
#include "ChessCore/EngineTest.h"

#include <random>
#include <set>

namespace {

using Lab::Solver::Position;
using Lab::Solver::Prover;
using Lab::Solver::Rule;

/// The solver's legal steps in the form of the lab's "moves".
std::string SolverMovesText(Position& position)
{
    Lab::Solver::StepList steps;
    position.LegalSteps(steps, Rule::Krevelon);
    // The two sides may generate steps in different orders, so the texts are sorted before they
    // are joined.
    std::set<std::string> sorted;
    for (const Lab::Solver::Step step : steps) {
        std::string text = step.Text();
        char separator = ':';
        // The first square follows a colon and the later ones a comma, as in "e1e3:e3,e5". A
        // square has no text of its own here, so it is made the start of a step, whose first two
        // characters name it.
        for (const int square : position.CaptureSquares(step, Rule::Krevelon))
            text += std::exchange(separator, ',') +
                    Lab::Solver::Step{static_cast<std::uint8_t>(square), 0}.Text().substr(0, 2);
        sorted.insert(text);
    }
    std::string line;
    for (const std::string& text : sorted)
        line.append(line.empty() ? "" : " ").append(text);
    return line;
}

/// Kings and up to ten other pieces anywhere but pawns on the back ranks; the side that has just moved not in check.
std::optional<Position> RandomPosition(std::mt19937_64& random)
{
    std::string board(64, '.');
    // Four letters in eight of each colour are pawns, so about half of the extra pieces are.
    const std::string_view letters = "PPPPNBRQppppnbrq";
    const auto place = [&](char letter) {
        // Tries again until a square fits; with at most twelve pieces on 64 squares there is
        // always one left.
        for (;;) {
            const int index = static_cast<int>(random() % 64);
            const bool backRank = index < 8 || index >= 56;
            if (board[index] == '.' && !((letter == 'P' || letter == 'p') && backRank)) {
                board[index] = letter;
                return;
            }
        }
    };
    place('K');
    place('k');
    for (int count = static_cast<int>(random() % 11); count > 0; --count)
        place(letters[random() % letters.size()]);
    std::string fen;
    for (int rank = 0; rank < 8; ++rank) {
        fen += board.substr(static_cast<std::size_t>(rank) * 8, 8) + (rank < 7 ? "/" : "");
    }
    // Longest runs go first: "K..k...." becomes "K..k4" and then "K2k4". Starting with single dots
    // would give "K11k1111". The slashes keep runs from joining across ranks.
    for (char digit = '8'; digit > '0'; --digit)
        for (std::size_t at; (at = fen.find(std::string(digit - '0', '.'))) != std::string::npos;)
            fen.replace(at, digit - '0', 1, digit);
    fen += random() % 2 == 0 ? " w - - 0 1" : " b - - 0 1";
    std::optional<Position> position = Position::FromFen(fen);
    // The side that has just moved cannot have left its king in check, so such a board is dropped
    // and the caller draws another.
    if (position && position->InCheck(1 - position->SideToMove()))
        return std::nullopt;
    return position;
}

TEST_F(EngineTest, TheSolverAgreesWithTheEngineOnMovesChecksAndDrawsInRandomGames)
{
    // The fixed seed and plain remainders, rather than a library distribution, give the same games
    // on every run.
    std::mt19937_64 random(5);
    int compared = 0;
    while (compared < 3000) {
        std::optional<Position> position = RandomPosition(random);
        if (!position)
            continue;
        // A position without steps is still compared but not counted, as the break skips the
        // increment. The total is only tested between games, so it can pass 3000 by up to 29.
        for (int ply = 0; ply < 30; ++ply, ++compared) {
            const std::string fen = position->Fen();
            SCOPED_TRACE(fen);
            // The engine takes over the solver's position instead of playing the step itself, so a
            // mistake in Make would go unnoticed here; the sequence counts below are what compare
            // it.
            Lab::SetUp(fen);
            ASSERT_EQ(SolverMovesText(*position), Lab::LegalMovesText());
            ASSERT_EQ(position->InCheck(position->SideToMove()), Game::PlayerToPlay().IsInCheck());
            ASSERT_EQ(position->IsDeadDraw(), Player::CanClaimInsufficientMaterialDraw());

            Lab::Solver::StepList steps;
            position->LegalSteps(steps, Rule::Krevelon);
            if (steps.count == 0)
                break;
            // Make needs somewhere to keep what it changes, but these games only go forward and
            // never take a step back.
            Lab::Solver::Undo undo;
            position->Make(steps.steps[random() % steps.count], Rule::Krevelon, undo);
        }
    }
}

TEST_F(EngineTest, TheSolverCountsSequencesAsTheEngineDoes)
{
    for (const char* fen :
         {"7k/P7/8/npp2B2/8/8/8/R3K3 w - - 0 1", "3r3k/3r4/3p4/3p4/pppnPPPP/3P4/2NP4/K2R4 w - - 0 1",
          "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", "r3k2r/pp3ppp/2n5/3pP3/8/2N5/PPP2PPP/R3K2R w - d6 0 1"}) {
        SCOPED_TRACE(fen);
        std::optional<Position> position = Position::FromFen(fen);
        ASSERT_TRUE(position);
        // A lambda cannot name itself, so it is handed in as its own argument. The depth must be
        // at least 1: at depth 3 two steps are made and the third is only counted.
        const auto count = [&](auto& self, int depth) -> std::uint64_t {
            Lab::Solver::StepList steps;
            position->LegalSteps(steps, Rule::Krevelon);
            if (depth == 1)
                return static_cast<std::uint64_t>(steps.count);
            std::uint64_t sum = 0;
            for (const Lab::Solver::Step step : steps) {
                // Each step has its own record and is taken back before the next is made, because
                // all levels share one position.
                Lab::Solver::Undo undo;
                position->Make(step, Rule::Krevelon, undo);
                sum += self(self, depth - 1);
                position->Take(undo);
            }
            return sum;
        };
        Lab::SetUp(fen);
        EXPECT_EQ(count(count, 3), Lab::Perft(3));
        // The counts could agree by chance after an incomplete Take; the full FEN also covers the
        // side to move, the en passant square and the counters.
        EXPECT_EQ(position->Fen(), fen);
    }
}

TEST(Solver, TheRuleDecidesWhoWins)
{
    // In the first row the rook takes on e3 and the pawn on e5 goes too, which opens the diagonal
    // from b2 to h8. With a king on h3 the pawn stays, and only b2e5 wins.
    const struct {
        const char *what, *fen;
        Rule rule;
        int moves;
        const char* keys;
    } cases[] = {
        {"the rook's capture clears the pawn that shields the king from the bishop", "6bk/7p/8/4p3/8/4n3/1B6/K3R3 w",
         Rule::Krevelon, 1, "e1e3 b2e5"},
        {"in ordinary chess only the bishop's capture mates", "6bk/7p/8/4p3/8/4n3/1B6/K3R3 w", Rule::Ordinary, 1,
         "b2e5"},
        {"a king on the knight's rank keeps the pawn", "6bk/7p/8/4p3/8/4n2K/1B6/4R3 w", Rule::Krevelon, 1, "b2e5"},
        {"a stalemate wins", "7k/8/5K2/8/8/8/8/1Q6 w", Rule::Ordinary, 1, "b1g6 f6f7"},
        {"even with a lone bishop", "7k/8/5K2/8/8/8/8/1B6 w", Rule::Krevelon, 1, "f6f7"},
        {"but a lone bishop mates no king in the middle", "8/8/8/3k4/8/8/8/KB6 w", Rule::Krevelon, 3, ""},
        {"queen and king mate in two", "7k/8/8/5K2/8/8/8/1Q6 w", Rule::Krevelon, 2, "f5g6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is dereferenced at once, so every FEN in the table has to parse.
        Position position = *Position::FromFen(c.fen);
        Prover prover(c.rule);
        std::string keys;
        // The keys are joined in the order in which the prover returns them, so the table depends
        // on that order.
        for (const Lab::Solver::Step key : prover.Keys(position, c.moves))
            keys.append(keys.empty() ? "" : " ").append(key.Text());
        EXPECT_EQ(keys, c.keys);
        // One move fewer must not be enough, which makes the number in the table the shortest win
        // and not just a sufficient one.
        EXPECT_FALSE(prover.Wins(position, c.moves - 1));
    }
}

} // namespace
