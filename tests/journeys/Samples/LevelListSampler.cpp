/*
 * Swaps the catalogue's levels for those of a sample file, then loads the level list scene; if the
 * file can't be opened, it reports a defect and stops.
 */
#include "journeys/Samples/LevelListSampler.h"

#include "Platform/Scene/Defect.h"
#include "Puzzles/Levels/LevelFile.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Base/SceneController.h"

#include <QFile>

void LevelListSampler::OnFirstStart()
{
    QFile file(LEVEL_LIST_SAMPLE);
    if (!file.open(QFile::ReadOnly)) {
        Defect::Report("The sample level list is missing");
        return;
    }
    // Replaced before the scene loads, so the list opens on the sample.
    LevelsOnlineController::Controller->levelsOnline = LevelFile::Parse(file.readAll());
    SceneController::Controller->LoadScene(SceneType::LevelList, Scenes::Of(this));
}
