/*
 * Derives the app's colours from every theme and measures the contrast between each text or icon
 * and what lies behind it. The colours build on each other: the ground comes from the theme's
 * light square and text colour, the surface from the ground, and the quieter or accented colours
 * from the surface they stand on. A new theme is covered as soon as Theme::kCount includes it.
 */
#include "PlayerInfo/Theme.h"
#include "Shell/Utils/Contrast.h"

#include <gtest/gtest.h>

namespace {

// The least contrast ratios accepted: small text needs more than bold labels and icons, which have
// thicker shapes.
constexpr double kText = 4.5;
constexpr double kBoldOrIcon = 3;

/// What the chrome is painted with, in every theme: cards and bars on a surface, quieter text, tonal and text
/// buttons. Each must read where it stands.
TEST(Palette, TextReadsOnEverySurfaceAndAQuieterTextNeverFadesBelowTheLeast)
{
    for (int index = 0; index < Theme::kCount; ++index) {
        SCOPED_TRACE("theme " + std::to_string(index));
        const Theme theme(index);
        const QColor ground = GroundFor(theme.squareLightColor, theme.textColor);
        EXPECT_GE(ContrastRatio(ground, theme.textColor), kText);
        const QColor surface = SurfaceOn(ground, theme.textColor);
        EXPECT_GE(ContrastRatio(surface, theme.textColor), kText);
        EXPECT_GE(ContrastRatio(surface, ground), 1.04) << "a card shows against the page";
        // A lower strength asks for a fainter text, but even 0.35 must stop at the least ratio.
        // The upper bound keeps the quiet text from standing out more than the full text colour.
        for (const double strength : {0.35, 0.5, 0.75}) {
            const QColor quiet = QuietText(surface, theme.textColor, strength);
            EXPECT_GE(ContrastRatio(surface, quiet), kText) << strength;
            EXPECT_LE(ContrastRatio(surface, quiet), ContrastRatio(surface, theme.textColor)) << strength;
        }
    }
}

TEST(Palette, TheGroundIsTheBackgroundUnlessTheTextIsWeakOnItAndThenMovesAwayFromTheText)
{
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        const QColor ground = GroundFor(theme.squareLightColor, theme.textColor);
        // Only these two themes have a text colour too weak on their own background; the others
        // must get the background back unchanged.
        if (index != 5 && index != 6) {
            EXPECT_EQ(ground, theme.squareLightColor) << "theme " << index;
            continue;
        }
        // If a changed theme reads well enough by itself, the test stops here, since the checks
        // below would no longer show the correction at work.
        ASSERT_LT(ContrastRatio(theme.squareLightColor, theme.textColor), kText) << "the case this is for";
        EXPECT_LT(ground.lightness(), theme.squareLightColor.lightness()) << "darker under white text";
        EXPECT_LT(SurfaceOn(ground, theme.textColor).lightness(), ground.lightness()) << "and its cards darker still";
    }
}

TEST(Palette, TheTabBarsIconsAndTheQuieterButtonsReadInEveryTheme)
{
    for (int index = 0; index < Theme::kCount; ++index) {
        SCOPED_TRACE("theme " + std::to_string(index));
        const Theme theme(index);
        const QColor bar = SurfaceOn(GroundFor(theme.squareLightColor, theme.textColor), theme.textColor);
        const QColor selected = StrengthenedOn(bar, theme.playerColor);
        // The last argument lowers the least ratio from that of text to that of icons, which
        // leaves an idle icon room to be fainter.
        const QColor idle = QuietText(bar, theme.textColor, 0.5, kBoldOrIcon);
        EXPECT_GE(ContrastRatio(bar, selected), kBoldOrIcon);
        EXPECT_GE(ContrastRatio(bar, idle), kBoldOrIcon);
        EXPECT_NE(idle, selected);

        for (const QColor& accent : {theme.playerColor, theme.enemyColor, theme.textColor}) {
            const QColor tonal = TonalFill(theme.squareLightColor, accent);
            // The fill is mixed from the background and the accent, so the label is measured
            // against the fill and not against the page.
            EXPECT_GE(ContrastRatio(tonal, ReadableOn(tonal, accent)), kBoldOrIcon) << "a tonal button's label";
            EXPECT_GE(ContrastRatio(theme.squareLightColor, ReadableOn(theme.squareLightColor, accent)), kBoldOrIcon)
                << "a text button's label";
            // TextOn has to reach 4.5 where ReadableOn only has to reach 3, so the two can't stand
            // in for each other in small text.
            EXPECT_GE(ContrastRatio(theme.squareLightColor, TextOn(theme.squareLightColor, accent)), kText)
                << "a small title in the accent";
        }
    }
}

} // namespace
