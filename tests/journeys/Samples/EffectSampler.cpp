/*
 * Plays the shell's effects against the real player profile. OnStart colours the panels from the
 * theme and fills in the player's name, rank and level; after that each Select method can be
 * called on its own. Bursts run as routines that borrow from a pool, and the loading overlays
 * close themselves after a second.
 */
#include "journeys/Samples/EffectSampler.h"

#include "Platform/Device/Random.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/RankImageManager.h"
#include "Shell/Effects/Explode.h"

namespace {

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void EffectSampler::OnStart()
{
    const Theme& theme = Profile().GetTheme();
    bkgImage->SetColor(theme.squareLightColor);
    avatar->SetupColors(theme.playerColor, theme.squareLightColor, theme.textColor);
    avatar->Setup(Profile().GetUsername(), RankImageManager::Manager->RankImageForXP(Profile().GetTotalPlayerXP()));
    levelPanel->SetupColor(theme.squareLightColor, theme.textColor, theme.playerColor, theme.textColor);
    levelPanel->SetStaticLevel(LevelProgress::OfPlayer());
    notification->SetupColor(theme.textColor, theme.playerColor, theme.squareDarkColor, theme.squareDarkColor);
    loadingPanel->Setup(theme.playerColor, theme.squareLightColor);
}

void EffectSampler::SelectCapture()
{
    const Theme& theme = Profile().GetTheme();
    // The squares lie on row 3 and column 3, the two lines that a capture at (3, 3) clears. The
    // seventh burst, in the player's colour, stands for a piece of one's own.
    for (const QPoint square : {QPoint(1, 3), {2, 3}, {5, 3}, {6, 3}, {3, 0}, {3, 1}})
        StartRoutine(Burst(square, theme.enemyColor));
    StartRoutine(Burst({3, 6}, theme.playerColor));
}

Routine EffectSampler::Burst(QPoint square, QColor shapeColor)
{
    // A random start within 0.15 s keeps the bursts from going off in unison.
    co_await Wait(Seconds(Random::Real(0, 0.15)));
    auto* explode = pool_.Take<PieceExplode>(explodeTemplate, board);
    // A burst is as wide as a square, so its width turns squares into pixels: at width 40, (5, 3)
    // lands at (200, 120).
    explode->setPosition(square * explode->width());
    explode->Setup(Profile().GetTheme().playerColor, shapeColor);
    co_await Wait(1400ms);
    pool_.Return(explode);
}

void EffectSampler::SelectWait()
{
    loadingPanel->SetActive(true);
    loadingPanel->PrepareToShow();
    After(1s, [this] { loadingPanel->SetActive(false); });
}

void EffectSampler::SelectLoad(bool succeeds)
{
    infoPanel->Show(Profile().GetTheme().enemyColor, Format("Looking for <b>{0}</b>", "<b>Bo"));
    After(1s, [this, succeeds] { succeeds ? infoPanel->HideDone() : infoPanel->Hide(); });
}

void EffectSampler::SelectGain(int points)
{
    // Taken before the points are added, as the notification needs the level from both before and
    // after the gain.
    const LevelProgress before = LevelProgress::OfPlayer();
    notification->SetLevel(before);
    Profile().AddLevelXP(points);
    notification->Show(points, before, LevelProgress::OfPlayer());
}
