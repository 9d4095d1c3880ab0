#include "Home/MainScreen/MainCells.h"

#include "Home/MainScreen/MainTiles.h"
#include "Localization/DateTimeExtensions.h"
#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

namespace {

QColor WithAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

/// The tiles with a preview share their frame.
void PaintFrame(Picture& bkgImage, Picture& borderImage, const QColor& bkgColor, const QColor& borderColor)
{
    bkgImage.SetColor(bkgColor);
    bkgImage.SetOutlineColor(borderColor);
    borderImage.SetColor(borderColor);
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
    PaintFrame(*bkgImage, *borderImage, bkgColor, borderColor);
    challengeLabel->SetColor(textColor);
    dateLabel->SetColor(textColor);
    completeLabel->SetColor(WithAlpha(textColor, 0.75));
}

void ChallengeCell::SetupDate(const QDateTime& dt)
{
    dateLabel->SetText(challengeType == ChallengeTimeType::Daily ? DateTimeExtensions::GetDailyDateString(dt.date())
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
    PaintFrame(*bkgImage, *borderImage, bkgColor, borderColor);
    titleLabel->SetColor(textColor);
    subtitleLabel->SetColor(WithAlpha(textColor, 0.75));
}

void LevelsCell::SetupLevel(int level, int moves, int bestMoves, bool isCompleted, const QString& creatorName)
{
    titleLabel->SetText(Localized("default_level_format", level));
    subtitleLabel->SetMarkedText(MainTiles::LevelSubtitle(moves, bestMoves, isCompleted, creatorName));
}

void MainSimpleCell::SetupColors(const QColor& bkgColor, const QColor& borderColor, const QColor& textColor,
                                 const QColor& iconColor)
{
    PaintFrame(*bkgImage, *borderImage, bkgColor, borderColor);
    // The accent of a light theme is too pale for a line drawing on the tile.
    iconImage->SetColor(StrengthenedOn(bkgColor, iconColor));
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
