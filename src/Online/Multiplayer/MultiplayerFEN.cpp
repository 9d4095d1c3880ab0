/*
 * Builds the start position of a new match as FEN placement text, eight rows running from Black's
 * back rank down to White's. The match type picks the builder; the random builders draw rows of
 * lowercase letters, and one helper joins a row into text, in capitals for White. Nothing drawn is
 * kept, so each call gives a fresh position.
 */
#include "Online/Multiplayer/MultiplayerFEN.h"

#include "Platform/Device/Random.h"
#include "PlayerInfo/Gameplay/GameMatchData.h"

namespace {

constexpr int kKingFile = 4;

QString Joined(const MultiplayerFEN::Row& row, bool white)
{
    QString text;
    for (const QString& letter : row)
        text += white ? letter.toUpper() : letter;
    return text;
}

} // namespace

void MultiplayerFEN::OnFirstStart()
{
    if (!Manager)
        Manager = this;
}

QString MultiplayerFEN::RandomPiece()
{
    // Random::Int has to leave out its upper bound here, since size() is one past the last index.
    return pieces[Random::Int(0, static_cast<int>(pieces.size()))];
}

QString MultiplayerFEN::RandomPieceFirstLine()
{
    return piecesFirstLine[Random::Int(0, static_cast<int>(piecesFirstLine.size()))];
}

MultiplayerFEN::Row MultiplayerFEN::RandomKingLine()
{
    Row row;
    for (int file = 0; file < 8; ++file)
        row[file] = file == kKingFile ? QString("k") : RandomPiece();
    return row;
}

MultiplayerFEN::Row MultiplayerFEN::RandomFirstLine()
{
    Row row;
    for (QString& letter : row)
        letter = RandomPieceFirstLine();
    return row;
}

QString MultiplayerFEN::RandomFEN()
{
    // One draw serves both sides: the line rnbqkbnr becomes rank 8 for Black and, as RNBQKBNR,
    // rank 1 for White.
    const Row king = RandomKingLine();
    const Row first = RandomFirstLine();
    return Joined(king, false) + '/' + Joined(first, false) + "/8/8/8/8/" + Joined(first, true) + '/' +
           Joined(king, true);
}

QString MultiplayerFEN::UnfairFEN()
{
    // Drawn in this order: Black's two rows, then White's.
    const Row blackKing = RandomKingLine();
    // Separate locals fix the order; within one + expression C++ leaves the order of the calls
    // open.
    const Row blackFirst = RandomFirstLine();
    const Row whiteKing = RandomKingLine();
    const Row whiteFirst = RandomFirstLine();
    return Joined(blackKing, false) + '/' + Joined(blackFirst, false) + "/8/8/8/8/" + Joined(whiteFirst, true) + '/' +
           Joined(whiteKing, true);
}

QString MultiplayerFEN::FEN(MatchType matchType)
{
    switch (matchType) {
    case MatchType::Random:
        return RandomFEN();
    case MatchType::Unfair:
        return UnfairFEN();
    default:
        return GameMatchData::BasicBoardFEN;
    }
}
