/*
 * Measures how fast a server answers name searches, a leaderboard's top 100 and the submission of
 * a level. TimeQueries copies the filled folder, starts a LocalServer on the copy and sends
 * everything over one link, one request at a time. Call makes the asynchronous link look
 * synchronous by running an event loop until the answer comes. Wrong or refused answers to the
 * timed queries are gathered in the report, while trouble that leaves nothing to measure throws a
 * LoadError.
 */
#include "load/Queries.h"

#include "Wire/Tree.h"
#include "load/Connection.h"
#include "load/Failure.h"
#include "load/Names.h"
#include "load/Server.h"

#include <nlohmann/json.hpp>

#include <QDirIterator>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

namespace Load {
namespace {

// One percent of 200 is two timings, so the p99 rests on the very slowest few.
constexpr int kTimings = 200;
// The message in Call spells out these 60 s and has to change with them.
constexpr auto kAnswerLimit = std::chrono::seconds(60);
// The server allows a link 100 requests a second after a burst.
constexpr auto kGap = std::chrono::milliseconds(12);
constexpr auto kPrivateUseLast = "\xef\xa3\xbf"; // U+F8FF, after nearly every character of a name

struct Timed {
    Dictionary answer;
    double milliseconds = 0;
};

/// Sends one request and waits for its answer on this thread.
Timed Call(Connection& link, Dictionary request)
{
    // Shared with the answer's callback, because Call may give up and throw while the request is
    // still open. A late answer then writes into a Waiting that still exists instead of a stack
    // frame that is gone.
    struct Waiting {
        std::optional<Timed> timed;
        QEventLoop loop;
    };
    const auto waiting = std::make_shared<Waiting>();
    const std::string op = request.value("op", "");
    const Clock::time_point sent = Clock::now();
    link.Send(std::move(request), [waiting, sent](const Dictionary& answer) {
        waiting->timed = Timed{answer, std::chrono::duration<double, std::milli>(Clock::now() - sent).count()};
        waiting->loop.quit();
    });
    QTimer::singleShot(kAnswerLimit, &waiting->loop, &QEventLoop::quit);
    waiting->loop.exec();
    // Both the answer and the time limit quit the loop; only the answer fills in timed.
    if (!waiting->timed)
        throw LoadError("no answer to " + op + " within 60 s");
    return *waiting->timed;
}

void CopyFolder(const QString& from, const QString& to)
{
    // The part of the path after the source folder is kept: from /a/fill to /b, the file
    // /a/fill/x/y becomes /b/x/y. Only files are walked, so an empty folder is not recreated.
    // QFile::copy does not overwrite, so the target should start empty.
    for (QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QString copy = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(copy).path());
        if (!QFile::copy(file, copy))
            throw LoadError("can't copy " + file.toStdString());
    }
}

// The account is stored in the server's copy of the data, so the kept fill does not gather one
// from each run.
std::string SignUp(Connection& link)
{
    const Dictionary answer =
        Call(link, {{"op", "auth.create"}, {"email", "queries@load.example"}, {"password", "secret-queries"}}).answer;
    if (!IsOk(answer))
        throw LoadError("signing up: " + Refusal(answer));
    return answer.value("uid", "");
}

// Prefixes of one to four letters of names that exist, as a player types them.
std::string Prefix(int i, const FillPlan& plan)
{
    const auto number = QRandomGenerator::global()->bounded(plan.players);
    // The length runs through 1, 2, 3, 4 as i grows, so 200 searches hold 50 of each. The shortest
    // name has two syllables of two letters, so even four letters stay clear of the number at its
    // end.
    return LowerCase(MadeUpName(static_cast<std::uint64_t>(number))).substr(0, 1 + static_cast<std::size_t>(i) % 4);
}

/// Runs the query many times, and checks each answer's children.
Spread TimeQuery(Connection& link, const std::function<Dictionary(int)>& request,
                 const std::function<std::string(int, const Dictionary& children)>& fault, QueriesReport& report)
{
    std::vector<double> times;
    // A wrong answer is reported but its time still counts. The pause comes after the clock has
    // stopped, and 12 ms between requests keeps the link to about 83 a second at most, below the
    // server's limit.
    for (int i = 0; i < kTimings; ++i) {
        const Timed timed = Call(link, request(i));
        times.push_back(timed.milliseconds);
        const std::string wrong =
            IsOk(timed.answer) ? fault(i, timed.answer.value("children", Dictionary())) : Refusal(timed.answer);
        if (!wrong.empty())
            report.faults.push_back(request(i).dump() + ": " + wrong);
        QThread::msleep(static_cast<unsigned long>(kGap.count()));
    }
    return Spread::Of(times);
}

Spread TimeNameSearches(Connection& link, const FillPlan& plan, QueriesReport& report)
{
    // Drawn before the timing, because request(i) is called a second time to describe a fault and
    // the check compares with the same prefix. A fresh random prefix in each call would make them
    // disagree.
    std::vector<std::string> prefixes;
    prefixes.reserve(kTimings);
    for (int i = 0; i < kTimings; ++i)
        prefixes.push_back(Prefix(i, plan));
    const auto request = [&](int i) {
        // A prefix search written as a range: from 'ta' up to 'ta' plus the private-use character
        // takes in 'talemo37' and leaves out 'tu' and what follows.
        const Dictionary query{{"orderBy", "name_lower"},
                               {"startAt", prefixes[i]},
                               {"endAt", prefixes[i] + kPrivateUseLast},
                               {"limitToFirst", 20}};
        return Dictionary{{"op", "db.get"}, {"path", "players"}, {"query", query}};
    };
    const auto fault = [&](int i, const Dictionary& children) -> std::string {
        // The prefix was cut from a name in the fill, so finding nobody is a fault too.
        if (children.empty() || children.size() > 20)
            return "found " + std::to_string(children.size()) + " players";
        for (const auto& child : children)
            if (!child.at(1).value("name_lower", "").starts_with(prefixes[i]))
                return "found " + child.at(1).value("name", "");
        return {};
    };
    return TimeQuery(link, request, fault, report);
}

Spread TimeTopHundred(Connection& link, const FillPlan& plan, QueriesReport& report)
{
    const auto request = [&](int) {
        return Dictionary{{"op", "db.get"},
                          {"path", LeaderboardPath(plan)},
                          {"query", {{"orderBy", "score"}, {"limitToFirst", 100}}}};
    };
    const auto fault = [](int, const Dictionary& children) -> std::string {
        if (children.size() != 100)
            return "found " + std::to_string(children.size()) + " records";
        // The lowest score comes first, and equal scores may follow each other. A record without a
        // score is read as 0.
        for (std::size_t i = 1; i < children.size(); ++i)
            if (children[i].at(1).value("score", 0) < children[i - 1].at(1).value("score", 0))
                return "out of order at " + std::to_string(i);
        return {};
    };
    return TimeQuery(link, request, fault, report);
}

// As the game does it: read the list, append, and commit only if nobody appended meanwhile.
void SubmitLevel(Connection& link, const std::string& uid, QueriesReport& report)
{
    const Timed read = Call(link, {{"op", "db.get"}, {"path", "levels"}});
    if (!IsOk(read.answer))
        throw LoadError("reading the levels: " + Refusal(read.answer));
    const Dictionary levels = read.answer.value("value", Dictionary::array());
    report.levelsStored = static_cast<int>(levels.size());
    // The list's size is the next free index: with 10,000 levels stored under 0 to 9999, the new
    // one goes to 10000. The fingerprint of the list just read is the base that the server
    // compares before it commits.
    const std::string next = std::to_string(levels.size());
    const Timed commit = Call(link, {{"op", "db.transaction"},
                                     {"path", "levels"},
                                     {"base", Tree::Fingerprint(levels)},
                                     {"update", {{next, LevelMap(static_cast<int>(levels.size()), uid, "Loadtester")}}},
                                     {"write", link.WriteId()}});
    if (!IsOk(commit.answer))
        report.faults.push_back("submitting a level: " + Refusal(commit.answer));
    // A commit that was answered but not carried out adds no fault; it shows only as false here. A
    // refused one gives both.
    report.levelCommitted = commit.answer.value("committed", false);
    report.levelReadMilliseconds = read.milliseconds;
    report.levelCommitMilliseconds = commit.milliseconds;
}

} // namespace

Spread Spread::Of(const std::vector<double>& milliseconds)
{
    return {Percentile(milliseconds, 0.50), Percentile(milliseconds, 0.99)};
}

QueriesReport TimeQueries(const FillPlan& plan)
{
    const QString filled = CachedFill(plan);
    // The order of these locals matters, as they are destroyed in reverse: the link goes first,
    // then the server stops, and only then is the folder it writes to removed.
    const QTemporaryDir copy;
    if (!copy.isValid())
        throw LoadError("no temporary folder: " + copy.errorString().toStdString());
    CopyFolder(filled, copy.path());

    const LocalServer server(copy.path());
    Connection link;
    bool opened = false;
    QEventLoop opening;
    link.Open(server.Url(), [&](bool up) {
        opened = up;
        opening.quit();
    });
    QTimer::singleShot(kAnswerLimit, &opening, &QEventLoop::quit);
    opening.exec();
    // Still false both when the link reported a failure and when the time limit ended the loop.
    if (!opened)
        throw LoadError("can't reach the server");

    QueriesReport report;
    report.players = plan.players;
    const std::string uid = SignUp(link);
    report.nameSearch = TimeNameSearches(link, plan, report);
    report.topHundred = TimeTopHundred(link, plan, report);
    SubmitLevel(link, uid, report);
    return report;
}

} // namespace Load
