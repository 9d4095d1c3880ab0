#pragma once

#include "ChessCore/Player.h"
#include "Match/Gameplay/OneShot.h"
#include "Match/Gameplay/UIPiece.h"
#include "Match/Gameplay/UISquare.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/ObjectPool.h"
#include "PlayerInfo/Theme.h"

#include <QQmlComponent>

#include <array>

class GameManager;
class PieceExplode;
Q_MOC_INCLUDE("Match/Gameplay/GameManager.h")

/// The game in play as 8 × 8 squares with their piece views. It knows no rules: the game manager tells it what
/// happens, and it shows it, the multi-capture's bursts included.
class UIBoard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr int numSquares = 8;
    static constexpr qreal boardWidth = 1080;
    static constexpr qreal squareSide = boardWidth / numSquares;

    /// Builds the view of the engine's position, ending whatever the view showed and did before.
    void Create(const Theme& theme, bool isWhite);
    void Reset();

    UISquare* GetSquare(int file, int rank) const;
    UISquare* GetSquare(const Square& square) const { return GetSquare(square.File, square.Rank); }
    UIPiece* GetPiece(int file, int rank) const;

    void MovePiece(UIPiece* piece, UISquare* orgSquare, UISquare* destSquare);
    void ExplodePiece(const Piece& piece, const Square& square, PlayerColourNames movedPieceColor);
    void CapturePiece(const Piece& piece);
    void BasicCapturePiece(const Piece& piece);
    void UnCapturePiece(const Piece& piece);
    void BasicUnCapturePiece(const Piece& piece);
    UIPiece* CreatePiece(const Piece& piece, UISquare* square, bool shouldAddToSquare);
    void DestroyPiece(UIPiece* piece);
    /// Turns the view on a square into another kind after a delay, unless the board settles or resets first.
    void PromoteLater(UISquare* square, PieceNames pieceName, Seconds delay);

    void ShowDefaultPieces();
    void ShowInvertedPieces();

    /// Ends every animation and every pending removal or promotion now, as if their time had passed. Bursts that are
    /// already on screen play on: they stand on no square.
    void Settle();
    /// No piece moves or fades, and nothing waits to burst or to be promoted.
    bool IsAtRest() const;
    /// Where the view differs from the engine: each square whose top view is not the engine's piece, standing
    /// there at full strength, and every view that is on no square's top. Empty when they agree.
    QStringList Mismatches() const;

    SCENE_REF(QQmlComponent, squarePrefab);
    SCENE_REF(QQmlComponent, piecePrefab);
    SCENE_REF(QQmlComponent, pieceExplodePrefab);
    SCENE_REF(QQuickItem, squaresPanel);
    SCENE_REF(QQuickItem, piecesPanel);
    /// Above the bursts, so that no burst's shards cover another's word.
    SCENE_OPTIONAL_REF(QQuickItem, wordsPanel);
    SCENE_REF(GameManager, gameManager);

    QColor whiteColor;
    QColor blackColor;
    /// How each side's pieces are drawn on these squares.
    PieceArt::Look whiteLook;
    PieceArt::Look blackLook;
    QColor lightColor;
    QColor darkColor;
    bool isInverted = false;
    OneShot<UIPiece*> BoardDidMovePiece;

private:
    struct PendingExplosion {
        QPointer<UIPiece> piece;
        QColor burstColor;
        QColor shapeColor;
        Seconds untilBurst;
        /// The capturer sits across the table: its word is turned to it.
        bool facesAcross = false;
        /// Put in the capture's order, outward from where the capturer lands.
        bool isInOrder = false;
    };
    struct Burst {
        QPointer<PieceExplode> effect;
        QPointer<UIPiece> piece;
        Seconds untilHide;
        Seconds untilGone;
    };
    struct PendingPromotion {
        QPointer<UISquare> square;
        PieceNames pieceName;
        Seconds delay;
    };

    void OnFrame() override;
    void CreateSquare(int file, int rank, const Theme& theme);
    QPointF SquarePosition(int file, int rank) const;
    QColor FillOf(PlayerColourNames color) const;
    std::vector<UIPiece*> ActivePieces() const;
    void SetPieceOrientation(bool inverted);
    void StepExplosions(Seconds elapsed);
    void StepBursts(Seconds elapsed);
    void StepPromotions(Seconds elapsed);
    void StartBurst(const PendingExplosion& explosion);
    void OrderBursts(const UISquare* landing);
    void ReturnBurst(Burst& burst);

    std::array<std::array<QPointer<UISquare>, numSquares>, numSquares> allSquares{};
    MarkTones tones_;
    ObjectPool pool_;
    bool isFlipped_ = false;
    std::vector<PendingExplosion> explosions_;
    std::vector<Burst> bursts_;
    std::vector<PendingPromotion> promotions_;
};
