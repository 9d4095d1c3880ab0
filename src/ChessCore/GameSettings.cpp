/*
 * Copies one row of a strength table into the static switches and limits that the search reads.
 * Each route, whether by strength, EnableFeatures or RestoreDefaults, goes through SetSwitches,
 * which writes all twelve technique switches, so nothing lingers from an earlier setting. The last
 * call wins.
 */
#include "ChessCore/GameSettings.h"

#include <array>

namespace {

using namespace std::chrono_literals;

struct Preset {
    bool extensionsAndPvs;
    bool pruningAndOrdering;
    int maximumSearchDepth;
    std::chrono::milliseconds timePerMove;
};

constexpr std::array<Preset, GameSettings::StrengthCount> kPresets{{
    {false, false, 0, 100ms},
    {false, false, 1, 1s},
    {true, false, 2, 1s},
    {true, true, 16, 2s},
    {true, true, 32, 5s},
}};

void SetSwitches(bool extensionsAndPvs, bool pruningAndOrdering)
{
    GameSettings::EnableAspiration = false;
    GameSettings::EnableReductionFutilityMargin = false;

    GameSettings::EnableExtensions = extensionsAndPvs;
    GameSettings::EnablePvsSearch = extensionsAndPvs;

    GameSettings::EnableHistoryHeuristic = pruningAndOrdering;
    GameSettings::EnableKillerMoves = pruningAndOrdering;
    GameSettings::EnableNullMovePruning = pruningAndOrdering;
    GameSettings::EnableQuiescense = pruningAndOrdering;
    GameSettings::EnableReductions = pruningAndOrdering;
    GameSettings::EnableReductionFutilityFixedDepth = pruningAndOrdering;
    GameSettings::EnableReductionLateMove = pruningAndOrdering;
    GameSettings::EnableTranspositionTable = pruningAndOrdering;
}

} // namespace

void GameSettings::SetupIA()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    const int strength = ChosenStrength ? ChosenStrength() : 0;
    if (strength >= 0 && strength < StrengthCount)
        ApplyPreset(strength);
}

void GameSettings::ApplyPreset(int strength)
{
    // The index is not checked here: SetupIA tests the range first, and the named setups pass
    // constants from 0 to 4.
    const Preset& preset = kPresets[strength];
    SetSwitches(preset.extensionsAndPvs, preset.pruningAndOrdering);
    // A preset sets only the depth and the fixed time. ClockTime, ClockIncrementPerMove and
    // ClockMaxMoves keep their values until RestoreDefaults clears them.
    MaximumSearchDepth = preset.maximumSearchDepth;
    ClockFixedTimePerMove = preset.timePerMove;
}

void GameSettings::EnableFeatures()
{
    SetSwitches(true, true);
}

void GameSettings::RestoreDefaults()
{
    EnableFeatures();
    ClockFixedTimePerMove = 1s;
    ClockTime = {};
    ClockIncrementPerMove = {};
    ClockMaxMoves = 0;
    MaximumSearchDepth = 1;
    DifficultyLevel = 1;
}
