/*
 * Runs the delayed effects of the board view: captured pieces wait, burst and vanish, and promoted
 * pieces change their drawing after a delay. ExplodePiece and PromoteLater queue entries,
 * OrderBursts may retime the waiting explosions, and OnFrame counts everything down by the frame's
 * duration. A due explosion becomes a burst, which loses its piece first and gives its effect back
 * to the pool later. Settle brings the pieces to their final state at once, and IsAtRest tells
 * whether one is still to change.
 */
#include "Match/Gameplay/UIBoard.h"

#include "Platform/Device/Random.h"
#include "Shell/Effects/Explode.h"

namespace {

constexpr Seconds kBurstAfter = 420ms;
// Added to kBurstAfter as a random share, so an explosion that OrderBursts leaves alone starts 420
// to 570 ms after it was queued.
constexpr double kMostStagger = 0.15;
/// Between one burst of a capture and the next one out from it.
constexpr Seconds kBurstStep = 80ms;
constexpr Seconds kHideAfterBurst = 50ms;
constexpr Seconds kBurstLasts = 1400ms;
constexpr qreal kHalfTurn = 180;

/// Takes out of the list, in order, the entries whose time has come.
template <typename Entry>
std::vector<Entry> TakeDue(std::vector<Entry>& entries, Seconds Entry::*left, Seconds elapsed)
{
    std::vector<Entry> due;
    std::erase_if(entries, [&](Entry& entry) {
        entry.*left -= elapsed;
        // Exactly zero is due as well. With 30 ms left, a frame of 40 ms gives -10 ms, and the
        // entry moves to the result.
        if (entry.*left > 0s)
            return false;
        due.push_back(entry);
        return true;
    });
    return due;
}

} // namespace

void UIBoard::ExplodePiece(const Piece& piece, const Square& square, PlayerColourNames movedPieceColor)
{
    UISquare* view = GetSquare(square);
    // Noted before RemovePiece, after which piece() would give the next view down the stack, or
    // null.
    UIPiece* noted = view->piece();
    if (!noted)
        return;
    // Off the stack at once: the view only waits for its burst, and the square's piece is gone.
    view->RemovePiece();
    // The pieces face the side that moves while it moves.
    explosions_.push_back({noted, FillOf(movedPieceColor), FillOf(piece.Colour()),
                           Seconds(Random::Real(0, kMostStagger)) + kBurstAfter, isInverted != isFlipped_});
}

void UIBoard::OrderBursts(const UISquare* landing)
{
    // Holds pointers into explosions_, so nothing may be added to or erased from that vector until
    // the last loop is done.
    std::vector<PendingExplosion*> waiting;
    for (PendingExplosion& explosion : explosions_)
        if (!explosion.isInOrder && explosion.piece && explosion.piece->Square())
            waiting.push_back(&explosion);
    // Distance in king's steps: from a landing on file 4, rank 3, a piece on file 5, rank 5 is
    // max(1, 2) = 2 away. RemovePiece leaves the view's own square set, which is why it can still
    // be measured.
    const auto distance = [landing](const PendingExplosion* explosion) {
        const UISquare* square = explosion->piece->Square();
        return std::max(std::abs(square->file - landing->file), std::abs(square->rank - landing->rank));
    };
    // Nearest first; of two as near, the one on the file, then the lower or further left.
    std::ranges::sort(waiting, [&](const PendingExplosion* first, const PendingExplosion* second) {
        const UISquare* a = first->piece->Square();
        const UISquare* b = second->piece->Square();
        return std::tuple(distance(first), a->file != landing->file, a->file + a->rank) <
               std::tuple(distance(second), b->file != landing->file, b->file + b->rank);
    });
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        // Replaces the random delay: the first three burst 420, 500 and 580 ms from now. The flag
        // below keeps a later call from timing them again.
        waiting[index]->untilBurst = kBurstAfter + kBurstStep * static_cast<double>(index);
        waiting[index]->isInOrder = true;
    }
}

// Keeps the square, not the view: whichever piece is on top when the delay runs out is the one
// that changes.
void UIBoard::PromoteLater(UISquare* square, PieceNames pieceName, Seconds delay)
{
    promotions_.push_back({square, pieceName, delay});
}

void UIBoard::Settle()
{
    // Finishing comes first because it calls the pieces' listeners: an explosion or promotion
    // queued by one of them is still caught by the steps below.
    for (UIPiece* piece : ActivePieces())
        piece->Finish();
    for (const PendingExplosion& explosion : std::exchange(explosions_, {}))
        DestroyPiece(explosion.piece);
    // Only the pieces go now. The effects play on, and StepBursts returns them when their time is
    // up.
    for (Burst& burst : bursts_)
        DestroyPiece(std::exchange(burst.piece, nullptr));
    StepPromotions(Seconds::max());
}

bool UIBoard::IsAtRest() const
{
    const auto pieces = ActivePieces();
    return explosions_.empty() && promotions_.empty() &&
           std::ranges::none_of(bursts_, [](const Burst& burst) { return burst.piece; }) &&
           std::ranges::none_of(pieces, &UIPiece::IsAnimating);
}

void UIBoard::OnFrame()
{
    const Seconds elapsed = FrameClock::FrameDuration();
    // A burst started here is already counted down by StepBursts in the same frame.
    StepExplosions(elapsed);
    StepBursts(elapsed);
    StepPromotions(elapsed);
}

void UIBoard::StepExplosions(Seconds elapsed)
{
    for (const PendingExplosion& explosion : TakeDue(explosions_, &PendingExplosion::untilBurst, elapsed))
        StartBurst(explosion);
}

void UIBoard::StartBurst(const PendingExplosion& explosion)
{
    if (!explosion.piece || !explosion.piece->isVisible())
        return;
    auto* effect = pool_.Take<PieceExplode>(pieceExplodePrefab, this);
    effect->setPosition(explosion.piece->position());
    effect->SetWordLayer(wordsPanel);
    effect->Setup(explosion.burstColor, explosion.shapeColor);
    // Its word is read by the player who captured.
    if (explosion.facesAcross)
        effect->setRotation(effect->rotation() + kHalfTurn);
    bursts_.push_back({effect, explosion.piece, kHideAfterBurst, kBurstLasts});
}

void UIBoard::StepBursts(Seconds elapsed)
{
    for (Burst& burst : bursts_) {
        burst.untilHide -= elapsed;
        burst.untilGone -= elapsed;
        // The exchange leaves null behind, so the piece is destroyed once, while the effect has
        // 1350 ms more to run.
        if (burst.piece && burst.untilHide <= 0s)
            DestroyPiece(std::exchange(burst.piece, nullptr));
        if (burst.untilGone <= 0s)
            ReturnBurst(burst);
    }
    // ReturnBurst marks a finished burst with a null effect. It is erased only here, since erasing
    // inside the loop would upset the iteration.
    std::erase_if(bursts_, [](const Burst& burst) { return !burst.effect; });
}

void UIBoard::ReturnBurst(Burst& burst)
{
    pool_.Return(burst.effect);
    burst.effect = nullptr;
}

void UIBoard::StepPromotions(Seconds elapsed)
{
    for (const PendingPromotion& promotion : TakeDue(promotions_, &PendingPromotion::delay, elapsed))
        if (UIPiece* piece = promotion.square ? promotion.square->piece() : nullptr)
            piece->Promote(promotion.pieceName);
}
