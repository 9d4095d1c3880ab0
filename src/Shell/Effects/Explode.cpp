#include "Shell/Effects/Explode.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Device/Random.h"
#include "Shell/Utils/Contrast.h"

namespace {

constexpr int kRestingTilt = 10;
constexpr float kLoadingBurstAlpha = 0.2F;
constexpr std::array kWordKeys{"burst_bam", "burst_boom", "burst_pow", "burst_zap"};

/// The word lies on a flash that may have its very colour, so it is the outline that makes it legible.
QColor OutlineFor(const QColor& textColor)
{
    const QColor dark(0x16142B);
    return ContrastRatio(textColor, dark) > ContrastRatio(textColor, Qt::white) ? dark : Qt::white;
}

} // namespace

void Explode::Prepare(const QColor& burstColor, const QColor& shapeColor, const QColor& textColor)
{
    burst->SetColor(burstColor);
    textLabel->SetColor(textColor);
    for (Picture* shape : shapes)
        shape->SetColor(shapeColor);
    TurnAtRandom();
}

void Explode::TurnAtRandom()
{
    const int angle = Random::Int(0, 360);
    setRotation(angle);
    // The panel turns with the burst, so it is turned back until the word is nearly upright.
    textPanel->setRotation(kRestingTilt + Random::Int(-30, 10) - angle);
}

void PieceExplode::Setup(const QColor& burstColor, const QColor& shapeColor)
{
    Prepare(burstColor, shapeColor, shapeColor);
    textLabel->SetText(Localized(kWordKeys[Random::Int(0, kWordKeys.size())]));
    textLabel->SetOutlineColor(OutlineFor(shapeColor));
    StartAnim();
}

void LoadingExplode::Setup(QColor burstColor, const QColor& shapeColor, const QColor& textColor)
{
    burstColor.setAlphaF(kLoadingBurstAlpha);
    Prepare(burstColor, shapeColor, textColor);
}
