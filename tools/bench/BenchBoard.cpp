/*
 * Keeps 32 pieces, and on request the opacity of the whole board, changing in every frame through
 * routines that never end, so that there is always something to draw.
 */
#include "BenchBoard.h"

#include "Platform/Device/Random.h"
#include "Platform/Scene/Objects.h"

#include <cmath>

namespace {

constexpr qreal kSquare = 135;
constexpr Seconds kMoveTime = 500ms;

Routine Wander(QQuickItem* piece)
{
    for (;;) {
        const QPointF from = piece->position();
        const QPointF to = QPointF(Random::Int(0, 8), Random::Int(0, 8)) * kSquare;
        for (Seconds time{}; time < kMoveTime;) {
            co_await NextFrame();
            time += FrameClock::FrameDuration();
            // The last frame usually overshoots: 512 of 500 ms would be 1.024 of the way. The
            // limit of 1 lands the piece exactly on its square, where the next move starts.
            piece->setPosition(from + (to - from) * std::min(1.0, time / kMoveTime));
        }
    }
}

} // namespace

void BenchBoard::MovePieces()
{
    for (QQuickItem* piece : pieces->childItems())
        StartRoutine(Wander(piece));
}

void BenchBoard::FadeScreen()
{
    StartRoutine(Fade());
}

void BenchBoard::OnFirstStart()
{
    for (const int rank : {0, 1, 6, 7})
        for (int file = 0; file < 8; ++file)
            Objects::Create(pieceTemplate, pieces)->setPosition(QPointF(file, rank) * kSquare);
}

Routine BenchBoard::Fade()
{
    for (;;) {
        // Swings between 0.45 and 0.95 about once a second, so the board is never fully opaque.
        setOpacity(0.7 + 0.25 * std::sin(6 * Seconds(FrameClock::Now()).count()));
        co_await NextFrame();
    }
}
