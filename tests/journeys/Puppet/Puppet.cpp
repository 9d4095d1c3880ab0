/*
 * Runs the app at a test's command. Start builds it with a fixed clock and seed, and from then on
 * Answer passes each command through Do to a frame step, an input event or a question about the
 * screen or the board. Meanwhile listeners gather log lines, defects and warnings, which the next
 * answer takes away with it. Points are given in the canvas's coordinates both ways, and mapped to
 * the window's only for input. Start has to come first, as the app and the hand don't exist before
 * it.
 */
#include "journeys/Puppet/Puppet.h"

#include "ChessCore/Fen.h"
#include "ChessCore/Game.h"
#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/UIBoard.h"
#include "Match/Gameplay/UIPiece.h"
#include "Platform/Device/Random.h"
#include "Platform/Device/WallClock.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "journeys/Puppet/Sight.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickItemGrabResult>
#include <QTest>

// The listeners are in place before Start creates the app, so that what goes wrong while it starts
// is collected too. A warning goes into both the log and the warnings, and a missing text comes
// back through the defect listener.
Puppet::Puppet()
    : logListener_(Log::Listen([this](Log::Level level, std::string_view line) {
          Note(log_, QString::fromStdString(std::string(line)));
          if (level >= Log::Level::Warning)
              Note(warnings_, QString::fromStdString(std::string(line)));
      })),
      defectListener_(Defect::Listen([this](const QString& what) { Note(defects_, what); })),
      missingTextListener_(LocalizationManager::DidMissKey.Subscribe(
          [](const QString& key) { Defect::Report("Missing text \"" + key + '"'); })),
      loadedListener_(Scenes::Loaded.Subscribe([this](const Scene& scene) { scenes_ << scene.name; })),
      unloadedListener_(Scenes::Unloaded.Subscribe([this](const Scene& scene) { scenes_.removeOne(scene.name); }))
{}

void Puppet::Start(const Options& options, const QJsonObject& setup)
{
    // The clock, the seed and the pictures folder are set before the app is constructed, so that
    // nothing in its construction can read the real date or an unseeded number.
    WallClock::Set(QDateTime::fromMSecsSinceEpoch(setup["now"].toInteger()));
    Random::Seed(setup["seed"].toInt());
    host_.picturesFolder = setup["pictures"].toString();

    Stage& window = app_.emplace(options, host_).Window();
    window.resize(setup["width"].toInt(), setup["height"].toInt());
    window.show();
    // This runs the event loop until the window is active or the wait times out. A timeout doesn't
    // stop the start: the defect is noted and reaches the test with the first answer.
    if (!QTest::qWaitForWindowActive(&window))
        Defect::Report("The window did not open");
    hand_.emplace(window, setup["touch"].toBool());
    // One frame is drawn up front, so that items are laid out before the first command looks at
    // them.
    RunFrame();
}

QJsonObject Puppet::Answer(const QJsonObject& command)
{
    const QJsonValue result = Do(command);
    // Qt starts animations through posted events. They must not be left to race with the next command.
    QCoreApplication::sendPostedEvents();

    // The lock is taken only after the command and the posted events have run. Either may log, and
    // Note locks the same mutex, which isn't recursive: held any earlier, it would deadlock.
    const std::lock_guard lock(notesMutex_);
    return {{"result", result},
            {"now", WallClock::Now().toMSecsSinceEpoch()},
            {"log", QJsonArray::fromStringList(std::exchange(log_, {}))},
            {"defects", QJsonArray::fromStringList(std::exchange(defects_, {}))},
            {"warnings", QJsonArray::fromStringList(std::exchange(warnings_, {}))},
            {"effects", QJsonArray::fromStringList(std::exchange(host_.effects, {}))}};
}

QJsonValue Puppet::Do(const QJsonObject& command)
{
    Stage& window = app_->Window();
    // A field that the command leaves out reads as an empty string or 0, so a command needs to
    // carry only those that its action uses.
    const QString text = command["text"].toString();
    const qint64 number = command["number"].toInteger();
    const QPointF point(command["x"].toDouble(), command["y"].toDouble());

    QJsonValue result;
    // A press or a wheel turn has a position, which mapToScene shifts and scales. A move has an
    // offset, which must only be scaled: at a scale of 2, an offset of (10, 0) moves the pointer
    // by 20 window pixels, wherever the canvas begins.
    const std::map<QString, std::function<void()>> actions{
        {"frame", [&] { RunFrame(); }},
        {"look", [&] { result = Look(text, point); }},
        {"clipboard", [&] { result = QGuiApplication::clipboard()->text(); }},
        {"screenshot", [&] { result = window.grabWindow().save(text); }},
        {"stale", [&] { result = StalePixels(); }},
        {"press", [&] { hand_->Press(window.Canvas().mapToScene(point)); }},
        {"move", [&] { hand_->MoveBy(point * window.Canvas().scale()); }},
        {"release", [&] { hand_->Release(); }},
        {"wheel", [&] { hand_->TurnWheel(window.Canvas().mapToScene(point), static_cast<int>(number)); }},
        {"type", [&] { hand_->Type(text); }},
        {"key", [&] { hand_->PressKey(static_cast<Qt::Key>(number)); }},
        {"resize", [&] { Resize(point.toPoint()); }},
        {"date", [&] { WallClock::Set(QDateTime::fromMSecsSinceEpoch(number)); }},
        {"load", [&] { Scenes::Load(text); }},
        {"openMatch", [&] { OpenOnlineMatch(text); }},
        {"board", [&] { result = Board(); }},
        {"controls", [&] { result = Controls(); }},
    };
    // An unknown name makes at() throw std::out_of_range. An action that sets no result leaves it
    // null.
    actions.at(command["do"].toString())();
    return result;
}

void Puppet::OpenOnlineMatch(const QString& matchId)
{
    // As the online lists do: the match goes on the blackboard, and the game screen takes it from there.
    GameController::Controller->currentGameMatch = PlayerInfoController::Controller->GetOnlineMatch(matchId);
    Scenes::Load("OnlineGameplayScene");
}

QJsonValue Puppet::Look(const QString& path, QPointF share)
{
    Stage& window = app_->Window();
    const Sight sight(*window.contentItem());
    // An empty path stands for the whole window. A path that leads nowhere gives a null result,
    // which the test can tell from an item that is there but hidden.
    const QQuickItem* item = path.isEmpty() ? window.contentItem() : sight.Find(path);
    if (!item)
        return {};
    const QRectF rect = item->mapRectToItem(&window.Canvas(), {{}, item->size()});
    // The share is a fraction of the item's size: (0.5, 0.5) on an item of 100 by 40 is the point
    // 50 across and 20 down. A look without x and y asks about the top left corner.
    const QPointF point = window.Canvas().mapFromScene(PointOn(*item, share));
    return QJsonObject{{"visible", sight.IsVisible(*item)},
                       {"reachable", sight.IsReachable(*item, PointOn(*item, share))},
                       {"texts", QJsonArray::fromStringList(sight.TextsIn(*item))},
                       {"point", QJsonArray{point.x(), point.y()}},
                       {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}}};
}

namespace {

void FindManagers(QQuickItem& item, QList<GameManager*>& managers)
{
    // An inactive manager is left out, but its children are still searched. Parents come before
    // their children and siblings in child order, and Board relies on this when it takes the last
    // one found.
    if (auto* manager = qobject_cast<GameManager*>(&item); manager && manager->IsActive())
        managers << manager;
    for (QQuickItem* child : item.childItems())
        FindManagers(*child, managers);
}

QString Facing(const GameManager& manager)
{
    // Whom the pieces face: the side whose player sees them upright.
    int upright = 0;
    // With 16 pieces upright and 16 upside down the answer is "both". With no visible piece both
    // counts are 0, and the first test makes it "White".
    int upsideDown = 0;
    for (const UIPiece* piece : manager.board->findChildren<UIPiece*>())
        if (piece->isVisible())
            ++(piece->IsInverted() ? upsideDown : upright);
    return upsideDown == 0 ? "White" : upright == 0 ? "Black" : "both";
}

} // namespace

QJsonValue Puppet::Board()
{
    QList<GameManager*> managers;
    FindManagers(*app_->Window().contentItem(), managers);
    if (managers.isEmpty())
        return {};
    // The newest screen is the one on top.
    const GameManager& manager = *managers.last();
    const bool isThinking = !GameManager::IsGameFree();
    // The board is asked about rest only when no brain is thinking, and about mismatches only at
    // rest, since pieces still on their way would differ from the engine's position. Otherwise the
    // list is empty, which doesn't mean that the board matches.
    const bool isAtRest = !isThinking && manager.IsBoardAtRest();
    QJsonObject answer{{"screens", managers.size()},
                       {"thinking", isThinking},
                       {"atRest", isAtRest},
                       {"awaitsLastMove", manager.AwaitsLastMove()},
                       {"stopped", manager.HasStopped()},
                       {"mismatches", QJsonArray::fromStringList(isAtRest ? manager.BoardMismatches() : QStringList())},
                       {"facing", Facing(manager)}};
    // The keys added below are then absent, not empty, and the engine's game isn't read.
    if (isThinking)
        return answer;
    QStringList moves;
    Moves legal;
    Game::PlayerToPlay().GenerateLegalMoves(legal);
    // Each entry is two square names with a space between, such as "e2 e4".
    for (const Move& move : legal)
        moves << QString::fromStdString(move.From->Name() + ' ' + move.To->Name());
    QStringList pieces;
    for (const Piece* piece : Game::PlayerToPlay().Pieces)
        pieces << QString::fromStdString(piece->Square().Name());
    QStringList targets;
    // Without a selection there is no list to follow, and the targets stay empty.
    if (manager.selectedPieceMoves)
        for (const Move& move : *manager.selectedPieceMoves)
            targets << QString::fromStdString(move.To->Name());
    answer["position"] = QString::fromStdString(Fen::GetBoardPosition());
    answer["moves"] = QJsonArray::fromStringList(moves);
    answer["pieces"] = QJsonArray::fromStringList(pieces);
    answer["targets"] = QJsonArray::fromStringList(targets);
    return answer;
}

namespace {

/// The item's own name, or the nearest named one's and what the item is.
QString NameOf(const QQuickItem& item)
{
    QStringList path;
    // Walks up from the item and stops at two names, putting each in front, so the outer one comes
    // first: "alert/okButton". An unnamed item inside that button gets its class as a third part.
    for (const QQuickItem* named = &item; named && path.size() < 2; named = named->parentItem())
        if (!named->objectName().isEmpty())
            path.prepend(named->objectName());
    if (item.objectName().isEmpty())
        path << item.metaObject()->className();
    return path.join('/');
}

} // namespace

QJsonValue Puppet::Controls()
{
    Stage& window = app_->Window();
    QJsonArray controls;
    for (const Sight::Control& control : Sight(*window.contentItem()).Controls()) {
        // The inverse of the mapping that a press goes through, so the test can send this point
        // back unchanged to tap the control.
        const QPointF point = window.Canvas().mapFromScene(control.point);
        controls.append(QJsonObject{{"name", NameOf(*control.item)}, {"x", point.x()}, {"y", point.y()}});
    }
    return QJsonObject{{"controls", controls}, {"scenes", QJsonArray::fromStringList(scenes_)}};
}

QJsonValue Puppet::StalePixels()
{
    Stage& window = app_->Window();
    // Both images are brought to one format without alpha, so that the comparison below is of
    // colours alone.
    const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    // An item's own grab paints everything afresh, where the window repaints only what has changed. It comes second,
    // as the frame that it takes changes what the window shows.
    const QSharedPointer<QQuickItemGrabResult> grab = window.contentItem()->grabToImage();
    bool isReady = false;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { isReady = true; });
    // The grab is fulfilled by a frame of the window, so each round asks for one and then lets the
    // events through that report it ready. Ten rounds bound the wait if it never is.
    for (int tries = 0; tries < 10 && !isReady; ++tries) {
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
        QCoreApplication::processEvents();
    }
    if (!isReady)
        return "no fresh repaint";
    const QImage fresh = grab->image().convertToFormat(QImage::Format_RGB32);
    // The loops below use one size for both images, so a difference has to end here.
    if (fresh.size() != shown.size())
        return "a fresh repaint of another size";

    int count = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                // Uniting with the empty rectangle gives the pixel's own, and each later one
                // stretches it: differences at (3, 4) and (10, 6) give "2 pixels within 3,4 8x3".
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return "";
    return QString("%1 pixels within %2,%3 %4x%5")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

void Puppet::Resize(QPoint size)
{
    app_->Window().resize(size.x(), size.y());
    // Lets the events that the resize has caused be handled before the answer goes out.
    QCoreApplication::processEvents();
}

void Puppet::RunFrame()
{
    Stage& window = app_->Window();
    // The step comes before the drawing, so that the frame shows what the step has changed. The
    // event is sent, not posted, so the drawing is done on return.
    window.Frames().Step();
    // Drawing is when Qt lays out rows and columns, so it can't be left to a timer on real time.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &draw);
}

void Puppet::Note(QStringList& list, const QString& line)
{
    // Listeners may be called from other threads, while Answer empties the same lists.
    const std::lock_guard lock(notesMutex_);
    list << line;
}
