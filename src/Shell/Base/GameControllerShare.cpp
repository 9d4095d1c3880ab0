/*
 * Builds share messages, takes the picture that goes with them and opens links. The level and
 * challenge forms look up their text and pass it to ShareWithImage, which waits for a screenshot
 * before it opens the sheet. The ShowRateMyApp hooks show nothing: they can only clear
 * shouldShowRate, which ShowRateMe tests.
 */
#include "Localization/LocalizationManager.h"
#include "Platform/Device/Device.h"
#include "Platform/Sheets/ShareSheet.h"
#include "Platform/Text/Format.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

// Sharing, links and the hooks that decide whether the rate prompt may still come in this run.

QString GameController::GameURL() const
{
    return Device::Current().App().shareLink;
}

void GameController::ShareBasicLevel(int levelNum, int moves)
{
    // The text takes the moves first and the level second, the reverse of this method's
    // parameters.
    ShareWithImage(Localized("sharelevelbasic_message", moves, levelNum));
}

void GameController::ShareLevel(const QString& username, int moves)
{
    ShareWithImage(Localized("sharelevel_message", username, moves));
}

void GameController::ShareChallenge(ChallengeTimeType type, int moves)
{
    const char* title = type == ChallengeTimeType::Weekly ? "weekly_challenge_title" : "daily_challenge_title";
    ShareWithImage(Localized("sharelevel_message", Localized(title), moves));
}

void GameController::ShareWithImage(const QString& message)
{
    // The message is captured by value because the picture comes a frame later, when the caller's
    // string may be gone.
    TakeScreenshot(
        [this, message](const QImage& picture) { ShareSheet::Show(Format("{0} {1}", message, GameURL()), picture); });
}

void GameController::Share(const QString& message)
{
    ShareSheet::Show(Format("{0} {1}", message, GameURL()));
}

void GameController::TakeScreenshot(std::function<void(QImage)> callback)
{
    StartRoutine(Screenshot(std::move(callback)));
}

Routine GameController::Screenshot(std::function<void(QImage)> callback) // NOLINT(performance-unnecessary-value-param)
{
    // The frame drawn after the request, so that whatever asked for the share is already on it.
    co_await NextFrame();
    const QImage screen = Stage::Current().Screenshot();
    const int side = screen.width();
    // Centres a square as wide as the screen: at 1080 by 1920, side is 1080 and top is (1920 -
    // 1080) / 2 = 420. On a screen wider than tall, top stays 0.
    const int top = std::max(0, (screen.height() - side) / 2);
    if (callback)
        callback(screen.copy(0, top, side, side));
}

void GameController::SelectMail()
{
    Device::Current().OpenLink(Device::Current().App().SupportLink(Device::SystemLanguage()));
}

void GameController::ShowRateMyApp()
{
    // With MinMovesToRate at 4, four moves leave the prompt possible and the fifth rules it out.
    if (shouldShowRate && movesToRate > MinMovesToRate)
        shouldShowRate = false;
}

void GameController::ShowRateMyAppLevel()
{
    shouldShowRate = false;
}

void GameController::ShowRateMyAppLevelBasic()
{
    if (shouldShowRate && PlayerInfoController::Controller->GetPlayerLevel() >= 6)
        shouldShowRate = false;
}
