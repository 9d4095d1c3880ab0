/*
 * Checks when components get their hooks, events, posted work and pooling, mostly by the text that
 * Probe objects leave in a shared journal. Nothing moves on by itself: a test acts, lets frames
 * pass with RunFrames and compares what TakeJournal returns, which holds only what was noted since
 * the call before. Where an expected text is empty, the work must wait for a frame.
 */
#include "Platform/Scene/ObjectPool.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Tween.h"
#include "StageTest.h"

#include <thread>

namespace {

using Components = StageTest;

TEST_F(Components, HooksRunInTheirOrderFromLoadToUnload)
{
    Scene scene;
    const auto loaded = Scenes::Loaded.Subscribe([&](const Scene& which) {
        scene = which;
        Probe::journal << "loaded " + which.name;
    });
    const auto unloaded =
        Scenes::Unloaded.Subscribe([](const Scene& which) { Probe::journal << "unloaded " + which.name; });

    Scenes::Load("ProbeScene");
    EXPECT_EQ(TakeJournal(), "");
    RunFrames(3);
    // All first hooks come before any enable, and the scene is announced between the enables and
    // the starts. The hidden probe gets its first hook like the others but is neither enabled nor
    // started.
    EXPECT_EQ(TakeJournal(), "panel first, hidden first, screen first, panel enable, screen enable, "
                             "loaded ProbeScene, panel start, screen start");

    auto* drawer = scene.holder->findChild<QQuickItem*>("drawer");
    const auto* hidden = drawer->findChild<Probe*>();
    // Opened twice, the drawer enables its probe twice but starts it once. Each opening lasts one
    // frame, hence the two frames counted below.
    for (const bool isOpen : {true, false, true, false}) {
        drawer->setVisible(isOpen);
        RunFrames(1);
    }
    EXPECT_EQ(TakeJournal(), "hidden enable, hidden start, hidden disable, hidden enable, hidden disable");
    EXPECT_EQ(hidden->frames, 2);

    EXPECT_EQ(Scenes::Of(drawer).holder, scene.holder);
    // Unloading the root scene does nothing, and a scene unloaded again, in the same frame or
    // after it, still leaves only one set of entries in the journal.
    Scenes::Unload(Scenes::Of(stage.RootScene()));
    Scenes::Unload(scene);
    Scenes::Unload(scene);
    RunFrames(1);
    Scenes::Unload(scene);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "screen disable, panel disable, unloaded ProbeScene");
    EXPECT_FALSE(scene.holder);
}

TEST_F(Components, ThoseThatQmlMakesByItselfGetTheirHooksToo)
{
    auto* repeater = Make<QQuickItem>("Repeater { Probe { objectName: 'row' } }");
    // The Repeater makes its row when the model is set, after Make has returned, so Make can't be
    // what gives the row its hooks.
    repeater->setProperty("model", 1);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "row first, row enable, row start");
}

TEST_F(Components, ASceneThatLeavesOutAReferenceFailsNamingIt)
{
    EXPECT_FALSE(Make<QQuickItem>("ScrollView {}"));
    // Valid QML of the wrong type also gives null, with a defect of its own.
    EXPECT_FALSE(Make<Probe>("Item {}"));
    ASSERT_EQ(defects.size(), 2);
    EXPECT_TRUE(defects.takeFirst().contains("content"));
    EXPECT_TRUE(defects.takeFirst().contains("does not make a Probe"));
}

TEST_F(Components, EventsReachThemOnlyWhileTheyAreActive)
{
    Probe* probe = Make();
    RunFrames(1);
    TakeJournal();

    // The join makes sure that this event is raised first. It still arrives second, as it waits
    // for the next frame while Ping is heard at once.
    std::thread([] { Probe::PingFromAfar.Raise("far"); }).join();
    Probe::Ping.Raise("near");
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "probe near, probe far");

    // Posted while the probe is active, yet lost, because the probe is disabled before the frame
    // comes; enabling it again doesn't bring the call back. That "once" is noted a single time
    // shows that the second enable didn't double the subscription.
    Probe::PingFromAfar.Raise("under way");
    probe->SetActive(false);
    Probe::Ping.Raise("unheard");
    probe->SetActive(true);
    Probe::Ping.Raise("once");
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "probe disable, probe enable, probe once");
}

TEST_F(Components, PostedWorkRunsInTheNextFrameAndEndsWithItsOwner)
{
    Probe* probe = Make();
    RunFrames(1);
    TakeJournal();
    const auto note = probe->Posting([probe](const QString& what) { probe->Note(what); });

    std::thread(note, "answer").join();
    // Calls note from within a frame, which posts again, so "second hand" comes one frame after
    // "answer".
    Dispatcher::Post(probe->AsOwner(), [&] { note("second hand"); });
    EXPECT_EQ(TakeJournal(), "");
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "probe answer");

    Dispatcher::Post(probe->AsOwner(), [probe] { Objects::Destroy(probe); });
    // Posted after the Destroy and due in the same frame, so its owner has ended when its turn
    // comes. The later call from another thread finds no owner either.
    note("in the frame of its end");
    RunFrames(1);
    std::thread(note, "long after").join();
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "probe second hand, probe disable");
}

TEST_F(Components, APoolReusesWhatWasReturnedAndEndsItsMotion)
{
    QQmlComponent* piece = Template("Probe { objectName: 'piece' }");
    auto* board = Make<QQuickItem>("Item {}");
    ObjectPool pool;
    auto* first = pool.Take<Probe>(piece, board);
    auto* second = pool.Take<Probe>(piece, board);
    // Neither the delayed call nor the motion may outlive the return to the pool: "late" never
    // shows in the journal.
    first->After(10ms, [first] { first->Note("late"); });
    Tween::X(first, 10, 1s);
    TakeJournal();

    pool.Return(first);
    // A second return changes nothing; the piece must not be in the pool twice, or two takers
    // would share it.
    pool.Return(first);
    // The motion is brought to its end, not stopped where it was.
    EXPECT_EQ(first->x(), 10);
    // Pieces are kept by template, so another template never gets this one.
    EXPECT_NE(pool.Take(Template("Item {}"), stage.RootScene()), first);
    EXPECT_EQ(pool.Take(piece, board), first);
    // A piece that is taken again becomes the last child, as a new one would.
    EXPECT_EQ(board->childItems(), (QList<QQuickItem*>{second, first}));
    RunFrames(2);
    // No frame had passed before the return, so the start of the first piece was still due and
    // comes once, beside that of the second.
    EXPECT_EQ(TakeJournal(), "piece disable, piece enable, piece start, piece start");

    // This take makes a third piece. The three takes after ReturnAll reuse all of them, so the
    // board still has three children.
    pool.Take(piece, board);
    pool.ReturnAll();
    for (int count = 0; count < 3; ++count)
        pool.Take(piece, board);
    EXPECT_EQ(board->childItems().size(), 3);

    pool.ReturnAll();
    // The pieces die while the pool has them, and the next take must give a live one.
    Objects::DestroyChildren(board);
    EXPECT_TRUE(pool.Take<Probe>(piece, board)->IsActive());
}

TEST_F(Components, TheRootSceneFollowsTheCanvasAsItsScalerIsSet)
{
    stage.contentItem()->setSize({1536, 2048});
    // The sizes fit a reference of 1080 by 1920. Here the height decides: 2048 / 1920 is about
    // 1.067, and 1536 divided by that is 1440. Matching the width gives 1536 / 1080, about 1.422,
    // and so 1080 by 1440. Matching the height again with a factor of 2 halves the first size to
    // 720 by 960.
    EXPECT_EQ(stage.RootScene()->size(), QSizeF(1440, 1920));
    stage.Canvas().SetMatchMode(CanvasScaler::MatchMode::MatchWidthOrHeight);
    EXPECT_EQ(stage.RootScene()->size(), QSizeF(1080, 1440));
    stage.Canvas().SetMatch(1);
    stage.Canvas().SetScaleFactor(2);
    EXPECT_EQ(stage.RootScene()->size(), QSizeF(720, 960));
}

} // namespace
