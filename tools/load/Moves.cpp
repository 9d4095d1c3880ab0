/*
 * Plays a timed load run: players are spread over worker threads, signed up, matched, left to move
 * for the planned seconds, then stopped and their records summarized. The main thread steers by
 * posting steps to the crowds and polling their atomic counters; anything else in a crowd is
 * touched only on its worker. Each phase must finish before the next starts, and a phase that
 * stalls or a server that stops ends the run with a LoadError.
 */
#include "load/Moves.h"

#include "load/Crowd.h"
#include "load/Failure.h"
#include "load/Server.h"
#include "load/Worker.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <map>

namespace Load {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr auto kMemoryEvery = std::chrono::milliseconds(250);

/// One thread's players.
struct Share {
    Worker worker;
    std::unique_ptr<Crowd> crowd;

    // The crowd's sockets and timers belong to the worker's thread, so they are destroyed there,
    // while the worker still exists.
    ~Share()
    {
        worker.Run([this] { crowd.reset(); });
    }
};
using Shares = std::vector<std::unique_ptr<Share>>;

// Generous, for a server slowed down by a profiler: it only stops a run that has stalled.
Clock::duration WaitLimit(const MovesPlan& plan)
{
    // For example, 10,000 players get 60 s + 300 s, or six minutes.
    return std::chrono::seconds(60) + plan.players * std::chrono::milliseconds(30);
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Keeps the main thread's own events going, such as those of the server's process.
bool WaitUntil(const std::function<bool()>& done, Clock::duration limit, const std::function<void()>& meanwhile)
{
    // The condition is tested before the deadline, so a result that comes during the last sleep
    // still counts. What meanwhile throws passes through to the caller, which is how a stopped
    // server ends a wait early.
    const Clock::time_point deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(kPoll.count());
        meanwhile();
    }
    return true;
}

// Reads the chosen counter of each crowd directly, without going through the workers; that is
// sound only because the counters are atomic. They are read one after another, so the sum is not a
// snapshot of a single moment.
int Sum(const Shares& shares, std::atomic<int> Progress::*count)
{
    int sum = 0;
    for (const auto& share : shares)
        sum += (share->crowd->Tally().*count).load();
    return sum;
}

Shares Spread(const MovesPlan& plan)
{
    // Shared by all the crowds, which keep their e-mails apart by player number; the random tag
    // sets this run's apart from those of others.
    const std::string runTag = std::to_string(QRandomGenerator::global()->bounded(1'000'000'000));
    const int pairs = plan.players / 2;
    Shares shares;
    for (int k = 0, firstPair = 0; k < plan.threads; ++k) {
        // Cutting at rounded-down multiples loses no pair and keeps the shares within one pair of
        // each other. With 14 players on 3 threads, the 7 pairs are cut at 2, 4 and 7: shares of
        // 2, 2 and 3 pairs, starting at players 0, 4 and 8. Each share gets the same fraction of
        // the rate as of the pairs.
        const int endPair = pairs * (k + 1) / plan.threads;
        const CrowdPlan crowd{.server = plan.server,
                              .firstPlayer = 2 * firstPair,
                              .players = 2 * (endPair - firstPair),
                              .movesPerSecond = static_cast<double>(plan.rate) * (endPair - firstPair) / pairs,
                              .runTag = runTag};
        auto& share = *shares.emplace_back(std::make_unique<Share>());
        // Built on the worker, so that its Qt objects belong to that thread. The crowd must exist
        // before Post below reads its pointer on the main thread.
        share.worker.Run([&share, crowd] { share.crowd = std::make_unique<Crowd>(crowd); });
        firstPair = endPair;
    }
    return shares;
}

// Only starts the step on every worker; callers then poll the counters to learn when it has taken
// effect.
void Post(Shares& shares, void (Crowd::*step)())
{
    for (auto& share : shares)
        share->worker.Post([crowd = share->crowd.get(), step] { (crowd->*step)(); });
}

void ReportTroubles(Shares& shares)
{
    std::map<std::string, int> troubles;
    // The workers are visited one at a time while this thread waits, so the shared map needs no
    // lock.
    for (auto& share : shares)
        share->worker.Run([&] {
            for (const auto& [what, count] : share->crowd->Troubles())
                troubles[what] += count;
        });
    for (const auto& [what, count] : troubles)
        std::fprintf(stderr, "  %6d x %s\n", count, what.c_str());
}

LoadError Stalled(Shares& shares, const std::string& what)
{
    ReportTroubles(shares);
    // NOLINTNEXTLINE(modernize-return-braced-init-list): the inherited constructor is explicit.
    return LoadError(what + "; the server closed " + std::to_string(Sum(shares, &Progress::dropped)) + " links");
}

void SignUp(Shares& shares, const MovesPlan& plan, const std::function<void()>& checkServer)
{
    const Clock::time_point start = Clock::now();
    Post(shares, &Crowd::SignUp);
    // Each player ends up in one of the two counts, while one that is told to try again stays in
    // neither, so the wait covers retries too.
    const auto allAnswered = [&] {
        return Sum(shares, &Progress::signedUp) + Sum(shares, &Progress::refused) == plan.players;
    };
    if (!WaitUntil(allAnswered, WaitLimit(plan), checkServer))
        throw Stalled(shares, "sign-ups did not finish: " + std::to_string(Sum(shares, &Progress::signedUp)) + " of " +
                                  std::to_string(plan.players));
    std::fprintf(stderr, "signed up %d players in %.1f s, %d refused\n", Sum(shares, &Progress::signedUp),
                 SecondsSince(start), Sum(shares, &Progress::refused));
    if (Sum(shares, &Progress::signedUp) < 2)
        throw Stalled(shares, "too few players signed up to play");
}

void MakeMatches(Shares& shares, const MovesPlan& plan, const std::function<void()>& checkServer)
{
    const Clock::time_point start = Clock::now();
    Post(shares, &Crowd::Play);
    // Pairs skipped for want of a signed-up player count as ready as well, so refusals don't hold
    // this up.
    const auto allReady = [&] { return Sum(shares, &Progress::ready) == plan.players / 2; };
    if (!WaitUntil(allReady, WaitLimit(plan), checkServer))
        throw Stalled(shares, "only " + std::to_string(Sum(shares, &Progress::ready)) + " of " +
                                  std::to_string(plan.players / 2) + " matches were made in time");
    std::fprintf(stderr, "made %d matches in %.1f s\n", plan.players / 2, SecondsSince(start));
}

// The server's memory is sampled meanwhile.
std::optional<double> LetThemPlay(Clock::time_point until, const MovesPlan& plan,
                                  const std::function<void()>& checkServer)
{
    // Stays empty when the plan names no process or no sample could be read, which differs from a
    // peak of zero.
    std::optional<double> peak;
    Clock::time_point nextSample = Clock::now();
    // The limit lies a second beyond the end, so the wait finishes by its condition and the result
    // needs no check.
    WaitUntil([&] { return Clock::now() >= until; }, until - Clock::now() + std::chrono::seconds(1),
              [&] {
                  checkServer();
                  if (plan.serverPid && Clock::now() >= nextSample) {
                      // Advances from the planned time, not from now, so late polls don't stretch
                      // the average interval.
                      nextSample += kMemoryEvery;
                      if (const auto megabytes = ResidentMegabytes(*plan.serverPid))
                          peak = std::max(peak.value_or(0), *megabytes);
                  }
              });
    return peak;
}

std::vector<MoveRecord> StopAndCollect(Shares& shares)
{
    Post(shares, &Crowd::StopMoving);
    // Gives moves on their way time to be answered or to pass kLostAfter. Running out of time is
    // no error here: the records are collected either way.
    WaitUntil([&] { return Sum(shares, &Progress::outstanding) == 0; }, kLostAfter + std::chrono::milliseconds(500),
              [] {});
    if (const int dropped = Sum(shares, &Progress::dropped))
        std::fprintf(stderr, "the server closed %d links\n", dropped);
    std::vector<MoveRecord> moves;
    // Each crowd's records are copied on its own worker, because answers may still be changing
    // them there.
    for (auto& share : shares)
        share->worker.Run(
            [&] { moves.insert(moves.end(), share->crowd->Moves().begin(), share->crowd->Moves().end()); });
    ReportTroubles(shares);
    return moves;
}

} // namespace

MovesReport PlayMoves(const MovesPlan& plan)
{
    const auto checkServer = [&plan] {
        if (!plan.serverRunning())
            throw LoadError("the server stopped during the run");
    };
    Shares shares = Spread(plan);
    SignUp(shares, plan, checkServer);
    MakeMatches(shares, plan, checkServer);

    // The clock starts only after the matches are made, so sign-up and set-up time stay out of the
    // measured span. Summarize gets the same two limits that the playing was timed by.
    const Clock::time_point from = Clock::now();
    const Clock::time_point to = from + std::chrono::seconds(plan.seconds);
    MovesReport report;
    report.peakMegabytes = LetThemPlay(to, plan, checkServer);
    report.figures = Summarize(StopAndCollect(shares), from, to);
    return report;
}

} // namespace Load
