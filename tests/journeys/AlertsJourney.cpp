#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

class Alerts : public testing::Test {
protected:
    Alerts() { device.LoadScene("AlertsScene"); }

    /// Opens a sample, presses one of its buttons and waits until it has gone.
    void Answer(const QString& sample, const QString& button)
    {
        device.Tap(sample);
        device.Tap(button);
        device.WaitUntilGone(button);
    }

    TestDevice device;
};

TEST_F(Alerts, EachFormShowsItsTextsAndButtonsAndRunsTheActionOfThePressedOne)
{
    struct Case {
        const char* sample;
        QString shown;
        const char* button;
        const char* reported;
    };
    const Case cases[] = {
        {"A", "Resign?\nYou lose this game, and it counts.\nKeep playing\nResign", "okButton", "resigned"},
        {"A", "Resign?\nYou lose this game, and it counts.\nKeep playing\nResign", "cancelButton", ""},
        {"B", "#FC74A6\nNo\nYes", "okButton", "yes"},
        {"C", "Your privacy", "cancelButton", "terms"},
        {"C", "Your privacy", "okButton", "accepted"},
        {"D", "FC74A6\nDecline\nAccept", "cancelButton", "decline"},
        {"D", "FC74A6\nDecline\nAccept", "okButton", "accept"},
        {"E", "No internet\nCheck your connection and try again.\nOK", "okSingleButton", ""},
        {"F", "Put the king where it is safe.\nOK", "okSingleButton", "ok"},
        {"G", "Something went wrong. Please try again later.\nOK", "okSingleButton", ""},
    };
    QStringList reported;
    for (const auto& [sample, shown, button, action] : cases) {
        SCOPED_TRACE(testing::Message() << sample << " " << button);
        device.Tap(sample);
        device.WaitFor(QString("alert/") + button);
        EXPECT_TRUE(device.Text("alert").startsWith(shown)) << device.Text("alert").toStdString();
        device.Tap(QString("alert/") + button);
        device.WaitUntilGone("alert");
        if (*action)
            reported << action;
        EXPECT_EQ(device.Text("report"), reported.join(", "));
    }
}

TEST_F(Alerts, WithoutATitleTheMessageMayGrowUnlessTheFormKeepsItsSize)
{
    const auto heightOfLine = [this](const char* sample) {
        device.Tap(sample);
        device.WaitFor("alert/message");
        const qreal height = device.Rect("alert/message").height();
        EXPECT_FALSE(device.IsVisible("alert/title"));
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
    EXPECT_EQ(device.Text("alert"), "Second\nOK");
    EXPECT_FALSE(device.CanTap("stacked"));
    device.Tap("alert/okSingleButton");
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
        for (const QString& press : presses)
            device.TapAtOnce(press);
        device.Advance(1200ms);
        EXPECT_EQ(device.Text("report"), reported);
        EXPECT_FALSE(device.IsVisible(presses.first()));
        device.TapAtOnce("clear");
    }
}

TEST_F(Alerts, OutsideTextShowsAsTyped)
{
    device.Tap("name");
    device.WaitFor("alert/message");
    EXPECT_EQ(device.Text("alert/message"), "Remove <b>Zoë</b> {0} from your friends?");
    device.Tap("alert/cancelButton");
    device.WaitUntilGone("alert");

    device.Tap("panelOk");
    device.WaitFor("alertPanel/text");
    EXPECT_EQ(device.Text("alertPanel/text"), "<b>Zoë has too many games.");
}

TEST_F(Alerts, TheOlderPanelHasTwoFormsAndOnlyOkRunsTheAction)
{
    device.Tap("panel");
    device.WaitFor("alertPanel/okButton");
    EXPECT_EQ(device.Text("alertPanel"), "Skip this level?\nStay\nSkip");
    EXPECT_FALSE(device.IsVisible("alertPanel/okSingleButton"));
    device.Tap("alertPanel/cancelButton");
    device.WaitUntilGone("alertPanel");
    EXPECT_EQ(device.Text("report"), "");

    Answer("panel", "alertPanel/okButton");
    Answer("panelOk", "alertPanel/okSingleButton");
    EXPECT_EQ(device.Text("report"), "skipped, ok");
}

TEST_F(Alerts, TheRatePromptRunsOnlyTheActionOfItsAnswer)
{
    device.Tap("rate");
    device.WaitFor("ratePrompt/rateNowButton");
    EXPECT_EQ(device.Text("ratePrompt"), "Enjoying Krevelon? A rating in the store helps other players find it. It "
                                         "only takes a moment!\nRate now\nLater\nNo, thanks");
    device.Tap("ratePrompt/rateLaterButton");
    device.WaitUntilGone("ratePrompt");
    EXPECT_EQ(device.Text("report"), "later");

    Answer("rate", "ratePrompt/rateNowButton");
    Answer("rate", "ratePrompt/noRateButton");
    EXPECT_EQ(device.Text("report"), "later, rate, never");
}

TEST_F(Alerts, AToastLastsTwoSecondsOrUntilItIsTapped)
{
    device.Tap("error");
    device.Advance(1s);
    EXPECT_EQ(device.Text("toast"), "The name Zoë is taken");
    EXPECT_TRUE(device.CanTap("A")) << "a toast keeps no taps from the screen";
    device.TapAtOnce("toast");
    device.Advance(500ms);
    EXPECT_FALSE(device.IsVisible("toast"));

    device.Tap("success");
    device.Advance(1900ms);
    EXPECT_EQ(device.Text("toast"), "Friend request sent");
    device.Advance(600ms);
    EXPECT_FALSE(device.IsVisible("toast"));
}

} // namespace
