#include "Puzzles/Levels/LevelsOnlineController.h"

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
    return std::ranges::any_of(levelsOnline,
                               [&](const LevelOnline& shipped) { return shipped.FENString == level.FENString; });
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
