/*
 * Gathers the figures of several programs into one table and judges each against its target. It
 * describes the runs first, then builds rows whose functions pull a figure out of a run's output
 * with a pattern, and last judges the rows in order and prints them. The functions hold references
 * to the runs, so the runs must outlive the rows. A figure that cannot be found is an empty
 * optional, which keeps it apart from a measured zero.
 */
#include "AllBench.h"

#include "ChessCore/GameSettings.h"
#include "Targets.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <thread>

namespace Bench {
namespace {

/// A clock that runs at 60 frames a second misses at most one in sixty of them.
constexpr Target kSixtyFrames{Bound::AtLeast, 59};

/// The figures mean little without what else the machine was doing: the load average of the last minute.
QString LoadAverage()
{
    // The first field is the average over one minute: "0.52 0.58 0.59 1/467 12345" gives "0.52".
    // Where the file cannot be opened, as on a system without /proc, the table still appears, with
    // a question mark.
    QFile averages("/proc/loadavg");
    return averages.open(QIODevice::ReadOnly) ? QString(averages.readLine()).section(' ', 0, 0) : "?";
}

QString Sibling(const char* name)
{
    // The other programs are expected in the same folder as this one.
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// How far the slowest thought of each preset went past the time that the preset gives it.
std::optional<double> WorstOvershoot(std::vector<Run>& presets)
{
    std::optional<double> worst;
    for (int strength = 0; strength < static_cast<int>(presets.size()); ++strength) {
        // The time allowed depends on the chosen strength, so the hook is set before SetupIA and
        // the time is read after it. The hook outlives this loop, so it captures the number by
        // value.
        GameSettings::ChosenStrength = [strength] { return strength; };
        GameSettings::SetupIA();
        const auto allowed = static_cast<double>(GameSettings::ClockFixedTimePerMove.count());
        // The place in the vector is the strength, which holds because MeasureAll adds the presets
        // in that order.
        for (const Output& output : presets[static_cast<std::size_t>(strength)].Outputs()) {
            // One failed run or unreadable line voids the whole figure, since the thought that
            // went missing might have been the slowest.
            if (!output.succeeded)
                return std::nullopt;
            // MOVE DEPTH POSITIONS MILLISECONDS
            for (const Output::Line& line : output.lines) {
                bool isNumber = false;
                // Fields count from 0, so "e2e4 9 120000 1030" gives 1030. A line with fewer
                // fields gives an empty text, which is no number.
                const double milliseconds = line.text.section(' ', 3, 3).toDouble(&isNumber);
                if (!isNumber)
                    return std::nullopt;
                // No thought takes less than 0 ms, so the first one always replaces the starting
                // value of minus the time allowed. With 1,000 ms allowed, a thought of 1,030 gives
                // 30; a negative result means that all ended early.
                worst = std::max(worst.value_or(-allowed), milliseconds - allowed);
            }
        }
    }
    return worst;
}

} // namespace

int MeasureAll()
{
    const QString loadBefore = LoadAverage();
    // The measurements of the window, the home screen, online play and scene changes are this same
    // program, started again with other arguments.
    const QString bench = QCoreApplication::applicationFilePath();
    const QString lab = Sibling("krevelon-lab");
    const QString load = Sibling("krevelon-load");

    // A busy machine only ever makes a figure worse, so the noisy ones take the best of a few runs.
    Run engine(lab, {"bench"}, 3);
    std::vector<Run> presets;
    // With the room set aside beforehand, adding a preset never moves the earlier ones.
    presets.reserve(GameSettings::StrengthCount);
    // One position a line; every preset is given the same two.
    const QByteArray positions = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
                                 "r2qk2r/pp1nbppp/2p1pn2/3p1b2/2PP4/1PN1PN2/PB2BPPP/R2QK2R w KQkq - 2 9\n";
    for (int strength = 0; strength < GameSettings::StrengthCount; ++strength)
        presets.emplace_back(lab, QStringList{"think", QString::number(strength)}, 1, positions);
    Run window(bench, {}, 2);
    Run home(bench, {"home"});
    Run online(bench, {"online", "40"});
    Run scenes(bench, {"scenes", "200"});
    Run movesFlatOut(load, {"--players", "2000", "--seconds", "10"}, 3);
    Run movesPaced(load, {"--players", "2000", "--seconds", "10", "--rate", "1000"}, 3);
    Run crowdFlatOut(load, {"--players", "10000", "--seconds", "10"});
    Run crowdPaced(load, {"--players", "10000", "--seconds", "10", "--rate", "1000"});
    // The first run fills a million players, once, which takes a while on its own.
    Run queries(load, {"--queries"}, 2, {}, std::chrono::minutes(40));

    // The bound tells which end is the better one: the highest rate, but the lowest time. The
    // pattern is kept as a bare pointer, which is fine for the string literals passed here.
    const auto best = [](Run& run, const char* pattern, Bound bound) {
        return [&run, pattern, bound] { return run.Best(pattern, bound); };
    };
    const auto number = [](Run& run, const char* pattern) { return [&run, pattern] { return run.Number(pattern); }; };
    // Over every repetition of both runs: a move lost in any is lost.
    const auto worst = [](Run& a, Run& b, const char* pattern) {
        return [&a, &b, pattern]() -> std::optional<double> {
            const std::optional<double> first = a.Worst(pattern, Bound::AtMost);
            const std::optional<double> second = b.Worst(pattern, Bound::AtMost);
            // If either run lacks the figure there is no result, so that a good figure from one
            // cannot hide the silence of the other. With 0 lost in one and 2 in the other the
            // result is 2.
            if (!first || !second)
                return std::nullopt;
            return std::max(*first, *second);
        };
    };

    const Target perft{Bound::AtLeast, 10'000'000};
    const Target search{Bound::AtLeast, 1'000'000};
    const Target twoMs{Bound::AtMost, 2};
    const Target twentyMs{Bound::AtMost, 20};
    const Target fiveMs{Bound::AtMost, 5};
    // Each row is a label, a target, a unit and a function that finds the figure; a row with no
    // target is there for information. The patterns follow the text that the programs print, so a
    // changed label there must be changed here too: "launch to a filled home      p50 812 ms"
    // gives 812.
    const std::vector<Row> rows{
        {"engine: perft on one core", perft, "leaves/s", best(engine, R"(^perft: (\d+))", Bound::AtLeast)},
        {"engine: search at strength 4, one core", search, "positions/s",
         best(engine, R"(^search: (\d+))", Bound::AtLeast)},
        {"engine: memory", Target{Bound::AtMost, 32}, "MB", number(engine, R"(^peak memory: (\d+))")},
        {"engine: slowest abort of a thought", Target{Bound::AtMost, 50}, "ms",
         [&engine]() -> std::optional<double> {
             // The lab prints microseconds and the row is in milliseconds: 12500 becomes 12.5.
             const std::optional<double> microseconds = engine.Best(R"(^slowest abort: (\d+))", Bound::AtMost);
             return microseconds ? std::optional(*microseconds / 1000) : std::nullopt;
         }},
        {"engine: a preset past its time, worst", Target{Bound::AtMost, 50}, "ms",
         [&presets] { return WorstOvershoot(presets); }},

        {"launch to the first screen drawn", Target{Bound::AtMost, 300}, "ms",
         [&window] { return window.Arrival(R"(^and to the first screen)"); }},
        {"32 pieces moving", kSixtyFrames, "frames/s",
         best(window, R"(^32 pieces moving\s+([\d.]+) frames)", Bound::AtLeast)},
        {"at rest, share of a core", Target{Bound::AtMost, 2}, "%",
         best(window, R"(^at rest\s.*,\s+([\d.]+)% of a core)", Bound::AtMost)},
        {"a capture of ten pieces", kSixtyFrames, "frames/s",
         best(window, R"(^a capture of ten pieces\s+([\d.]+) frames)", Bound::AtLeast)},
        {"the computer thinking at strength 4", kSixtyFrames, "frames/s",
         best(window, R"(^the computer thinking\s+([\d.]+) frames)", Bound::AtLeast)},
        {"the three level files, p90 of 20 reads", twentyMs, "ms",
         best(window, R"(^reading the level lists\s.*p90 ([\d.]+) ms)", Bound::AtMost)},
        {"profile: a setter, p99", twoMs, "ms", best(window, R"(^saving a number\s.*p99 ([\d.]+) ms)", Bound::AtMost)},
        {"profile: saving 1 of 30 matches, p99", twoMs, "ms",
         best(window, R"(^saving one of 30 matches\s.*p99 ([\d.]+) ms)", Bound::AtMost)},
        {"profile: loading it, p99", twentyMs, "ms",
         best(window, R"(^opening and loading it\s.*p99 ([\d.]+) ms)", Bound::AtMost)},
        {"memory growth over 200 scene changes", Target{Bound::AtMost, 5}, "MB",
         [&scenes]() -> std::optional<double> {
             // Both numbers stand on the same line of output, and the row shows their difference:
             // 180 MB at the start and 183 MB after the changes make 3.
             const std::optional<double> start = scenes.Number(R"(^memory over scene changes\s+(\d+) MB at the start)");
             const std::optional<double> end =
                 scenes.Number(R"(^memory over scene changes\s.*, (\d+) MB after \d+ changes)");
             if (!start || !end)
                 return std::nullopt;
             return *end - *start;
         }},

        {"launch to a filled home, p50 of 5", Target{Bound::AtMost, 1000}, "ms",
         number(home, R"(^launch to a filled home\s+p50 (\d+) ms)")},
        {"home: peak memory", Target{Bound::AtMost, 120}, "MB", number(home, R"(peak memory p50 (\d+) MB)")},
        {"online move, tap to the other's animation, p95", Target{Bound::AtMost, 100}, "ms",
         number(online, R"(^submit to the other's move\s.*p95 (\d+) ms)")},

        {"server: 2,000 players flat out", Target{Bound::AtLeast, 5000}, "moves/s",
         best(movesFlatOut, R"(^moves a second\s+(\d+))", Bound::AtLeast)},
        {"server: 2,000 players at 1,000 moves/s, p99", Target{Bound::AtMost, 25}, "ms",
         best(movesPaced, R"(^p99\s+([\d.]+) ms)", Bound::AtMost)},
        {"server: moves lost", Target{Bound::AtMost, 0}, "", worst(movesFlatOut, movesPaced, R"(^lost\s+(\d+))")},
        {"server: memory with 2,000 players", Target{Bound::AtMost, 150}, "MB",
         worst(movesFlatOut, movesPaced, R"(^server memory\s+(\d+) MB)")},
        {"server: 10,000 players flat out", std::nullopt, "moves/s",
         number(crowdFlatOut, R"(^moves a second\s+(\d+))")},
        {"server: 10,000 players at 1,000 moves/s, p99", std::nullopt, "ms",
         number(crowdPaced, R"(^p99\s+([\d.]+) ms)")},
        {"server: memory with 10,000 players", std::nullopt, "MB",
         worst(crowdFlatOut, crowdPaced, R"(^server memory\s+(\d+) MB)")},
        {"server: name search, 1,000,000 players, p99", fiveMs, "ms",
         best(queries, R"(^name search\s.*p99 ([\d.]+) ms)", Bound::AtMost)},
        {"server: top 100 of 1,000,000, p99", fiveMs, "ms",
         best(queries, R"(^top 100\s.*p99 ([\d.]+) ms)", Bound::AtMost)},
        {"server: a level submitted, 10,000 stored", Target{Bound::AtLeast, 1}, "committed",
         [&queries]() -> std::optional<double> {
             // Every repetition submits one.
             if (queries.Says(R"(^level submission\s+not committed)"))
                 return 0;
             // A refusal is looked for first, so one among the repetitions outweighs any success
             // and gives 0, below the target of 1. If neither line was printed there is no figure
             // at all.
             return queries.Says(R"(^level submission\s+committed)") ? std::optional(1.0) : std::nullopt;
         }},
    };

    std::vector<Result> results;
    results.reserve(rows.size());
    for (const Row& row : rows)
        results.push_back(Judge(row));
    // The second load average is read here, after all rows have been judged, so the two values
    // enclose the measurements.
    std::printf("Measured on %u cores, with a load average of %s at the start and %s at the end.\n",
                std::thread::hardware_concurrency(), qPrintable(loadBefore), qPrintable(LoadAverage()));
    std::fputs(qPrintable(Table(results)), stdout);
    return AreAllMet(results) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Bench
