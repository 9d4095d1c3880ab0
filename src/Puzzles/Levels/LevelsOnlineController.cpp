#include "Puzzles/Levels/LevelsOnlineController.h"

#include "ChessCore/Board.h"
#include "ChessCore/Fen.h"
#include "Foundation/Log.h"
#include "Platform/Cloud/Cloud.h"
#include "Puzzles/Levels/LevelFile.h"
#include "Shell/Base/GameController.h"

namespace {

constexpr Seconds kLevelDelay = 200ms;
/// Levels solved in this many moves or fewer are accepted and not stored.
constexpr int kShortestStored = 3;

/// The database keeps a list as a map of its indexes; either form counts as a list.
std::optional<Dictionary> AsList(const Dictionary& node)
{
    if (node.is_null())
        return Dictionary::array();
    if (node.is_array())
        return node;
    if (!node.is_object())
        return std::nullopt;
    Dictionary list = Dictionary::array();
    for (std::size_t index = 0; index < node.size(); ++index) {
        const auto item = node.find(std::to_string(index));
        if (item == node.end())
            return std::nullopt;
        list.push_back(*item);
    }
    return list;
}

/// What makes a position: where each piece stands, whose move it is, who may still castle and where a pawn may be
/// taken en passant. Not the counters, nor a castling letter whose king or rook has left its square: the editor
/// writes its own.
struct PositionKey {
    std::vector<std::string> pieces;
    PlayerColourNames sideToMove = PlayerColourNames::White;
    std::string castling;
    std::string enPassant;

    bool operator==(const PositionKey&) const = default;
};

bool Stands(const FenPosition& position, PieceNames name, PlayerColourNames colour, const char* square)
{
    return std::ranges::any_of(position.pieces, [&](const FenPosition::Placement& piece) {
        return piece.name == name && piece.colour == colour && piece.square->Name() == square;
    });
}

std::optional<PositionKey> KeyOf(const QString& fen)
{
    FenPosition position;
    try {
        position = Fen::Parse(fen.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    PositionKey key;
    key.sideToMove = position.sideToMove;
    for (const FenPosition::Placement& piece : position.pieces)
        key.pieces.push_back(piece.square->Name() + static_cast<char>('0' + static_cast<int>(piece.colour)) +
                             static_cast<char>('A' + static_cast<int>(piece.name)));
    std::ranges::sort(key.pieces);
    using enum PlayerColourNames;
    const struct {
        char letter;
        PlayerColourNames colour;
        const char* king;
        const char* rook;
    } rights[] = {
        {'K', White, "e1", "h1"}, {'Q', White, "e1", "a1"}, {'k', Black, "e8", "h8"}, {'q', Black, "e8", "a8"}};
    for (const auto& right : rights)
        if (position.castling.find(right.letter) != std::string::npos &&
            Stands(position, PieceNames::King, right.colour, right.king) &&
            Stands(position, PieceNames::Rook, right.colour, right.rook))
            key.castling += right.letter;
    if (position.enPassantPawn)
        key.enPassant = position.enPassantPawn->Name();
    return key;
}

} // namespace

void LevelsOnlineController::OnFirstStart()
{
    if (!Controller)
        Controller = this;
    LocalBackupLevels();
}

void LevelsOnlineController::LocalBackupLevels()
{
    levelsOnline = LevelFile::ReadShipped(kShippedFile);
}

void LevelsOnlineController::GetOnlineLevel(int levelId, LevelFound callback)
{
    if (!HasMoreLevels(levelId)) {
        callback(false, std::nullopt);
        return;
    }
    After(kLevelDelay, [this, levelId, callback = std::move(callback)] { callback(true, levelsOnline.at(levelId)); });
}

bool LevelsOnlineController::IsDuplicatedLevel(const LevelOnline& level) const
{
    // The same position written otherwise is the same level; text that is no position can only match as text.
    const std::optional<PositionKey> key = KeyOf(level.FENString);
    return std::ranges::any_of(levelsOnline, [&](const LevelOnline& shipped) {
        return shipped.FENString == level.FENString || (key && KeyOf(shipped.FENString) == key);
    });
}

void LevelsOnlineController::UploadOnlineLevel(LevelOnline level, std::function<void(bool success)> callback)
{
    if (level.bestMoves < kShortestStored) {
        callback(true);
        return;
    }
    if (IsDuplicatedLevel(level) || !GameController::IsConnected()) {
        callback(false);
        return;
    }
    auto append = [level](const Dictionary& current) mutable {
        std::optional<Dictionary> list = AsList(current);
        // Whatever else stands there is not ours to replace.
        if (!list)
            return TransactionResult::Abort();
        level.levelId = static_cast<int>(list->size());
        list->push_back(level.ToDictionary());
        return TransactionResult::Commit(std::move(*list));
    };
    auto answer = [callback = std::move(callback)](const Completion& done, bool committed, const DataSnapshot&) {
        if (!done.Succeeded())
            Log::Warning("Submitting a level failed: " + done.error.toStdString());
        callback(done.Succeeded() && committed);
    };
    Cloud::Root().Child(LevelsLocation).RunTransaction(std::move(append), Posting(std::move(answer)));
}
