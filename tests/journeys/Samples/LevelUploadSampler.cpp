/*
 * Uploads a level through the catalogue and, once the answer is in, asks the database how many
 * levels it holds. Answers gather in reported_, so the label shows them all, followed by the
 * latest count.
 */
#include "journeys/Samples/LevelUploadSampler.h"

#include "Platform/Cloud/Cloud.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Levels/LevelsOnlineController.h"

void LevelUploadSampler::SelectUpload(int bestMoves, bool isShipped)
{
    // A shipped upload takes the first level, so the catalogue must not be empty; it leaves
    // uploads_ as it is.
    LevelsOnlineController& catalogue = *LevelsOnlineController::Controller;
    // Each of its own has a position that no shipped level has.
    const QString fen = isShipped ? catalogue.levelsOnline.front().FENString
                                  : QString("7k/8/8/8/8/8/%1P6/K7 w - - 0 1").arg(++uploads_ % 8);
    catalogue.UploadOnlineLevel({.FENString = fen,
                                 .userId = PlayerInfoController::Controller->GetUserAuthId(),
                                 .username = "Me",
                                 .bestMoves = bestMoves},
                                Posting([this](bool success) {
                                    // The answer is noted before Count starts, as Count's callback
                                    // prints the whole list.
                                    reported_ << (success ? "submitted" : "refused");
                                    Count();
                                }));
}

void LevelUploadSampler::Count()
{
    Cloud::Root()
        .Child(LevelsOnlineController::LevelsLocation)
        .GetValue(Posting([this](const Completion&, const DataSnapshot& snapshot) {
            const Dictionary& value = snapshot.value;
            // A null value means that nothing is stored and counts as 0.
            report->SetText(reported_.join(", ") + QString(" · %1 stored").arg(value.is_null() ? 0 : value.size()));
        }));
}
