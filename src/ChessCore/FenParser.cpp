/*
 * Turns text into a FenPosition, or throws a ValidationException at the first rule that is broken,
 * without changing the game. The text is split into fields whose form is checked first; the
 * placement is then read into letters with squares, and each letter is given one of its side's
 * pieces. The checks for kings and for the en passant pawn come after that, because they search
 * the finished list. Later steps lean on earlier ones: they look up letters and unwrap numbers
 * without testing them again.
 */
#include "ChessCore/Army.h"
#include "ChessCore/Board.h"
#include "ChessCore/Fen.h"
#include "ChessCore/PieceTop.h"
#include "Foundation/ParseInteger.h"

namespace {

using Placement = FenPosition::Placement;
using Fields = std::vector<std::string_view>;

// Looked up through Row, so the words must stand in the order of the enumerators.
constexpr std::array<std::string_view, 2> kColourWords{"White", "Black"};
constexpr std::array<std::string_view, kPieceNameCount> kPieceWords{"Pawn", "Bishop", "Knight",
                                                                    "Rook", "Queen",  "King"};

/// Empty parts are kept.
Fields Split(std::string_view text, char separator)
{
    // The parts are views into the text, which must outlive them. Two separators in a row leave an
    // empty part between them, and an empty text gives one empty part, so the result is never
    // empty.
    Fields parts;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::string_view FenHlpMsg(int fieldNumber)
{
    constexpr std::array<std::string_view, 6> kHelpLines{
        "FEN field 1: Piece placement.\n",
        "FEN field 2: Active color.\n",
        "FEN field 3: Castling availability.\n",
        "FEN field 4: En passant target square coordonates.\n",
        "FEN field 5: Nbr of half move without capture or pawn move.\n",
        "FEN field 6: Full move number.\n",
    };
    return kHelpLines[fieldNumber - 1];
}

/// A code's second digit is the field that it is about.
void Require(bool holds, int code, std::string_view fault)
{
    // The hundreds digit picks the help line: 1420 / 100 is 14, and 14 % 10 is field 4.
    if (!holds)
        throw Fen::ValidationException(
            std::to_string(code).append(": ").append(FenHlpMsg(code / 100 % 10)).append(fault));
}

void FenCheck2Color(std::string_view field)
{
    Require(field == "w" || field == "b", 1200, "The active color must be 'w' or 'b'");
}

// Takes the letters in any order, each once at most, or a single '-'. An empty field passes too,
// which the default for a missing field relies on.
void FenCheck3Castle(std::string_view field)
{
    constexpr std::string_view kLetters = "KQkq-";
    const auto occursOnceAtMost = [&](char letter) { return std::ranges::count(field, letter) <= 1; };
    Require(field.find_first_not_of(kLetters) == std::string_view::npos, 1300, "Expected character 'KQkq-'");
    Require(std::ranges::all_of(kLetters, occursOnceAtMost), 1310, "At least one occurrence of 'KQkq-'");
    Require(field == "-" || field.find('-') == std::string_view::npos, 1320, "'KQkq' or exclusive '-'");
}

constexpr std::string_view kExpectedEnPassantRank = "After the pawn file, expect the rank '3' or '6'";

void FenCheck4EnPassant(std::string_view field)
{
    if (field.starts_with('-')) {
        Require(field.size() == 1, 1410, "No expected character after '-'");
        return;
    }
    // An empty field fails here, since an empty name has no file. That also guarantees the one
    // character that substr(1) below needs.
    Require(Board::FileFromName(field.substr(0, 1)) >= 0, 1400, "Expected character 'abcdefgh-'");
    const std::string_view rank = field.substr(1);
    // A file without a rank passes this check of the form. Parse still rejects it, when it looks
    // for the square.
    Require(rank.empty() || rank == "3" || rank == "6", 1420, kExpectedEnPassantRank);
}

void FenCheck5Counter50MoveDraw(std::string_view field)
{
    // Two characters keep the clock at 99 or less, the same limit that GetBoardPosition applies
    // when it writes one.
    Require(field.size() <= 2, 1500, "1 or 2 digits for the nbr of ply for rule of 50 moves");
    const std::optional<int> plies = ParseInteger(field);
    Require(plies.has_value(), 1510, "Expect a half move number for the rule of 50 moves");
    Require(plies >= 0, 1520, "Expect a non negative half move number <= 100");
}

void FenCheck6NbrMove(std::string_view field)
{
    const std::optional<int> number = ParseInteger(field);
    Require(number.has_value(), 1600, "Expect a full move number");
    Require(number >= 1 && number <= 200, 1610, "Expect a positive full move number <= 200");
}

// Has to run before ReadPiece, which takes for granted that its letter is found.
void RequireKnownCharacters(std::string_view placement)
{
    const std::size_t start = placement.find_first_not_of("KQRBNPkqrbnp12345678/");
    if (start == std::string_view::npos)
        return;
    // Quote the whole of a character that takes several bytes.
    std::size_t end = start + 1;
    // The later bytes of a UTF-8 character have 10 as their top bits. For é, stored as C3 A9, the
    // search stops at C3, and A9 & C0 is 80, so both bytes are quoted.
    while (end < placement.size() && (placement[end] & 0xc0) == 0x80)
        ++end;
    throw Fen::ValidationException(
        std::string("Unknow character in FEN string:").append(placement, start, end - start));
}

Placement ReadPiece(char letter, const Square* square)
{
    // Capitals come before small letters in the character set, so 'N' is White's knight and 'n' is
    // Black's.
    const bool isWhite = letter < 'a';
    const int upperCase = isWhite ? letter : letter - 'a' + 'A';
    const auto* top = std::ranges::find(kPieceTops, upperCase, [](const PieceTop& t) { return t.Abbreviation[0]; });
    return {isWhite ? PlayerColourNames::White : PlayerColourNames::Black, top->Name, square};
}

std::vector<Placement> ReadPlacement(std::string_view placement)
{
    RequireKnownCharacters(placement);
    const Fields rows = Split(placement, '/');
    Require(rows.size() == Board::RankCount, 1100, "Expect 8 ranks separated by '/'");

    std::vector<Placement> pieces;
    // The text starts with the eighth rank, which has index 7.
    for (int rank = Board::RankCount - 1; const std::string_view row : rows) {
        int file = 0;
        // Every character fills at least one file, so nine are enough to make a row too long.
        // Stopping there also keeps the file count small however long the row is.
        for (const char letter : row.substr(0, Board::FileCount + 1)) {
            // Digits sort before letters. "p6p" counts 1 + 6 + 1 = 8 files. In "8p" the pawn is
            // read beyond the last file, but the count of 9 then rejects the whole row.
            if (letter <= '8')
                file += letter - '0';
            else
                pieces.push_back(ReadPiece(letter, Board::GetSquare(file++, rank)));
        }
        Require(file == Board::FileCount, 1110, "Expect 8 squares on rank " + std::to_string(rank + 1));
        --rank;
    }
    return pieces;
}

/// How well one of the army's pieces must suit a square, from the first pass to the last.
enum class Fit { OwnStartSquare, SameKind, AnyKind };

bool Fits(const ArmyPlace& candidate, const Placement& wanted, Fit fit)
{
    // In the last pass a piece may stand in for another kind, as when a side has more queens than
    // it started with.
    if (fit == Fit::AnyKind)
        return true;
    const bool startsThere = wanted.square == Board::GetSquare(candidate.file, candidate.Rank(wanted.colour));
    return candidate.name == wanted.name && (startsThere || fit == Fit::SameKind);
}

// The last pass accepts any free piece, so something is left over only when a side has more
// letters than its army has pieces, such as 17 for sixteen.
void VerifyPiecePlacement(const std::vector<Placement>& leftOver)
{
    if (leftOver.empty())
        return;
    std::string message = "Unable to place the following pieces: ";
    for (const Placement& piece : leftOver)
        message.append(" ").append(kColourWords[Row(piece.colour)]).append(" ").append(kPieceWords[Row(piece.name)]);
    throw Fen::ValidationException(message);
}

/// Chooses one of the 32 pieces for each letter. The result's order decides that of the piece lists, on which both
/// the evaluation and the computer's choice among equal moves depend.
std::vector<Placement> SetPiecePlacement(std::vector<Placement> waiting)
{
    std::array<std::array<bool, kArmy.size()>, 2> taken{};
    std::vector<Placement> placed;
    // Takes the placement by value, because the search writes the army index into it.
    const auto tryToPlace = [&](Placement wanted, Fit fit) {
        for (wanted.armyIndex = std::ssize(kArmy) - 1; wanted.armyIndex >= 0; --wanted.armyIndex) {
            // The order of the two tests matters: a piece is marked as taken only once it fits.
            // The exchange yields the old mark, so a piece already taken is passed over.
            if (Fits(kArmy[wanted.armyIndex], wanted, fit) &&
                !std::exchange(taken[Row(wanted.colour)][wanted.armyIndex], true)) {
                // Only a piece on its own start square counts as unmoved. For rooks in their
                // corners, the castling letters later overrule this.
                wanted.hasMoved = fit != Fit::OwnStartSquare;
                placed.push_back(wanted);
                return true;
            }
        }
        return false;
    };

    // Each pass runs over all waiting letters before the next begins. With White queens on a5 and
    // d1, a5 is read first, but d1 claims the original queen in the first pass and a5 must take
    // another piece.
    for (const Fit fit : {Fit::OwnStartSquare, Fit::SameKind, Fit::AnyKind}) {
        // Emptying the list first lets the loop walk the old contents while it refills the list
        // with those that found no piece.
        for (const Placement& wanted : std::exchange(waiting, {})) {
            if (!tryToPlace(wanted, fit))
                waiting.push_back(wanted);
        }
    }
    VerifyPiecePlacement(waiting);
    return placed;
}

// Needed even after every letter has found a piece, since the last pass would let a second king
// take the place of another kind.
void RequireOneKingEach(const std::vector<Placement>& pieces)
{
    for (const PlayerColourNames colour : {PlayerColourNames::White, PlayerColourNames::Black}) {
        const auto kings = std::ranges::count_if(
            pieces, [&](const Placement& piece) { return piece.colour == colour && piece.name == PieceNames::King; });
        Require(kings == 1, 1120, std::string("Expect exactly one king for ").append(kColourWords[Row(colour)]));
    }
}

const Square* FindEnPassantPawn(std::string_view field, const std::vector<Placement>& pieces)
{
    if (field == "-")
        return nullptr;
    const Square* crossed = Board::GetSquare(field);
    Require(crossed, 1420, kExpectedEnPassantRank);

    // Ranks count from 0 here. "e3" has rank 2, so a White pawn must stand on e4; "d6" has rank 5,
    // so a Black one must stand on d5.
    const bool isWhite = crossed->Rank == 2;
    const PlayerColourNames colour = isWhite ? PlayerColourNames::White : PlayerColourNames::Black;
    const Square* square = Board::GetSquare(crossed->File, isWhite ? 3 : 4);
    const bool hasPawn = std::ranges::any_of(pieces, [&](const Placement& piece) {
        return piece.square == square && piece.colour == colour && piece.name == PieceNames::Pawn;
    });
    Require(hasPawn, 1430, std::string("Expect a ").append(kColourWords[Row(colour)]) + " Pawn on " + square->Name());
    return square;
}

/// The six fields, checked for their form, with defaults for those that the text leaves out.
Fields ReadFields(std::string_view fenString)
{
    constexpr std::array<std::string_view, 6> kDefaults{"", "w", "", "-", "0", "1"};
    Fields fields = Split(fenString, ' ');
    // Must come before the defaults are added, because the start of the copied range is found from
    // the number of fields.
    if (fields.size() > kDefaults.size()) {
        throw Fen::ValidationException(std::string("1000: A FEN string must 1 to 6 fields separated by spaces\n e.g. ")
                                           .append(Fen::StartPosition));
    }
    // A text with two fields receives the last four defaults. The first default is never used, as
    // Split returns at least one part.
    fields.insert(fields.end(), kDefaults.begin() + fields.size(), kDefaults.end());

    FenCheck2Color(fields[1]);
    FenCheck3Castle(fields[2]);
    FenCheck4EnPassant(fields[3]);
    FenCheck5Counter50MoveDraw(fields[4]);
    FenCheck6NbrMove(fields[5]);
    return fields;
}

} // namespace

void Fen::Validate(std::string_view fenString)
{
    ReadFields(fenString);
}

FenPosition Fen::Parse(std::string_view fenString)
{
    // Runs first, so a fault in a later field is reported before one in the placement.
    const Fields fields = ReadFields(fenString);

    FenPosition position;
    position.text = fenString;
    position.pieces = SetPiecePlacement(ReadPlacement(fields[0]));
    RequireOneKingEach(position.pieces);
    position.sideToMove = fields[1] == "b" ? PlayerColourNames::Black : PlayerColourNames::White;
    position.castling = fields[2];
    position.enPassantPawn = FindEnPassantPawn(fields[3], position.pieces);
    // ReadFields has already thrown if either field is not a number.
    position.halfMoveClock = *ParseInteger(fields[4]);
    position.fullMoveNumber = *ParseInteger(fields[5]);
    return position;
}
