/*
 * Times a player's profile on a settings store. MeasureSetters fills the store with long matches
 * and times small saves into it; its profile and store are then destroyed, and MeasureProfile
 * times loading what they left at the same path, so the order of the two matters.
 */
#include "ProfileBench.h"

#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Timing.h"

#include <cstdio>

namespace {

constexpr int kMatches = 30;
constexpr int kPliesPerMatch = 60;

void Measure(const char* what, int repeats, const std::function<void(int)>& action)
{
    std::vector<double> times;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const Clock::time_point start = Clock::now();
        action(repeat);
        times.push_back(MillisecondsSince(start));
    }
    std::printf("%-28s p50 %.2f ms, p90 %.2f ms, p99 %.2f ms\n", what, Percentile(times, 0.5), Percentile(times, 0.9),
                Percentile(times, 0.99));
}

std::string BackupOfALongGame()
{
    Game::New();
    // Four plies bring both knights home, so the 60 plies are 15 rounds of the same position.
    const std::array shuffle{"g1 f3", "g8 f6", "f3 g1", "f6 g8"};
    for (int ply = 0; ply < kPliesPerMatch; ++ply) {
        const Move move = GameMatch::MoveFromString(shuffle[ply % shuffle.size()]).value();
        Game::MakeAMove(move.Name, *move.Piece, *move.To);
    }
    return Game::GameBackup();
}

void MeasureSetters(const QString& path)
{
    SettingsStore settings(path);
    PlayerInfoController profile;
    profile.SetupPlayerData(settings);

    const std::string backup = BackupOfALongGame();
    const PlayerInfo player{.userAuthId = QString(28, 'a'), .userToken = QString(36, 't'), .name = "Somebody"};
    for (int number = 0; number < kMatches; ++number) {
        const GameMatch match{
            .matchId = QString::number(number), .xmlGame = backup, .whiteInfo = player, .blackInfo = player};
        profile.SaveOnlineMatch(std::make_shared<GameMatch>(match), backup, false);
    }

    Measure("saving a number", 1000, [&](int) { profile.AddLevelXP(1); });
    Measure("saving one of 30 matches", 1000, [&](int repeat) {
        const GameMatchPtr match = profile.GetOnlineMatch(QString::number(repeat % kMatches));
        // Repeat 31 saves match "1" again, with 31 * 997 in place of 1 * 997: each save of a match
        // differs from its last.
        match->timestamp = repeat * 997LL;
        profile.SaveOnlineMatch(match, backup, false);
    });
}

} // namespace

void MeasureProfile(const QString& path)
{
    MeasureSetters(path);
    Measure("opening and loading it", 100, [&](int) {
        // Both objects are built and destroyed within the action, so their teardown is timed too.
        SettingsStore settings(path);
        PlayerInfoController().SetupPlayerData(settings);
    });
}
