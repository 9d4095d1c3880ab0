/*
 * Plays through the settings page and the older settings panel as a player would and checks texts,
 * links, sounds and colours. The fixtures load a scene, wait for one of its controls and leave the
 * rest to the tests, which tap, let time pass and then look. Colours are read from screenshots, at
 * points given as shares of a control's size, and compared with those that Theme and the contrast
 * helpers give. A probe sees the window as it is at that moment, so a test must advance past a
 * fade or a repaint before it measures.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;

/// The page in a menu's slot, as in the menu, in a dark theme and a light one.
class SettingsPage : public testing::TestWithParam<int> {
protected:
    // GetParam() is static, so it can stand in a default argument, and it is evaluated only when
    // the setup is left out. LastThemePage relies on that: it passes its own setup and runs
    // without a parameter, where GetParam() would abort.
    explicit SettingsPage(DeviceSetup setup = {.windowSize = {864, 1728}, .theme = GetParam()})
        : device(std::move(setup))
    {
        device.LoadScene("SettingsPageScene");
        device.WaitFor("settingsPage/soundButton");
        device.Advance(300ms);
    }

    /// The colour at a share of the control's size, on the window as it is now.
    QColor At(const QString& control, QPointF share)
    {
        // Rect() answers in units of which 1080 span the window's width, while the screenshot has
        // its own pixels. Both axes scale by the width's factor: on a screenshot 864 pixels wide
        // it is 0.8, so x = 540 reads pixel 432.
        const QRectF rect = device.Rect(control);
        const QPointF point(rect.left() + share.x() * rect.width(), rect.top() + share.y() * rect.height());
        const QImage screen = device.Screenshot("settings-probe");
        return screen.pixelColor((point * screen.width() / 1080).toPoint());
    }

    /// A row's fill, clear of its label.
    QColor FillOf(const QString& row) { return At(row, {0.04, 0.5}); }

    /// A row's label: the pixel that stands out most from its fill.
    QColor InkOf(const QString& row)
    {
        // Starts from the fill, which has no contrast with itself, and keeps the pixel with the
        // highest contrast. Pixels on a letter's smoothed edge are blends of ink and fill and so
        // lose to the solid ink. A row without a label gives back its fill.
        const QColor fill = FillOf(row);
        const QImage screen = device.Screenshot("settings-probe");
        const double scale = screen.width() / 1080.0;
        const QRectF rect = device.Rect(row);
        // Clipped to the image, so that a row partly scrolled out is not read outside it. For a
        // row wholly outside, the rectangle is empty, the loops do not run and the fill comes
        // back.
        const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toRect() & screen.rect();
        QColor ink = fill;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (ContrastRatio(screen.pixelColor(x, y), fill) > ContrastRatio(ink, fill))
                    ink = screen.pixelColor(x, y);
            }
        }
        return ink;
    }

    /// A row stands on a filled surface without a stroke, its label in the colour given, made to read there.
    void ExpectRow(const Theme& theme, const QString& row, const QColor& labelColor)
    {
        // The expected fill is worked out from the theme rather than written down, so the check
        // holds for whichever theme is passed in.
        const QColor surface = SurfaceOn(theme.squareLightColor, theme.textColor);
        EXPECT_EQ(FillOf(row), surface) << row.toStdString();
        // Just inside the top edge, at 0.8 % of the height, where a stroke would show as another
        // colour than the fill.
        EXPECT_EQ(At(row, {0.5, 0.008}), surface) << row.toStdString() << ": no stroke";
        // A ratio of 1 means equal luminance. The margin up to 1.2 allows for a label whose
        // strongest pixel is still slightly blended with the fill, so exact equality would be too
        // strict here.
        EXPECT_LT(ContrastRatio(InkOf(row), ReadableOn(surface, labelColor)), 1.2) << row.toStdString();
    }

    // Drags upwards from the theme row. The page may still be moving afterwards, so the caller
    // advances the clock before it taps.
    void ScrollToEnd() { device.Drag("settingsPage/themeButton", {0, -1500}); }

    TestDevice device;
};

TEST_P(SettingsPage, TheSwitchesSayTheirStateInItsColourAndKeepItAfterARestart)
{
    const Theme theme(GetParam());
    const struct {
        const char* row;
        const char* name;
    } switches[] = {{"soundButton", "Sound"}, {"vibrationButton", "Vibration"}};
    device.Screenshot(QString("settings-page-%1").arg(GetParam()));
    // Each switch is checked in both states: the player's colour for on and the enemy's for off.
    // The second switch is still on while the first is already off, so a state shared between them
    // would show.
    for (const auto& [row, name] : switches) {
        const QString control = QString("settingsPage/") + row;
        EXPECT_EQ(device.Text(control), name + QString("\nOn"));
        ExpectRow(theme, control, theme.playerColor);

        device.Tap(control);
        EXPECT_EQ(device.Text(control), name + QString("\nOff"));
        device.Advance(300ms); // the press's tint fades
        ExpectRow(theme, control, theme.enemyColor);
    }
    device.Screenshot(QString("settings-page-off-%1").arg(GetParam()));
    // The theme row has no on or off, so it keeps the player's colour while both switches are off.
    ExpectRow(theme, "settingsPage/themeButton", theme.playerColor);

    device.Restart();
    device.LoadScene("SettingsPageScene");
    device.WaitFor("settingsPage/soundButton");
    EXPECT_EQ(device.Text("settingsPage/soundButton"), "Sound\nOff");
    EXPECT_EQ(device.Text("settingsPage/vibrationButton"), "Vibration\nOff");
    // The page could show a right text from a wrong source, so the stored profile is asked as
    // well.
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_FALSE(profile.HasSFX());
        EXPECT_FALSE(profile.HasVibration());
    });
}

TEST_P(SettingsPage, TurningTheSoundOffSilencesWhatFollowsTheSwitchNowAndLater)
{
    device.Tap("playEarly");
    EXPECT_THAT(device.TakeEffects(), Contains("sound move"));

    device.Tap("settingsPage/soundButton");
    // Drops what the switching tap itself may have caused, so that the list taken below holds just
    // the effects of the three taps after it.
    device.TakeEffects();
    device.Tap("playEarly");
    // The late sound is enabled while the sound is off, and must be silent too. It plays once the
    // switch is on again, without being enabled a second time.
    device.Tap("enableLate");
    device.Tap("playLate");
    EXPECT_THAT(device.TakeEffects(), testing::IsEmpty()) << "nor do the buttons click";

    device.Tap("settingsPage/soundButton");
    device.Tap("playEarly");
    device.Tap("playLate");
    // A superset, as the taps may add effects of their own, such as clicks, between the two
    // sounds.
    EXPECT_THAT(device.TakeEffects(), testing::IsSupersetOf({"sound move", "sound select"}));
}

TEST_P(SettingsPage, EachLinkOpensItsSetting)
{
    const std::pair<const char*, const char*> links[] = {
        {"followButton", "link https://example.org/social/studio"},
        {"supportButton", "link https://example.org/krevelon/support/en"},
        {"bannerButton", "link https://example.org/apps/other"},
        {"aboutButton", "link https://example.org/apps"},
    };
    // A shorter phone, on which the page scrolls.
    device.Resize({720, 1280});
    // Scaled to a width of 1080, this window is 1920 high (1280 * 1080 / 720), where the fixture's
    // is 2160 (1728 * 1080 / 864).
    device.Advance(100ms);
    // Shows that the page really is longer than the window; otherwise the scroll below would prove
    // nothing.
    EXPECT_FALSE(device.CanTap("settingsPage/aboutButton"));
    ScrollToEnd();
    device.Advance(1s);
    device.Screenshot(QString("settings-page-end-%1").arg(GetParam()));
    for (const auto& [button, link] : links) {
        device.Tap(QString("settingsPage/") + button);
        EXPECT_THAT(device.TakeEffects(), Contains(link)) << button;
    }
    EXPECT_EQ(device.Text("settingsPage/bannerButton"), "Tovrick\nOne small chess puzzle a day, for a quiet minute.");
    EXPECT_EQ(device.Text("settingsPage/aboutLabel"), "A game by Quietfile Studio");
    EXPECT_EQ(device.Text("settingsPage/followButton"), "Follow us for news and tips") << "its marks followed";
}

TEST_P(SettingsPage, TheTutorialRowHidesTheMenuAtOnceAndOpensTheCourseAfterIt)
{
    device.Tap("settingsPage/tutorialButton");
    EXPECT_EQ(device.Text("report"), "menu hidden");
    // With the 300 ms below, this brackets the course's arrival: not there after 200 ms, there
    // after 500 ms.
    device.Advance(200ms);
    EXPECT_FALSE(device.IsVisible("ChessBasicsGameplayScene"));
    device.Advance(300ms);
    EXPECT_TRUE(device.IsVisible("ChessBasicsGameplayScene"));
    device.WaitUntilGone("SettingsPageScene");
}

// Covers the tests written with TEST_P on SettingsPage itself. LastThemePage is a suite of its
// own, whose TEST_F runs once.
INSTANTIATE_TEST_SUITE_P(Theme, SettingsPage, testing::Values(0, 1));

/// On the last theme, so that the next is the first.
class LastThemePage : public SettingsPage {
protected:
    LastThemePage() : SettingsPage({.windowSize = {864, 1728}, .theme = Theme::kCount - 1}) {}
};

TEST_F(LastThemePage, TheThemeRowStepsBackToTheFirstAndEverythingRepaints)
{
    // With the sound off and the vibration on, the repaints below are checked for both state
    // colours.
    device.Tap("settingsPage/soundButton");
    // The first tap wraps from the last theme to 0, and the second steps on to 1.
    for (const int next : {0, 1}) {
        const Theme theme(next);
        device.Tap("settingsPage/themeButton");
        device.Advance(100ms);
        device.Screenshot(QString("settings-page-theme-%1").arg(next));
        EXPECT_EQ(At("settingsPage/themePreview", {0.02, 0.5}), theme.squareDarkColor) << "the preview's plate";
        ExpectRow(theme, "settingsPage/themeButton", theme.playerColor);
        ExpectRow(theme, "settingsPage/soundButton", theme.enemyColor);
        ExpectRow(theme, "settingsPage/vibrationButton", theme.playerColor);
        EXPECT_LT(ContrastRatio(At("settingsPage/bannerButton", {0.5, 0.006}), theme.playerColor), 1.2)
            << "the banner's frame";
    }
    // Two taps were made, so the profile must hold theme 1, the one last shown.
    device.WithProfile(
        [](PlayerInfoController& profile) { EXPECT_EQ(profile.GetTheme().playerColor, Theme(1).playerColor); });
}

TEST(SettingsSupport, ThePageIsSpanishOnlyOnASpanishSystem)
{
    const std::pair<const char*, const char*> cases[] = {{"es_ES", "es"}, {"fr_FR", "en"}, {"pt_BR", "en"}};
    // A new device for each locale, since the language belongs to the device's setup. French and
    // Portuguese get the English support page.
    for (const auto& [locale, suffix] : cases) {
        TestDevice device({.locale = locale});
        device.LoadScene("SettingsPageScene");
        device.Tap("settingsPage/supportButton");
        EXPECT_THAT(device.TakeEffects(), Contains(QString("link https://example.org/krevelon/support/") + suffix))
            << locale;
        device.Screenshot(QString("settings-page-") + locale);
    }
}

/// The older panel, which only a scene that holds it shows.
class SettingsPanel : public testing::TestWithParam<int> {
protected:
    SettingsPanel()
    {
        device.LoadScene("SettingsPanelScene");
        device.Tap("showPanel");
        device.WaitFor("settingsPanel/closeButton");
    }

    /// Near the left end, clear of any label.
    QColor FillOf(const QString& control, qreal across = 0.1)
    {
        // The same scaling from 1080 units to pixels as on the page, but always at half the
        // control's height.
        const QRectF rect = device.Rect(control);
        const QPointF point(rect.left() + across * rect.width(), rect.center().y());
        const QImage screen = device.Screenshot("settings-probe");
        return screen.pixelColor((point * screen.width() / 1080).toPoint());
    }

    const Theme theme{GetParam()};
    // Both members are initialised before the constructor's body runs, so the device already has
    // the test's theme when the scene loads.
    TestDevice device{{.windowSize = {864, 1728}, .theme = GetParam()}};
};

TEST_P(SettingsPanel, ItsSwitchesAreFilledWithTheirStateAndItsThemeButtonRepaintsIt)
{
    device.Screenshot(QString("settings-panel-%1").arg(GetParam()));
    EXPECT_EQ(device.Text("settingsPanel/soundButton"), "Sound\nOn");
    EXPECT_EQ(FillOf("settingsPanel/soundButton"), theme.playerColor);
    EXPECT_EQ(FillOf("settingsPanel/closeButton"), theme.enemyColor);

    device.Tap("settingsPanel/soundButton");
    device.Advance(300ms);
    EXPECT_EQ(device.Text("settingsPanel/soundButton"), "Sound\nOff");
    EXPECT_EQ(FillOf("settingsPanel/soundButton"), theme.enemyColor);

    // Adds one without wrapping to the first theme, which holds while the suite's parameters stop
    // short of the last one: 0 expects theme 1, and 1 expects theme 2.
    const Theme next(GetParam() + 1);
    device.Tap("settingsPanel/themeButton");
    device.Advance(300ms);
    // Still the enemy's colour, but the next theme's: the repaint must keep the switch off, while
    // the untouched vibration switch stays on.
    EXPECT_EQ(FillOf("settingsPanel/soundButton"), next.enemyColor);
    EXPECT_EQ(FillOf("settingsPanel/vibrationButton"), next.playerColor);
    EXPECT_EQ(FillOf("settingsPanel/mailButton"), next.playerColor);
    EXPECT_EQ(FillOf("settingsPanel/themePreview", 0.02), next.squareDarkColor);

    device.Tap("settingsPanel/closeButton");
    EXPECT_FALSE(device.IsVisible("settingsPanel"));
}

TEST_P(SettingsPanel, ItsLinksAndItsAboutBoxOpenTheirSettings)
{
    const std::pair<const char*, const char*> links[] = {
        {"settingsPanel/mailButton", "link https://example.org/krevelon/support/en"},
        {"settingsPanel/followButton", "link https://example.org/social/krevelon"},
    };
    for (const auto& [button, link] : links) {
        device.Tap(button);
        EXPECT_THAT(device.TakeEffects(), Contains(link)) << button;
    }
    device.Tap("settingsPanel/tutorialButton");
    // Looks for a link alone, so a click's sound among the effects does not fail the test.
    EXPECT_FALSE(device.TakeEffects().join(' ').contains("link")) << "the tutorial does nothing here";

    device.Tap("settingsPanel/aboutButton");
    device.WaitFor("aboutBox/aboutOkButton");
    device.Advance(400ms);
    device.Screenshot(QString("settings-about-%1").arg(GetParam()));
    EXPECT_FALSE(device.CanTap("settingsPanel/closeButton")) << "the box covers the panel";
    // The box's follow button leads to the studio's page, whereas the panel's own leads to the
    // game's.
    const std::pair<const char*, const char*> aboutLinks[] = {
        {"aboutBox/aboutMailButton", "link https://example.org/krevelon/support/en"},
        {"aboutBox/aboutFollowButton", "link https://example.org/social/studio"},
        {"aboutBox/aboutAppsButton", "link https://example.org/apps"},
    };
    for (const auto& [button, link] : aboutLinks) {
        device.Tap(button);
        EXPECT_THAT(device.TakeEffects(), Contains(link)) << button;
    }
    device.Tap("aboutBox/aboutOkButton");
    device.Advance(400ms);
    // The box must both go and give the panel back: its button no longer takes taps, and the one
    // it covered does again.
    EXPECT_FALSE(device.CanTap("aboutBox/aboutOkButton"));
    EXPECT_TRUE(device.CanTap("settingsPanel/closeButton"));
}

INSTANTIATE_TEST_SUITE_P(Theme, SettingsPanel, testing::Values(0, 1));

} // namespace
