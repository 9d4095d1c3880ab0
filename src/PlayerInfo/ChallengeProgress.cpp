/*
 * Edits one challenge's part of the profile through the store. A change of several fields runs
 * inside the store's Together, and best counts are merged with the stored ones before they are
 * saved.
 */
#include "PlayerInfo/ChallengeProgress.h"

void ChallengeProgress::SetKey(const QString& key)
{
    store_.Together([&] {
        // Compared before the key is stored, since afterwards the two would always be equal. The
        // same key again leaves the attempts as they are.
        if (key != challenge_.key)
            ResetAttempts();
        store_.Set(challenge_.key, key);
    });
}

void ChallengeProgress::SaveMatch(GameMatchPtr gameMatch, const QString& fenString)
{
    challenge_.match = std::move(gameMatch);
    challenge_.FENMatch = fenString;
    store_.Save(challenge_.match, challenge_.FENMatch);
}

void ChallengeProgress::ResetMatch(const QString& key)
{
    store_.Together([&] {
        SetKey(key);
        store_.Set(challenge_.match, nullptr);
    });
}

std::optional<ChallengeScoreData> ChallengeProgress::GetBestMoves(const QString& key) const
{
    const ChallengeScoreData* best = challenge_.bestMoves.Find(key);
    return best ? std::optional(*best) : std::nullopt;
}

void ChallengeProgress::SetBestMoves(const QString& key, int moves, bool isFinish)
{
    if (moves == 0)
        return;
    ChallengeScoreData best = GetBestMoves(key).value_or(ChallengeScoreData());
    // A tie isn't better: after a best of 12, another 12 keeps the isFinish stored with the first.
    if (IsBetterCount(moves, best.score)) {
        best.score = moves;
        best.isFinish = isFinish;
    }
    challenge_.bestMoves.Set(key, best);
    store_.Save(challenge_.bestMoves);
}
