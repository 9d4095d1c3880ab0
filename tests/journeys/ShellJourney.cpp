/*
 * Taps buttons that set off alerts, the rating prompt, sharing, the rewarded video and changes of
 * scene, then checks what the player sees and what the game answered. Answers are read from the
 * scene's report and from the effects taken from the device. The tests wait for an alert or sheet
 * to be gone before the next step, as a leftover one could be mistaken for the new one. After a
 * restart, a test must call Open() again to get the scene back.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <QDir>
#include <gmock/gmock.h>

namespace {

using testing::Contains;

/// The game controller's shortcuts, called as the screens call them.
class Shell : public testing::Test {
protected:
    explicit Shell(DeviceSetup setup = {}) : device(std::move(setup)) { Open(); }

    // Apart from the constructor so that tests can call it after a restart. The count button
    // serves as the sign that the scene is ready.
    void Open()
    {
        device.LoadScene("ShellScene");
        device.WaitFor("ShellScene/count");
    }

    TestDevice device;
};

class LightShell : public Shell {
protected:
    LightShell() : Shell({.theme = 1}) {}
};

TEST_F(LightShell, TheStandardAlertsSayWhatWentWrongInThePlayersTheme)
{
    const std::pair<const char*, const char*> cases[] = {
        {"noInternet", "No internet\nCheck your connection and try again.\nOK"},
        {"error", "Something went wrong. Please try again later.\nOK"},
    };
    for (const auto& [button, says] : cases) {
        device.Tap(button);
        device.WaitFor("alert/okSingleButton");
        // The alert's text is its title, message and button, one to a line. The general error has
        // no title, so it starts with the message.
        EXPECT_EQ(device.Text("alert"), says);
        device.Advance(400ms);
        device.Screenshot(QString("shell-alert-") + button);
        device.Tap("alert/okSingleButton");
        // Both cases use the same alert and button names, so the old alert must be gone before the
        // next turn waits for them.
        device.WaitUntilGone("alert");
    }

    // The platform's sheets take the theme's colours too.
    device.Tap("share");
    device.Advance(400ms);
    device.Screenshot("shell-share-light");
}

TEST_F(Shell, ThePrivacyAlertComesBackUntilItIsAccepted)
{
    device.Tap("privacy");
    device.WaitFor("alert/cancelButton");
    device.Advance(400ms);
    device.Screenshot("shell-privacy");
    // Declining opens the privacy page and brings the alert back; the wait below would time out if
    // it stayed away.
    device.Tap("alert/cancelButton");
    EXPECT_THAT(device.TakeEffects(), Contains("link https://example.org/krevelon/privacy"));
    device.WaitFor("alert/okButton");
    EXPECT_TRUE(device.Shows("Your privacy"));

    device.Tap("alert/okButton");
    device.WaitUntilGone("alert");
    device.Tap("state");
    EXPECT_EQ(device.Text("report"), "privacy 1, rated 0");
}

TEST_F(Shell, TheRatePromptComesAtMostOnceARunAndOnlyWhileItIsDue)
{
    // Asked before any level is won, the prompt is not due and must not come.
    device.Tap("rateMe");
    device.Advance(500ms);
    EXPECT_FALSE(device.IsVisible("ratePrompt"));

    // Four wins are enough to make the prompt due. The test does not say whether fewer would be.
    for (int won = 0; won < 4; ++won)
        device.Tap("levelWon");
    device.Tap("rateMe");
    device.WaitFor("ratePrompt/rateLaterButton");
    device.Advance(400ms);
    device.Screenshot("shell-rate");
    device.Tap("ratePrompt/rateLaterButton");
    device.WaitUntilGone("ratePrompt");
    // Still due, but already shown in this run, so it must stay away.
    device.Tap("rateMe");
    device.Advance(500ms);
    EXPECT_FALSE(device.IsVisible("ratePrompt"));

    // Later stored nothing, so the next run asks again.
    device.Restart();
    Open();
    // No level is won after the restart, so the prompt can come only if the earlier wins were
    // stored.
    device.Tap("rateMe");
    device.Tap("ratePrompt/rateNowButton");
    EXPECT_THAT(device.TakeEffects(), Contains("link https://example.org/krevelon/store"));
    device.Tap("state");
    EXPECT_EQ(device.Text("report"), "privacy 0, rated 1");

    // Now that the rating is stored, even a new run must not ask again.
    device.Restart();
    Open();
    device.Tap("rateMe");
    device.Advance(500ms);
    EXPECT_FALSE(device.IsVisible("ratePrompt"));
}

TEST_F(Shell, AResultIsSharedAsTheMessageAndTheLinkWithASquareOfTheScreen)
{
    // The level's name holds markup on purpose: it must reach the clipboard letter for letter, not
    // as bold text.
    const std::pair<const char*, QString> cases[] = {
        {"shareBasic", "I beat basic level 3 of Krevelon. Moves: 7. Can you do better?"},
        {"shareLevel", "Solved in Krevelon! <b>Zoë</b> · moves: 5. Can you beat that?"},
        {"shareWeekly", "Solved in Krevelon! Weekly challenge · moves: 4. Can you beat that?"},
    };
    for (const auto& [button, message] : cases) {
        device.Tap(button);
        device.Tap("copyTextButton");
        EXPECT_EQ(device.Clipboard(), message + " https://example.org/krevelon");
        device.Tap("closeButton");
        device.WaitUntilGone("shareSheet");
    }

    device.Tap("shareBasic");
    device.Tap("savePictureButton");
    const QImage picture(QDir(device.PicturesFolder()).filePath("Image.png"));
    EXPECT_EQ(picture.size(), QSize(432, 432));
    device.Tap("closeButton");
    device.WaitUntilGone("shareSheet");

    // A plain share carries no picture, so the sheet offers only the text.
    device.Tap("share");
    device.Tap("copyTextButton");
    EXPECT_EQ(device.Clipboard(), "Play me! https://example.org/krevelon");
    EXPECT_FALSE(device.IsVisible("savePictureButton"));
}

TEST_F(Shell, TheRewardedVideoAnswersOnceForEachRequest)
{
    device.Tap("video");
    // Waits for the sheet to come first, since waiting for it to go could succeed before it had
    // opened.
    device.WaitFor("videoSheet");
    device.WaitUntilGone("videoSheet");
    EXPECT_EQ(device.Text("report"), "reward");

    // Closed early, it counts as no reward, with the error alert.
    device.Tap("video");
    device.Tap("closeButton");
    device.WaitFor("alert/okSingleButton");
    EXPECT_EQ(device.Text("report"), "reward, no reward");
    device.Tap("alert/okSingleButton");
    device.WaitUntilGone("alert");

    // A second request while the first is open adds nothing.
    device.Tap("video");
    device.TapAtOnce("video");
    device.WaitUntilGone("videoSheet");
    // Four taps on the button in all, but three answers: the one made while a video was open is
    // not answered.
    EXPECT_EQ(device.Text("report"), "reward, no reward, reward");
}

TEST_F(Shell, ScenesChangeAfterTheirDelaysAndTakeNoTapsMeanwhile)
{
    device.Tap("replace");
    // Tapped while the change of scene is pending: the report must stay empty.
    device.TapAtOnce("count");
    EXPECT_EQ(device.Text("report"), "");
    EXPECT_FALSE(device.CanTap("count"));

    // The menu comes at 0.2 s, and covers the old screen until that goes at 0.4 s.
    device.Advance(150ms);
    EXPECT_FALSE(device.IsVisible("MenuScene"));
    device.Advance(100ms);
    EXPECT_TRUE(device.IsVisible("MenuScene"));
    device.WaitUntilGone("ShellScene");

    // Input comes back 0.5 s after the menu came.
    device.LoadScene("ShellScene");
    // If the old screen went at 0.4 s, this is 0.55 s, short of the 0.7 s at which input returns.
    // The next 150 ms reach it.
    device.Advance(150ms);
    EXPECT_FALSE(device.CanTap("count"));
    device.Advance(150ms);
    device.Tap("count");
    EXPECT_EQ(device.Text("report"), "count 1");
}

} // namespace
