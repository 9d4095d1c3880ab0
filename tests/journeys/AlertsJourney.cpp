/*
 * Works the sample dialogs of one scene as a player would: a tap on a sample's name opens it, its
 * texts and buttons are looked up by name, and a tap on a button closes it. The scene's "report"
 * text lists the actions that ran, in order, and is what the tests compare. The first group of
 * tests checks texts, actions and timing. The second takes screenshots in several themes and
 * compares single pixels with the theme's colours. A dialog must be gone before the next sample is
 * tapped, as an open one keeps taps from the screen.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each starts with a freshly loaded scene and
// nothing reported.
class Alerts : public testing::Test {
protected:
    Alerts() { device.LoadScene("AlertsScene"); }

    TestDevice device;
};

TEST_F(Alerts, EachShowsItsTextsAndButtonsAndRunsOnlyTheActionOfThePressedOne)
{
    // `dialog` is the name the dialog is found by, and an empty `reported` means that the button
    // only closes it.
    struct Case {
        const char* sample;
        const char* dialog;
        QString shown; ///< the start of it, when it is long
        const char* button;
        const char* reported;
    };
    const QString rate = "Enjoying Krevelon? A rating in the store helps other players find it. It only takes a "
                         "moment!\nRate now\nLater\nNo, thanks";
    const Case cases[] = {
        {"A", "alert", "Resign?\nYou lose this game, and it counts.\nKeep playing\nResign", "okButton", "resigned"},
        {"A", "alert", "Resign?\nYou lose this game, and it counts.\nKeep playing\nResign", "cancelButton", ""},
        {"B", "alert", "#FC74A6\nNo\nYes", "okButton", "yes"},
        {"C", "alert", "Your privacy\nTo let you play online, our server keeps", "cancelButton", "terms"},
        {"C", "alert", "Your privacy\nTo let you play online, our server keeps", "okButton", "accepted"},
        {"D", "alert", "FC74A6\nDecline\nAccept", "cancelButton", "decline"},
        {"D", "alert", "FC74A6\nDecline\nAccept", "okButton", "accept"},
        {"E", "alert", "No internet\nCheck your connection and try again.\nOK", "okSingleButton", ""},
        {"F", "alert", "Put the king where it is safe.\nOK", "okSingleButton", "ok"},
        {"G", "alert", "Something went wrong. Please try again later.\nOK", "okSingleButton", ""},
        {"panel", "alertPanel", "Skip this level?\nStay\nSkip", "cancelButton", ""},
        {"panel", "alertPanel", "Skip this level?\nStay\nSkip", "okButton", "skipped"},
        {"panelOk", "alertPanel", "<b>Zoë has too many games.\nOK", "okSingleButton", "ok"},
        {"rate", "ratePrompt", rate, "rateLaterButton", "later"},
        {"rate", "ratePrompt", rate, "rateNowButton", "rate"},
        {"rate", "ratePrompt", rate, "noRateButton", "never"},
    };
    // Grows with the cases, as the scene's report does: after the first three rows both read
    // "resigned, yes".
    QStringList reported;
    for (const auto& [sample, dialog, shown, button, action] : cases) {
        SCOPED_TRACE(testing::Message() << sample << " " << button);
        // Buttons of different dialogs share names such as "okButton", so the path starts with the
        // dialog.
        const QString path = QString("%1/%2").arg(dialog, button);
        device.Tap(sample);
        device.WaitFor(path);
        EXPECT_TRUE(device.Text(dialog).startsWith(shown)) << device.Text(dialog).toStdString();
        device.Tap(path);
        device.WaitUntilGone(dialog);
        // A button without an action adds nothing here, so the comparison below also shows that it
        // left the report unchanged.
        if (*action)
            reported << action;
        EXPECT_EQ(device.Text("report"), reported.join(", "));
    }
}

TEST_F(Alerts, WithoutATitleTheMessageMayGrowUnlessTheFormKeepsItsSize)
{
    // Measures a sample's message and closes the alert again, so the comparison below may evaluate
    // its two calls in either order.
    const auto heightOfLine = [this](const char* sample) {
        device.Tap(sample);
        device.WaitFor("alert/message");
        const qreal height = device.Rect("alert/message").height();
        EXPECT_FALSE(device.IsVisible("alert/title"));
        // A sample has either two buttons or a single one, and the missing kind is not visible.
        device.Tap(device.IsVisible("alert/okButton") ? "alert/okButton" : "alert/okSingleButton");
        device.WaitUntilGone("alert");
        return height;
    };
    // "Leave?" on one line, at 60 and at the template's size.
    EXPECT_GT(heightOfLine("untitled"), 1.3 * heightOfLine("plain"));
}

TEST_F(Alerts, TwoAlertsStackAndTheTopOneClosesFirst)
{
    device.Tap("stacked");
    device.WaitFor("alert/okSingleButton");
    // Both alerts go by the same name, and the text is that of the top one.
    EXPECT_EQ(device.Text("alert"), "Second\nOK");
    EXPECT_FALSE(device.CanTap("stacked"));
    device.Tap("alert/okSingleButton");
    // Waiting for "alert" to be gone would not do here, as the first alert still answers to that
    // name.
    device.WaitUntil("the first alert is on top", [&] { return device.Text("alert") == "First\nOK"; });
    device.Tap("alert/okSingleButton");
    device.WaitUntilGone("alert");
    EXPECT_EQ(device.Text("report"), "second, first");
    EXPECT_TRUE(device.CanTap("stacked"));
}

TEST_F(Alerts, PressesDuringTheHideRunNoFurtherAction)
{
    struct Case {
        const char* sample;
        QStringList presses;
        const char* reported;
    };
    // The first press of each row decides; the others, on the same button or another, must add
    // nothing to the report.
    const Case cases[] = {
        {"A", {"alert/okButton", "alert/okButton", "alert/cancelButton"}, "resigned"},
        {"D", {"alert/cancelButton", "alert/okButton", "alert/cancelButton"}, "decline"},
        {"panel", {"alertPanel/okButton", "alertPanel/okButton"}, "skipped"},
        {"rate", {"ratePrompt/noRateButton", "ratePrompt/rateNowButton", "ratePrompt/noRateButton"}, "never"},
    };
    for (const auto& [sample, presses, reported] : cases) {
        SCOPED_TRACE(sample);
        device.Tap(sample);
        device.WaitFor(presses.first());
        device.Advance(300ms);
        // Nothing waits between these taps, so the later ones fall into the hide that the first
        // one starts.
        for (const QString& press : presses)
            device.TapAtOnce(press);
        // Leaves time for the hide to end, and for a second action to show up in the report if one
        // were to run.
        device.Advance(1200ms);
        EXPECT_EQ(device.Text("report"), reported);
        EXPECT_FALSE(device.IsVisible(presses.first()));
        // Each row expects its own action alone, so the report is emptied before the next.
        device.TapAtOnce("clear");
    }
}

// The older panel's case is among those above.
TEST_F(Alerts, ANameInAMessageShowsAsTyped)
{
    device.Tap("name");
    device.WaitFor("alert/message");
    // Neither the tags nor the "{0}" may be interpreted: a name can contain both.
    EXPECT_EQ(device.Text("alert/message"), "Remove <b>Zoë</b> {0} from your friends?");
}

TEST_F(Alerts, AToastLastsTwoSecondsOrUntilItIsTapped)
{
    device.Tap("error");
    device.Advance(1s);
    EXPECT_EQ(device.Text("toast"), "The name Zoë is taken");
    EXPECT_TRUE(device.CanTap("A")) << "a toast keeps no taps from the screen";
    device.TapAtOnce("toast");
    // This is about 1.5 s after the toast appeared, so it was the tap that closed it and not the
    // end of its two seconds.
    device.Advance(500ms);
    EXPECT_FALSE(device.IsVisible("toast"));

    device.Tap("success");
    // Just short of two seconds the toast still shows; the 600 ms further on bring it to 2.5 s,
    // when it must be gone.
    device.Advance(1900ms);
    EXPECT_EQ(device.Text("toast"), "Friend request sent");
    device.Advance(600ms);
    EXPECT_FALSE(device.IsVisible("toast"));
}

/// In a dark theme and two light ones.
class AlertLooks : public testing::TestWithParam<int> {
protected:
    AlertLooks() { device.LoadScene("AlertsScene"); }

    /// Opens the sample and waits until it is at rest.
    QImage Open(const QString& sample, const QString& control)
    {
        device.Tap(sample);
        device.WaitFor(control);
        device.Advance(400ms);
        // The theme's number is part of the name, so the runs don't overwrite each other's
        // pictures.
        return device.Screenshot(QString("alert-%1-%2").arg(sample).arg(GetParam()));
    }

    /// The colour at a share of the control's size.
    QColor At(const QImage& screen, const QString& control, QPointF share)
    {
        const QRectF rect = device.Rect(control);
        const QPointF point(rect.left() + share.x() * rect.width(), rect.top() + share.y() * rect.height());
        // Rects are in units of a screen 1080 wide, whatever the window's size. On an image 864
        // wide, x = 540 becomes pixel 432.
        return screen.pixelColor((point * screen.width() / 1080).toPoint());
    }

    void Close(const QString& button)
    {
        device.Tap(button);
        device.WaitUntilGone(button);
    }

    // Made from the same parameter as the device's theme, so the expected colours are those on the
    // screen.
    const Theme theme{GetParam()};
    // Large enough for a whole pixel of outline.
    TestDevice device{{.windowSize = {864, 1728}, .theme = GetParam()}};
};

TEST_P(AlertLooks, ACardOverADimmedScreenWithTheMainButtonInThePlayersColour)
{
    QImage screen = Open("A", "alert/okButton");
    // A tenth of the way in at half height is a spot of plain fill, where the exact colour can be
    // compared.
    EXPECT_EQ(At(screen, "alert/okButton", {0.1, 0.5}), theme.playerColor);
    EXPECT_EQ(At(screen, "alert/cancelButton", {0.1, 0.5}), TonalFill(theme.squareLightColor, theme.textColor))
        << "the other answer, tonal";
    EXPECT_EQ(At(screen, "alert/title", {0.02, 0.02}), theme.squareLightColor) << "the card";
    // The report lies outside the card, so its background shows the screen's colour darkened.
    EXPECT_LT(At(screen, "report", {0.01, 0.5}).lightness(), theme.squareLightColor.lightness()) << "the dimming";
    Close("alert/okButton");

    // Danger's colour is the player's too.
    screen = Open("F", "alert/okSingleButton");
    EXPECT_EQ(At(screen, "alert/okSingleButton", {0.05, 0.5}), theme.playerColor);
    Close("alert/okSingleButton");

    screen = Open("C", "alert/cancelButton");
    EXPECT_EQ(At(screen, "alert/cancelButton", {0.03, 0.5}), theme.squareLightColor) << "a text button";
    // Just inside the top edge, where an outline would run if the button had one.
    EXPECT_EQ(At(screen, "alert/cancelButton", {0.5, 0.015}), theme.squareLightColor) << "with no stroke";
    Close("alert/okButton");
}

TEST_P(AlertLooks, ALongMessageWrapsWithinTheCardAndTheScreen)
{
    for (const char* sample : {"long", "C"}) {
        Open(sample, "alert/message");
        const QRectF message = device.Rect("alert/message");
        EXPECT_GT(message.height(), 250) << sample;
        // From the top down, the title, the message and the buttons must not overlap, and the
        // title must still be on the screen.
        EXPECT_GT(message.top(), device.Rect("alert/title").bottom()) << sample;
        EXPECT_LT(message.bottom(),
                  device.Rect(device.IsVisible("alert/okButton") ? "alert/okButton" : "alert/okSingleButton").top())
            << sample;
        EXPECT_GT(device.Rect("alert/title").top(), 0) << sample;
        Close(device.IsVisible("alert/okButton") ? "alert/okButton" : "alert/okSingleButton");
    }
    Open("untitled", "alert/okButton");
    Close("alert/okButton");
}

TEST_P(AlertLooks, TheToastSaysByItsColourHowItWent)
{
    const std::pair<const char*, QColor> cases[] = {
        {"error", QColor("#d8394c")}, {"success", QColor("#1f9d68")}, {"warning", QColor("#f2b84b")}};
    for (const auto& [sample, color] : cases) {
        // Open lets 400 ms pass, well within the toast's two seconds.
        const QImage screen = Open(sample, "toast");
        EXPECT_EQ(At(screen, "toast", {0.97, 0.5}), color) << sample;
        device.TapAtOnce("toast");
        // The next toast has the same name, so this one must be gone before it is looked for.
        device.WaitUntilGone("toast");
    }
}

TEST_P(AlertLooks, ThePanelAndTheRatePromptAreThemedToo)
{
    QImage screen = Open("panel", "alertPanel/okButton");
    EXPECT_EQ(At(screen, "alertPanel/okButton", {0.1, 0.5}), theme.playerColor);
    // The tonal fill is mixed with the opponent's colour here, while the alert's uses the text
    // colour.
    EXPECT_EQ(At(screen, "alertPanel/cancelButton", {0.1, 0.5}), TonalFill(theme.squareLightColor, theme.enemyColor));
    Close("alertPanel/okButton");

    screen = Open("rate", "ratePrompt/rateNowButton");
    EXPECT_EQ(At(screen, "ratePrompt/rateNowButton", {0.05, 0.5}), theme.playerColor);
    // The prompt's card has the dark square's colour, so its tonal and text buttons are compared
    // with that one.
    EXPECT_EQ(At(screen, "ratePrompt/rateLaterButton", {0.05, 0.5}),
              TonalFill(theme.squareDarkColor, theme.enemyColor));
    EXPECT_EQ(At(screen, "ratePrompt/noRateButton", {0.05, 0.5}), theme.squareDarkColor) << "a text button";
    EXPECT_EQ(At(screen, "ratePrompt/noRateButton", {0.5, 0.015}), theme.squareDarkColor) << "with no stroke";
    Close("ratePrompt/noRateButton");
}

// Four tests in three themes make twelve runs, each with a device of its own.
INSTANTIATE_TEST_SUITE_P(Theme, AlertLooks, testing::Values(0, 1, 8));

} // namespace
