/*
 * Keeps the two players and the turn, and carries out moves, take-backs and replays for people and
 * for the computer. The public operations on the position stop any thought first, change the game
 * through an internal counterpart, announce the change, and then let the computer think again. A
 * finished thought enters through PlayerReadyToMakeMove and uses the same internal step as a
 * person's move. The history and the redo list work as a pair: undoing moves an entry to the
 * second, replaying takes it back.
 */
#include "ChessCore/Game.h"

#include "ChessCore/AI/Brain.h"
#include "ChessCore/AI/SearchTables.h"
#include "ChessCore/Board.h"
#include "ChessCore/Fen.h"
#include "ChessCore/ThinkingThread.h"
#include "Foundation/Log.h"

namespace {

/// Written on the thinking thread, and read once that thought has ended.
int lastThoughtThatMoved = 0;

bool IsComputer(const Player& player)
{
    return player.Intellegence == PlayerIntellegenceNames::Computer;
}

// Compares the move with the freshly generated legal moves of the player, so one kept from an
// earlier position is recognised as unfit.
bool IsLegalFor(const Player& player, const Move& move)
{
    Moves legalMoves;
    player.GenerateLegalMoves(legalMoves);
    return std::ranges::any_of(legalMoves, [&](const Move& legal) { return Move::MovesMatch(&legal, &move); });
}

/// Makes the move, and notes on its record how the opponent stands.
Move& Play(MoveNames moveName, Piece& piece, const Square& square)
{
    piece.Move(moveName, square);
    Move& move = *Game::MoveHistory.Last();
    move.EnemyStatus = piece.Player().OpposingPlayer().Status();
    return move;
}

} // namespace

// The players and what hangs on them, replaced as a whole by Reset. The subscriptions are declared
// after the players and so end before them, while the board is cleared before any member is
// destroyed.
struct Game::Sides {
    Sides() { SearchTables::Initialise(); }
    ~Sides() { Board::Reset(); }

    Player white{PlayerColourNames::White, &black};
    Player black{PlayerColourNames::Black, &white};
    Player* toPlay = &white;
    Subscription whiteReady = white.Brain().ReadyToMakeMoveEvent.Subscribe(PlayerReadyToMakeMove);
    Subscription blackReady = black.Brain().ReadyToMakeMoveEvent.Subscribe(PlayerReadyToMakeMove);
};

std::optional<Game::Sides>& Game::CurrentSides()
{
    // Made on first use, and so destroyed at exit before everything else that a thought touches.
    static struct Holder {
        // This body runs before the member is destroyed, so thoughts are aborted while the players
        // still exist.
        ~Holder() { Brain::AbortAll(); }
        std::optional<Sides> sides{std::in_place};
    } holder;
    return holder.sides;
}

Player& Game::PlayerWhite()
{
    return CurrentSides()->white;
}

Player& Game::PlayerBlack()
{
    return CurrentSides()->black;
}

Player& Game::PlayerOf(PlayerColourNames colour)
{
    return colour == PlayerColourNames::White ? PlayerWhite() : PlayerBlack();
}

Player& Game::PlayerToPlay()
{
    return *CurrentSides()->toPlay;
}

void Game::SetPlayerToPlay(PlayerColourNames colour)
{
    CurrentSides()->toPlay = &PlayerOf(colour);
}

void Game::PassTurn()
{
    SetPlayerToPlay(Opposite(PlayerToPlay().Colour));
}

// Counts pieces, not their values: a side with 3 officers against one with 7 gives 3.
int Game::LowestMaterialCount()
{
    return std::min(Board::OfficersOf(PlayerColourNames::White).Count(),
                    Board::OfficersOf(PlayerColourNames::Black).Count());
}

GameStageNames Game::StageAt(int lowestMaterialCount)
{
    if (lowestMaterialCount >= MaxMaterialCount)
        return GameStageNames::Opening;
    // Three officers or fewer on the weaker side make an endgame; from four up to the maximum,
    // which is excluded, it is the middle game.
    return lowestMaterialCount < 4 ? GameStageNames::End : GameStageNames::Middle;
}

void Game::Reset()
{
    Brain::AbortAll();
    RestoreDefaults();
    MoveHistory.Clear();
    MoveRedoList.Clear();
    MoveAnalysis.Clear();
    FenStartPosition.clear();
    // Destroys the old players before it builds new ones, so pointers to the old pieces end here.
    // The lists of moves, which hold such pointers, are cleared above for that reason.
    CurrentSides().emplace();
}

void Game::New(std::string_view fenString)
{
    // Parsed before anything is stopped or cleared, so a faulty text throws and leaves the current
    // game untouched.
    const FenPosition position = Fen::Parse(fenString.empty() ? Fen::StartPosition : fenString);
    SuspendPondering();
    NewInternal(position);
    SendBoardPositionChangeEvent();
    ResumePondering();
}

void Game::NewInternal(const FenPosition& position)
{
    for (Player* player : {&PlayerWhite(), &PlayerBlack()})
        player->Clock = {};
    SearchTables::Clear();
    MoveHistory.Clear();
    MoveRedoList.Clear();
    Fen::SetBoardPosition(position);
    SetupIA();
}

void Game::MakeAMove(MoveNames moveName, Piece& piece, const Square& square)
{
    SuspendPondering();
    MakeAMoveInternal(moveName, piece, square);
    SendBoardPositionChangeEvent();
    // Unlike ResumePondering, this starts the computer's own turn, and does so even with pondering
    // switched off.
    CheckIfAutoNextMove();
}

void Game::MakeAMoveInternal(MoveNames moveName, Piece& piece, const Square& square)
{
    // A new move makes the undone ones unplayable, which is why a replay can't go through this
    // method.
    MoveRedoList.Clear();
    Move& move = Play(moveName, piece, square);
    PlayerToPlay().Clock.Stop();
    // The mover's time after the move, from which undo and redo restore the clock. It must be
    // taken before the turn passes.
    move.TimeStamp = PlayerToPlay().Clock.TimeElapsed;
    PassTurn();
    PlayerToPlay().Clock.Start();
}

void Game::UndoMove()
{
    SuspendPondering();
    UndoMoveInternal();
    SendBoardPositionChangeEvent();
    ResumePondering();
}

// After a take-back or a replay no clock runs until the next move is made.
void Game::UndoMoveInternal()
{
    if (MoveHistory.IsEmpty())
        return;
    PlayerToPlay().Clock.Revert();
    // Undoes from the copy in the redo list, so the record outlives its place in the history.
    Move::Undo(MoveRedoList.Add(*MoveHistory.Last()));
    PassTurn();

    // The player to move is now the one whose move was undone, and the last entry left is the
    // opponent's. With the third move undone, two are left and index 0 is White's first move.
    // After a side's first move is undone the index is negative, and its time returns to zero.
    const int ownLastMove = MoveHistory.Count() - 2;
    PlayerToPlay().Clock.TimeElapsed =
        ownLastMove >= 0 ? MoveHistory.Item(ownLastMove).TimeStamp : std::chrono::milliseconds::zero();
}

void Game::RedoMove()
{
    SuspendPondering();
    RedoMoveInternal();
    SendBoardPositionChangeEvent();
    ResumePondering();
}

void Game::RedoMoveInternal()
{
    const Move* entry = MoveRedoList.Last();
    if (!entry)
        return;
    PlayerToPlay().Clock.Revert();
    PlayerToPlay().Clock.TimeElapsed = entry->TimeStamp;
    Play(entry->Name, *entry->Piece, *entry->To).TimeStamp = entry->TimeStamp;
    PassTurn();
    // Comes last, because entry points into this list.
    MoveRedoList.RemoveLast();
}

// Drops the move that RedoMove would play next; the board and the history stay as they are.
void Game::RemoveLastMove()
{
    if (!MoveRedoList.IsEmpty())
        MoveRedoList.RemoveLast();
}

void Game::SendBoardPositionChangeEvent()
{
    if (!TestMode)
        BoardPositionChanged.Raise();
}

void Game::PlayerReadyToMakeMove()
{
    const Moves variation = PlayerToPlay().Brain().PrincipalVariation();
    if (variation.IsEmpty()) {
        Log::Info("Player_ReadToMakeMove: Principal Variation is empty.");
        return;
    }
    // Had the other side's brain been asked to think, this line would be left over from an earlier position.
    const Move& move = variation.Item(0);
    if (!IsLegalFor(PlayerToPlay(), move)) {
        Log::Error("The computer's move " + move.Description() + " does not fit the position.");
        return;
    }
    MakeAMoveInternal(move.Name, *move.Piece, *move.To);
    // Noted before the event goes out, so that SuspendPondering can tell that this thought has
    // moved.
    lastThoughtThatMoved = ThreadCounter;
    SendBoardPositionChangeEvent();
    ResumePondering();
}

void Game::SuspendPondering()
{
    // A loop, because a thought that ends with a move can hand over to pondering.
    bool cancelsAMove = false;
    // Forcing a thought to finish can make it play its move. The numbers are compared after that,
    // and such a move is taken back below, so the caller finds the position from before it.
    while (const auto thought = ThinkingThread::ThoughtToStop()) {
        thought->brain->ForceImmediateMove();
        // A move that was already being announced stands: the caller may be acting on that very news.
        if (!thought->isAnnouncing && thought->number == lastThoughtThatMoved)
            cancelsAMove = true;
    }
    if (cancelsAMove) {
        UndoMoveInternal();
        SendBoardPositionChangeEvent();
    }
}

void Game::ResumePondering()
{
    // A handler of the event just raised may have set the computer thinking.
    if (!EnablePondering || !ThinkingThread::CallerOwnsGame())
        return;
    // Pondering uses the opponent's time: when a person is to move against the computer, the brain
    // on the person's side does the thinking.
    if (!IsPaused() && IsComputer(PlayerToPlay().OpposingPlayer()))
        PlayerToPlay().Brain().StartPondering();
}

void Game::CheckIfAutoNextMove()
{
    if (ThinkingThread::CallerOwnsGame() && IsComputer(PlayerToPlay()))
        PlayerToPlay().Brain().StartPondering();
}
