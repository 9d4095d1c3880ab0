/*
 * Drives the panels of a game screen by tapping named samples in a test scene and checking what
 * appears. The fixture loads the scene afresh for each test and holds the device through which all
 * taps and readings go. What a button raises comes back as the words of the "report" element, so a
 * check reads those words instead of a signal. Within one test the samples act on the same scene:
 * a draw offer, a name or a message set by one is still there for the next, and the order of the
 * steps matters. A parameterised fixture at the end takes screenshots by theme and language.
 */
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// The panels of a game screen, in a scene whose samples use them as the screens do.
class Panels : public testing::Test {
protected:
    // Waiting for the header's name means that no test begins before the scene is up. The setup
    // has a default so that plain tests need none, while the parameterised fixture passes a locale
    // and a theme.
    explicit Panels(DeviceSetup setup = {}) : device(std::move(setup))
    {
        device.LoadScene("PanelsScene");
        device.WaitFor("opponentName");
    }

    /// Each sample puts the samples away; the header's back button brings them back.
    void Sample(const QString& name)
    {
        // No tap is spent when the sample is already in view. Otherwise the back button must be
        // within reach, and an open draw offer or result blocks it, so a test has to dismiss those
        // before it picks another sample.
        if (!device.IsVisible(name))
            device.Tap("backButton");
        device.Tap(name);
    }

    void CloseMenu()
    {
        device.Tap("menu/closeButton");
        device.WaitUntilGone("menu/closeButton");
        device.Advance(400ms);
    }

    TestDevice device;
};

TEST_F(Panels, TheMenuOffersWhatTheStateOfTheMatchAllowsAndRaisesOnlyThat)
{
    // One row of the table: a sample, the expected words and state of the menu's two buttons, and
    // what a tap reports. An empty tapped means that neither button can be used in that state.
    struct Case {
        const char* sample;
        const char* drawText;
        bool canDraw;
        const char* secondText;
        bool canTapSecond;
        const char* tapped; ///< the button that is tapped, and what it raised
        const char* reported;
    };
    // The second button changes its role with the match: it resigns, deletes or retries, yet keeps
    // the name resignButton. The words and the state of the draw button vary separately:
    // menuResigned still reads "Withdraw draw offer" but cannot be tapped.
    const Case cases[] = {
        {"menuOnline", "Offer a draw", true, "Resign", true, "resignButton", "resign"},
        {"menuOffered", "Withdraw draw offer", true, "Resign", true, "drawButton", "cancel offer"},
        {"menuTheirTurn", "Offer a draw", false, "Resign", false, "", ""},
        {"menuWaiting", "Offer a draw", false, "Resign", true, "resignButton", "resign"},
        {"menuFirstMove", "Offer a draw", true, "Resign", false, "drawButton", "offer"},
        {"menuFinished", "Offer a draw", false, "Delete game", true, "resignButton", "delete"},
        {"menuResigned", "Withdraw draw offer", false, "Delete game", true, "resignButton", "delete"},
        {"menuComputer", "Offer a draw", false, "Retry", true, "resignButton", "reset"},
        {"menuComputerNew", "Offer a draw", false, "Retry", false, "", ""},
        {"menuDelete", "Offer a draw", false, "Delete game", true, "resignButton", "delete"},
    };
    for (const auto& [sample, drawText, canDraw, secondText, canTapSecond, tapped, reported] : cases) {
        SCOPED_TRACE(sample);
        Sample(sample);
        device.WaitFor("menu/closeButton");
        device.Advance(400ms);
        EXPECT_EQ(device.Text("menu/drawButton"), drawText);
        EXPECT_EQ(device.CanTap("menu/drawButton"), canDraw);
        EXPECT_EQ(device.Text("menu/resignButton"), secondText);
        EXPECT_EQ(device.CanTap("menu/resignButton"), canTapSecond);
        // A disabled button raises nothing.
        for (const auto& [button, canTap] :
             {std::pair("menu/drawButton", canDraw), {"menu/resignButton", canTapSecond}}) {
            // Only buttons expected to be disabled are tried here: both for menuTheirTurn, neither
            // for menuOnline.
            if (!canTap)
                device.TapAtOnce(button);
        }
        // This also needs the report of the previous row to be cleared when a sample is picked:
        // menuOnline ends with "resign", and menuOffered must start from nothing.
        EXPECT_EQ(device.Text("report"), "");
        // Tests the first character, so the empty string of menuTheirTurn and menuComputerNew
        // skips the tap.
        if (*tapped) {
            device.Tap(QString("menu/") + tapped);
            EXPECT_EQ(device.Text("report"), reported);
        }
        device.Advance(400ms);
        // The menu is still open when nothing was tapped, and may be gone after a tap. Closing it
        // only if it is there leaves either case ready for the next sample.
        if (device.IsVisible("menu/closeButton"))
            CloseMenu();
    }
}

TEST_F(Panels, EachRowShowsTheLostPiecesFromTheWeakestAndOnlyThoseOfTheLastFill)
{
    Sample("menuOnline");
    device.WaitFor("menu/closeButton");
    device.Advance(400ms);
    device.Screenshot("panels-menu-0");

    // Pawn, queen, pawn, rook, as captured.
    const QRectF row = device.Rect("menu/enemyCaptured");
    // The row is laid out 980 units wide; this is the number of pixels to a unit on the device's
    // screen.
    const qreal fit = row.width() / 980;
    const char* const expected[] = {"pawn", "pawn", "rook", "queen"};
    for (int index = 0; index < 4; ++index) {
        const QString piece = QString("menu/enemyCaptured/piece%1").arg(index);
        EXPECT_TRUE(device.IsVisible(piece + "/" + expected[index])) << index;
        // Pieces start at the row's left edge, half of 980 from its centre, and follow at steps of
        // 60 units. On a row 490 pixels wide fit is 0.5, so the rook at index 2 begins (-490 +
        // 120) * 0.5 = 185 pixels left of the centre. One pixel is allowed for rounding.
        EXPECT_NEAR(device.Rect(piece).left(), row.center().x() + (-490 + 60 * index) * fit, 1) << index;
    }
    EXPECT_FALSE(device.IsVisible("menu/enemyCaptured/piece4"));
    // Indexes start at 0, so this is the fifteenth piece: a whole side without its king, with the
    // queen last as the strongest.
    EXPECT_TRUE(device.IsVisible("menu/playerCaptured/piece14/queen"));
    CloseMenu();

    // The second fill is smaller than the first, four and fifteen pieces giving way to none and
    // one, so a piece left over from the first would be seen.
    Sample("menuComputer");
    device.WaitFor("menu/closeButton");
    EXPECT_FALSE(device.IsVisible("menu/enemyCaptured/piece0"));
    EXPECT_TRUE(device.IsVisible("menu/playerCaptured/piece0/pawn"));
    EXPECT_FALSE(device.IsVisible("menu/playerCaptured/piece1"));
    // A piece of the row takes no taps.
    device.TapAtOnce("menu/playerCaptured/piece0");
    EXPECT_EQ(device.Text("report"), "");
}

TEST_F(Panels, AMenuShownTwiceClosesWithOneTap)
{
    Sample("menuTwice");
    device.WaitFor("menu/closeButton");
    CloseMenu();
    // Had the second showing left another menu on top, the back button would still be covered
    // after the single close.
    EXPECT_TRUE(device.CanTap("backButton"));
}

TEST_F(Panels, TheMoveGoesWithTheChosenEmojiOrWithNoneOnceTheChoiceIsCancelled)
{
    Sample("move");
    device.WaitFor("submitButton");
    EXPECT_EQ(device.Text("submitButton"), "Confirm move");
    device.Tap("messageButton");
    device.WaitFor("chooser/cancelMessage");
    device.Advance(400ms);
    device.Screenshot("panels-chooser-0");
    device.Tap("chooser/4");
    device.WaitUntilGone("chooser/4");
    EXPECT_TRUE(device.IsVisible("messageButton/emoji"));
    device.Tap("messageButton");
    // Cancelling does more than close the chooser: it also drops emoji 4, chosen before.
    device.Tap("chooser/cancelMessage");
    device.WaitUntilGone("chooser/cancelMessage");
    EXPECT_FALSE(device.IsVisible("messageButton/emoji"));
    device.Tap("submitButton");
    // The report carries the number of the chosen emoji, and -1 stands for none.
    EXPECT_EQ(device.Text("report"), "sent -1");
    device.WaitUntilGone("submitButton");
    EXPECT_FALSE(device.IsVisible("messagePanel/emoji"));

    Sample("move");
    device.Tap("messageButton");
    device.Tap("chooser/7");
    device.Tap("submitButton");
    EXPECT_EQ(device.Text("report"), "sent 7");
    device.WaitFor("messagePanel/emoji");

    // The next move starts with no message.
    Sample("move");
    device.WaitFor("submitButton");
    EXPECT_FALSE(device.IsVisible("messageButton/emoji"));
    device.Tap("cancelButton");
    EXPECT_EQ(device.Text("report"), "taken back");
}

TEST_F(Panels, OfferingADrawTurnsTheSubmitButtonIntoTheOfferAndCancellingTurnsItBack)
{
    Sample("menuOnline");
    device.Tap("menu/drawButton");
    device.WaitUntilGone("menu/closeButton");
    EXPECT_EQ(device.Text("report"), "offer");
    // The offer made in the menu outlives it and changes the next move's button. The report then
    // names the offer beside the message number, which stays -1.
    Sample("move");
    device.WaitFor("submitButton");
    EXPECT_EQ(device.Text("submitButton"), "Offer draw");
    device.Advance(400ms);
    device.Screenshot("panels-submit-0");
    device.Tap("submitButton");
    EXPECT_EQ(device.Text("report"), "sent -1 with a draw offer");

    // Here the draw button withdraws the offer, so the same tap as above has the opposite effect
    // on the submit button.
    Sample("menuOffered");
    device.Tap("menu/drawButton");
    device.WaitUntilGone("menu/closeButton");
    Sample("move");
    device.WaitFor("submitButton");
    EXPECT_EQ(device.Text("submitButton"), "Confirm move");
}

TEST_F(Panels, TheOpponentsDrawOfferIsAnsweredOnceAndTheCardGoes)
{
    // Only the first pair spells out its type; the braces after it are converted to the same one.
    // The second round also shows that the card can come up again after an answer.
    for (const auto& [button, reported] : {std::pair("acceptButton", "accepted"), {"declineButton", "declined"}}) {
        Sample("drawOffer");
        device.WaitFor(button);
        EXPECT_TRUE(device.Shows("Your opponent offers a draw"));
        EXPECT_FALSE(device.CanTap("backButton"));
        device.Tap(button);
        device.WaitUntilGone(button);
        EXPECT_EQ(device.Text("report"), reported);
    }
}

TEST_F(Panels, TheHeaderShowsTheNameInCapitalsAsTypedOrTheOpponentsMessageInItsPlace)
{
    EXPECT_EQ(device.Text("opponentName"), "ANN");
    Sample("nameTyped");
    // The tags are shown as letters and put in capitals with the rest, not read as markup.
    EXPECT_EQ(device.Text("opponentName"), "<B>ZOË</B>");
    Sample("nameNone");
    EXPECT_EQ(device.Text("opponentName"), "OPPONENT");

    Sample("theirMessage");
    EXPECT_FALSE(device.IsVisible("opponentName"));
    EXPECT_EQ(device.Text("opponentMessage"), "OPPONENT");
    EXPECT_TRUE(device.IsVisible("receivedMessage/emoji"));
    // The computer's thinking takes the name's place, and leaves the message where it is.
    Sample("think");
    EXPECT_TRUE(device.IsVisible("thinking"));
    EXPECT_TRUE(device.IsVisible("receivedMessage/emoji"));
    Sample("stop");
    EXPECT_FALSE(device.IsVisible("thinking"));
    // The name returns only when neither the message nor the thinking holds its place. Here the
    // message still does; further down the two end in the reverse order.
    EXPECT_FALSE(device.IsVisible("opponentName"));
    Sample("hideMessage");
    EXPECT_TRUE(device.IsVisible("opponentName"));
    EXPECT_FALSE(device.IsVisible("opponentMessage"));
    // Nor does a message that goes while the computer thinks bring the name back over the spinner.
    Sample("theirMessage");
    Sample("think");
    Sample("hideMessage");
    EXPECT_FALSE(device.IsVisible("opponentName"));
    Sample("stop");
    EXPECT_TRUE(device.IsVisible("opponentName"));

    // A number that no emoji has still shows one.
    Sample("unknownMessage");
    EXPECT_TRUE(device.IsVisible("receivedMessage/emoji"));
}

TEST_F(Panels, EachResultHasItsWordsAndTheButtonPutsThemAway)
{
    for (const auto& [sample, text] : {std::pair("win", "You won!"), {"lose", "You lost"}, {"draw", "Draw!"}}) {
        Sample(sample);
        device.WaitFor("resultButton");
        EXPECT_EQ(device.Text("resultText"), text);
        EXPECT_FALSE(device.CanTap("backButton"));
        device.Tap("resultButton");
        device.WaitUntilGone("resultButton");
    }
    // No result leaves the words of the last.
    Sample("none");
    device.WaitFor("resultButton");
    EXPECT_EQ(device.Text("resultText"), "Draw!");
}

TEST_F(Panels, TheInfoBubblesShowTheirWords)
{
    Sample("info");
    device.WaitFor("infoEnemy/infoText");
    EXPECT_EQ(device.Text("infoEnemy"), "Check!");
    EXPECT_EQ(device.Text("infoPlayer"), "Your move");
}

/// What the screenshots show, in a dark and a light theme, and in the longest languages.
struct LookCase {
    int theme;
    QString locale;

    // GoogleTest finds this by argument lookup and uses it to name the parameter in its output,
    // where it would otherwise print raw bytes.
    friend void PrintTo(const LookCase& look, std::ostream* out)
    {
        *out << "theme " << look.theme << " in " << look.locale.toStdString();
    }
};

// Panels is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class PanelsLook : public Panels, public testing::WithParamInterface<LookCase> {
protected:
    // GetParam is static, so it can be called before the bases are built.
    PanelsLook() : Panels({.locale = GetParam().locale, .theme = GetParam().theme}) {}

    QString Shot(const QString& name) const
    {
        // The name and the language fill the first two places, the theme the third: "chooser" with
        // en_GB and theme 0 gives panels-chooser-en-0. Two cases with the same language and theme
        // would share a file name.
        return QString("panels-%1-%2-%3").arg(name, GetParam().locale.left(2)).arg(GetParam().theme);
    }
};

TEST_P(PanelsLook, EveryPanelFitsItsWords)
{
    // The name, the message and the move are set one after another without clearing, so that the
    // shots show them together.
    Sample("nameW");
    Sample("theirMessage");
    Sample("move");
    device.WaitFor("submitButton");
    device.Tap("messageButton");
    device.WaitFor("chooser/cancelMessage");
    device.Advance(400ms);
    device.Screenshot(Shot("chooser"));
    device.Tap("chooser/2");
    Sample("info");
    device.Advance(400ms);
    device.Screenshot(Shot("submit"));

    Sample("menuOffered");
    device.WaitFor("menu/closeButton");
    device.Advance(400ms);
    device.Screenshot(Shot("menu"));
    CloseMenu();

    Sample("drawOffer");
    device.WaitFor("acceptButton");
    device.Advance(400ms);
    device.Screenshot(Shot("offer"));
    device.Tap("declineButton");

    for (const char* result : {"win", "lose", "draw"}) {
        Sample(result);
        device.WaitFor("resultButton");
        device.Advance(1500ms);
        device.Screenshot(Shot(result));
        device.Tap("resultButton");
        device.WaitUntilGone("resultButton");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThemesAndLanguages, PanelsLook,
    testing::Values(LookCase{0, "en_GB"}, LookCase{1, "en_GB"}, LookCase{0, "fr_FR"}, LookCase{1, "pt_BR"}),
    [](const auto& info) {
        // Gives names such as Theme0_en. GoogleTest wants them unique and made of letters, digits
        // and underscores, so a second English locale with theme 0 would clash.
        return QString("Theme%1_%2").arg(info.param.theme).arg(info.param.locale.left(2)).toStdString();
    });

} // namespace
