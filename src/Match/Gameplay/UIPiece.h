#pragma once

#include "ChessCore/Names.h"
#include "Match/Gameplay/OneShot.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Shell/Art/PieceArt.h"

#include <QEasingCurve>
#include <QPointer>

#include <optional>

class GameManager;
class UISquare;

/// One piece on the board: a body over an outline. It travels, fades out when captured and fades in when a take-back
/// gives it back, and tells its one-shot listeners when each of these ends.
class UIPiece : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Drawn upside down, for the player across the table.
    Q_PROPERTY(bool inverted READ IsInverted NOTIFY invertedChanged)

public:
    using Component::Component;

    static QString ImagePiece(PieceNames pieceName);
    static QString ImageOutlinePiece(PieceNames pieceName);

    /// A piece of the board, placed on its square.
    void Setup(PieceNames pieceName, PlayerColourNames color, const QColor& spriteColor, const QColor& outlineColor,
               UISquare* square, GameManager* gameManager);
    /// A piece for a row or a cell, that belongs to no board.
    void Setup(PieceNames pieceName, const QColor& spriteColor, const QColor& outlineColor);
    /// The same, for a side that is drawn open: its pale inside goes over the body.
    void Setup(PieceNames pieceName, const PieceArt::Look& look);
    /// The side's form: open when the look has an inside. Kept by the other forms of Setup.
    void SetInside(const QColor& insideColor);
    /// The tone of the inner cut lines, where it is not the outline's. Kept by the other forms of Setup.
    void SetCuts(const QColor& cutsColor);

    /// Belongs to the square and stands on it at once, ending any animation without telling anyone.
    void Place(UISquare* newSquare);
    void AnimMove(UISquare* orgSquare, UISquare* destSquare);
    void AnimCapture();
    void AnimUnCapture();
    void BasicCapture();
    void BasicUnCapture();
    void Promote(PieceNames pieceName);
    void UnPromote() { Promote(PieceNames::Pawn); }

    /// Takes a running animation to its end now, listeners included.
    void Finish();
    bool IsAnimating() const { return move_ || fade_; }

    /// A touch on the piece is a touch on its square.
    Q_INVOKABLE void SelectTouch();

    UISquare* Square() const { return square_; }
    void SetSquare(UISquare* square) { square_ = square; }
    PieceNames Kind() const { return kind_; }
    PlayerColourNames Color() const { return color_; }
    bool IsInverted() const { return isInverted_; }
    void SetInverted(bool inverted);
    /// Shown at full strength: neither faded nor fading.
    bool IsOpaque() const { return !fade_ && opacity() == 1; }

    OneShot<UIPiece*> PieceDidFinishMove;
    OneShot<UIPiece*> PieceDidFinishCapture;
    OneShot<UIPiece*> PieceDidFinishUnCapture;

    Seconds movementTime = 500ms;
    Seconds animColorTime = 500ms;
    /// The share of the way still to go, from 1 to 0.
    QEasingCurve movementCurve{QEasingCurve::InOutCubic};

Q_SIGNALS:
    void invertedChanged();

private:
    struct Travel {
        QPointF from;
        QPointF to;
        Seconds timer{};
    };
    struct Fade {
        bool isOut;
        Seconds timer{};
    };

    void OnFrame() override;
    void OnDisable() override;
    void StopAnimations();
    void Show(PieceNames pieceName);
    void SetAlpha(qreal alpha);
    void StepMove();
    void StepFade();
    void EndMove(bool isAnimated);
    void EndFade(bool isAnimated);
    bool StartedThisFrame() const;

    SCENE_REF(Picture, outlineImage);
    SCENE_REF(Picture, pieceImage);
    SCENE_OPTIONAL_REF(Picture, insideImage);
    SCENE_OPTIONAL_REF(Picture, cutsImage);

    QPointer<UISquare> square_;
    QPointer<GameManager> gameManager_;
    PieceNames kind_ = PieceNames::Pawn;
    PlayerColourNames color_ = PlayerColourNames::White;
    QColor mainColor_;
    QColor backColor_;
    bool isInverted_ = false;
    std::optional<Travel> move_;
    std::optional<Fade> fade_;
    std::uint64_t startFrame_ = 0;
};
