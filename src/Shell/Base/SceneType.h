#pragma once

#include <QString>

#include <optional>

/// The game's scenes. The numbers are the order of the table in SceneType.cpp.
enum class SceneType {
    Menu,
    ComputerGameplay,
    LocalGameplay,
    OnlineMenu,
    OnlineGameplay,
    Gameplay,
    Tutorial,
    Levels,
    LevelGameplay,
    Loading,
    BoardEditor,
    EditorGameplay,
    ChessBasics,
    LevelsBasic,
    LevelBasicGameplay,
    UsernameEdit,
    Challenge,
    ChallengeGameplay,
    ChallengeLeaderboard,
    LoadingLevel,
    LevelList,
};

namespace SceneInfo {

/// The name of the scene's QML file: the type's name and "Scene", but for three. Empty for a value that is no type's.
QString Name(SceneType type);
/// The type of that exact name; any other name gives Menu.
SceneType Type(const QString& name);

/// The type's own name, such as "LevelsBasic", for the command line; empty for none.
QString TypeName(SceneType type);
std::optional<SceneType> FromTypeName(const QString& typeName);

} // namespace SceneInfo
