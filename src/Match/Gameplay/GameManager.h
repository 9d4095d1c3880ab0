#pragma once

#include "ChessCore/Game.h"
#include "Foundation/Event.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Gameplay/GameMatch.h"
#include "PlayerInfo/Theme.h"

#include <QPointer>

#include <atomic>
#include <optional>

class UIBoard;
class UIPiece;
class UISquare;
Q_MOC_INCLUDE("Match/Gameplay/UIBoard.h")

/// The one bridge between the engine's game in play and a game screen. It sets a game up, turns taps on squares
/// into moves, shows every change of position on the board view, and tells the screen what happened.
///
/// While a brain thinks, the search owns the game: taps and take-backs are ignored then, and the news of the
/// computer's move is read only once its thread is done.
class GameManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Result = PlayerResult;
    enum class CheckStatus { None, PlayerIsInCheck, PlayerIsInCheckMate, EnemyIsInCheck, EnemyIsInCheckMate };

    using Component::Component;

    void Setup(const Theme& theme, PlayerColourNames playerColor);
    void ResetSetup(const Theme& theme, PlayerColourNames playerColor);
    void SetupGameDelegates(bool isWhite);
    void ResetValues();
    void ManageDelegates();

    virtual void StartGameMatch(bool isWhite);
    virtual void HandlePlayerDidFinishMove(const Move& move);
    virtual void ChangeTurn();
    virtual bool CanSelectSquare(int file, int rank);

    void UserSelectSquare(int file, int rank);
    void SelectPiece(const Square& square);
    void UnselectPiece();
    void TryMovePieceToSquare(const Square& square);
    void RunMove(const Move& move);
    const Move* GetPlayerMove() const;
    void ClearAllRedos();
    int NumPlayerMoves() const;

    void StartLastMove();
    void RedoStartMove() { StartLastMove(); }
    void StartMove(const Move& move);
    void AnimMove(const Move& move);
    void ManageMove(const Move& move, bool anim);
    void UndoMove();
    void RedoMove();
    void SaveCurrentStateBoard();
    void LoadCurrentStateBoard();
    void BasicUndoMove();
    void BasicRedoMove();
    void HighlightLastMove();
    void HideCells();
    void ShowMovementCells(const Move& move);
    void ManageGameStatus(const Move* move);
    void HighlighSquare(int file, int rank, bool shouldUsePlayerColor);
    Result CheckForFinish() const;
    Result GameResult() const { return CheckForFinish(); }
    void ManageCheckForFinish();
    /// The same for the last committed move, once the game is back on a board at rest, as after browsing.
    void ManageCheckForFinishAtRest();
    CheckStatus CheckResult() const;
    /// The info bubbles' word for a check or a mate of either king, or none.
    const char* CheckInfoKey() const;
    /// Their word for a game that has ended so, seen from White or the player; a stalemate has its own where asked.
    static const char* ResultInfoKey(Result result, bool isStalemate = false);
    bool IsStalemate() const;
    /// The bubble's word for the match as it stands: a resignation, its end, a draw offer or a check; none when there
    /// is nothing to say. A stalemate has its own word where the screen asks for it.
    const char* MatchInfoKey(const GameMatch& match, bool tellsStalemate = false) const;

    /// Ends play on this screen at once, as it is left or started again: a thought stops without a move, and nothing
    /// that would still come is shown or committed.
    void Stop();
    bool HasStopped() const { return hasStopped_; }
    /// A reopened game's last move has not been played again yet.
    bool AwaitsLastMove() const { return awaitsLastMove_; }
    /// A change of position waits for its frame: the history is ahead of what the board has shown and told of.
    bool HasUnshownChange() const { return unhandledChanges_ > 0; }

    /// The kinds of the pieces that the player has taken, in the order taken.
    static std::vector<PieceNames> CapturedBy(const Player& player);

    /// The profile keeps a record of its own: what a screen changes in memory only, such as the end it has judged,
    /// is then not what the next opening finds.
    static GameMatchPtr StoredCopy(const GameMatchPtr& match)
    {
        return match ? std::make_shared<GameMatch>(*match) : nullptr;
    }
    /// No brain thinks, so the game may be read and changed from here.
    static bool IsGameFree();
    /// For tests, once the board is at rest: how the board view differs from the engine. Empty when they agree.
    QStringList BoardMismatches() const;
    /// Nothing moves on the board and no change of position waits to be shown.
    bool IsBoardAtRest() const;

    SCENE_REF(UIBoard, board);

    GameMatchPtr gameMatch;
    std::optional<PlayerInfo> whiteInfo;
    std::optional<PlayerInfo> blackInfo;
    Player* player = nullptr;
    Piece* selectedPiece = nullptr;
    std::optional<Moves> selectedPieceMoves;
    QList<QPointer<UISquare>> highlightedSquares;

    Event<Move> PlayerDidFinishMove;
    Event<Move> PlayerDidUndoMove;
    Event<Result> GameDidFinish;
    Event<Move, GameMatchPtr> GameDidFinishMove;
    Event<> BrainStartThinking;
    Event<> BrainStopThinking;
    Event<> DidSelectPiece;
    Event<> DidFinishAnimPiece;
    Event<> DidFinishAnimUndoPiece;

    bool canMovePieces = true;
    bool canMoveEnemyPieces = false;
    bool isAnimatingPiece = false;
    int indexMoveCurrentFen = 0;
    /// A copy: the history's own entries move whenever the list grows.
    std::optional<Move> lastMove;
    bool isGameFinished = false;
    bool shouldAnimMove = true;
    bool isStartMove = true;
    std::optional<Move> pendingMove;
    bool isPlaying = true;

protected:
    void OnDisable() override;
    /// The manager's player is the side of isWhite, and neither side is left to the engine's own computer.
    void TakeSides(bool isWhite);
    /// Sets up a stored game again, both sides played by hand. False when its text can't be restored: the reason is
    /// then in `fault`, and the game is to be started afresh.
    static bool LoadGame(const std::string& xmlGame, std::string& fault);
    /// Goes on with the stored game when there is one it can restore. One that it can't is logged and kept aside by
    /// `keepAside`, the player is told, and the result is null: a new game is to start.
    GameMatchPtr RestoreGame(GameMatchPtr stored, const std::function<void(const std::string& fault)>& keepAside);
    /// The opening of a mode with one stored game: goes on with it if it can, or else `newGame` sets one up and
    /// stores it; then the sides, and their records.
    void StartStoredGame(bool isWhite, const GameMatchPtr& stored,
                         const std::function<void(const std::string& fault)>& keepAside,
                         const std::function<void()>& newGame);

private:
    void HandleBoardPositionChanged();
    /// Shows a change of position that is still waiting for its frame, so that the next change starts from it.
    void CatchUp();
    void ResetLastMove();
    void ShowCells(const Moves& moves, int file, int rank, PlayerColourNames color);
    void Highlight(UISquare* square);
    bool IsPlayerColor(PlayerColourNames color) const { return player && color == player->Colour; }
    /// Ends what the board still animates, so that a step that follows starts from the engine's position.
    void SettleBoard();
    void MoveRook(const Move& move, bool isTakeBack, bool anim);
    void TakeBackOnBoard(const Move& move, bool animatesMover, bool fadesIn, bool slidesRook);
    /// Moves the view to the destination; the pieces that the move removes burst, or only fade for a replay.
    void ShowMoveOnBoard(const Move& move, bool explodes);
    void ShowCaptureCells(const Move& move, bool isPlayerColor);
    /// Plays the newest taken-back move again: with its bursts for the replay at opening, with fades for a redo.
    void Replay(bool explodes);
    void ExpectArrival(bool isTakeBack);
    void Handle_BoardDidMovePiece(UIPiece* piece);
    void Handle_BoardDidUndoMovePiece(UIPiece* piece);
    void EndAnimation(UIPiece* piece, bool isTakeBack);
    /// The board's last move is the engine's: nothing made since waits to be shown.
    bool ShowsLastMove() const;

    Subscription boardChanged_;
    std::vector<Subscription> brainHandlers_;
    const Brain* subscribedBrain_ = nullptr;
    /// Board-changed events raised and not yet shown; they may come from the thinking thread.
    std::atomic<int> unhandledChanges_ = 0;
    int pendingArrivals_ = 0;
    /// What the views still on their way end: a take-back (the mover's way back) or a move (a rook's way counts as
    /// one). A castling take-back ends both.
    bool awaitsUndoEnd_ = false;
    bool awaitsMoveEnd_ = false;
    bool hasStopped_ = false;
    /// The last move of the game set up was taken back, for the screen to play it again with StartLastMove. Until
    /// then a tap could play another move in its place and lose it.
    bool awaitsLastMove_ = false;
};
