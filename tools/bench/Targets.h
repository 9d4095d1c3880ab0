#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace Bench {

/// What one program printed on standard output, line by line, with when each line came.
struct Output {
    struct Line {
        double milliseconds; ///< after the program was started
        QString text;
    };

    std::vector<Line> lines;
    QString errors; ///< its standard error, shown when a figure is missing
    bool succeeded = false;

    /// The first capture of `pattern` on the first line that matches it, as a number ("1,250" reads as 1250).
    std::optional<double> Number(const QString& pattern) const;
    /// When the first line that matches `pattern` came.
    std::optional<double> Arrival(const QString& pattern) const;
    bool Says(const QString& pattern) const { return Arrival(pattern).has_value(); }
};

/// Starts `program` with `arguments`, gives it `input`, and reads all it says until it ends. A program that is still
/// running after `limit` is killed, and its output counts as failed.
Output RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                  std::chrono::seconds limit);

enum class Bound { AtMost, AtLeast };

/// A figure is better the lower it is (a time, memory), or the higher (a speed).
struct Target {
    Bound bound;
    double limit;

    bool IsMetBy(double figure) const { return bound == Bound::AtMost ? figure <= limit : figure >= limit; }
    bool IsBetter(double a, double b) const { return bound == Bound::AtMost ? a < b : a > b; }
};

/// One program run, repeated where noise needs it, and run only when a row first asks for it.
class Run {
public:
    Run(QString program, QStringList arguments, int repetitions = 1, QByteArray input = {},
        std::chrono::seconds limit = std::chrono::minutes(5));

    const std::vector<Output>& Outputs();
    /// The best figure of `pattern` over the repetitions: a busy machine only ever makes a figure worse.
    std::optional<double> Best(const QString& pattern, Bound bound);
    /// The worst, for a figure that any repetition may spoil, such as a move lost.
    std::optional<double> Worst(const QString& pattern, Bound bound);
    /// The figure of `pattern` in the first repetition.
    std::optional<double> Number(const QString& pattern);
    /// The earliest that a line matching `pattern` came in any repetition.
    std::optional<double> Arrival(const QString& pattern);
    /// Whether any repetition said something that matches `pattern`.
    bool Says(const QString& pattern) { return Arrival(pattern).has_value(); }

private:
    QString program_;
    QStringList arguments_;
    int repetitions_;
    QByteArray input_;
    std::chrono::seconds limit_;
    std::optional<double> Pick(const QString& pattern, bool isBetter, Bound bound);

    std::optional<std::vector<Output>> outputs_;
};

/// A line of the table: what is measured, the figure that the target asks for, and how to get it.
struct Row {
    QString what;
    std::optional<Target> target; ///< none for a figure that is only reported
    QString unit;
    std::function<std::optional<double>()> measure; ///< none when it could not be measured
};

enum class Verdict { Met, Missed, NotMeasured, Reported };

struct Result {
    QString what;
    QString target;
    QString measured;
    Verdict verdict;
    bool isTarget; ///< not only reported
};

/// Measures the row and judges it.
Result Judge(const Row& row);
/// "1,250", "12.5", "0.25": three figures at most below 100, whole numbers from there.
QString FormatNumber(double value);
/// The results as a table, with a last line that counts them.
QString Table(const std::vector<Result>& results);
/// Whether every row was measured and every target met.
bool AreAllMet(const std::vector<Result>& results);

} // namespace Bench
