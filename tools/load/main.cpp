#include "load/Failure.h"
#include "load/Moves.h"
#include "load/Options.h"
#include "load/Queries.h"
#include "load/Server.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

using namespace Load;

namespace {

// Each player is a socket here, and another in the server, which inherits the limit.
void RaiseFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void PrintRow(const char* what, const std::string& value)
{
    std::printf("%-18s %s\n", what, value.c_str());
}

std::string Milliseconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", value);
    return text;
}

int RunMoves(const Options& options)
{
    std::unique_ptr<LocalServer> own;
    MovesPlan plan{.server = options.server.value_or(QUrl()),
                   .players = options.players,
                   .seconds = options.seconds,
                   .rate = options.rate,
                   .threads = options.Threads(),
                   .serverPid = options.serverPid,
                   .serverRunning = [] { return true; }};
    if (!options.server) {
        own = std::make_unique<LocalServer>();
        plan.server = own->Url();
        plan.serverPid = own->Pid();
        plan.serverRunning = [&own] { return own->IsRunning(); };
    }
    const MovesReport report = PlayMoves(plan);
    const Figures& figures = report.figures;
    PrintRow("players", std::to_string(options.players));
    PrintRow("seconds", std::to_string(options.seconds));
    PrintRow("moves a second", std::to_string(std::lround(figures.movesPerSecond)));
    PrintRow("p50", Milliseconds(figures.p50Milliseconds));
    PrintRow("p99", Milliseconds(figures.p99Milliseconds));
    PrintRow("lost", std::to_string(figures.lost));
    PrintRow("failed", std::to_string(figures.failed));
    PrintRow("server memory",
             report.peakMegabytes ? std::to_string(std::lround(*report.peakMegabytes)) + " MB" : "unknown");
    return figures.lost > 0 ? 1 : 0;
}

int RunQueries()
{
    const QueriesReport report = TimeQueries({});
    const auto spread = [](const Spread& s) { return "p50 " + Milliseconds(s.p50) + ", p99 " + Milliseconds(s.p99); };
    PrintRow("players", std::to_string(report.players));
    PrintRow("name search", spread(report.nameSearch));
    PrintRow("top 100", spread(report.topHundred));
    PrintRow("level submission", std::string(report.levelCommitted ? "committed" : "not committed") + ", with " +
                                     std::to_string(report.levelsStored) + " stored: reading them " +
                                     Milliseconds(report.levelReadMilliseconds) + ", the transaction " +
                                     Milliseconds(report.levelCommitMilliseconds));
    for (const std::string& fault : report.faults)
        std::fprintf(stderr, "wrong: %s\n", fault.c_str());
    return report.faults.empty() && report.levelCommitted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("krevelon-load");
    Options options;
    try {
        options = Options::Parse(QCoreApplication::arguments().mid(1));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "krevelon-load: %s\nTry 'krevelon-load --help'.\n", error.what());
        return 2;
    }
    if (options.wantsHelp) {
        std::fputs(Options::kUsage, stdout);
        return 0;
    }

    RaiseFileLimit();
    try {
        return options.queries ? RunQueries() : RunMoves(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "krevelon-load: %s\n", error.what());
        return 1;
    }
}
