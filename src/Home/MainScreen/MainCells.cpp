#include "Home/MainScreen/MainCells.h"

#include "Home/MainScreen/MainTiles.h"
#include "Localization/DateTimeExtensions.h"
#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

namespace {

/// How strongly a tile's second line shows beside its first.
constexpr double kSecondLine = 0.75;

/// The tiles share their frame: a filled surface of the page's family, where the text reads in every theme, and no
/// stroke around it. Gives the surface.
QColor PaintFrame(Picture& bkgImage, Picture& borderImage, const QColor& bkgColor, const QColor& borderColor,
                  const QColor& textColor)
{
    const QColor surface = SurfaceOn(GroundFor(bkgColor, textColor), textColor);
    bkgImage.SetColor(surface);
    bkgImage.SetOutlineColor(Qt::transparent);
    borderImage.SetColor(borderColor);
    return surface;
}

} // namespace

void ChallengeCell::OnFirstStart()
{
    challengeType = type == 0 ? ChallengeTimeType::Daily : ChallengeTimeType::Weekly;
    challengeLabel->SetMarkedText(Title());
    completeLabel->SetText({});
}

QString ChallengeCell::Title() const
{
    return Localized(challengeType == ChallengeTimeType::Daily ? "daily_challenge_title" : "weekly_challenge_title");
}

void ChallengeCell::SetupColors(const Theme& theme, const QColor& bkgColor, const QColor& borderColor,
                                const QColor& textColor)
{
    boardIcon->Create(theme);
    const QColor surface = PaintFrame(*bkgImage, *borderImage, bkgColor, borderColor, textColor);
    challengeLabel->SetColor(textColor);
    dateLabel->SetColor(textColor);
    completeLabel->SetColor(QuietText(surface, textColor, kSecondLine));
}

void ChallengeCell::SetupDate(const QDateTime& dt)
{
    // The two cards stand side by side, so a day is written as each end of the week is.
    dateLabel->SetText(challengeType == ChallengeTimeType::Daily ? DateTimeExtensions::GetShortDateString(dt.date())
                                                                 : DateTimeExtensions::GetWeeklyDateString(dt.date()));
}

void ChallengeCell::SetupComplete(int moves, int attempts)
{
    challengeLabel->SetMarkedText(MainTiles::ChallengeTitle(Title(), attempts));
    if (const std::optional<QString> result = MainTiles::ChallengeResult(moves))
        completeLabel->SetMarkedText(*result);
}

void LevelsCell::SetupColors(const Theme& theme, const QColor& bkgColor, const QColor& borderColor,
                             const QColor& textColor)
{
    boardIcon->Create(theme);
    const QColor surface = PaintFrame(*bkgImage, *borderImage, bkgColor, borderColor, textColor);
    titleLabel->SetColor(textColor);
    subtitleLabel->SetColor(QuietText(surface, textColor, kSecondLine));
}

void LevelsCell::SetupLevel(int level, int moves, int bestMoves, bool isCompleted, const QString& creatorName)
{
    titleLabel->SetText(Localized("default_level_format", level));
    subtitleLabel->SetMarkedText(MainTiles::LevelSubtitle(moves, bestMoves, isCompleted, creatorName));
}

void MainSimpleCell::SetupColors(const QColor& bkgColor, const QColor& borderColor, const QColor& textColor,
                                 const QColor& iconColor)
{
    const QColor surface = PaintFrame(*bkgImage, *borderImage, bkgColor, borderColor, textColor);
    // The accent of a light theme is too pale for a line drawing on the tile.
    iconImage->SetColor(StrengthenedOn(surface, iconColor));
    titleLabel->SetColor(textColor);
}

void MainPlayerPanel::SetupColors(const QColor& mainColor, const QColor& textColor, const QColor& bkgColor)
{
    avatar->SetupColors(mainColor, bkgColor, textColor);
    usernameLabel->SetColor(textColor);
    editButton->Setup(bkgColor, textColor);
    levelPanel->SetupColor(bkgColor, textColor, mainColor, textColor);
}

void MainPlayerPanel::Setup(const QString& username, const QString& rankSprite, const LevelProgress& progress)
{
    usernameLabel->SetText(username);
    avatar->Setup(usernameLabel->Text(), rankSprite);
    levelPanel->SetStaticLevel(progress);
}
