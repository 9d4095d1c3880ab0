#pragma once

#include <chrono>
#include <functional>

/// The engine's switches and times, reached through Game. Change them only while no brain thinks.
class GameSettings {
public:
    GameSettings() = delete;

    /// The player's chosen strength, 0 to 4. The app supplies this; without it the computer plays at 0.
    static inline std::function<int()> ChosenStrength;

    /// Applies the chosen strength. A number outside 0 to 4 changes nothing.
    static void SetupIA();
    static void SetupBeginnerIA() { ApplyPreset(0); }
    static void SetupCasualIA() { ApplyPreset(1); }
    static void SetupStarterIA() { ApplyPreset(2); }
    static void SetupProIA() { ApplyPreset(3); }
    static void SetupValtorIA() { ApplyPreset(4); }

    /// Turns on every search technique but aspiration and the futility margin.
    static void EnableFeatures();

    static constexpr int StrengthCount = 5;
    static constexpr int AvailableMegaBytes = 16;

    static inline bool EnableAspiration = false;
    static inline bool EnableExtensions = true;
    static inline bool EnableHistoryHeuristic = true;
    static inline bool EnableKillerMoves = true;
    static inline bool EnableNullMovePruning = true;
    static inline bool EnablePvsSearch = true;
    static inline bool EnableQuiescense = true;
    static inline bool EnableReductions = true;
    static inline bool EnableReductionLateMove = true;
    static inline bool EnableReductionFutilityMargin = false;
    static inline bool EnableReductionFutilityFixedDepth = true;
    static inline bool EnableTranspositionTable = true;

    static inline std::chrono::milliseconds ClockFixedTimePerMove{1000};
    static inline std::chrono::milliseconds ClockTime{};
    static inline std::chrono::milliseconds ClockIncrementPerMove{};
    static inline int ClockMaxMoves = 0;

    // These two only travel through the backup; the search reads neither.
    static inline int MaximumSearchDepth = 1;
    static inline int DifficultyLevel = 1;

    // Game::Reset leaves these four as they are.
    static inline bool EnablePondering = false;
    /// Silences Game::BoardPositionChanged.
    static inline bool TestMode = false;
    /// The search starts from empty tables and has no time limit.
    static inline bool IsInAnalyseMode = false;
    /// The search builds a commented tree of what it tried, under Game::MoveAnalysis.
    static inline bool CaptureMoveAnalysisData = false;

protected:
    static void RestoreDefaults();

private:
    static void ApplyPreset(int strength);
};
