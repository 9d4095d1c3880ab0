/*
 * Drives the game's username screen as a player would, by taps and keys, and checks what the
 * screen shows and what the profile holds afterwards. The helpers bring a device to the screen by
 * one of two ways, the first pass or the menu, then submit names, wait for toasts and read the
 * Save button's colour. Where a name has to meet those of other players, a server process starts
 * first and the devices wait for their accounts before the screen opens. Tests that set no server
 * address check what the screen decides by itself.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kScreen = "UsernameEditScene";
/// As long as a name may be, in the widest letter.
constexpr auto kLongName = "WWWWWWWWWWWWWWWWWW";

void WaitForAccount(TestDevice& device)
{
    device.WaitForAccount();
}

/// A player on the first pass: the course still ahead and no name yet; the screen opened over it.
TestDevice& OpenOnFirstPass(TestDevice& device)
{
    device.LoadScene(kScreen);
    device.WaitFor("alert/okButton");
    device.Tap("alert/okButton"); // the privacy policy
    device.WaitUntilGone("alert");
    return device;
}

/// A player past the first run, with a stored name, who opens the screen from the menu.
DeviceSetup Returning(const QString& server, const QString& name, int theme = 0)
{
    // The lambda copies the name, since the returned setup outlives this function's arguments.
    // isFirstLaunch keeps its default, which the first-pass tests override.
    return {
        .server = server, .theme = theme, .profile = [=](PlayerInfoController& profile) { profile.SetUsername(name); }};
}

/// From the home screen's edit button, as such a player would.
void OpenFromMenu(TestDevice& device)
{
    device.Tap("editNameButton");
    device.WaitFor(kScreen);
}

// Backspaces, types, then saves. The field is not cleared for the caller, so erase has to match
// the length of the text in it if the new name is to replace it: 4 for "Otto", 8 for "Rosalind".
// With 0 the typed text is added to what is there.
void Submit(TestDevice& device, const QString& name, int erase = 0)
{
    device.Tap("usernameField");
    for (int n = 0; n < erase; ++n)
        device.PressKey(Qt::Key_Backspace);
    device.Type(name);
    device.Tap("submitButton");
}

void WaitForToast(TestDevice& device, const QString& text)
{
    device.WaitFor("toast");
    device.WaitForText(text);
}

void Settle(TestDevice& device)
{
    device.Advance(700ms);
}

/// The fill of the Save button, beside its text, once the screen has settled.
QString SaveColour(TestDevice& device)
{
    Settle(device);
    const QImage screen = device.Screenshot("username-save");
    const QRectF rect = device.Rect("submitButton");
    const QPointF point(rect.left() + 0.1 * rect.width(), rect.center().y());
    // Control positions are in units of a window 1080 wide, while the screenshot has a width of
    // its own, so the point is scaled: on an image 540 pixels wide, x = 200 is read at pixel 100.
    return screen.pixelColor((point * screen.width() / 1080).toPoint()).name();
}

} // namespace

TEST(Username, AFirstPassPlayerChoosesANameThatAnotherPlayerThenFindsTakenInAnyCase)
{
    // Declared before both devices, so it is destroyed after them.
    ServerProcess server;
    server.Start();
    TestDevice first({.server = server.Url().toString(), .isFirstLaunch = true});
    WaitForAccount(first);
    OpenOnFirstPass(first);
    EXPECT_TRUE(first.IsVisible("skipButton"));
    EXPECT_FALSE(first.IsVisible("backButton"));
    Submit(first, "Marisol");
    first.WaitFor("MenuScene");
    first.WaitUntilGone(kScreen);
    first.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetUsername(), "Marisol");
        EXPECT_TRUE(profile.IsPlayerCreated());
        EXPECT_FALSE(profile.IsFirstTime());
        EXPECT_TRUE(profile.IsPrivacyPolicyAccepted());
    });

    TestDevice other(Returning(server.Url().toString(), "Otto", 1));
    WaitForAccount(other);
    OpenFromMenu(other);
    // Erases the 4 letters of "Otto" first, so that the whole name is "MARISOL" and differs from
    // the taken one in case alone.
    Submit(other, "MARISOL", 4);
    WaitForToast(other, "That name is taken. Try another one.");
    EXPECT_TRUE(other.IsVisible(kScreen));
}

TEST(Username, WithoutAServerTheScreenShowsItIsCheckingAndThenFailsWithinTwoSeconds)
{
    ServerProcess server;
    server.Start();
    TestDevice device({.server = server.Url().toString(), .isFirstLaunch = true});
    WaitForAccount(device);
    OpenOnFirstPass(device);
    server.Kill();
    // The submit has to meet a link already known to be lost, so the device's log is awaited
    // before the name is sent.
    device.WaitUntil("the link to drop", [&] { return device.Log().join('\n').contains("No link to the server"); });

    Submit(device, "Marisol");
    device.Advance(300ms);
    EXPECT_TRUE(device.Shows("Checking your name…"));
    device.Screenshot("username-checking");
    // With the 300 ms above this makes the two seconds after which the failure has to show.
    device.Advance(1700ms);
    EXPECT_TRUE(device.Shows("Something went wrong. Try again later."));
    EXPECT_FALSE(device.Shows("Checking your name…"));
    EXPECT_TRUE(device.IsVisible(kScreen));
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_FALSE(profile.IsPlayerCreated()); });
}

// The colour depends on what the name was before, not on its length alone: "abc" typed into an
// empty field keeps the player colour, "abcd" reaches four letters, going back to "abc" turns the
// button red, and "abce" restores it.
TEST(Username, TheSaveButtonStartsInThePlayerColourAndTurnsRedOnlyWhenALongEnoughNameIsShortened)
{
    TestDevice device({.isFirstLaunch = true});
    OpenOnFirstPass(device);
    const auto colour = [&] { return SaveColour(device); };
    const QString player = Theme(0).playerColor.name();
    const QString red = WarningRed().name();

    EXPECT_EQ(colour(), player);
    device.Tap("usernameField");
    device.Type("abc");
    EXPECT_EQ(colour(), player);
    device.Type("d");
    EXPECT_EQ(colour(), player);
    device.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(colour(), red);
    device.Type("e");
    EXPECT_EQ(colour(), player);
}

TEST(Username, AStoredNameShortenedTurnsTheSaveButtonRed)
{
    // "Otto" already has the four letters needed, so no typing comes first: one backspace, down to
    // "Ott", is enough for red.
    TestDevice device(Returning({}, "Otto"));
    OpenFromMenu(device);
    Settle(device);
    device.Tap("usernameField");
    EXPECT_EQ(SaveColour(device), Theme(0).playerColor.name());
    device.PressKey(Qt::Key_Backspace);
    EXPECT_EQ(SaveColour(device), WarningRed().name());
}

TEST(Username, NamesOfThreeOrNineteenAreRefusedAndTheAvatarShowsQuestionMarksUntilFour)
{
    TestDevice device(Returning({}, "Otto"));
    OpenFromMenu(device);
    device.Tap("usernameField");
    for (int n = 0; n < 4; ++n)
        device.PressKey(Qt::Key_Backspace);
    device.Type("abc");
    EXPECT_EQ(device.Text("avatar"), "??");
    device.Type("d");
    EXPECT_EQ(device.Text("avatar"), "AD");
    device.PressKey(Qt::Key_Backspace);
    device.Tap("submitButton");
    WaitForToast(device, "That name is too short: use at least 4 characters.");
    Settle(device);
    device.Screenshot("username-too-short");
    // The first toast is sent away so that the next wait for a toast cannot be met by it.
    device.Tap("toast");
    device.WaitUntilGone("toast");

    // The refused "abc" is still in the field, and nothing is erased, so these letters are added
    // to it.
    Submit(device, "WWWWWWWWWWWWWWWW", 0); // 3 + 16 = 19
    WaitForToast(device, "That name is too long: use at most 18 characters.");
}

TEST(Username, WithoutAKeyboardTheButtonsStayWhereTheyWereWhenTheFieldIsSelected)
{
    TestDevice device(Returning({}, "Otto"));
    OpenFromMenu(device);
    Settle(device);
    // Both places are taken at rest and compared at rest, or a movement still under way would
    // count as a shift.
    const QRectF submit = device.Rect("submitButton");
    const QRectF skip = device.Rect("skipButton");
    device.Tap("usernameField");
    Settle(device);
    // A click aimed at submit before the field was selected still lands on it.
    EXPECT_EQ(device.Rect("submitButton"), submit);
    EXPECT_EQ(device.Rect("skipButton"), skip);
}

TEST(Username, APlayerWithoutAServerSkipsAndIsCountedAsCreatedWithoutARecord)
{
    TestDevice device({.locale = "fr_FR", .isFirstLaunch = true});
    device.LoadScene(kScreen);
    device.WaitFor("alert/okButton");
    Settle(device);
    device.Screenshot("username-privacy-fr");
    device.Tap("alert/okButton");
    device.WaitUntilGone("alert");
    Settle(device);
    device.Screenshot("username-first-pass");
    device.Tap("skipButton");
    // Skipping brings up an alert whose button has the same name as the privacy policy's. Waiting
    // for that first alert to go is what makes this wait mean the new one.
    device.WaitFor("alert/okButton");
    device.Tap("alert/okButton");
    device.WaitFor("MenuScene");
    device.WaitUntilGone(kScreen);
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_TRUE(profile.IsPlayerCreated());
        EXPECT_FALSE(profile.IsFirstTime());
        EXPECT_EQ(profile.GetUsername(), "");
    });
}

TEST(Username, APlayerWithoutARecordWhoSubmitsTheStoredNameGetsOneAndCanThenRename)
{
    ServerProcess server;
    server.Start();
    TestDevice skipped(Returning(server.Url().toString(), "Rosalind"));
    WaitForAccount(skipped);
    OpenFromMenu(skipped);
    EXPECT_FALSE(skipped.IsVisible("skipButton"));
    // Submits the stored name untouched. Until now it was set in the profile alone; the refusal on
    // the other device below shows that the server has it from here on.
    skipped.Tap("submitButton");
    skipped.WaitUntilGone(kScreen);

    TestDevice other(Returning(server.Url().toString(), "Otto"));
    WaitForAccount(other);
    OpenFromMenu(other);
    Submit(other, "rosalind", 4);
    WaitForToast(other, "That name is taken. Try another one.");
    // At once: the toast goes by itself after a while, and the other device's answers take as long as they take.
    other.Tap("toast");
    other.WaitUntilGone("toast");

    skipped.LoadScene(kScreen);
    Submit(skipped, "Rosa", 8);
    skipped.WaitUntilGone(kScreen);
    skipped.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.GetUsername(), "Rosa"); });
    // The rename to "Rosa" has freed the old name. The refused "rosalind" is still in this field,
    // hence 8 letters to erase and not the 4 of "Otto".
    Submit(other, "ROSALIND", 8);
    other.WaitUntilGone(kScreen);
}

TEST(Username, TheLongestNameOfWideLettersFitsInBothThemes)
{
    for (const int theme : {0, 1}) {
        TestDevice device(Returning({}, kLongName, theme));
        OpenFromMenu(device);
        Settle(device);
        device.Screenshot(QString("username-rename-theme%1").arg(theme));
        device.Tap("usernameField");
        Settle(device);
        device.Screenshot(QString("username-typing-theme%1").arg(theme));
    }
}
