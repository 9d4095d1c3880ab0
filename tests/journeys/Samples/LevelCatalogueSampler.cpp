/*
 * Reads the stored levels from the cloud database once, at the start, and writes them to the label
 * when the answer arrives.
 */
#include "journeys/Samples/LevelCatalogueSampler.h"

#include "Platform/Cloud/Cloud.h"
#include "Puzzles/Levels/LevelsOnlineController.h"

void LevelCatalogueSampler::OnStart()
{
    Cloud::Root()
        .Child(LevelsOnlineController::LevelsLocation)
        .GetValue(Posting([this](const Completion&, const DataSnapshot& snapshot) {
            QStringList lines;
            // Anything but an array leaves the list empty and shows "none"; fields absent from a
            // level fall back to "" or 0.
            if (snapshot.value.is_array())
                for (const Dictionary& level : snapshot.value)
                    lines << QString("%1 · %2 · %3")
                                 .arg(QString::fromStdString(level.value("FENString", "")))
                                 .arg(level.value("bestMoves", 0))
                                 .arg(QString::fromStdString(level.value("username", "")));
            report->SetText(lines.isEmpty() ? QString("none") : lines.join('\n'));
        }));
}
