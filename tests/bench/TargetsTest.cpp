/*
 * Checks the benchmark's path from a program's output to its verdict. Figures are read off the
 * lines by regular expressions, judged against a row's target, formatted, and put into a table
 * with a summary. Most cases use made-up lines or figures; the last test runs real shell commands,
 * with a time limit for each.
 */
#include "Targets.h"

#include <gmock/gmock.h>

using namespace Bench;
using namespace std::chrono_literals;

namespace {

// Builds the output of a successful run, whose lines arrive at 10, 20, 30 ms and so on.
Output Said(std::initializer_list<const char*> lines)
{
    Output output;
    output.succeeded = true;
    double at = 0;
    for (const char* line : lines)
        output.lines.push_back({at += 10, line});
    return output;
}

// Builds a row in milliseconds whose measurement gives `figure`; nullopt stands for a measurement
// that found nothing.
Row RowOf(std::optional<Target> target, std::optional<double> figure)
{
    return {"what", target, "ms", [figure] { return figure; }};
}

} // namespace

TEST(BenchTargets, ReadsFiguresOffTheLinesThatMatch)
{
    const Output output = Said({"perft: 24281636 leaves a second", "at rest   0.0 frames/s,   0.4% of a core",
                                "moves a second     5,183", "at rest again 9.9% of a core"});
    // The capture group gives the number; the rest of the expression only picks the line.
    EXPECT_EQ(output.Number(R"(^perft: (\d+))"), 24'281'636);
    // The first line that matches counts, and a separator of thousands reads as none.
    EXPECT_EQ(output.Number(R"(^at rest\s.*,\s+([\d.]+)% of a core)"), 0.4);
    EXPECT_EQ(output.Number(R"(^moves a second\s+([\d,]+))"), 5183);
    // No line matches, which gives no figure rather than 0.
    EXPECT_EQ(output.Number(R"(^search: (\d+))"), std::nullopt);
    EXPECT_EQ(output.Number(R"(^at (rest))"), std::nullopt) << "a capture that is not a number";
    // The line is the third one, and Said spaces them 10 ms apart.
    EXPECT_EQ(output.Arrival("^moves a second"), 30);
    EXPECT_FALSE(output.Says("^lost"));
}

TEST(BenchTargets, JudgesEachFigureByItsBound)
{
    // A bound includes its own value: at most 20 is met by 20 and missed by 20.01. At most 0 is
    // written as "none". Without a target a figure is merely reported, but a missing figure is
    // NotMeasured with or without one.
    const struct {
        std::optional<Target> target;
        std::optional<double> figure;
        Verdict verdict;
        QString targetText;
    } cases[] = {
        {Target{Bound::AtMost, 20}, 19.5, Verdict::Met, "<= 20 ms"},
        {Target{Bound::AtMost, 20}, 20, Verdict::Met, "<= 20 ms"},
        {Target{Bound::AtMost, 20}, 20.01, Verdict::Missed, "<= 20 ms"},
        {Target{Bound::AtMost, 0}, 1, Verdict::Missed, "none"},
        {Target{Bound::AtLeast, 10'000'000}, 9'999'999, Verdict::Missed, ">= 10,000,000 ms"},
        {Target{Bound::AtLeast, 59}, 60.3, Verdict::Met, ">= 59 ms"},
        {Target{Bound::AtLeast, 59}, std::nullopt, Verdict::NotMeasured, ">= 59 ms"},
        {std::nullopt, 7300, Verdict::Reported, "-"},
        {std::nullopt, std::nullopt, Verdict::NotMeasured, "-"},
    };
    for (const auto& [target, figure, verdict, targetText] : cases) {
        const Result result = Judge(RowOf(target, figure));
        // On a failure, -1 in the message marks the case without a figure.
        EXPECT_EQ(result.verdict, verdict) << figure.value_or(-1);
        EXPECT_EQ(result.target, targetText);
        EXPECT_EQ(result.measured, figure ? FormatNumber(*figure) + " ms" : "-");
    }
    // This row has an empty function in place of a measurement, and must be judged without calling
    // it.
    EXPECT_EQ(Judge({"what", Target{Bound::AtMost, 5}, "MB", {}}).verdict, Verdict::NotMeasured);
}

TEST(BenchTargets, FormatsFiguresForReading)
{
    // From a thousand up, figures are rounded to whole numbers with separators; below that they
    // keep three significant digits and no trailing zeros. 999.6 rounds up across that border and
    // becomes "1,000".
    for (const auto& [value, text] : {std::pair{24'281'636.0, "24,281,636"},
                                      {-1500.4, "-1,500"},
                                      {999.6, "1,000"},
                                      {100.0, "100"},
                                      {59.84, "59.8"},
                                      {2.934, "2.93"},
                                      {0.4, "0.4"},
                                      {0.0, "0"}})
        EXPECT_EQ(FormatNumber(value), text);
}

TEST(BenchTargets, PassesOnlyWhenEveryRowIsMeasuredAndEveryTargetMet)
{
    const Result met = Judge(RowOf(Target{Bound::AtMost, 2}, 1));
    // Having no target, this row can't miss one, but it still has to be measured to pass.
    const Result reported = Judge(RowOf(std::nullopt, 3));
    EXPECT_TRUE(AreAllMet({met, reported}));
    EXPECT_FALSE(AreAllMet({met, Judge(RowOf(Target{Bound::AtMost, 2}, 3))}));
    EXPECT_FALSE(AreAllMet({met, Judge(RowOf(Target{Bound::AtMost, 2}, std::nullopt))}));
    EXPECT_FALSE(AreAllMet({met, Judge(RowOf(std::nullopt, std::nullopt))}));

    const QString table = Table({met, reported, Judge(RowOf(Target{Bound::AtLeast, 5}, 4))});
    // The reported row has no target, so only two of the three rows count: 1 meets at most 2, and
    // 4 misses at least 5.
    EXPECT_THAT(table.toStdString(), testing::HasSubstr("1 of 2 targets met, 1 missed, 0 not measured"));
    const QStringList lines = table.split('\n', Qt::SkipEmptyParts);
    // The heading, three rows and the summary; blank lines are left out by the split.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_THAT(lines[0].toStdString(), testing::MatchesRegex("what +target +measured +met"));
    EXPECT_THAT(lines[3].toStdString(), testing::MatchesRegex("what +>= 5 ms +4 ms +MISSED"));
    // The columns line up.
    EXPECT_EQ(lines[1].indexOf("1 ms") + 4, lines[3].indexOf("4 ms") + 4);
}

TEST(BenchTargets, RunsAProgramAndStopsOneThatOverstays)
{
    // The shell reads its word from the text given as standard input.
    const Output echoed = RunProgram("/bin/sh", {"-c", "read word; echo \"heard $word\"; echo later"}, "this\n", 10s);
    EXPECT_TRUE(echoed.succeeded);
    ASSERT_EQ(echoed.lines.size(), 2U);
    EXPECT_EQ(echoed.lines[0].text, "heard this");
    EXPECT_LE(echoed.lines[0].milliseconds, echoed.lines[1].milliseconds);

    EXPECT_FALSE(RunProgram("/bin/sh", {"-c", "exit 3"}, {}, 10s).succeeded);
    // A program that can't be started gives a failed output, just like one that exits with an
    // error.
    EXPECT_FALSE(RunProgram("/nonexistent/program", {}, {}, 10s).succeeded);

    // What it started goes with it.
    const Output stopped = RunProgram("/bin/sh", {"-c", "echo first; sleep 30 & wait"}, {}, 1s);
    // The shell would wait 30 s for its sleep, so the limit of 1 s ends it; the line printed
    // before that is kept.
    EXPECT_FALSE(stopped.succeeded);
    ASSERT_EQ(stopped.lines.size(), 1U);
    EXPECT_EQ(stopped.lines[0].text, "first");
    EXPECT_THAT(stopped.errors.toStdString(), testing::HasSubstr("stopped after 1 s"));
}
