#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Theme.h"
#include "Puzzles/List/BasicPiece.h"
#include "Shell/Art/PieceArt.h"

#include <array>

/// A small board that only shows a position's pieces: nothing on it takes a tap, and it knows no rule. Its squares
/// and pieces are pools that the scene provides, so that showing a position makes nothing new.
class FENBoard : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal boardWidth MEMBER boardWidth NOTIFY boardWidthChanged)

public:
    using Component::Component;

    static constexpr int numSquares = 8;

    /// Takes the theme's colours. The first call lays out the squares; later ones repaint them and the pieces shown.
    void Create(const Theme& theme);
    /// Shows the pieces of the FEN's placement, and only those.
    void SetupPieces(const QString& fenString);
    void ResetPieces();
    void SetBoardPosition(const QString& fenString);
    void CreatePiece(int file, int rank, PieceNames pieceName, bool isWhite);

    /// The square at file x (0 is a) and rank y (0 is the first), once laid out.
    Picture* Square(int x, int y) const { return squares[x][y]; }
    int PiecesShown() const { return countPiece; }
    /// The pool; those in use come first.
    const QList<BasicPiece*>& Pieces() const { return allPieces; }

    qreal boardWidth = 1080;
    std::array<std::array<Picture*, numSquares>, numSquares> squares{};
    int countSquare = 0;
    int countPiece = 0;
    QColor whiteColor;
    QColor blackColor;
    QColor lightColor;
    QColor darkColor;
    /// How each side's pieces are drawn on these squares.
    PieceArt::Look whiteLook;
    PieceArt::Look blackLook;
    bool isCreated = false;

Q_SIGNALS:
    void boardWidthChanged();

private:
    void OnFirstStart() override;
    void LayOutSquares();
    void PaintSquares();
    void PaintPieces();
    QPointF SquarePosition(int x, int y) const;
    QColor SquareColor(int x, int y) const { return (x % 2) == (y % 2) ? darkColor : lightColor; }

    /// The pools are the pictures and the pieces that the scene puts in these two.
    void TakePools();
    void PlaceAll();

    SCENE_REF(QQuickItem, squaresPanel);
    SCENE_REF(QQuickItem, piecesPanel);
    QList<Picture*> allSquares;
    QList<BasicPiece*> allPieces;
    /// The square of each piece in use.
    std::vector<QPoint> placed_;
};
