/*
 * Measures how long a submitted online move takes to show at the other player, with a local server
 * and two player processes. The measure writes commands to a player's standard input, and the
 * player answers with lines on standard output, some carrying a clock reading. MeasureOnline
 * drives both ends in lockstep. PlayOnline runs in the player processes and hands each input line
 * to OnlinePlayer, which works through timers on the Qt event loop instead of blocking. White has
 * to create the match and have its first move stored before Black joins; from then on the two move
 * by turns.
 */
#include "OnlineBench.h"

#include "App/App.h"
#include "ChessCore/Board.h"
#include "Foundation/Log.h"
#include "HomeBench.h"
#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/GameplayController.h"
#include "Online/Multiplayer/MultiplayerController.h"
#include "Platform/Device/DesktopHost.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

/// Knights out and back, which neither captures nor ends the game for fifty moves; Black answers White's first move.
constexpr std::array kWhiteMoves{"g1 f3", "f3 g1", "b1 c3", "c3 b1"};
constexpr std::array kBlackMoves{"g8 f6", "f6 g8", "b8 c6", "c6 b8"};
constexpr auto kPatience = 20000; // ms, for a step that should take well under a second

/// The steady clock is the machine's, so the two players' readings of it compare.
qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// ---- The measure, in the bench's own process.

class Child {
public:
    Child(const char* program, const QStringList& arguments)
    {
        // Only standard error passes through to the bench's own; standard output stays a pipe,
        // since Await reads the replies from it.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
    }
    ~Child()
    {
        // The end of its input makes the player quit its event loop, so the kill is only for one
        // that takes over five seconds.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }

    void Tell(const QString& command)
    {
        process_.write((command + '\n').toUtf8());
        // Written at once: the measure waits on the other player next.
        process_.waitForBytesWritten(kPatience);
    }

    /// The next line that begins with `word`, without it; throws when none comes.
    QString Await(const QString& word)
    {
        for (;;) {
            // The patience is for one silence, not for the whole wait: it starts anew whenever
            // output arrives. A player that has ended, or could not start, also lands in the
            // throw.
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(kPatience))
                    throw std::runtime_error("no \"" + word.toStdString() + "\" came from a player");
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            // "sent 1234" awaited as "sent" gives "1234", and a bare "ready" gives an empty
            // string. Lines that fit neither this nor "failed" are dropped.
            if (line.startsWith(word + ' ') || line == word)
                return line.mid(word.size()).trimmed();
            if (line.startsWith("failed"))
                throw std::runtime_error(line.toStdString());
        }
    }

private:
    QProcess process_;
};

/// A krevelon-server beside the bench, on a free port, in a folder that goes with it.
class Server {
public:
    Server()
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationDirPath() + "/krevelon-server",
                       {"--data-dir", folder_.path(), "--port", "0", "--hash-memory", "8"});
        QString said;
        // Output can come in pieces, so it is gathered until the phrase appears; a server that
        // ends or stays silent breaks the loop too.
        while (!said.contains("Listening on") && process_.waitForReadyRead(kPatience))
            said += QString::fromUtf8(process_.readAll());
        const auto port = QRegularExpression("Listening on \\S+ port (\\d+)").match(said);
        // A throw here skips ~Server, but the members are still destroyed, and QProcess kills a
        // program that is still running.
        if (!port.hasMatch())
            throw std::runtime_error("krevelon-server did not listen: " + said.toStdString());
        url = QString("ws://127.0.0.1:%1").arg(port.captured(1));
    }
    ~Server()
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }

    QString url;

private:
    // Declared before process_ and so destroyed after it: the folder is removed once the server no
    // longer runs.
    QTemporaryDir folder_;
    QProcess process_;
};

// ---- A player, in a process of its own.

/// A player past the first run, with online play open.
void PrepareOnlinePlayer(const QString& dataFolder, const QString& name)
{
    PreparePlayer(dataFolder, [&](PlayerInfoController& profile) {
        profile.RemoveFirstChessBasics();
        profile.SetUsername(name);
        profile.SetLevelId(10);
    });
}

void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    // Into a pipe, stdout is buffered in blocks; without the flush the line would stay here while
    // the measure waits for it.
    std::fflush(stdout);
}

// Carries out the commands of the measure on the event loop. A command that has to wait leaves a
// timer behind and returns, and its reply is printed when the condition holds.
class OnlinePlayer {
public:
    OnlinePlayer()
    {
        loading_ = Scenes::Loaded.Subscribe([this](const Scene& scene) {
            if (auto* screen = scene.holder ? scene.holder->findChild<GameplayController*>() : nullptr)
                screen_ = screen;
        });
        // An idle window draws no frames, so a timer watches for the arrived move's animation to begin.
        watch_.setInterval(1ms);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            const bool isAnimating = screen_ && screen_->gameManager && screen_->gameManager->isAnimatingPiece;
            // Only the change from still to moving counts, so an animation already under way when
            // "await" comes is not taken for the new move. Clearing isAwaiting_ gives one "seen"
            // for each "await".
            if (isAnimating && !wasAnimating_ && isAwaiting_) {
                isAwaiting_ = false;
                Say(QString("seen %1").arg(Now()));
            }
            wasAnimating_ = isAnimating;
        });
        watch_.start();
    }

    void Do(const QString& command)
    {
        // An empty command still splits into one empty word, so words[0] exists; an unknown word
        // does nothing and gets no reply.
        const QStringList words = command.split(' ');
        if (words[0] == "create")
            Open(nullptr);
        else if (words[0] == "join")
            Join();
        else if (words[0] == "move")
            Move(words.value(1), words.value(2));
        else if (words[0] == "await")
            isAwaiting_ = true;
        else if (words[0] == "written")
            WhenWritten();
    }

private:
    void Open(GameMatchPtr match)
    {
        GameController::Controller->currentGameMatch = std::move(match);
        GameController::Controller->currentGameMatchType = GameMatch::Type::Classic;
        // Forgotten before the load, so that WhenAtRest waits for the new screen and cannot answer
        // "open" for the board of an earlier one.
        screen_ = nullptr;
        Scenes::Load("OnlineGameplayScene");
        WhenAtRest([] { Say("open"); });
    }

    /// Until the new match's first move has been written, and so its queue entry.
    static void WhenWritten()
    {
        When(
            [] {
                const auto& matches = PlayerInfoController::Controller->GetOnlineMatches();
                // With no matches yet, any_of is false and the wait goes on.
                return std::ranges::any_of(
                    matches, [](const auto& entry) { return !MultiplayerController::IsUnconfirmed(*entry.Value); });
            },
            [] { Say("written"); });
    }

    void Join()
    {
        const QString own = PlayerInfoController::Controller->GetUserAuthId();
        // Three outcomes: a match is opened; no match but a completed join searches again; neither
        // is reported as a failure, which Await turns into an exception.
        MultiplayerController::Controller->FindQueueMatch(own, GameMatch::Type::Classic,
                                                          [this](const GameMatchPtr& match, bool, bool joinCompleted) {
                                                              // The service has stored it.
                                                              if (match)
                                                                  return Open(match);
                                                              if (joinCompleted)
                                                                  return Join();
                                                              Say("failed no match to join");
                                                          });
    }

    /// Once the arrived move has been shown, as a player waits for it.
    void Move(const QString& from, const QString& to)
    {
        WhenAtRest([this, from, to] {
            // The squares are looked up once the board rests, not when the command comes, so they
            // hold the position after the opponent's move.
            const Square* origin = Board::GetSquare(from.toStdString());
            const Square* target = Board::GetSquare(to.toStdString());
            if (!origin || !target || !origin->Piece)
                return Say("failed no piece on " + from);
            screen_->gameManager->UserSelectSquare(origin->File, origin->Rank);
            screen_->gameManager->UserSelectSquare(target->File, target->Rank);
            // The player taps submit once the move has been shown.
            WhenAtRest([this] {
                // The time is taken before the submit, so the work that SelectSubmit does itself
                // is part of the latency.
                Say(QString("sent %1").arg(Now()));
                screen_->SelectSubmit();
            });
        });
    }

    void WhenAtRest(std::function<void()> then)
    {
        When([this] { return screen_ && screen_->gameManager && screen_->gameManager->IsBoardAtRest(); },
             std::move(then));
    }

    // Polls every millisecond and calls `then` once. The first check comes from the event loop,
    // never within this call, and there is no time limit here: the patience of Await bounds the
    // wait.
    static void When(std::function<bool()> condition, std::function<void()> then)
    {
        auto* timer = new QTimer;
        timer->setInterval(1ms);
        QObject::connect(timer, &QTimer::timeout, [timer, condition = std::move(condition), then = std::move(then)] {
            if (!condition())
                return;
            // The running lambda belongs to the timer's connection, so deleting the timer at once
            // would destroy `then` before its call. Stopping it first keeps `then` from being
            // started twice.
            timer->deleteLater();
            timer->stop();
            then();
        });
        timer->start();
    }

    Subscription loading_;
    // Turns null by itself when the screen is destroyed, which the checks before each use rely on.
    QPointer<GameplayController> screen_;
    QTimer watch_;
    bool wasAnimating_ = false;
    bool isAwaiting_ = false;
};

} // namespace

void MeasureOnline(const char* program, int moves)
{
    try {
        // Destruction runs in reverse: the players end first, then their folders go, and the
        // server stops last.
        const Server server;
        const QTemporaryDir whiteFolder;
        const QTemporaryDir blackFolder;
        Child white(program, {"--online-as", "White", whiteFolder.path(), server.url});
        Child black(program, {"--online-as", "Black", blackFolder.path(), server.url});
        white.Await("ready");
        black.Await("ready");
        white.Tell("create");
        white.Await("open");
        white.Tell("move e2 e4");
        white.Await("sent");
        white.Tell("written");
        white.Await("written");
        black.Tell("join");
        black.Await("open");

        std::vector<double> latencies;
        for (int move = 0; move < moves; ++move) {
            const bool isBlack = move % 2 == 0;
            Child& mover = isBlack ? black : white;
            Child& other = isBlack ? white : black;
            const auto& sequence = isBlack ? kBlackMoves : kWhiteMoves;
            // Sent before the move, or the animation could begin while the other player is not yet
            // watching for it.
            other.Tell("await");
            // Each side steps through its own four moves: move 0 is Black's "g8 f6", move 1
            // White's "g1 f3", and move 9 is White's with 9 / 2 % 4 = 0, "g1 f3" again.
            mover.Tell(QString("move ") + sequence[static_cast<std::size_t>(move / 2) % sequence.size()]);
            const qint64 sent = mover.Await("sent").toLongLong();
            const qint64 seen = other.Await("seen").toLongLong();
            // Microseconds to milliseconds: a difference of 250000 is stored as 250.
            latencies.push_back(static_cast<double>(seen - sent) / 1000);
        }
        std::printf("%-28s p50 %.0f ms, p95 %.0f ms, worst %.0f ms, over %d moves\n", "submit to the other's move",
                    Percentile(latencies, 0.5), Percentile(latencies, 0.95), Percentile(latencies, 1.0), moves);
    } catch (const std::exception& error) {
        std::printf("%-28s failed: %s\n", "submit to the other's move", error.what());
    }
}

int PlayOnline(const QStringList& arguments)
{
    const QString name = arguments.value(0);
    const QString folder = arguments.value(1);
    PrepareOnlinePlayer(folder, name);
    Stage::PrepareProcess();
    // QGuiApplication keeps references to the count and the array, so both are locals that outlive
    // it.
    int onlyTheName = 1;
    char programName[] = "krevelon-bench";
    char* argv[] = {programName, nullptr};
    const QGuiApplication application(onlyTheName, argv);
    DesktopHost host;
    App app({.dataFolder = folder, .serverAddress = arguments.value(2)}, host);
    Stage& window = app.Window();
    window.resize(432, 864);
    window.show();
    window.Frames().RunInRealTime();

    OnlinePlayer player;
    // The log may speak from any thread; the frames tell.
    std::atomic<bool> hasAccount = false;
    const Subscription account = Log::Listen([&](Log::Level, std::string_view line) {
        // The text has to match the log's wording exactly; otherwise "ready" is never said and the
        // measure gives up.
        if (line.find("User email updated successfully.") != std::string_view::npos)
            hasAccount = true;
    });
    QObject::connect(&window, &Stage::frameSwapped, [&, isReady = false]() mutable {
        // The exchange is reached only with an account, so earlier frames leave isReady false, and
        // later ones find it true and stay silent.
        if (hasAccount && !std::exchange(isReady, true))
            Say("ready");
    });
    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        // One line is read per activation, which fits a measure that awaits the reply to each
        // command before it sends this player another.
        if (!std::getline(std::cin, line))
            return QCoreApplication::quit();
        player.Do(QString::fromStdString(line));
    });
    return QGuiApplication::exec();
}
