/*
 * Runs tweens, punches and animator states a counted number of frames at a time and checks what
 * they leave on the items. The counts fit 60 frames a second, so 30 frames are half of a
 * one-second tween, and a frame or two more than the full length makes sure that it has ended.
 */
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Tween.h"
#include "StageTest.h"

namespace {

using Animations = StageTest;

TEST_F(Animations, ATweenEasesOutAndReplacesOnlyThatOfTheSameValue)
{
    auto* picture = Make<Picture>("Picture { color: 'red' }");
    Tween::X(picture, 100, 1s);
    Tween::Alpha(picture, 0, 1s);
    RunFrames(30);
    // Halfway in time, the quadratic ease-out is at 1 - 0.5 * 0.5 = 0.75 of the way to 100.
    EXPECT_NEAR(picture->x(), 75, 0.5);

    // Takes effect at once and ends the tween to 100, which would otherwise move x again in the
    // next 31 frames. The fade runs on to 0.
    Tween::X(picture, -20, 0s);
    EXPECT_EQ(picture->x(), -20);
    RunFrames(31);
    EXPECT_EQ(picture->x(), -20);
    EXPECT_EQ(picture->Color(), QColor(255, 0, 0, 0));

    Tween::Fill(picture, 0, 1s);
    // The fill is still running when its target goes, and the next frames must cope with that.
    Objects::Destroy(picture);
    RunFrames(2);
}

TEST_F(Animations, PunchesSettleWhereTheScaleWas)
{
    auto* item = Make<QQuickItem>("Item { scale: 2 }");
    Tween::Punch(item, 0.3, 500ms, 0, 0);
    RunFrames(10);
    EXPECT_NEAR(item->scale(), 2.3, 0.01);

    // Starts while the first punch still holds the scale near 2.3. It swings below 2 on the way,
    // and has to settle at 2, not at the value it started from.
    Tween::Punch(item, 0.3, 500ms, 10, 1);
    qreal least = item->scale();
    for (int frame = 0; frame < 31; ++frame) {
        RunFrames(1);
        least = std::min(least, item->scale());
    }
    EXPECT_LT(least, 1.9);
    EXPECT_EQ(item->scale(), 2);
}

TEST_F(Animations, AStateTakesOverFromTheOneThatIsPlayingWithoutAJump)
{
    auto* panel = Make("Probe { id: panel; height: 300; SlideAnimator { name: 'Panel'; target: panel } }");
    auto* animator = panel->findChild<Animator*>();
    const auto top = [&] { return panel->mapToItem(stage.RootScene(), {}).y(); };
    EXPECT_NEAR(top(), 300, 0.01);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_TRUE(panel->IsActive());

    animator->Play("Panel_Show");
    RunFrames(5);
    const qreal partway = top();
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 200);
    animator->Play("Panel_Hide");
    // Hiding has to start from where showing had got to, not from the top.
    EXPECT_EQ(top(), partway);
    RunFrames(20);
    EXPECT_EQ(panel->opacity(), 0);

    animator->Play("Panel_Show");
    RunFrames(20);
    EXPECT_EQ(top(), 0);
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(Animations, APauseInAStatePassesOnTheFrameClock)
{
    auto* item = Make<QQuickItem>(R"(Item { id: item; StateAnimator { AnimationState { name: 'Late'
        SequentialAnimation {
            PauseAnimation { duration: 10000 }
            PropertyAction { target: item; property: 'x'; value: 1 }
        } } } })");
    item->findChild<Animator*>()->Play("Late");
    // 598 frames are just under ten seconds, and four more go just past them.
    RunFrames(598);
    EXPECT_EQ(item->x(), 0);
    RunFrames(4);
    EXPECT_EQ(item->x(), 1);
}

} // namespace
