#pragma once

#include "Platform/Scene/Component.h"
#include "PlayerInfo/Records/LevelOnline.h"

#include <QPointer>

#include <functional>
#include <optional>

/// The one source of puzzle levels: the list shipped with the game, read once at start, and the submission of a
/// level built in the editor to the online database, which is never read back.
class LevelsOnlineController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using LevelFound = std::function<void(bool found, const std::optional<LevelOnline>& level)>;

    static inline QPointer<LevelsOnlineController> Controller;
    static constexpr auto LevelsLocation = "levels";
    static constexpr auto kShippedFile = "levelsHard.json";

    std::vector<LevelOnline> levelsOnline;

    void LocalBackupLevels();
    /// After 0.2 s for a level that exists; at once, with none, for one that doesn't.
    void GetOnlineLevel(int levelId, LevelFound callback);
    bool HasMoreLevels(int levelId) const { return levelId >= 0 && levelId < std::ssize(levelsOnline); }
    /// Told once: true when stored, or when it is too short to be stored.
    void UploadOnlineLevel(LevelOnline level, std::function<void(bool success)> callback);
    bool IsDuplicatedLevel(const LevelOnline& level) const;

private:
    void OnFirstStart() override;
};
