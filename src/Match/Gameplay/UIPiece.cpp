/*
 * Drives the view of one piece: its drawings, its place on a square, its travel and its fades. The
 * Anim methods store a state and run its first step at once; OnFrame runs the later steps until
 * the time is up, and EndMove or EndFade then sets the final state and calls the listeners. Finish
 * takes that same end early, whereas StopAnimations drops states and listeners alike. Listeners
 * therefore have to be attached after a Place or a board Setup, not before.
 */
#include "Match/Gameplay/UIPiece.h"

#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/UISquare.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Objects.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/PieceArt.h"

namespace {

// Does nothing while there is no profile controller, or when it reports vibration as off.
void Vibrate(Haptic haptic)
{
    if (PlayerInfoController::Controller && PlayerInfoController::Controller->HasVibration())
        Device::Current().Vibrate(haptic);
}

} // namespace

QString UIPiece::ImagePiece(PieceNames pieceName)
{
    return PieceArt::Body(pieceName);
}

QString UIPiece::ImageOutlinePiece(PieceNames pieceName)
{
    return PieceArt::Outline(pieceName);
}

void UIPiece::Setup(PieceNames pieceName, PlayerColourNames color, const QColor& spriteColor,
                    const QColor& outlineColor, UISquare* square, GameManager* gameManager)
{
    StopAnimations();
    color_ = color;
    gameManager_ = gameManager;
    Setup(pieceName, spriteColor, outlineColor);
    Place(square);
}

void UIPiece::Setup(PieceNames pieceName, const QColor& spriteColor, const QColor& outlineColor)
{
    mainColor_ = spriteColor;
    backColor_ = outlineColor;
    // Also brings the opacity back to 1, so a view that was faded out by a capture shows again
    // when it is set up anew.
    BasicUnCapture();
    Show(pieceName);
}

void UIPiece::Setup(PieceNames pieceName, const PieceArt::Look& look)
{
    SetInside(look.inside);
    SetCuts(look.cuts);
    Setup(pieceName, look.body, look.outline);
}

void UIPiece::SetInside(const QColor& insideColor)
{
    PieceArt::PaintLayer(insideImage, insideColor, true);
}

void UIPiece::SetCuts(const QColor& cutsColor)
{
    PieceArt::PaintLayer(cutsImage, cutsColor, true);
}

void UIPiece::Place(UISquare* newSquare)
{
    StopAnimations();
    // With null the piece belongs to no square and stays drawn where it was.
    square_ = newSquare;
    if (newSquare)
        setPosition(newSquare->position());
}

// Moves only the drawing: square_ is left alone, and SelectTouch reports whatever square was set
// last. Calling Place during the travel would cancel it, so SetSquare is the way to change the
// square meanwhile.
void UIPiece::AnimMove(UISquare* orgSquare, UISquare* destSquare)
{
    Objects::BringToFront(this);
    move_ = Travel{orgSquare->position(), destSquare->position()};
    startFrame_ = FrameClock::FrameNumber();
    StepMove();
}

void UIPiece::AnimCapture()
{
    BasicUnCapture();
    fade_ = Fade{true};
    startFrame_ = FrameClock::FrameNumber();
    StepFade();
}

void UIPiece::AnimUnCapture()
{
    SetAlpha(0);
    fade_ = Fade{false};
    startFrame_ = FrameClock::FrameNumber();
    StepFade();
}

void UIPiece::BasicCapture()
{
    SetAlpha(0);
}

void UIPiece::BasicUnCapture()
{
    pieceImage->SetColor(mainColor_);
    outlineImage->SetColor(backColor_);
    SetAlpha(1);
}

void UIPiece::Promote(PieceNames pieceName)
{
    Show(pieceName);
}

// Passes false so that a forced end does not vibrate. The fade is tested after the move has ended,
// so one started by a move listener is finished here too.
void UIPiece::Finish()
{
    if (move_)
        EndMove(false);
    if (fade_)
        EndFade(false);
}

void UIPiece::SelectTouch()
{
    if (gameManager_ && square_)
        gameManager_->UserSelectSquare(square_->file, square_->rank);
    Objects::BringToFront(this);
}

void UIPiece::SetInverted(bool inverted)
{
    if (std::exchange(isInverted_, inverted) != inverted)
        Q_EMIT invertedChanged();
}

void UIPiece::OnFrame()
{
    // The first step ran when the animation began.
    if (StartedThisFrame())
        return;
    if (move_)
        StepMove();
    if (fade_)
        StepFade();
}

void UIPiece::OnDisable()
{
    StopAnimations();
}

void UIPiece::StopAnimations()
{
    move_.reset();
    fade_.reset();
    // A listener of the abandoned animation would otherwise be called at the end of the next one.
    PieceDidFinishMove.Clear();
    PieceDidFinishCapture.Clear();
    PieceDidFinishUnCapture.Clear();
}

void UIPiece::Show(PieceNames pieceName)
{
    kind_ = pieceName;
    pieceImage->SetSource(ImagePiece(pieceName));
    outlineImage->SetSource(ImageOutlinePiece(pieceName));
    if (insideImage)
        insideImage->SetSource(PieceArt::Inside(pieceName));
    if (cutsImage)
        cutsImage->SetSource(PieceArt::Cuts(pieceName));
}

void UIPiece::SetAlpha(qreal alpha)
{
    // Through the item's opacity, since a new colour would paint both drawings afresh in every frame of a fade.
    setOpacity(alpha);
}

void UIPiece::StepMove()
{
    // Tested before the progress is worked out, so the curve is not asked for a value beyond 1.
    if (move_->timer > movementTime) {
        EndMove(true);
        return;
    }
    // At 125 of 500 ms the default curve gives 4 × 0.25³ = 0.0625, so 0.9375 of the way is left.
    // The time is added after drawing, which makes the first step show the starting point exactly.
    const qreal left = 1 - movementCurve.valueForProgress(move_->timer / movementTime);
    setPosition(move_->to + (move_->from - move_->to) * left);
    move_->timer += FrameClock::FrameDuration();
}

void UIPiece::StepFade()
{
    if (fade_->timer > animColorTime) {
        EndFade(true);
        return;
    }
    const qreal progress = fade_->timer / animColorTime;
    // At 125 of 500 ms a captured piece is at 0.75 and a returning one at 0.25.
    SetAlpha(fade_->isOut ? 1 - progress : progress);
    fade_->timer += FrameClock::FrameDuration();
}

void UIPiece::EndMove(bool isAnimated)
{
    setPosition(move_->to);
    // Cleared before the listeners run, so that one of them can start the next move without having
    // it wiped here.
    move_.reset();
    PieceDidFinishMove.Invoke(this);
    if (isAnimated)
        Vibrate(Haptic::MediumImpact);
}

void UIPiece::EndFade(bool isAnimated)
{
    // Read now because the reset below, which has to precede the listeners, discards it.
    const bool isOut = fade_->isOut;
    fade_.reset();
    // Sets the exact end value, as the last step may fall short of it and IsOpaque compares with
    // 1.
    SetAlpha(isOut ? 0 : 1);
    if (isOut) {
        PieceDidFinishCapture.Invoke(this);
        if (isAnimated)
            Vibrate(Haptic::Success);
    } else {
        PieceDidFinishUnCapture.Invoke(this);
    }
}

bool UIPiece::StartedThisFrame() const
{
    return startFrame_ == FrameClock::FrameNumber();
}
