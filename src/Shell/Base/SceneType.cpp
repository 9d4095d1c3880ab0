/*
 * Translates between scene types, scene names and type names through one table, in which a row's
 * position is the type's number. From type to text it indexes the table and gives an empty string
 * when out of range. From text to type it searches the rows for an exact match, and the two
 * searches differ in what they give on failure: Menu for a scene name, no value for a type name.
 */
#include "Shell/Base/SceneType.h"

#include <array>

namespace {

struct Entry {
    const char* typeName;
    const char* sceneName;
};

// Tutorial is 6 in the enum, so row 6 holds its names. A new type needs its row at the same
// position here, and the array's size raised; a row too few would still compile and leave null
// names at the end.
constexpr std::array<Entry, 21> kScenes{{
    {"Menu", "MenuScene"},
    {"ComputerGameplay", "ComputerGameplayScene"},
    {"LocalGameplay", "LocalGameplayScene"},
    {"OnlineMenu", "OnlineMenuScene"},
    {"OnlineGameplay", "OnlineGameplayScene"},
    {"Gameplay", "GameplayScene"},
    {"Tutorial", "TutorialGameplayScene"},
    {"Levels", "LevelsScene"},
    {"LevelGameplay", "LevelGameplayScene"},
    {"Loading", "LoadingScene"},
    {"BoardEditor", "BoardEditorScene"},
    {"EditorGameplay", "EditorGameplayScene"},
    {"ChessBasics", "ChessBasicsGameplayScene"},
    {"LevelsBasic", "LevelsBasicScene"},
    {"LevelBasicGameplay", "LevelBasicGameplayScene"},
    {"UsernameEdit", "UsernameEditScene"},
    {"Challenge", "ChallengeScene"},
    {"ChallengeGameplay", "ChallengeGameplayScene"},
    {"ChallengeLeaderboard", "ChallengeLeaderboardScene"},
    {"LoadingLevel", "LoadingLevelScene"},
    {"LevelList", "LevelsListScene"},
}};

const Entry* Find(SceneType type)
{
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kScenes.size() ? &kScenes[index] : nullptr;
}

} // namespace

namespace SceneInfo {

QString Name(SceneType type)
{
    const Entry* entry = Find(type);
    return entry ? entry->sceneName : QString();
}

SceneType Type(const QString& name)
{
    for (std::size_t index = 0; index < kScenes.size(); ++index)
        if (name == kScenes[index].sceneName)
            return static_cast<SceneType>(index);
    return SceneType::Menu;
}

QString TypeName(SceneType type)
{
    const Entry* entry = Find(type);
    return entry ? entry->typeName : QString();
}

std::optional<SceneType> FromTypeName(const QString& typeName)
{
    for (std::size_t index = 0; index < kScenes.size(); ++index)
        if (typeName == kScenes[index].typeName)
            return static_cast<SceneType>(index);
    return std::nullopt;
}

} // namespace SceneInfo
