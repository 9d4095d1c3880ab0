#pragma once

#include "Support/QtPrinting.h"
#include "journeys/Driver/PuppetProcess.h"
#include "journeys/Driver/StoredProfile.h"

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

struct DeviceSetup {
    QString dataFolder{}; ///< empty for a fresh one that goes with the device
    QString locale = "en_GB";
    QString timeZone = "UTC";
    QDateTime now{QDate(2025, 3, 12), QTime(10, 0), Qt::UTC};
    QSize windowSize{432, 864};
    bool usesTouch = false;
    int seed = 1;
    QStringList arguments{};    ///< further options of the game
    QString server{};           ///< the game's server; empty for one that is never there
    bool isFirstLaunch = false; ///< otherwise the player is past the course and the username screen
    int theme = 0;              ///< of such a player
    ProfileAction profile{};    ///< prepares the profile further, before the game starts
};

/// The real game in a process of its own, without a display, played as a player would.
///
/// Time is virtual, and passes for all running devices together, only while a test waits. A control is named by its
/// objectName, or by a path of them: "alert/okButton". Distances are in design units. Any Defect in the game, or a
/// crash, fails the test; a wait that comes to nothing ends it, saying what was on the screen.
class TestDevice {
public:
    static constexpr QPointF kMiddle{0.5, 0.5};

    explicit TestDevice(DeviceSetup setup = {});
    ~TestDevice();

    void Start();
    /// Closes the window.
    void Quit();
    void Kill();
    /// Quits, if it is running, and starts again on the same data; the clock goes on from where it was.
    void Restart();
    bool IsRunning() const { return process_ != nullptr; }
    /// The game's process, for limits that the system sets on it.
    qint64 ProcessId() const { return process_ ? process_->Id() : 0; }

    /// Quits, if it is running, and reads or changes the stored profile. Start goes on from there.
    void WithProfile(const ProfileAction& action);

    void SetDate(const QDateTime& now);
    void Resize(QSize windowSize);
    /// For scenes that no tap leads to.
    void LoadScene(const QString& name);
    /// Opens the online game screen on a stored match, as its list would.
    void OpenOnlineMatch(const QString& matchId);
    /// Until the game has made its account on the server, or signed in to it, and moved its e-mail.
    void WaitForAccount();
    /// Once the account is made, sends the stored name from the name screen, which makes the player's record in the
    /// directory that searches and statistics need; until the name screen has gone.
    void MakeDirectoryRecord();

    /// Waits until the control is in sight, at rest and within reach, and taps it. `at` is a share of its size.
    void Tap(const QString& name, QPointF at = kMiddle);
    /// Taps where the control is now, whatever covers it; nothing if it is out of sight.
    void TapAtOnce(const QString& name, QPointF at = kMiddle);
    /// Taps at a point of the window, in design units, a frame between press and release.
    void TapAt(QPointF point);
    void PressAt(QPointF point);
    /// Waits until the control is in sight, at rest and within reach, and presses on it. Release ends the press.
    void Press(const QString& name, QPointF at = kMiddle);
    void MoveBy(QPointF offset, std::chrono::milliseconds duration);
    void Release();
    /// Moves, comes to a stop and lets go. For a flick, use Press, MoveBy and Release.
    void Drag(const QString& name, QPointF offset);
    void TurnWheel(const QString& name, int notchesDown);
    void Type(const QString& text);
    void PressKey(Qt::Key key);

    bool IsVisible(const QString& name) { return Look(name).isVisible; }
    bool CanTap(const QString& name) { return Look(name).CanTap(); }
    /// The visible texts within a control, one to a line; with no name, those of the whole window.
    QString Text(const QString& name = {}) { return Look(name).texts.join('\n'); }
    bool Shows(const QString& text) { return Text().contains(text); }
    QRectF Rect(const QString& name) { return Look(name).rect; }
    QString Clipboard() { return Ask("clipboard").toString(); }

    /// The board of the game screen on top, next to the engine's game.
    struct BoardState {
        bool isShown = false;
        /// How many game screens are open; the engine's game is one for all.
        int screens = 0;
        bool isThinking = false;
        bool isAtRest = false;
        /// A reopened game's last move is taken back, still to be played again.
        bool awaitsLastMove = false;
        /// The screen plays no more: it is being left, or replaced by a new game.
        bool hasStopped = false;
        /// Where the board at rest shows other than the engine's pieces.
        QStringList mismatches;
        /// "White" when every piece stands upright, "Black" when every one is upside down, else "both".
        QString facing;
        // While no brain thinks: the engine's position as FEN, the legal moves such as "e2 e4", the squares of the
        // pieces of the side to move, and those that the selected piece can reach.
        QString position;
        QStringList moves;
        QStringList pieces;
        QStringList targets;
    };
    BoardState Board();
    /// Waits until no brain thinks and the board is at rest; then it shows the engine's position, which it returns.
    QString WaitUntilBoardAtRest();
    /// Waits until the board is at rest, and says where it differs from the engine's position.
    QStringList BoardMismatches();
    QStringList PiecesToMove() { return Board().pieces; }
    QStringList SelectedTargets() { return Board().targets; }
    QString PiecesFacing() { return Board().facing; }

    /// What can be tapped now, by anything that needs no name: the controls within reach, each with a name to tell
    /// it by, and the scenes loaded, the newest last.
    struct Control {
        QString name;
        QPointF point;
    };
    struct Reach {
        QList<Control> controls;
        QStringList scenes;
    };
    Reach InReach();
    /// Saves the window as screens/NAME.png in the build folder.
    QImage Screenshot(const QString& name);
    /// Where the window shows other than it would if it were painted afresh, such as what an item left behind when it
    /// moved; empty when nowhere.
    QString StalePixels() { return Ask("stale").toString(); }
    /// Saves a picture made of screenshots beside them, as screens/NAME.png.
    static void SavePicture(const QImage& picture, const QString& name);

    /// The links, sounds and haptics since the last call, as RecordingHost words them.
    QStringList TakeEffects() { return std::exchange(effects_, {}); }
    const QStringList& Log() const { return log_; }
    /// The log's warnings and errors since the last call.
    QStringList TakeWarnings() { return std::exchange(warnings_, {}); }
    QString DataFolder() const { return setup_.dataFolder; }
    QString PicturesFolder() const { return scratch_.filePath("pictures"); }

    void Advance(std::chrono::milliseconds duration) const;
    /// Runs frames until `condition` holds: flat out at first, then at the real pace, for the sake of sockets and
    /// worker threads.
    void WaitUntil(const QString& what, const std::function<bool()>& condition);
    void WaitFor(const QString& name);
    void WaitUntilGone(const QString& name);
    void WaitForText(const QString& text);

private:
    struct Seen {
        bool isVisible = false;
        bool isReachable = false;
        QStringList texts;
        QPointF point;
        QRectF rect;

        bool CanTap() const { return isVisible && isReachable; }
    };

    static void RunFrame();
    static QStringList Strings(const QJsonValue& array) { return array.toVariant().toStringList(); }
    BoardState AwaitRest();
    void RequireRunning() const;
    Seen Look(const QString& name, QPointF at = kMiddle);
    QPointF WaitUntilAtRest(const QString& name, QPointF at, bool mustBeReachable);
    QJsonValue Ask(const char* action, const QString& text = {}, QPointF point = {}, qint64 number = 0);
    QJsonValue Exchange(const QJsonObject& command);

    QTemporaryDir scratch_;
    DeviceSetup setup_;
    std::unique_ptr<PuppetProcess> process_;
    QStringList log_;
    QStringList warnings_;
    QStringList effects_;
};

/// The number of frames that make up at least `duration`.
constexpr int FramesIn(std::chrono::milliseconds duration)
{
    return std::chrono::ceil<std::chrono::duration<int, std::ratio<1, 60>>>(duration).count();
}
