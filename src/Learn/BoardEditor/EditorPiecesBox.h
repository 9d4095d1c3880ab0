/*
 * Declares a palette and the tiles in it. A tapped piece tile raises an event with itself, and the
 * box raises it again with the box added, so one listener can serve both colours; the trash tap is
 * raised by the box directly. Nothing here remembers what is selected: the listener keeps that and
 * calls back to show or hide highlights.
 */
#pragma once

#include "Learn/BoardEditor/FENGenerator.h"
#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// One piece of a palette: the kind that a tap on a square then places.
class EditorUIPiece : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pieceSquare READ PieceValue WRITE SetPieceValue NOTIFY pieceSquareChanged)

public:
    using Component::Component;

    Event<EditorUIPiece*> PlayerDidSelectPiece;

    // Highlight comes before background here, while `EditorPiecesBox::Setup` takes them the other
    // way round. All are `QColor`, so a mix-up compiles.
    virtual void Setup(const QColor& pictureColor, const QColor& outline, const QColor& highlight, const QColor& bkg);
    // The image's visibility is the only record of the highlight; there is no separate flag to
    // keep in step.
    void ShowHighlight() { highlightImage->setVisible(true); }
    void HideHighlight() { highlightImage->setVisible(false); }
    bool IsHighlighted() const { return highlightImage->isVisible(); }
    Q_INVOKABLE void Select() { PlayerDidSelectPiece.Raise(this); }

    // A tile left at `Empty` gets no art. Writing this field directly skips the change signal that
    // `SetPieceValue` emits.
    PieceSquare pieceSquare = PieceSquare::Empty;

Q_SIGNALS:
    void pieceSquareChanged();

private:
    void OnFirstStart() override;
    int PieceValue() const { return static_cast<int>(pieceSquare); }
    void SetPieceValue(int value);

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, highlightImage);
    SCENE_REF(Picture, outlineImage);
    SCENE_REF(Picture, pieceImage);
};

// The trash tile, which has no tap event of its own: taps arrive through
// `EditorPiecesBox::SelectTrash`.
class EditorTrashButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& mainColor, const QColor& bkgColor, const QColor& highlightColor);
    void ShowHighlight() { SetHighlight(true); }
    void HideHighlight() { SetHighlight(false); }
    bool IsHighlighted() const { return highlightImage->isVisible(); }

private:
    void SetHighlight(bool shown);

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, trashImage);
    SCENE_REF(Picture, highlightImage);
    // Kept from `Setup` because the icon switches between these two colours each time the
    // highlight changes.
    QColor mainColor_;
    QColor bkgColor_;
};

/// The six pieces of one colour, how many of that colour stand on the board, and the trash.
class EditorPiecesBox : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<EditorPiecesBox*, EditorUIPiece*> PlayerDidSelectPiece;
    Event<EditorPiecesBox*> PlayerDidSelectTrash;

    void Setup(const QColor& pieceColor, const QColor& outlineColor, const QColor& bkgColor,
               const QColor& highlightColor, const QColor& trashColor, const QColor& lineColor);
    void UpdateNumPieces(int n);
    void HighlightTrash(bool shown);
    // Reports what this palette displays; the state itself is the board's `isTrashSelected`.
    bool IsTrashHighlighted() const { return trashButton->IsHighlighted(); }
    Q_INVOKABLE void SelectTrash() { PlayerDidSelectTrash.Raise(this); }
    /// A blend toward opaque black by `value`, from 0 to 1.
    static QColor DarkerColor(const QColor& color, qreal value);
    // Empty until `OnFirstStart` has run.
    const QList<EditorUIPiece*>& Pieces() const { return pieces; }

    // The count last given to `UpdateNumPieces`. Writing it directly leaves the label as it was.
    int numPieces = 0;

private:
    void OnFirstStart() override;
    void OnEnable() override;

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(QQuickItem, piecesPanel);
    SCENE_REF(EditorTrashButton, trashButton);
    SCENE_REF(Picture, topLine);
    SCENE_REF(Picture, bottomLine);
    SCENE_REF(Label, numPiecesLabel);
    // Plain pointers to children of `piecesPanel`; the box doesn't delete them.
    QList<EditorUIPiece*> pieces;
};
