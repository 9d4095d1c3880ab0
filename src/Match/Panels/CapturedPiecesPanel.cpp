/*
 * Builds the row of lost pieces. Setup keeps the side's colours, and each Fill destroys the old
 * views and creates new ones in those colours, so Setup has to come first; calling it later
 * recolours only the line.
 */
#include "Match/Panels/CapturedPiecesPanel.h"

#include "Platform/Scene/Objects.h"
#include "Shell/Art/PieceArt.h"

#include <algorithm>
#include <array>

namespace {

// Looked up by Row(kind), so the order must match the rows.
constexpr std::array<const char*, kPieceNameCount> kKindNames{"pawn", "bishop", "knight", "rook", "queen", "king"};

} // namespace

void CapturedPiece::Setup(PieceNames kind, const QColor& color, const QColor& outlineColor)
{
    image->SetSource(PieceArt::Body(kind));
    image->SetColor(color);
    image->setObjectName(kKindNames[Row(kind)]);
    outlineImage->SetSource(PieceArt::Outline(kind));
    outlineImage->SetColor(outlineColor);
}

void CapturedPiecesPanel::Setup(const QColor& color, const QColor& outlineColor)
{
    piecesColor_ = color;
    piecesOutlineColor_ = outlineColor;
    bottomLine->SetColor(color);
}

void CapturedPiecesPanel::Fill(std::vector<PieceNames> capturedPieces)
{
    ResetPieces();
    // Sorts the panel's own copy, which puts equal pieces side by side and leaves the caller's
    // list as it was.
    std::ranges::sort(capturedPieces);
    for (std::size_t index = 0; index < capturedPieces.size(); ++index) {
        auto* view = Objects::Create<CapturedPiece>(piece, piecesContainer);
        // If a view can't be created the row ends here, and those already built stay.
        if (view == nullptr)
            return;
        view->setObjectName(QString("piece%1").arg(index));
        // The fourth piece, index 3, stands at -490 + 60 * 3 = -310.
        view->setPosition({Margin + SpaceBetween * static_cast<qreal>(index), 0});
        view->Setup(capturedPieces[index], piecesColor_, piecesOutlineColor_);
        uiPieces_ << view;
    }
}

void CapturedPiecesPanel::ResetPieces()
{
    for (CapturedPiece* view : std::exchange(uiPieces_, {}))
        Objects::Destroy(view);
}
