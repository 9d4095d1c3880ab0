/*
 * Starts the game on a freshly prepared device and checks which scene opens, what stored data is
 * kept and which online services are called in what order. Start writes the wanted profile into
 * the device's settings, then opens the root scene, which sets up the game from them.
 * NotingServices stands in for the online services and records the calls while RunFor moves
 * virtual time on. The last test needs none of this: it loads the course's positions into a bare
 * GameController.
 */
#include "ChessCore/Fen.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Scene/FrameClock.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/AdsController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// Notes each call, with the time since launch.
class NotingServices : public OnlineServices {
public:
    QStringList calls;
    std::chrono::nanoseconds launch{};

    void Authenticate() override { Note("Authenticate"); }
    void InitPushNotifications() override { Note("InitPushNotifications"); }
    void AddTriggerToOnlineMatches() override { Note("AddTriggerToOnlineMatches"); }
    void ManagePrivateOnlineMatches() override { Note("ManagePrivateOnlineMatches"); }
    void ManageOutOfTimeMatches() override
    {
        // Rounded to tenths, so that the exact frame doesn't matter: both 0.48 s and 0.52 s are
        // noted as 0.5.
        const auto tenths = std::chrono::round<std::chrono::duration<int, std::deci>>(FrameClock::Now() - launch);
        Note("ManageOutOfTimeMatches at " + QString::number(tenths.count() / 10.0));
    }
    void AddFriendsListener() override { Note("AddFriendsListener"); }
    void AddFriendRequestListener() override { Note("AddFriendRequestListener"); }

private:
    void Note(const QString& call) { calls << call; }
};

// What the device has stored before the game starts; the defaults are a returning player without
// an account id.
struct Launch {
    bool isFirstTime = false;
    bool isPlayerCreated = true;
    QString accountId{};
};

/// The game's start, on virtual time, with empty scenes in place of the screens.
class StartupTest : public testing::Test {
protected:
    StartupTest() { GameController::SetOnlineServices(&online); }

    ~StartupTest() override
    {
        // The services belong to this fixture and are about to be destroyed, so the static pointer
        // to them is cleared first.
        GameController::SetOnlineServices(nullptr);
        EXPECT_EQ(defects, QStringList());
    }

    /// A new device each time.
    void Start(const Launch& launch, const std::function<void(PlayerInfoController&)>& prepare = {})
    {
        // The old stage goes before its device, in the reverse of the order they are made in. The
        // new folder replaces the old one, so nothing stored by an earlier Start remains.
        stage.reset();
        device.reset();
        device.emplace(folder.emplace().path(), host);
        {
            // Lives only for this block, to write the settings; after the launch, the tests read
            // the profile through the controller that is current then.
            PlayerInfoController profile;
            PlayerInfoController::Controller = &profile;
            profile.SetupPlayerData(device->Settings());
            // A new profile counts as a first launch without a player, and each call removes one
            // of these marks. So RemovePlayerCreated is what makes the player exist.
            if (!launch.isFirstTime)
                profile.RemoveFirstTime();
            if (launch.isPlayerCreated)
                profile.RemovePlayerCreated();
            profile.SetUserAuthId(launch.accountId);
            if (prepare)
                prepare(profile);
        }
        stage.emplace();
        // Taken just before the root scene opens, as the zero for the noted times.
        online.launch = FrameClock::Now();
        // A failed assertion here leaves only Start; the test that called it goes on.
        ASSERT_TRUE(stage->OpenRootScene("StartupRootScene"));
    }

    // Needs a Start before it, since there is no stage until then.
    void RunFor(Seconds duration)
    {
        const auto end = FrameClock::Now() + std::chrono::duration_cast<std::chrono::nanoseconds>(duration);
        while (FrameClock::Now() < end) {
            QCoreApplication::sendPostedEvents();
            stage->Frames().Step();
        }
    }

    QStringList defects;
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
    std::optional<QTemporaryDir> folder;
    RecordingHost host;
    NotingServices online;
    std::optional<Device> device;
    // Declared last and so destroyed first, while the device, its folder and the services still
    // exist.
    std::optional<Stage> stage;
};

TEST_F(StartupTest, TheFirstSceneIsTheCourseThenTheUsernameScreenThenTheMenu)
{
    // The first launch decides before anything else: the course opens whether or not a player
    // exists. Only after it does a missing player lead to the username screen.
    const std::pair<Launch, QString> cases[] = {
        {{.isFirstTime = true, .isPlayerCreated = false}, "ChessBasicsGameplayScene"},
        {{.isFirstTime = true, .isPlayerCreated = true}, "ChessBasicsGameplayScene"},
        {{.isPlayerCreated = false}, "UsernameEditScene"},
        {{.isPlayerCreated = true}, "MenuScene"},
    };
    for (const auto& [launch, scene] : cases) {
        Start(launch);
        EXPECT_FALSE(GameController::IsConnected());
        RunFor(100ms);
        EXPECT_EQ(SceneController::Controller->SceneNames(), QStringList{scene});
        const auto* background = stage->RootScene()->findChild<Picture*>("background");
        EXPECT_EQ(background->Color(), PlayerInfoController::Controller->GetTheme().squareLightColor);
        EXPECT_EQ(GameController::Controller->levelFENs.size(), 42);
    }
}

TEST_F(StartupTest, WithoutAPlayerTheStoredOnlineMatchesAreDropped)
{
    // Start calls this while its temporary profile is still there, so the match is in the settings
    // before the game opens.
    const auto keepAMatch = [](PlayerInfoController& profile) {
        PlayerInfoController::OnlineMatches matches;
        matches.Set("m1", std::make_shared<GameMatch>(GameMatch{.matchId = "m1"}));
        profile.SaveOnlineMatches(matches);
    };
    // Shows that the match is stored and survives a launch, so the zero below can only come from
    // the missing player.
    Start({.isPlayerCreated = true}, keepAMatch);
    RunFor(100ms);
    EXPECT_EQ(PlayerInfoController::Controller->GetOnlineMatches().Count(), 1);

    Start({.isPlayerCreated = false}, keepAMatch);
    RunFor(100ms);
    EXPECT_EQ(PlayerInfoController::Controller->GetOnlineMatches().Count(), 0);
}

TEST_F(StartupTest, APlayerIsSignedInAndListenedForAfterEachCheckAndSweptOnce)
{
    Start({.isPlayerCreated = true, .accountId = "u1"});
    RunFor(2s);
    // Compares the whole list, so an extra, missing or reordered call fails. Signing in and the
    // matches' trigger each come twice, and the sweep for matches out of time waits until half a
    // second after launch.
    EXPECT_EQ(online.calls,
              (QStringList{"InitPushNotifications", "AddTriggerToOnlineMatches", "Authenticate", "Authenticate",
                           "ManagePrivateOnlineMatches", "AddTriggerToOnlineMatches", "AddFriendsListener",
                           "AddFriendRequestListener", "ManageOutOfTimeMatches at 0.5"}));
    GameController::Controller->ManageOnlineMatches();
    // Matches part of the text, so a sweep is counted whatever time was noted with it.
    EXPECT_EQ(online.calls.filter("ManageOutOfTimeMatches").size(), 1);
}

TEST_F(StartupTest, ADeviceWithoutAPlayerStartsTheListenersOnlyIfItHasItsAccount)
{
    Start({.isPlayerCreated = false});
    RunFor(1s);
    EXPECT_EQ(online.calls.filter("Listener"), QStringList());
    // Signing in is tried twice even without a player; only the listeners depend on the account
    // id.
    EXPECT_EQ(online.calls.filter("Authenticate").size(), 2);

    // Start replaces the device and the stage but not the services, whose calls would otherwise
    // add up over both launches.
    online.calls.clear();
    Start({.isPlayerCreated = false, .accountId = "u1"});
    RunFor(1s);
    EXPECT_EQ(online.calls.filter("InitPushNotifications").size(), 2);
    EXPECT_EQ(online.calls.filter("Listener"), (QStringList{"AddFriendsListener", "AddFriendRequestListener"}));
}

TEST_F(StartupTest, AVideoAskedForBeforeOneHasLoadedFailsAtOnceAndLeavesNoHandlerBehind)
{
    // No frame runs after the start, so no video has had time to load.
    Start({});
    QList<bool> answers;
    const Subscription listening =
        GameController::Controller->DidCompleteVideoUndos.Subscribe([&](bool hasReward) { answers << hasReward; });
    GameController::Controller->ShowRewardedAd();
    // The answer is there as soon as the call returns, without a frame in between.
    EXPECT_EQ(answers, QList{false});
    EXPECT_NE(stage->RootScene()->findChild<AlertCanvas*>(), nullptr);

    // Raised again, the ads' events reach no relay any more.
    AdsController::Controller->OnVideoRewardedFail.Raise();
    AdsController::Controller->OnVideoRewardedFinish.Raise(true);
    EXPECT_EQ(answers, QList{false});
}

} // namespace

namespace {

TEST(BasicLevels, AreTheFortyTwoPositionsOfTheCourseEachWithWhiteToMove)
{
    GameController game;
    game.LoadBasicLevels();
    // Stops the test on a wrong count, because first() and last() below need a list that isn't
    // empty.
    ASSERT_EQ(game.levelFENs.size(), 42);
    EXPECT_EQ(game.levelFENs.first(), "3qk3/pppppppp/8/8/8/B6B/8/3QK3 w KQkq -");
    EXPECT_EQ(game.levelFENs.last(), "1p2k3/pppppppp/8/8/8/8/4Q3/1R1QKQ2 w Q -");
    for (const QString& fen : game.levelFENs)
        EXPECT_EQ(Fen::Parse(fen.toStdString()).sideToMove, PlayerColourNames::White) << fen.toStdString();
}

} // namespace
