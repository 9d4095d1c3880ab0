/*
 * Checks the shared widgets on a scene of their own, and the colour functions without a device.
 * The widget tests tap or press a control, then compare three traces of it: the text of "report",
 * the sounds taken from the device, and pixels of the control's fill. Time is advanced by hand
 * between steps, so a colour is read at a chosen moment of its change.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// A pixel of the control's fill, clear of its label.
QColor FillOf(TestDevice& device, const QString& name, const QString& screenshot, qreal across = 0.1)
{
    const QRectF rect = device.Rect(name);
    const QImage screen = device.Screenshot(screenshot);
    const QPointF point(rect.left() + across * rect.width(), rect.center().y());
    return screen.pixelColor((point * screen.width() / 1080).toPoint());
}

TEST(Widgets, AButtonAnswersThePressAndADisabledOneFadesAndTakesNoTaps)
{
    const Theme theme;
    TestDevice device;
    device.LoadScene("WidgetsScene");
    device.Press("play");
    device.Advance(100ms);
    // A ratio of 1 means equal luminance, so under 1.5 asks for a fill close to the light square's
    // colour, not for an exact match.
    EXPECT_LT(ContrastRatio(FillOf(device, "play", "widgets-pressed"), theme.squareLightColor), 1.5);
    device.Release();
    device.Advance(200ms);
    EXPECT_EQ(FillOf(device, "play", "widgets"), theme.playerColor);

    device.TapAtOnce("disabled");
    EXPECT_EQ(device.Text("report"), "play");
    EXPECT_EQ(device.TakeEffects(), QStringList{"sound tab"});
    // The faded fill lies 0.4 of the way from the light square's colour to the player's: reds of
    // 200 and 100 would give 160, with 2 either way for rounding.
    EXPECT_NEAR(FillOf(device, "disabled", "widgets").red(),
                std::lerp(theme.squareLightColor.red(), theme.playerColor.red(), 0.4), 2);
}

TEST(Widgets, ASwitchReportsOnlyAChangeOfSideAndIsSilentWithTheSoundOff)
{
    TestDevice device({.theme = 1, .profile = [](auto& profile) { profile.SaveSoundFXActive(false); }});
    device.LoadScene("WidgetsScene");
    for (const char* segment : {"leftButton", "rightButton", "rightButton", "leftButton", "rightButton"})
        device.Tap(segment);
    // Five taps give three reports: the switch starts on the left, so the first tap changes
    // nothing, and neither does the second "rightButton" in a row.
    EXPECT_EQ(device.Text("report"), "right with news, left, right with news");
    EXPECT_EQ(device.TakeEffects(), QStringList());

    device.Advance(250ms);
    EXPECT_EQ(FillOf(device, "switcher", "widgets-light", 0.55), Theme(1).playerColor);
    EXPECT_EQ(FillOf(device, "switcher", "widgets-light", 0.05), Theme(1).squareDarkColor);
}

TEST(Colors, LabelsReadWellOnEveryFillOfEveryThemeAndKeepAColourThatDoes)
{
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        const auto colors = {theme.squareLightColor, theme.squareDarkColor, theme.playerColor, theme.enemyColor,
                             theme.textColor};
        for (const QColor& fill : colors) {
            for (const QColor& ink : colors) {
                // Dark ink on a paler fill, the light themes' lettering, needs more to read.
                const bool isDarkInk = ContrastRatio(ink, Qt::black) < ContrastRatio(fill, Qt::black);
                // Ink that meets its threshold must come back unchanged, and ink below it must be
                // replaced by one that reaches at least 3. Each colour is also paired with itself,
                // a ratio of 1, which forces a replacement.
                const double needed = isDarkInk ? 4.5 : 3;
                const QColor shown = ReadableOn(fill, ink);
                EXPECT_GE(ContrastRatio(fill, shown), 3) << "theme " << index;
                EXPECT_EQ(shown == ink, ContrastRatio(fill, ink) >= needed) << "theme " << index;
            }
        }
    }
}

TEST(Colors, HexColorIsSixCapitalDigitsWhateverTheAlphaOrRange)
{
    // 18, 52 and 171 are 12, 34 and AB in hexadecimal; the alpha of 7 leaves no trace. Below, -0.5
    // and 1.5 are cut to 00 and FF.
    EXPECT_EQ(Zel_Utils::HexColor(QColor(18, 52, 171, 7)), "1234AB");
    EXPECT_EQ(Zel_Utils::HexColor(QColor::fromRgbF(-0.5, 1.5, 0)), "00FF00");
}

} // namespace
