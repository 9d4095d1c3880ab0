/*
 * Drives one player's game through its screens for the online journeys and reads back what its
 * profile holds. The constructor prepares a profile with a name and an unlocked level, gives it a
 * directory record and stops on the menu. The other methods tap and then wait for the screen that
 * follows, so calls can be chained without pauses between them. Read closes the game, copies the
 * profile into a Standing and starts the game again, so an open match screen is lost.
 */
#include "journeys/OnlinePlayers.h"

#include "ChessCore/Game.h"
#include "ChessCore/Square.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <gtest/gtest.h>

namespace {

/// The level from which online play is open, and then some.
constexpr int kPastTheLock = 10;

/// The moves of an engine backup, oldest first.
QStringList MovesOf(const std::string& xmlGame)
{
    // Game holds a single current game for the whole process, so the moves are copied out before
    // another backup is loaded. An empty backup, as of a match without moves, gives an empty list.
    QStringList moves;
    if (xmlGame.empty())
        return moves;
    Game::New();
    try {
        Game::LoadGameBackup(xmlGame);
    } catch (const std::exception& error) {
        // A backup that does not load fails the test without ending it, so the remaining matches
        // are still read.
        ADD_FAILURE() << "A stored game does not load: " << error.what();
    }
    for (const Move& move : Game::MoveHistory)
        moves << QString::fromStdString(move.From->Name() + ' ' + move.To->Name());
    return moves;
}

} // namespace

// The device is the last member and starts with its initialiser, after name and isWhite are set.
// The profile action holds its own copy of the name.
OnlinePlayer::OnlinePlayer(const QString& server, const QString& name, int theme, bool isWhite)
    : name(name), isWhite(isWhite),
      // The server stamps the moves with its own clock, which the devices' clocks had better agree with.
      device({.now = QDateTime::currentDateTimeUtc(),
              .server = server,
              .theme = theme,
              .profile = [=](PlayerInfoController& profile) {
                  profile.SetUsername(name);
                  profile.SetLevelId(kPastTheLock);
              }})
{
    device.MakeDirectoryRecord();
    device.WaitFor("MenuScene");
    device.Advance(500ms);
}

void OnlinePlayer::OpenTab(const QString& tab)
{
    device.Tap(tab);
    device.Advance(600ms);
}

void OnlinePlayer::StartRandomMatch(const QString& typeButton)
{
    OpenTab("multiTab");
    device.Tap("newGameButton");
    device.Tap("onlineBox/" + typeButton);
    device.WaitFor("OnlineGameplayScene");
    // The menu must be gone as well, so that later taps cannot find its controls while the screens
    // change.
    device.WaitUntilGone("MenuScene");
    device.WaitUntilBoardAtRest();
}

void OnlinePlayer::LeaveMatch()
{
    device.Tap("backButton");
    device.WaitFor("MenuScene");
    device.WaitUntilGone("OnlineGameplayScene");
    device.Advance(600ms);
}

void OnlinePlayer::OpenMatch(const QString& matchId)
{
    device.Tap("activeMatches/" + matchId);
    device.WaitFor("OnlineGameplayScene");
    device.WaitUntilGone("MenuScene");
}

void OnlinePlayer::Play(const QString& from, const QString& to, int emoji)
{
    device.Tap(from);
    device.Tap(to);
    device.WaitFor("submitButton");
    // 0 is a valid emoji, so only a negative number means that none is sent.
    if (emoji >= 0) {
        device.Tap("messageButton");
        device.Tap(QString("chooser/%1").arg(emoji));
    }
    device.Tap("submitButton");
    // Both waits are needed: the button goes when the move is submitted, and the loading panel
    // when the write has ended.
    device.WaitUntilGone("submitButton");
    device.WaitUntilGone("loadingPanel");
}

QString OnlinePlayer::AwaitTurn()
{
    QString position;
    // The second field of the position is the side to move, "w" or "b". Each poll overwrites the
    // position, so the one returned is the one that met the condition.
    device.WaitUntil(name + "'s turn", [&] {
        const TestDevice::BoardState board = device.Board();
        position = board.position;
        return board.isAtRest && !device.IsVisible("loadingPanel") &&
               board.position.section(' ', 1, 1) == (isWhite ? "w" : "b");
    });
    return position;
}

void OnlinePlayer::Answer(const QString& button)
{
    device.WaitFor("alert/" + button);
    device.Tap("alert/" + button);
    device.Advance(600ms);
}

Standing OnlinePlayer::Read()
{
    Standing standing;
    // The profile is at hand only inside this call, so the figures and moves are copied into the
    // Standing. The game is not running afterwards and has to be started below.
    device.WithProfile([&](PlayerInfoController& profile) {
        const PlayerInfo own = profile.GetPlayerInfo();
        standing.levelXP = own.levelXP;
        standing.games = own.numGames;
        standing.wins = own.numWin;
        standing.losses = own.numLose;
        for (const auto& [id, match] : profile.GetOnlineMatches())
            standing.matches[id] = {match->state, match->result, match->complete, MovesOf(match->xmlGame)};
    });
    device.Start();
    device.WaitFor("MenuScene");
    device.Advance(500ms);
    return standing;
}

void OnlinePlayer::Shoot(const QString& name)
{
    // Lets movement on the screen end before the picture is taken.
    device.Advance(600ms);
    device.Screenshot(name);
}

QStringList MatchIds(const Standing& standing)
{
    // The map is sorted by id, so two profiles with the same matches give equal lists.
    QStringList ids;
    for (const auto& [id, match] : standing.matches)
        ids << id;
    return ids;
}
