/*
 * Plays chess on the board scene by tapping squares, then compares the scene's own "rest" and
 * "status" texts with what the move should give. The fixture leaves each test at White's turn, and
 * its tests pair moves with a check that waits for the board. Effects are taken once to drop
 * earlier ones and again to see what a move caused.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// Two players on one device, tapping squares, in a dark and in a light theme.
class MatchPlay : public testing::TestWithParam<int> {
protected:
    // The device member is built before this body runs, so it can be used here.
    MatchPlay()
    {
        device.LoadScene("BoardScene");
        device.WaitForText("White to move");
    }

    void Move(const QString& from, const QString& to)
    {
        device.Tap(from);
        device.Tap(to);
    }

    /// Once the move has been shown, the board shows exactly the engine's position.
    void ExpectShown(const QString& status)
    {
        // Lets the move get under way first; a board still resting from the last move would end
        // the wait at once.
        device.Advance(100ms);
        device.WaitUntil("the board is at rest", [&] { return device.Text("rest") != "moving"; });
        EXPECT_EQ(device.Text("rest"), "in step");
        EXPECT_EQ(device.Text("status"), status);
    }

    // With theme 1, "burst" becomes "board-burst-1", so the two themes' pictures stay apart.
    QString Shot(const QString& name) const { return QString("board-%1-%2").arg(name).arg(GetParam()); }

    TestDevice device{{.theme = GetParam()}};
};

TEST_P(MatchPlay, ACaptureClearsTheRankAndFileAndEachPieceOnThemBursts)
{
    device.Tap("a1");
    device.Screenshot(Shot("selection"));
    device.TakeEffects();
    device.Tap("a5");
    device.Advance(640ms);
    device.Screenshot(Shot("burst"));
    EXPECT_GE(device.Text("board").count('!'), 2);
    ExpectShown("Black to move");
    device.Screenshot(Shot("cleared"));
    // The rook lands, and the piece it took fades out; the bursts shake nothing.
    EXPECT_EQ(device.TakeEffects(), (QStringList{"haptic impact", "haptic success"}));

    device.Tap("undo");
    ExpectShown("White to move");
    device.Tap("redo");
    ExpectShown("Black to move");
}

TEST_P(MatchPlay, EnPassantCastlingAndAPromotionThatChecksCanBeTakenBackAndPlayedAgain)
{
    device.Tap("specials");
    ExpectShown("White to move");
    Move("e5", "d6");
    ExpectShown("Black to move");
    Move("a8", "a6");
    ExpectShown("White to move");
    device.TakeEffects();
    Move("e1", "g1");
    ExpectShown("Black to move");
    // King and rook each land with a tap of the phone.
    EXPECT_EQ(device.TakeEffects(), (QStringList{"haptic impact", "haptic impact"}));
    Move("a6", "a5");
    ExpectShown("White to move");
    // No piece is picked after the two taps, and the check must already show.
    Move("b7", "b8");
    ExpectShown("Black is in check");
    device.Screenshot(Shot("check"));

    // Five moves were played; three undos take back b7-b8, a6-a5 and the castling, which leaves
    // White to move.
    for (int step = 0; step < 3; ++step) {
        device.Tap("undo");
        device.Advance(600ms);
    }
    ExpectShown("White to move");
    for (int step = 0; step < 3; ++step) {
        device.Tap("redo");
        device.Advance(600ms);
    }
    ExpectShown("Black is in check");
}

TEST_P(MatchPlay, AMateEndsTheGameAndTheBoardTakesNoMoreMoves)
{
    device.Tap("mate");
    ExpectShown("White to move");
    Move("b1", "b8");
    ExpectShown("White wins");
    // The status must stay as it was, and the board in step, after a move tried past the mate.
    Move("h8", "g8");
    ExpectShown("White wins");
}

INSTANTIATE_TEST_SUITE_P(Theme, MatchPlay, testing::Values(0, 1));

TEST(MatchPlayQuietly, WithVibrationOffAMoveAndACaptureShakeNothing)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) { profile.SaveVibrationActive(false); }});
    device.LoadScene("BoardScene");
    device.Tap("a1");
    device.Tap("a5");
    // The same capture gives two haptics in the themed test, so the empty list below is down to
    // the setting.
    device.Advance(2s);
    EXPECT_EQ(device.Text("rest"), "in step");
    EXPECT_EQ(device.TakeEffects(), QStringList());
}

} // namespace
