/*
 * Hands the art's names and the current theme's colours to QML and plays capture bursts on two
 * rows of squares. The colour getters keep no copy but read the theme each time, so bindings
 * follow a new theme only because OnEnable turns DidChangeTheme into themeChanged. SelectBurst
 * staggers its routines, which share one pool of burst objects.
 */
#include "journeys/Samples/ArtSampler.h"

#include "Platform/Device/ShippedFiles.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/EmojiManager.h"
#include "Shell/Art/PieceArt.h"
#include "Shell/Art/RankImageManager.h"
#include "Shell/Effects/Explode.h"

#include <QDir>

namespace {

/// The moments at which the bursts of a row are caught, in the order of their squares.
constexpr std::array kMoments{60ms, 160ms, 320ms, 600ms};

// Rows out of range are clamped before the cast: -1 gives the first piece, and a row past the end
// gives the last.
PieceNames PieceOfRow(int row)
{
    return static_cast<PieceNames>(std::clamp(row, 0, static_cast<int>(kPieceNameCount) - 1));
}

} // namespace

QString ArtSampler::Body(int row)
{
    return PieceArt::Body(PieceOfRow(row));
}

QString ArtSampler::Outline(int row)
{
    return PieceArt::Outline(PieceOfRow(row));
}

QString ArtSampler::Inside(int row)
{
    return PieceArt::Inside(PieceOfRow(row));
}

QString ArtSampler::Cuts(int row)
{
    return PieceArt::Cuts(PieceOfRow(row));
}

PieceArt::Looks ArtSampler::Looks()
{
    const Theme& theme = Current();
    return PieceArt::LooksFor(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.squareDarkColor);
}

QString ArtSampler::Rank(int level)
{
    return RankImageManager::Manager->RankImageForLevel(level);
}

QString ArtSampler::Emoji(int message)
{
    return EmojiManager::Manager->GetEmojiSprite(message);
}

QStringList ArtSampler::Icons()
{
    QStringList names;
    // Sorting by name keeps the sheet's order stable. Dropping the four characters of ".svg" turns
    // "star.svg" into "icons/star".
    for (const QString& file : QDir(ShippedFiles::Location("art/icons")).entryList({"*.svg"}, QDir::Files, QDir::Name))
        names << "icons/" + file.chopped(4);
    return names;
}

const Theme& ArtSampler::Current()
{
    return PlayerInfoController::Controller->GetTheme();
}

void ArtSampler::OnEnable()
{
    Listen(PlayerInfoController::DidChangeTheme, [this] { Q_EMIT themeChanged(); });
}

void ArtSampler::SelectNextTheme()
{
    PlayerInfoController::Controller->RandomTheme();
}

void ArtSampler::SelectBurst()
{
    // The last moment must be the largest, or a delay would be negative. The delays come to 540,
    // 440, 280 and 0 ms, so 600 ms after the call the bursts are 60, 160, 320 and 600 ms old.
    const std::chrono::milliseconds last = kMoments.back();
    for (std::size_t index = 0; index < kMoments.size(); ++index) {
        const auto delay = last - kMoments[index];
        StartRoutine(Burst(playerCaptures.value(static_cast<qsizetype>(index)), Player(), Enemy(), delay));
        StartRoutine(Burst(enemyCaptures.value(static_cast<qsizetype>(index)), Enemy(), Player(), delay));
    }
}

Routine ArtSampler::Burst(QQuickItem* square, QColor burstColor, QColor shapeColor, std::chrono::milliseconds delay)
{
    co_await Wait(delay);
    auto* explode = pool_.Take<PieceExplode>(explodeTemplate, square);
    explode->setPosition({});
    explode->Setup(burstColor, shapeColor);
    // The burst is left 1400 ms to play before the pool may hand it out again.
    co_await Wait(1400ms);
    pool_.Return(explode);
}
