/*
 * Turns a move into the record that is sent and reads such a record back. Of takes the move from
 * the engine, ToDictionary writes it for the database and FromDictionary restores it on arrival.
 */
#include "PlayerInfo/Gameplay/MovePack.h"

#include "ChessCore/Piece.h"
#include "PlayerInfo/Gameplay/GameMatch.h"
#include "PlayerInfo/Storage/JsonValues.h"

MovePack MovePack::Of(const Move& move, bool offerDraw, int message, MatchResult result)
{
    // The colour is that of the side to move next, so White's "e2 e4" is stored with Black. A
    // message of 0 or more goes into the text as well as into its own field.
    return {.move = GameMatch::StringFromMove(move, message),
            .color = Opposite(move.Piece->Colour()),
            .message = message,
            .pieceName = move.Piece->Name(),
            .offerDraw = offerDraw,
            .result = result};
}

MovePack MovePack::FromDictionary(const Dictionary& dict)
{
    const MapReader map(dict);
    // Our own write can come back before the server has filled in its time.
    const bool hasServerTime = map.At("timestamp").is_number_integer();
    return {.move = map.TextOrNone("move"),
            .color = map.Get<PlayerColourNames>("color"),
            .message = map.Get<int>("message"),
            .pieceName = map.Get<PieceNames>("pieceName"),
            .timestamp = hasServerTime ? map.Get<qint64>("timestamp") : DateHelper::Timestamp(),
            .offerDraw = map.Get<bool>("offerDraw"),
            .result = map.Get<MatchResult>("result")};
}

Dictionary MovePack::ToDictionary() const
{
    // The timestamp held in this object is not sent; a marker for the server's time goes in its
    // place.
    return {{"move", move},
            {"offerDraw", offerDraw},
            {"color", color},
            {"pieceName", pieceName},
            {"message", message},
            {"result", result},
            {"timestamp", ServerTimestamp()}};
}
