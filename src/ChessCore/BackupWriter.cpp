/*
 * Saves the game as compact XML that LoadGameBackup can replay. The settings become attributes of
 * the root, and the moves become its children in playing order, with those undone following those
 * played. TurnNo marks where the played ones end.
 */
#include "ChessCore/Board.h"
#include "ChessCore/Fen.h"
#include "ChessCore/Game.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

// ReadPlayerKind compares against "Human", so the spelling must stay the same in both.
const char* KindText(const Player& player)
{
    return player.Intellegence == PlayerIntellegenceNames::Human ? "Human" : "Computer";
}

void AddSettings(pugi::xml_node game)
{
    // The usual start is written as an empty FEN, which the reader takes as absent and so sets up
    // no position of its own.
    const bool startsAsUsual = Game::FenStartPosition == Fen::StartPosition;
    game.append_attribute("FEN") = startsAsUsual ? "" : Game::FenStartPosition.c_str();
    game.append_attribute("TurnNo") = Game::TurnNo;
    game.append_attribute("WhitePlayer") = KindText(Game::PlayerWhite());
    game.append_attribute("BlackPlayer") = KindText(Game::PlayerBlack());
    game.append_attribute("BoardOrientation") =
        Board::Orientation == Board::OrientationNames::White ? "White" : "Black";
    game.append_attribute("Version") = "0.0.0.0";
    game.append_attribute("DifficultyLevel") = Game::DifficultyLevel;
    game.append_attribute("ClockMoves") = Game::ClockMaxMoves;
    // Whole seconds, since the reader refuses a fraction.
    game.append_attribute("ClockSeconds") = std::chrono::round<std::chrono::seconds>(Game::ClockTime).count();
    game.append_attribute("MaximumSearchDepth") = Game::MaximumSearchDepth;
    game.append_attribute("Pondering") = Game::EnablePondering ? "1" : "0";
}

void AddSaveGameNode(pugi::xml_node game, const Move& move)
{
    pugi::xml_node node = game.append_child("Move");
    node.append_attribute("MoveNo") = move.MoveNo();
    // The temporary string may die after this statement, since pugixml copies the text into the
    // document.
    node.append_attribute("Name") = std::string(Move::MoveNameToString(move.Name)).c_str();
    node.append_attribute("From") = move.From->Name().c_str();
    node.append_attribute("To") = move.To->Name().c_str();
    // Rounded to the nearest second, as the reader takes whole numbers only: 12.6 seconds is saved
    // as 13.
    node.append_attribute("SecondsElapsed") = std::chrono::round<std::chrono::seconds>(move.TimeStamp).count();
}

} // namespace

std::string Game::GameBackup()
{
    // During a thought the history holds the search's moves as well as the game's.
    SuspendPondering();

    pugi::xml_document document;
    const pugi::xml_node game = document.append_child("Game");
    AddSettings(game);
    for (const Move& move : MoveHistory)
        AddSaveGameNode(game, move);
    // Walked from the end, so that the move to be redone first is written first and the replay
    // stays legal.
    for (int index = MoveRedoList.Count() - 1; index >= 0; --index)
        AddSaveGameNode(game, MoveRedoList.Item(index));

    // Raw format adds no indentation or line breaks, and the XML declaration is left out.
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    ResumePondering();
    return text.str();
}
