/*
 * Drives the scene navigator frame by frame on virtual time and checks its three separate effects:
 * the stack of names, which changes with the request; the loading and unloading, which come later;
 * and the input, which is held back meanwhile. The fixture records each load and unload in order
 * and collects reported defects, which fail a test unless it clears them.
 */
#include "Shell/Base/SceneController.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Scene/FrameClock.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Window/Input.h"
#include "Platform/Window/Stage.h"
#include "Support/QtPrinting.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(SceneInfo, NamesEachTypeAndReadsOnlyExactNames)
{
    EXPECT_EQ(SceneInfo::Name(SceneType::Tutorial), "TutorialGameplayScene");
    EXPECT_EQ(SceneInfo::Name(SceneType::ChessBasics), "ChessBasicsGameplayScene");
    EXPECT_EQ(SceneInfo::Name(SceneType::LevelList), "LevelsListScene");
    EXPECT_EQ(SceneInfo::Name(SceneType::ChallengeLeaderboard), "ChallengeLeaderboardScene");
    // 21 is the first value past the last type, and has an empty name.
    EXPECT_EQ(SceneInfo::Name(static_cast<SceneType>(21)), "");
    // The round trip also proves the names distinct: two types sharing one could not both come
    // back.
    for (int value = 0; value <= 20; ++value) {
        const auto type = static_cast<SceneType>(value);
        EXPECT_EQ(SceneInfo::Type(SceneInfo::Name(type)), type) << value;
    }
    // Differs from "LevelsScene" only in the case of its first letter, yet counts as unknown.
    // Unknown names give Menu, so that result alone doesn't prove a match.
    EXPECT_EQ(SceneInfo::Type("levelsScene"), SceneType::Menu);
    EXPECT_EQ(SceneInfo::Type("Nowhere"), SceneType::Menu);
}

/// The scene navigator on virtual time, with a few empty scenes to open.
class SceneControllerTest : public testing::Test {
protected:
    SceneControllerTest()
    {
        stage.OpenRootScene("EmptyScene");
        auto* made = new QQmlComponent(qmlEngine(stage.RootScene()), stage.RootScene());
        made->setData("import Krevelon.Platform; import Krevelon.Shell; SceneController { bkgImage: Picture {} }", {});
        scenes = Objects::Create<SceneController>(made, stage.RootScene());
    }

    // Runs before the members are destroyed, so a test that expects a defect must clear the list
    // before it ends.
    ~SceneControllerTest() override { EXPECT_EQ(defects, QStringList()); }

    // Delivers posted events before each frame. The time is checked between frames, so this may
    // overrun by part of one, and even RunFor(1ms) runs at least one.
    void RunFor(Seconds duration)
    {
        const auto end = FrameClock::Now() + std::chrono::duration_cast<std::chrono::nanoseconds>(duration);
        while (FrameClock::Now() < end) {
            QCoreApplication::sendPostedEvents();
            stage.Frames().Step();
        }
    }

    /// The open scenes, by name.
    Scene Open(const QString& name) const
    {
        // Looks among the direct children of the root scene; a scene that isn't open comes back
        // with a null holder.
        for (QQuickItem* holder : stage.RootScene()->childItems())
            if (holder->objectName() == name)
                return {name, holder};
        return {};
    }

    Seconds Since(std::chrono::nanoseconds start) const { return FrameClock::Now() - start; }

    // Each list stands before the subscriptions that write to it: members are destroyed in
    // reverse, so no listener outlives its list.
    QStringList defects;
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
    Stage stage;
    SceneController* scenes = nullptr;
    QStringList changes;
    Subscription loaded = Scenes::Loaded.Subscribe([this](const Scene& scene) { changes << "+" + scene.name; });
    Subscription unloaded = Scenes::Unloaded.Subscribe([this](const Scene& scene) { changes << "-" + scene.name; });
};

TEST_F(SceneControllerTest, AReplacingSceneLoadsBeforeTheOldOneGoes)
{
    scenes->LoadFirstScene(SceneType::Menu);
    RunFor(100ms);
    ASSERT_EQ(changes, QStringList{"+MenuScene"});

    const auto start = FrameClock::Now();
    // The stack changes within the call, while the scenes follow: with a delay of 400 ms the new
    // one loads at half of it, 0.2 s, and the old one goes at 0.4 s.
    scenes->ReplaceScene(SceneType::Levels, Open("MenuScene"), 400ms);
    EXPECT_EQ(scenes->SceneNames(), QStringList{"LevelsScene"});
    // Goes on one short step at a time, so the clock is read right after the change and not at the
    // end of a long wait.
    while (changes.size() < 2)
        RunFor(1ms);
    EXPECT_NEAR(Since(start).count(), 0.2, 0.04);
    while (changes.size() < 3)
        RunFor(1ms);
    EXPECT_NEAR(Since(start).count(), 0.4, 0.04);
    EXPECT_EQ(changes, (QStringList{"+MenuScene", "+LevelsScene", "-MenuScene"}));

    // Without a delay, both go within a few frames.
    scenes->ReplaceScene(SceneType::Menu, Open("LevelsScene"));
    RunFor(60ms);
    // Skips the three changes already checked above.
    EXPECT_EQ(changes.mid(3), (QStringList{"+MenuScene", "-LevelsScene"}));
    EXPECT_EQ(scenes->SceneNames(), QStringList{"MenuScene"});
}

TEST_F(SceneControllerTest, AScreenThatLeavesIsOffTheStackAsSoonAsItAsks)
{
    scenes->LoadFirstScene(SceneType::Challenge);
    RunFor(100ms);
    scenes->LoadScene(SceneType::ChallengeLeaderboard, Open("ChallengeScene"));
    // Asked for at once, so it is there in the next frame.
    QCoreApplication::sendPostedEvents();
    stage.Frames().Step();
    EXPECT_TRUE(Open("ChallengeLeaderboardScene").holder);
    EXPECT_EQ(scenes->CurrentSceneName(), "ChallengeLeaderboardScene");

    QList<SceneType> leaving;
    const Subscription willUnload = scenes->SceneWillUnloaded.Subscribe([&](SceneType type) { leaving << type; });
    scenes->UnloadScene(Open("ChallengeLeaderboardScene"), 500ms);
    // The event is raised inside the call, long before the scene itself goes after its 500 ms.
    EXPECT_EQ(leaving, QList{SceneType::ChallengeLeaderboard});
    EXPECT_EQ(scenes->SceneNames(), QStringList{"ChallengeScene"});
    RunFor(600ms);
    EXPECT_EQ(changes.last(), "-ChallengeLeaderboardScene");
    EXPECT_TRUE(Open("ChallengeScene").holder);
}

TEST_F(SceneControllerTest, TheSameSceneComesBackFreshWithTheStackAsItWas)
{
    scenes->LoadFirstScene(SceneType::Levels);
    RunFor(100ms);
    // Becomes null when the item is deleted, which tells a scene made anew from one that was kept.
    const QPointer<QQuickItem> first = Open("LevelsScene").holder;
    scenes->ReplaceSameScene(Open("LevelsScene"));
    RunFor(300ms);
    EXPECT_FALSE(first);
    // The old scene is already gone and the new one not yet there: for a while neither is open,
    // though the name stays on the stack.
    EXPECT_FALSE(Open("LevelsScene").holder);
    RunFor(300ms);
    EXPECT_TRUE(Open("LevelsScene").holder);
    EXPECT_EQ(scenes->SceneNames(), QStringList{"LevelsScene"});
}

TEST_F(SceneControllerTest, InputIsOffFromTheRequestUntilHalfASecondAfterTheFirstChangeFinishes)
{
    scenes->LoadFirstScene(SceneType::Menu);
    // Long enough for the pause in input that the first load causes to end, so the next one is
    // measured alone.
    RunFor(600ms);
    ASSERT_TRUE(Input::IsEnabled());

    const auto start = FrameClock::Now();
    // The load at 0.2 s starts the half second, which gives 0.7 s; counted from the unload at 0.4
    // s it would be 0.9 s.
    scenes->ReplaceScene(SceneType::Levels, Open("MenuScene"), 400ms);
    EXPECT_FALSE(Input::IsEnabled());
    while (!Input::IsEnabled())
        RunFor(1ms);
    // The new scene came at 0.2 s; the unload at 0.4 s does not hold input back any longer.
    EXPECT_NEAR(Since(start).count(), 0.7, 0.04);
}

TEST_F(SceneControllerTest, AnUnknownNameIsPassedOnAndKept)
{
    // This type has a name but no scene to open here: the stack takes the name all the same, and
    // the failure is reported as a defect.
    scenes->LoadScene(SceneType::OnlineMenu, 0s);
    RunFor(100ms);
    EXPECT_EQ(scenes->CurrentSceneName(), "OnlineMenuScene");
    EXPECT_EQ(defects, QStringList{"There is no scene \"OnlineMenuScene\""});
    defects.clear();
}

} // namespace
