/*
 * Runs bench programs, picks figures out of what they print and judges them against targets. A
 * Row's measure can ask a Run, which starts its program through RunProgram at the first question
 * and answers later ones from the kept outputs. Judge turns a row into a Result, and Table and
 * AreAllMet work on the results alone. The group id in runningGroup is shared by RunProgram and
 * the signal handler and holds a single program, so programs have to run one after another.
 */
#include "Targets.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace Bench {
namespace {

/// The group of the program that runs now, which an interrupt of the bench ends too.
std::atomic<pid_t> runningGroup = 0;

// A negative id signals the whole group; zero is skipped, as it would mean the bench's own group.
// With the default action restored, the raised signal then ends the bench as if it had not been
// caught.
void PassOn(int signal)
{
    if (const pid_t group = runningGroup)
        ::kill(-group, signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// The program, and what it starts, in a group of its own: it ends with the bench when the bench is interrupted or
/// it overstays.
class Group {
public:
    explicit Group(const QProcess& process)
    {
        static std::once_flag passing;
        std::call_once(passing, [] {
            std::signal(SIGINT, PassOn);
            std::signal(SIGTERM, PassOn);
        });
        // The process id serves as the group id because the child made itself leader of a new
        // group before its program began.
        runningGroup = static_cast<pid_t>(process.processId());
    }
    ~Group() { runningGroup = 0; }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    // Needs a living Group: with runningGroup at 0 the signal would go to the bench's own group.
    static void Kill() { ::kill(-runningGroup, SIGKILL); }
};

} // namespace

std::optional<double> Output::Number(const QString& pattern) const
{
    const QRegularExpression expression(pattern);
    for (const Line& line : lines) {
        const QRegularExpressionMatch match = expression.match(line.text);
        if (!match.hasMatch())
            continue;
        bool isNumber = false;
        const double value = match.captured(1).remove(',').toDouble(&isNumber);
        // The first matching line decides: if its capture is no number, or the pattern has no
        // capture, later lines are not tried.
        return isNumber ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> Output::Arrival(const QString& pattern) const
{
    const QRegularExpression expression(pattern);
    const auto line =
        std::ranges::find_if(lines, [&](const Line& candidate) { return expression.match(candidate.text).hasMatch(); });
    return line == lines.end() ? std::nullopt : std::optional(line->milliseconds);
}

Output RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                  std::chrono::seconds limit)
{
    Output output;
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    // Runs in the child before the program does. In a group of its own the program misses an
    // interrupt typed at the terminal, which is why PassOn forwards it.
    process.setChildProcessModifier([] { setpgid(0, 0); });
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        output.errors = process.errorString();
        return output;
    }
    const Group group(process);
    process.write(input);
    // A program that reads its input to the end would otherwise wait for more.
    process.closeWriteChannel();
    const auto takeLines = [&] {
        while (process.canReadLine()) {
            const QString text = QString::fromUtf8(process.readLine()).trimmed();
            output.lines.push_back({static_cast<double>(clock.nsecsElapsed()) / 1e6, text});
            // The figures as they come, so that a long run shows that it lives.
            std::fprintf(stderr, "    %s\n", qPrintable(text));
        }
    };
    const auto limitMs = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < limitMs) {
        // Waits a second at most, so that the limit is checked even when the program is silent:
        // with a limit of 5 s it is stopped before about 6 s.
        process.waitForReadyRead(static_cast<int>(std::min<qint64>(1000, limitMs)));
        takeLines();
    }
    // Read before the kill, after which a program that overstayed could not be told from one that
    // ended.
    const bool isOverTime = process.state() != QProcess::NotRunning;
    if (isOverTime) {
        Group::Kill();
        process.waitForFinished();
    }
    takeLines();
    // A last line without a newline is not offered by canReadLine, so the rest is taken as it
    // stands.
    if (!process.atEnd())
        output.lines.push_back({static_cast<double>(clock.nsecsElapsed()) / 1e6, QString::fromUtf8(process.readAll())});
    output.errors = QString::fromUtf8(process.readAllStandardError());
    if (isOverTime)
        output.errors += QString("\nstopped after %1 s").arg(limit.count());
    output.succeeded =
        !isOverTime && process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS;
    return output;
}

Run::Run(QString program, QStringList arguments, int repetitions, QByteArray input, std::chrono::seconds limit)
    : program_(std::move(program)), arguments_(std::move(arguments)), repetitions_(repetitions),
      input_(std::move(input)), limit_(limit)
{}

const std::vector<Output>& Run::Outputs()
{
    if (outputs_)
        return *outputs_;
    // Failed runs are kept as well, so a program that fails is not started again for the next row.
    outputs_.emplace();
    for (int repetition = 1; repetition <= repetitions_; ++repetition) {
        const QString command = (QStringList{program_.section('/', -1)} + arguments_).join(' ');
        std::fprintf(stderr, "  %s%s\n", qPrintable(command),
                     repetitions_ > 1 ? qPrintable(QString(" (%1 of %2)").arg(repetition).arg(repetitions_)) : "");
        outputs_->push_back(RunProgram(program_, arguments_, input_, limit_));
        if (!outputs_->back().succeeded)
            std::fprintf(stderr, "  it failed:\n%s\n", qPrintable(outputs_->back().errors.right(2000)));
    }
    return *outputs_;
}

std::optional<double> Run::Pick(const QString& pattern, bool isBetter, Bound bound)
{
    // Only the bound matters to IsBetter; the limit of 0 is a filler.
    const Target direction{bound, 0};
    std::optional<double> picked;
    for (const Output& output : Outputs())
        if (const std::optional<double> figure = output.Number(pattern))
            if (!picked || direction.IsBetter(*figure, *picked) == isBetter)
                picked = figure;
    return picked;
}

std::optional<double> Run::Best(const QString& pattern, Bound bound)
{
    return Pick(pattern, true, bound);
}

std::optional<double> Run::Worst(const QString& pattern, Bound bound)
{
    return Pick(pattern, false, bound);
}

std::optional<double> Run::Number(const QString& pattern)
{
    const std::vector<Output>& outputs = Outputs();
    return outputs.empty() ? std::nullopt : outputs.front().Number(pattern);
}

std::optional<double> Run::Arrival(const QString& pattern)
{
    std::optional<double> earliest;
    for (const Output& output : Outputs())
        if (const std::optional<double> arrival = output.Arrival(pattern))
            earliest = std::min(earliest.value_or(*arrival), *arrival);
    return earliest;
}

QString FormatNumber(double value)
{
    if (std::abs(value) >= 100) {
        QString digits = QString::number(std::llround(value));
        const int sign = digits.startsWith('-') ? 1 : 0;
        // Commas go in from the right: 1234567 gets one at 4, then at 1, giving "1,234,567".
        // Stopping at the sign keeps -250 from becoming "-,250".
        for (qsizetype at = digits.size() - 3; at > sign; at -= 3)
            digits.insert(at, ',');
        return digits;
    }
    return QString::number(value, 'g', 3);
}

namespace {

QString WithUnit(double value, const QString& unit)
{
    return unit.isEmpty() ? FormatNumber(value) : FormatNumber(value) + ' ' + unit;
}

QString TargetText(const Row& row)
{
    if (!row.target)
        return "-";
    // At most zero reads better as "none", as for moves lost.
    if (row.target->bound == Bound::AtMost && row.target->limit == 0)
        return "none";
    return (row.target->bound == Bound::AtMost ? "<= " : ">= ") + WithUnit(row.target->limit, row.unit);
}

QString VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Met:
        return "met";
    case Verdict::Missed:
        return "MISSED";
    case Verdict::NotMeasured:
        return "not measured";
    case Verdict::Reported:
        return "-";
    }
    return {};
}

} // namespace

Result Judge(const Row& row)
{
    const std::optional<double> figure = row.measure ? row.measure() : std::nullopt;
    Result result{.what = row.what,
                  .target = TargetText(row),
                  .measured = "-",
                  .verdict = Verdict::NotMeasured,
                  .isTarget = row.target.has_value()};
    // Without a figure a row stays NotMeasured even if it has no target, and AreAllMet is then
    // false.
    if (!figure)
        return result;
    result.measured = WithUnit(*figure, row.unit);
    result.verdict = !row.target ? Verdict::Reported : row.target->IsMetBy(*figure) ? Verdict::Met : Verdict::Missed;
    return result;
}

QString Table(const std::vector<Result>& results)
{
    const std::array<QString, 4> heading{"what", "target", "measured", "met"};
    std::array<qsizetype, 4> widths{};
    // The heading is a line like the others, so the widths allow for it too.
    std::vector<std::array<QString, 4>> cells{heading};
    for (const Result& result : results)
        cells.push_back({result.what, result.target, result.measured, VerdictText(result.verdict)});
    for (const auto& line : cells)
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], line[column].size());

    QString table;
    for (const auto& line : cells) {
        // Figures line up on their right, texts on their left.
        table += line[0].leftJustified(widths[0]) + "  " + line[1].rightJustified(widths[1]) + "  " +
                 line[2].rightJustified(widths[2]) + "  " + line[3] + '\n';
    }
    const auto count = [&](Verdict verdict) { return std::ranges::count(results, verdict, &Result::verdict); };
    // The last count includes rows without a target that gave no figure, so the three counts can
    // add up to more than the targets.
    table += QString("%1 of %2 targets met, %3 missed, %4 not measured\n")
                 .arg(count(Verdict::Met))
                 .arg(std::ranges::count(results, true, &Result::isTarget))
                 .arg(count(Verdict::Missed))
                 .arg(count(Verdict::NotMeasured));
    return table;
}

bool AreAllMet(const std::vector<Result>& results)
{
    // An empty list counts as all met.
    return std::ranges::all_of(results, [](const Result& result) {
        return result.verdict == Verdict::Met || result.verdict == Verdict::Reported;
    });
}

} // namespace Bench
