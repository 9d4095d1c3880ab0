#pragma once

#include "Learn/BoardEditor/EditorPiecesBox.h"
#include "Learn/BoardEditor/EditorUISquare.h"
#include "PlayerInfo/Theme.h"

#include <array>
#include <vector>

/// The editor's board: a piece value on each square and no rules of play. The player arms a palette piece and taps
/// squares to place copies, picks a board piece and taps a square to move it, or removes pieces with the trash. It
/// keeps one king of each colour, and at most 16 pieces of a colour come from the palettes.
///
/// The selection is always one of: idle; a palette piece armed; a board piece picked; the trash armed.
class EditorUIBoard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr int numSquares = 8;
    static constexpr qreal boardWidth = 1080.0;
    static constexpr int kMaxPiecesOfAColour = 16;

    // After each change, exactly one of the first three.
    Event<PieceSquare> DidAddPiece;
    Event<PieceSquare> DidRemovePiece;
    Event<PieceSquare> DidReplacePiece;
    Event<> DidExceedWhitePieces;
    Event<> DidExceedBlackPieces;
    Event<> DidExceedWhiteKings;
    Event<> DidExceedBlackKings;

    void Create(const Theme& theme);
    /// For a board whose squares are empty.
    void LoadFEN(const QString& fen);
    QString FEN() const;

    int TotalWhitePieces() const;
    int TotalBlackPieces() const;
    bool HasWhiteKing() const { return Holds(PieceSquare::WhiteKing); }
    bool HasBlackKing() const { return Holds(PieceSquare::BlackKing); }
    bool HasKings() const { return HasWhiteKing() && HasBlackKing(); }
    static bool IsWhitePiece(PieceSquare piece) { return PieceSquares::IsWhite(piece); }
    bool CanAddWhitePieces() const { return TotalWhitePieces() < kMaxPiecesOfAColour; }
    bool CanAddBlackPieces() const { return TotalBlackPieces() < kMaxPiecesOfAColour; }

    /// Empties every square; the selection stays.
    void Reset();
    /// Back to idle, with every mark of the selection hidden.
    void EndSelection();

    void Handle_PlayerDidSelectSquare(EditorUISquare* square);
    void Handle_PlayerDidSelectPiece(EditorPiecesBox* box, EditorUIPiece* piece);
    void Handle_PlayerDidSelectTrash(EditorPiecesBox* box);

    /// At file x (0 is a) and rank y (0 is the first), once created.
    EditorUISquare* Square(int x, int y) const { return allSquares[x][y]; }

    PieceSquare selectedPiece = PieceSquare::Empty;
    EditorUISquare* selectedSquare = nullptr;
    EditorUIPiece* selectedPieceBox = nullptr;
    bool isTrashSelected = false;

private:
    bool Holds(PieceSquare piece) const;
    void CreateSquare(EditorUISquare* square, qreal origin, qreal side, int x, int y, const Theme& theme);
    void Arm(EditorUIPiece* piece);
    void Disarm();
    /// Rule 6 of a tap: a palette piece may not make a colour's 17th.
    bool IsRefusedByLimit(const EditorUISquare& square) const;

    SCENE_REF(QQuickItem, squaresPanel);
    std::array<std::array<EditorUISquare*, numSquares>, numSquares> allSquares{};
    std::vector<Subscription> squareListeners_;
    bool isCreated_ = false;
};
