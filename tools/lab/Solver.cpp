/*
 * Searches for forced wins within a given number of moves, where a win leaves the defender without
 * a legal step, by mate or stalemate alike. `Position` holds a board that `Make` changes and
 * `Take` restores, with a hash key that follows each change. `Prover` alternates between `Wins`,
 * which needs one good step, and `DefenderLoses`, which needs every reply to fail, and it stores
 * results in a table under that key. Squares are rank * 16 + file, and a piece is its kind,
 * negative for black.
 */
#include "lab/Solver.h"

#include <algorithm>
#include <random>
#include <utility>

namespace Lab::Solver {
namespace {

constexpr std::string_view kLetters = ".pnbrqk";
// Steps are differences in rank * 16 + file: 33 is two ranks up and one file right, 14 is one rank
// up and two files left.
constexpr std::array<int, 8> kKnightSteps{33, 31, 18, 14, -14, -18, -31, -33};
constexpr std::array<int, 8> kKingSteps{1, -1, 16, -16, 17, 15, -15, -17};
constexpr std::array<int, 4> kStraight{1, -1, 16, -16};
constexpr std::array<int, 4> kDiagonal{17, 15, -15, -17};

// Leaving by a side sets bit 3, and by the top or bottom bit 7, so one test covers both. From h1,
// which is 7, a step of 1 gives 8 and fails.
bool OnBoard(int square)
{
    return (square & 0x88) == 0;
}

int SideOf(std::int8_t piece)
{
    return piece > 0 ? 0 : 1;
}

int KindOf(std::int8_t piece)
{
    return piece < 0 ? -piece : piece;
}

// Random numbers that are XORed together into a position's key. XORing one in again removes it,
// which lets a step update the key without going over the whole board. The fixed seed gives the
// same keys on each run.
struct Keys {
    std::array<std::array<std::uint64_t, 128>, 13> pieces{};
    std::array<std::uint64_t, 128> enPassant{};
    std::uint64_t black = 0;

    Keys()
    {
        std::mt19937_64 random(0x6b72657665ULL);
        for (auto& row : pieces)
            for (auto& key : row)
                key = random();
        for (auto& key : enPassant)
            key = random();
        black = random();
    }

    // Pieces run from -6 to 6, which makes rows 0 to 12.
    std::uint64_t Of(std::int8_t piece, int square) const { return pieces[piece + 6][square]; }
};

const Keys kKeys;

} // namespace

std::string Step::Text() const
{
    std::string text;
    for (const int square : {from, to}) {
        text += static_cast<char>('a' + (square & 7));
        text += static_cast<char>('1' + (square >> 4));
    }
    return text;
}

// Reads the placement from a8 to h1, then the side and the en passant square; castling rights and
// move counters are passed over. A rank of the wrong length, an unknown letter, or a side without
// exactly one king gives nullopt.
std::optional<Position> Position::FromFen(std::string_view fen)
{
    Position position;
    int rank = 7;
    int file = 0;
    std::size_t index = 0;
    for (; index < fen.size() && fen[index] != ' '; ++index) {
        const char letter = fen[index];
        if (letter == '/') {
            if (file != 8 || rank == 0)
                return std::nullopt;
            --rank;
            file = 0;
        } else if (letter >= '1' && letter <= '8') {
            file += letter - '0';
        } else {
            const auto kind = kLetters.find(static_cast<char>(letter | 0x20));
            if (kind == std::string_view::npos || kind == 0 || file > 7)
                return std::nullopt;
            const auto piece = static_cast<std::int8_t>(letter < 'a' ? kind : -static_cast<int>(kind));
            if (kind == King && position.kings_[SideOf(piece)] >= 0)
                return std::nullopt;
            position.Put(rank * 16 + file++, piece);
        }
        if (file > 8)
            return std::nullopt;
    }
    if (rank != 0 || file != 8 || position.kings_[0] < 0 || position.kings_[1] < 0)
        return std::nullopt;

    const std::string_view rest = index < fen.size() ? fen.substr(index + 1) : std::string_view();
    position.side_ = rest.starts_with('b') ? 1 : 0;
    if (position.side_ == 1)
        position.key_ ^= kKeys.black;
    // In "w KQkq e3 0 1" this finds the second space, so the en passant field starts at `third` +
    // 1. A '-' there sets no square.
    const auto third = rest.find(' ', rest.find(' ') + 1);
    if (rest.find(' ') != std::string_view::npos && third != std::string_view::npos && third + 2 < rest.size() &&
        rest[third + 1] >= 'a' && rest[third + 1] <= 'h') {
        position.enPassant_ = (rest[third + 2] - '1') * 16 + (rest[third + 1] - 'a');
        position.key_ ^= kKeys.enPassant[position.enPassant_];
    }
    return position;
}

// The mirror image comes from reading each rank from the h-file. Empty squares gather in `gap`,
// which is written when a piece or the end of the rank is met.
std::string Position::Placement(bool mirrored) const
{
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int gap = 0;
        for (int column = 0; column < 8; ++column) {
            const std::int8_t piece = board_[rank * 16 + (mirrored ? 7 - column : column)];
            if (piece == Empty) {
                ++gap;
                continue;
            }
            if (gap > 0)
                text += static_cast<char>('0' + std::exchange(gap, 0));
            const char letter = kLetters[KindOf(piece)];
            text += piece > 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        if (gap > 0)
            text += static_cast<char>('0' + gap);
        if (rank > 0)
            text += '/';
    }
    return text;
}

std::string Position::Fen() const
{
    std::string text = Placement() + (side_ == 0 ? " w - " : " b - ");
    if (enPassant_ >= 0)
        text += Step{static_cast<std::uint8_t>(enPassant_), 0}.Text().substr(0, 2);
    else
        text += '-';
    return text + " 0 1";
}

void Position::Put(int square, std::int8_t piece)
{
    if (board_[square] != Empty)
        key_ ^= kKeys.Of(board_[square], square);
    board_[square] = piece;
    if (piece != Empty) {
        key_ ^= kKeys.Of(piece, square);
        if (KindOf(piece) == King)
            kings_[SideOf(piece)] = square;
    }
}

bool Position::IsAttacked(int square, int bySide) const
{
    const auto own = [&](int kind) { return static_cast<std::int8_t>(bySide == 0 ? kind : -kind); };
    // A pawn attacks forwards, so look backwards from the square.
    const int back = bySide == 0 ? -16 : 16;
    for (const int side : {back - 1, back + 1}) {
        const int from = square + side;
        if (OnBoard(from) && board_[from] == own(Pawn))
            return true;
    }
    for (const int step : kKnightSteps) {
        const int from = square + step;
        if (OnBoard(from) && board_[from] == own(Knight))
            return true;
    }
    for (const int step : kKingSteps) {
        const int from = square + step;
        if (OnBoard(from) && board_[from] == own(King))
            return true;
    }
    const auto slides = [&](const std::array<int, 4>& steps, int kind) {
        for (const int step : steps) {
            for (int from = square + step; OnBoard(from); from += step) {
                if (board_[from] == Empty)
                    continue;
                if (board_[from] == own(kind) || board_[from] == own(Queen))
                    return true;
                break;
            }
        }
        return false;
    };
    return slides(kStraight, Rook) || slides(kDiagonal, Bishop);
}

// True with at most one knight or bishop besides the kings; a pawn, rook, queen or second extra
// piece makes it false.
bool Position::IsDeadDraw() const
{
    int others = 0;
    // Adding 9 and clearing bit 3 skips the unused half of each row: 6 goes to 7, and 7 goes to
    // 16.
    for (int square = 0; square < 128; square = (square + 9) & ~8) {
        const int kind = KindOf(board_[square]);
        if (kind == Empty || kind == King)
            continue;
        if (++others > 1 || (kind != Bishop && kind != Knight))
            return false;
    }
    return true;
}

// Lists steps by how the pieces move, even those that leave the own king in check; `Make` rejects
// these. A promotion is a single step, as `Make` turns the pawn into a queen.
void Position::PseudoSteps(StepList& list) const
{
    list.count = 0;
    const int sign = side_ == 0 ? 1 : -1;
    const auto isEnemy = [&](int square) { return board_[square] * sign < 0; };
    const auto isFree = [&](int square) { return board_[square] == Empty; };
    for (int from = 0; from < 128; from = (from + 9) & ~8) {
        const std::int8_t piece = board_[from];
        if (piece * sign <= 0)
            continue;
        switch (KindOf(piece)) {
        case Pawn: {
            const int forward = 16 * sign;
            const int homeRank = side_ == 0 ? 1 : 6;
            if (OnBoard(from + forward) && isFree(from + forward)) {
                list.Add(from, from + forward);
                if ((from >> 4) == homeRank && isFree(from + 2 * forward))
                    list.Add(from, from + 2 * forward);
            }
            for (const int side : {forward - 1, forward + 1}) {
                const int to = from + side;
                if (OnBoard(to) && (isEnemy(to) || to == enPassant_))
                    list.Add(from, to);
            }
            break;
        }
        case Knight:
        case King:
            for (const int step : KindOf(piece) == Knight ? kKnightSteps : kKingSteps) {
                const int to = from + step;
                if (OnBoard(to) && (isFree(to) || isEnemy(to)))
                    list.Add(from, to);
            }
            break;
        default: {
            const int kind = KindOf(piece);
            for (const auto* steps : {&kStraight, &kDiagonal}) {
                if ((steps == &kStraight && kind == Bishop) || (steps == &kDiagonal && kind == Rook))
                    continue;
                for (const int step : *steps) {
                    for (int to = from + step; OnBoard(to); to += step) {
                        if (isFree(to)) {
                            list.Add(from, to);
                            continue;
                        }
                        if (isEnemy(to))
                            list.Add(from, to);
                        break;
                    }
                }
            }
        }
        }
    }
}

// `Make` takes back an illegal step itself, so `Take` may follow only when it returns true.
void Position::LegalSteps(StepList& list, Rule rule)
{
    StepList pseudo;
    PseudoSteps(pseudo);
    list.count = 0;
    for (const Step step : pseudo) {
        Undo undo;
        if (Make(step, rule, undo)) {
            Take(undo);
            list.steps[list.count++] = step;
        }
    }
}

// False covers both mate and stalemate.
bool Position::HasLegalStep(Rule rule)
{
    StepList pseudo;
    PseudoSteps(pseudo);
    for (const Step step : pseudo) {
        Undo undo;
        if (Make(step, rule, undo)) {
            Take(undo);
            return true;
        }
    }
    return false;
}

// Tells which squares `Make` would clear of captured pieces, so the two must keep to the same
// rules. If a rook goes from e1 to e5, with pieces on c5, h5 and e7 and no king on those lines,
// Krevelon gives e5, c5, h5, e7. The rook is on the file too but stays.
std::vector<int> Position::CaptureSquares(Step step, Rule rule) const
{
    const std::int8_t mover = board_[step.from];
    int victim = step.to;
    // An en passant victim stands one rank behind the arrival square, and the lines to clear run
    // through the victim's square.
    if (KindOf(mover) == Pawn && step.to == enPassant_)
        victim = step.to - (mover > 0 ? 16 : -16);
    if (board_[victim] == Empty)
        return {};

    std::vector<int> squares{victim};
    const int rank = victim >> 4;
    const int file = victim & 7;
    // A king of either colour on these lines limits the capture to the victim, so clearing them
    // cannot remove a king.
    const bool kingOnLines =
        std::ranges::any_of(kings_, [&](int king) { return (king >> 4) == rank || (king & 7) == file; });
    if (rule == Rule::Ordinary || KindOf(mover) == King || kingOnLines)
        return squares;
    for (int column = 0; column < 8; ++column) {
        const int square = rank * 16 + column;
        if (square != victim && square != step.from && board_[square] != Empty)
            squares.push_back(square);
    }
    for (int row = 0; row < 8; ++row) {
        const int square = row * 16 + file;
        if (square != victim && square != step.from && board_[square] != Empty)
            squares.push_back(square);
    }
    return squares;
}

void Position::Remove(int square, Undo& undo)
{
    undo.taken[undo.takenCount++] = {static_cast<std::uint8_t>(square), board_[square]};
    key_ ^= kKeys.Of(board_[square], square);
    board_[square] = Empty;
}

// Returns false, with the position restored, when the step leaves the mover's own king in check.
bool Position::Make(Step step, Rule rule, Undo& undo)
{
    const std::int8_t mover = board_[step.from];
    undo.step = step;
    undo.mover = mover;
    undo.enPassant = static_cast<std::int8_t>(enPassant_);
    undo.key = key_;
    undo.takenCount = 0;

    const bool isPawn = KindOf(mover) == Pawn;
    int victim = step.to;
    if (isPawn && step.to == enPassant_)
        victim = step.to - (mover > 0 ? 16 : -16);
    if (board_[victim] != Empty) {
        const int rank = victim >> 4;
        const int file = victim & 7;
        const bool kingOnLines = ((kings_[0] >> 4) == rank || (kings_[0] & 7) == file || (kings_[1] >> 4) == rank ||
                                  (kings_[1] & 7) == file);
        Remove(victim, undo);
        // Pieces of both colours go. The victim is already off the board and the mover, still on
        // its starting square, is skipped, so this removes 14 more at most.
        if (rule == Rule::Krevelon && KindOf(mover) != King && !kingOnLines) {
            for (int column = 0; column < 8; ++column) {
                const int square = rank * 16 + column;
                if (square != step.from && board_[square] != Empty)
                    Remove(square, undo);
            }
            for (int row = 0; row < 8; ++row) {
                const int square = row * 16 + file;
                if (square != step.from && board_[square] != Empty)
                    Remove(square, undo);
            }
        }
    }

    key_ ^= kKeys.Of(mover, step.from);
    board_[step.from] = Empty;
    const int lastRank = mover > 0 ? 7 : 0;
    const std::int8_t arriving =
        isPawn && (step.to >> 4) == lastRank ? static_cast<std::int8_t>(mover > 0 ? Queen : -Queen) : mover;
    board_[step.to] = arriving;
    key_ ^= kKeys.Of(arriving, step.to);
    if (KindOf(mover) == King)
        kings_[side_] = step.to;

    if (enPassant_ >= 0)
        key_ ^= kKeys.enPassant[enPassant_];
    // From e2, which is 20, to e4, which is 52, the difference is 32 and the square between is 36,
    // e3.
    enPassant_ = isPawn && std::abs(step.to - step.from) == 32 ? (step.to + step.from) / 2 : -1;
    if (enPassant_ >= 0)
        key_ ^= kKeys.enPassant[enPassant_];

    const int moverSide = side_;
    // The side changes before the check test because `Take` changes it back when that test fails.
    // The test itself has to follow the removals, which can uncover an attack on the mover's king.
    side_ = 1 - side_;
    key_ ^= kKeys.black;
    if (InCheck(moverSide)) {
        Take(undo);
        return false;
    }
    return true;
}

// Undoes the latest `Make`, so nested steps come back in reverse order. The side is restored
// first, because `kings_[side_]` must mean the mover's king.
void Position::Take(const Undo& undo)
{
    side_ = 1 - side_;
    board_[undo.step.to] = Empty;
    board_[undo.step.from] = undo.mover;
    if (KindOf(undo.mover) == King)
        kings_[side_] = undo.step.from;
    // Has to follow the emptying of `step.to`, where the victim of an ordinary capture stood, or
    // that piece would be wiped again.
    for (int index = 0; index < undo.takenCount; ++index)
        board_[undo.taken[index].square] = undo.taken[index].piece;
    enPassant_ = undo.enPassant; // NOLINT(bugprone-signed-char-misuse): -1 stands for none
    key_ = undo.key;
}

// The key does not include the rule, so results proven under one rule must not be looked up under
// the other.
Prover::Prover(Rule rule) : rule_(rule), table_(std::size_t{1} << 20) {}

// Whether the side to move can force a win in at most `moves` of its own moves. Without a legal
// step it cannot.
bool Prover::Wins(Position& position, int moves)
{
    if (moves <= 0)
        return false;
    Entry& entry = Slot(position.Key());
    if (entry.key == position.Key()) {
        // A win in few moves is also a win in more, and a failure in many is one in fewer. With
        // `wins` 3 and `fails` 1, asking for 4 gives true, 1 gives false, and 2 is searched.
        if (moves >= entry.wins)
            return true;
        if (moves <= entry.fails)
            return false;
    }

    StepList pseudo;
    position.PseudoSteps(pseudo);
    // Checks and captures first: they end defences soonest.
    std::array<Step, 256> ordered;
    int forcing = 0;
    int quiet = 255;
    const int enemy = 1 - position.SideToMove();
    for (const Step step : pseudo) {
        Undo undo;
        if (!position.Make(step, rule_, undo))
            continue;
        const bool isForcing = undo.takenCount > 0 || position.InCheck(enemy);
        position.Take(undo);
        // Forcing steps fill the array from the front and quiet ones from the back: 3 forcing and
        // 20 quiet steps take 0 to 2 and 236 to 255.
        ordered[isForcing ? forcing++ : quiet--] = step;
    }

    bool wins = false;
    for (int index = 0; index < 256 && !wins; ++index) {
        // Jumps over the unused middle. With no quiet steps this gives 256, which ends the loop.
        if (index == forcing)
            index = quiet + 1;
        if (index >= 256)
            break;
        wins = WinsWith(position, ordered[index], moves);
    }

    // The key is compared again because the deeper search may have put another position in this
    // slot. In a new entry 127 means no known win and 0 no known failure, for `moves` below 127.
    Entry& slot = Slot(position.Key());
    if (slot.key != position.Key())
        slot = {position.Key(), 127, 0};
    if (wins)
        slot.wins = static_cast<std::int8_t>(std::min<int>(slot.wins, moves));
    else
        slot.fails = static_cast<std::int8_t>(std::max<int>(slot.fails, moves));
    return wins;
}

// `moves` counts this step too, so it is passed on unreduced; `DefenderLoses` takes one off after
// the reply.
bool Prover::WinsWith(Position& position, Step step, int moves)
{
    Undo undo;
    if (!position.Make(step, rule_, undo))
        return false;
    const bool wins = DefenderLoses(position, moves);
    position.Take(undo);
    return wins;
}

bool Prover::DefenderLoses(Position& position, int moves)
{
    // Comes before the draw test, so mate or stalemate wins even with too little material left to
    // go on.
    if (!position.HasLegalStep(rule_))
        return true;
    if (position.IsDeadDraw() || moves <= 1)
        return false;
    StepList replies;
    position.PseudoSteps(replies);
    for (const Step reply : replies) {
        Undo undo;
        if (!position.Make(reply, rule_, undo))
            continue;
        // `Wins` does not look for dead draws, so they are tested here, after the reply's
        // captures. One reply that holds is enough to refute the attack.
        const bool holds = position.IsDeadDraw() || !Wins(position, moves - 1);
        position.Take(undo);
        if (holds)
            return false;
    }
    return true;
}

// Rising limits make the first success the shortest win; a `most` below 1 gives nullopt.
std::optional<int> Prover::Shortest(Position& position, int most)
{
    for (int moves = 1; moves <= most; ++moves) {
        if (Wins(position, moves))
            return moves;
    }
    return std::nullopt;
}

// Includes steps that win sooner than `moves`, so the result alone does not show that the win
// takes exactly that long.
std::vector<Step> Prover::Keys(Position& position, int moves)
{
    StepList steps;
    position.LegalSteps(steps, rule_);
    std::vector<Step> keys;
    for (const Step step : steps) {
        if (WinsWith(position, step, moves))
            keys.push_back(step);
    }
    return keys;
}

} // namespace Lab::Solver
