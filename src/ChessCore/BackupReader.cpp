/*
 * Rebuilds a game from its saved XML by replaying it. The settings are applied first, then each
 * move is checked for legality and made on the live board, and finally moves beyond the saved turn
 * are taken back. Text that isn't XML or has another root element gives false, while a bad value
 * inside raises BackupException through Refuse. Such an exception can come midway, with settings
 * and earlier moves already applied.
 */
#include "ChessCore/Board.h"
#include "ChessCore/Fen.h"
#include "ChessCore/Game.h"
#include "Foundation/ParseInteger.h"

#include <pugixml.hpp>

namespace {

using namespace std::chrono_literals;

// A move is numbered by walking back over its earlier siblings, starting from one. The node is a
// handle passed by value, so the walk doesn't disturb the caller's.
[[noreturn]] void Refuse(pugi::xml_node node, const std::string& fault)
{
    std::string where = "Saved game";
    if (node.name() == std::string_view("Move")) {
        int number = 1;
        while ((node = node.previous_sibling("Move")))
            ++number;
        where += ", move " + std::to_string(number);
    }
    throw Game::BackupException(where + ": " + fault);
}

/// An empty attribute counts as an absent one.
std::optional<std::string> Text(pugi::xml_node node, const char* name)
{
    const std::string text = node.attribute(name).value();
    return text.empty() ? std::nullopt : std::optional(text);
}

// Keeps absent and malformed apart: an absent number gives nullopt, so callers can use a default,
// but an unreadable one stops the load.
std::optional<int> Number(pugi::xml_node node, const char* name)
{
    const std::optional<std::string> text = Text(node, name);
    const std::optional<int> number = text ? ParseInteger(*text) : std::nullopt;
    if (text && !number)
        Refuse(node, name + (" \"" + *text + "\" is not a whole number"));
    return number;
}

/// The end is "From" or "To".
const Square& ReadSquare(pugi::xml_node move, const std::string& end)
{
    // The presence of FromFile selects numeric coordinates for both ends; otherwise a label such
    // as "e4" is read. A missing number becomes -1, which no square has, so it is refused below.
    const Square* square = Text(move, "FromFile") ? Board::GetSquare(Number(move, (end + "File").c_str()).value_or(-1),
                                                                     Number(move, (end + "Rank").c_str()).value_or(-1))
                                                  : Board::GetSquare(move.attribute(end.c_str()).value());
    if (!square)
        Refuse(move, end + " is not a square of the board");
    return *square;
}

// An empty from square, or one with the wrong side's piece, leaves the list empty and is refused.
// The caller relies on this when it dereferences from.Piece.
void RequireLegal(pugi::xml_node node, MoveNames name, const Square& from, const Square& to)
{
    Moves legalMoves;
    if (from.Piece && from.Piece->Colour() == Game::PlayerToPlay().Colour)
        from.Piece->GenerateLegalMoves(legalMoves);
    const bool isLegal = std::ranges::any_of(legalMoves, [&](const Move& move) {
        // Any promotion in the list vouches for any other, so only the squares have to match. The
        // move is then made under its saved name.
        return move.To == &to && (move.Name == name || (IsPromotion(move.Name) && IsPromotion(name)));
    });
    if (!isLegal)
        Refuse(node, from.Name() + " to " + to.Name() + " can't be played");
}

// An absent attribute leaves the player as it was; any text other than "Human" means the computer.
void ReadPlayerKind(pugi::xml_node game, const char* name, Player& player)
{
    if (const auto kind = Text(game, name))
        player.Intellegence = kind == "Human" ? PlayerIntellegenceNames::Human : PlayerIntellegenceNames::Computer;
}

void ReadSettings(pugi::xml_node game)
{
    ReadPlayerKind(game, "WhitePlayer", Game::PlayerWhite());
    ReadPlayerKind(game, "BlackPlayer", Game::PlayerBlack());
    if (const auto side = Text(game, "BoardOrientation"))
        Board::Orientation = side == "White" ? Board::OrientationNames::White : Board::OrientationNames::Black;
    Game::DifficultyLevel = Number(game, "DifficultyLevel").value_or(Game::DifficultyLevel);
    Game::ClockMaxMoves = Number(game, "ClockMoves").value_or(Game::ClockMaxMoves);
    if (const auto minutes = Number(game, "ClockMinutes"))
        Game::ClockTime = std::chrono::minutes(*minutes);
    // Read after the minutes, so the seconds win when both are present.
    if (const auto seconds = Number(game, "ClockSeconds"))
        Game::ClockTime = std::chrono::seconds(*seconds);
    Game::MaximumSearchDepth = Number(game, "MaximumSearchDepth").value_or(Game::MaximumSearchDepth);
    if (const auto pondering = Text(game, "Pondering"))
        Game::EnablePondering = pondering == "1";
}

/// For the move just made, when the backup doesn't say.
std::chrono::milliseconds EstimatedTimeStamp()
{
    // A side's moves without saved times are spaced 30 seconds apart: 0, 30, 60 and so on. The
    // move must already be in the history, or the wrong one would be found.
    const Move* previous = Game::MoveHistory.PenultimateForSameSide();
    return previous ? previous->TimeStamp + 30s : 0s;
}

} // namespace

bool Game::LoadGameBackup(std::string_view gameBackup)
{
    SuspendPondering();
    MoveRedoList.Clear();

    pugi::xml_document document;
    if (!document.load_buffer(gameBackup.data(), gameBackup.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    const pugi::xml_node game = document.document_element();
    if (game.name() != std::string_view("Game"))
        return false;

    // Read before the new position is set up, so a malformed number is refused while the old one
    // still stands. With no FEN the moves are replayed on the board as it is, so the caller must
    // have set up the usual start.
    const std::optional<int> savedTurnNo = Number(game, "TurnNo");
    if (const auto fen = Text(game, "FEN"))
        NewInternal(Fen::Parse(*fen));
    ReadSettings(game);

    for (const pugi::xml_node node : game.children("Move")) {
        const Square& from = ReadSquare(node, "From");
        const Square& to = ReadSquare(node, "To");
        const MoveNames name = Move::MoveNameFromString(node.attribute("Name").value());
        const std::optional<int> seconds = Number(node, "SecondsElapsed");
        RequireLegal(node, name, from, to);

        // Fetched before the move is made, because afterwards the player to play is the opponent.
        PlayerClock& clock = PlayerToPlay().Clock;
        MakeAMoveInternal(name, *from.Piece, to);
        clock.TimeElapsed = seconds ? std::chrono::seconds(*seconds) : EstimatedTimeStamp();
        MoveHistory.Last()->TimeStamp = clock.TimeElapsed;
    }

    // The file lists undone moves after the played ones, so they have been replayed too. If TurnNo
    // was saved as 10 and the replay reached 12, two moves are taken back.
    while (savedTurnNo && TurnNo > *savedTurnNo && !MoveHistory.IsEmpty())
        UndoMoveInternal();
    return true;
}
