/*
 * Plays moves on the fixture's board and checks the views at chosen moments of the animation:
 * where squares and pieces stand, when captured pieces fade or burst, and what a take-back, replay
 * or restart leaves behind. A move reaches the engine first and the views follow over the next
 * frames, so the tests step time with RunFrames and RunFor and call Rest before they judge the
 * outcome. BoardMismatches is the common final check that views and engine agree. Its result only
 * counts at rest, as pieces in flight are still between squares.
 */
#include "MatchFixture.h"

namespace {

using BoardTest = MatchFixture;

// Ra1xa5 takes the knight and clears b5, c5 and f5 on the rank and a7 on the file, White's own
// bishop and pawn included. Of the 8 pieces, the rook and the two kings remain.
constexpr auto kClearsRankAndFile = "7k/P7/8/npp2B2/8/8/8/R3K3 w - -";

TEST_F(BoardTest, ABoardForBlackShowsTheEighthRankAtTheBottomWithUprightPiecesAndADarkA1)
{
    // Squares lie 945 / 7 = 135 units apart, with y growing downward, so rank 1 is at y = 945 for
    // White and at y = 0 for Black. Files don't turn round: a stays on the left for both.
    Start();
    EXPECT_EQ(SquareView("a1")->position(), QPointF(0, 945));
    manager->ResetSetup(Theme(1), PlayerColourNames::Black);
    RunFrames(1);
    EXPECT_EQ(SquareView("a1")->position(), QPointF(0, 0));
    EXPECT_EQ(SquareView("h8")->position(), QPointF(945, 945));
    // GetPiece takes file and rank from zero, so (4, 7) is Black's king on e8.
    EXPECT_FALSE(board->GetPiece(4, 7)->IsInverted());
    EXPECT_EQ(board->GetPiece(4, 7)->position(), SquareView("e8")->position());
    EXPECT_EQ(SquareView("a1")->findChild<Picture*>()->Color(), Theme(1).squareDarkColor);
    EXPECT_EQ(SquareView("h1")->findChild<Picture*>()->Color(), Theme(1).squareLightColor);
    // Black's own pieces take the player's colour.
    EXPECT_EQ(board->blackColor, Theme(1).playerColor);

    board->ShowDefaultPieces();
    // The default way up is White's, so on Black's board it turns the king upside down.
    EXPECT_TRUE(board->GetPiece(4, 7)->IsInverted());
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

TEST_F(BoardTest, BuildingAgainReusesTheViewsAndLeavesOnlyThoseOfThePosition)
{
    Start();
    // Counts hidden views too. The same number at the end shows that rebuilding took views from
    // this stock and made no new ones, while PieceViews follows the position.
    const int made = static_cast<int>(board->findChildren<UIPiece*>().size());
    for (const std::string fen : {"", kClearsRankAndFile, "4k3/8/8/8/8/8/8/4K3 w - -"}) {
        manager->fen = fen;
        manager->ResetSetup(Theme(0), PlayerColourNames::White);
        RunFrames(1);
        EXPECT_EQ(board->findChildren<UISquare*>().size(), 64);
        EXPECT_EQ(PieceViews(), Board::Occupied().Count()) << fen;
        EXPECT_EQ(manager->BoardMismatches(), QStringList());
    }
    EXPECT_EQ(board->findChildren<UIPiece*>().size(), made);
}

TEST_F(BoardTest, TheCapturedPieceFadesWhileTheOthersOnItsLinesBurstInTurnAndAreGoneInTime)
{
    Start(kClearsRankAndFile);
    Play("a1", "a5");
    RunFrames(1);
    // Starts from some piece so that the pointer isn't null, then settles on the one visible
    // knight. It has to be found by its view, as the square a5 already belongs to the rook.
    auto* knight = board->findChild<UIPiece*>();
    for (UIPiece* piece : board->findChildren<UIPiece*>())
        if (piece->isVisible() && piece->Kind() == PieceNames::Knight)
            knight = piece;
    EXPECT_EQ(SquareView("a5")->StackSize(), 1);
    EXPECT_EQ(SquareView("a5")->piece()->Kind(), PieceNames::Rook);

    RunFor(380ms);
    EXPECT_EQ(Bursts(), 0);
    EXPECT_TRUE(knight->isVisible());
    EXPECT_EQ(PieceViews(), 8);
    // One after another, outward from the capture: b5, then a7 on the file and c5 on the rank, then f5.
    QStringList order;
    // Going frame by frame gives the order in which bursts appear. With two new ones in a frame,
    // the order would be that of findChildren and not that of time.
    for (int frame = 0; frame < 24; ++frame) {
        const int before = Bursts();
        RunFrames(1);
        EXPECT_LE(Bursts() - before, 1) << "two bursts in one frame";
        for (PieceExplode* burst : board->findChildren<PieceExplode*>())
            if (burst->isVisible() && !burst->property("seen").toBool()) {
                // The mark stays on the view, so a burst that is visible over many frames is noted
                // once.
                burst->setProperty("seen", true);
                const QPoint square = (burst->position() / UIBoard::squareSide).toPoint();
                // Row 0 is the eighth rank: a burst at column 1, row 3 is on 'a' + 1 and 8 - 3,
                // which is b5.
                order << QString("%1%2").arg(QChar('a' + square.x())).arg(8 - square.y());
            }
    }
    EXPECT_EQ(order, (QStringList{"b5", "a7", "c5", "f5"}));
    EXPECT_EQ(Bursts(), 4);
    EXPECT_EQ(PieceViews(), 3);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());

    // Each lasts 1.4 s: the last of them, 0.66 s after the move began, is gone by 2.1 s.
    RunFor(1000ms);
    EXPECT_GT(Bursts(), 0);
    RunFor(300ms);
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(BoardTest, APromotedPawnArrivesAsAPawnAndBecomesAQueenHalfASecondLater)
{
    Start("7k/P7/8/8/8/8/8/4K3 w - -");
    Play("a7", "a8");
    // The two looks, at 300 and 560 ms, lie on either side of the half second after which the pawn
    // changes.
    RunFor(300ms);
    EXPECT_EQ(SquareView("a8")->piece()->Kind(), PieceNames::Pawn);
    RunFor(260ms);
    EXPECT_EQ(SquareView("a8")->piece()->Kind(), PieceNames::Queen);
    Rest();
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

/// However early the board is asked to change again, it ends up showing the engine's position.
struct Interruption {
    const char* name;
    std::chrono::milliseconds after;
    void (*act)(GameManager&);
};

class Interrupted : public MatchFixture, public testing::WithParamInterface<Interruption> {};

TEST_P(Interrupted, ACaptureOrPromotionThatIsCutShortLeavesNothingBehind)
{
    // One move gets through in each position: in the first, the pawn on a7 isn't Black's to move
    // after the capture; in the second, a1 is empty and the pawn promotes.
    for (const char* fen : {kClearsRankAndFile, "7k/P7/8/8/8/8/8/4K3 w - -"}) {
        Start(fen);
        Play("a1", "a5");
        Play("a7", "a8");
        RunFor(GetParam().after);
        GetParam().act(*manager);
        Rest();
        EXPECT_EQ(manager->BoardMismatches(), QStringList()) << fen;
        EXPECT_EQ(PieceViews(), Board::Occupied().Count());
    }
}

// The delays cover the course of a move: at 100 ms the piece still travels, the first burst comes
// after 380 ms, and a pawn changes between 300 and 560 ms.
INSTANTIATE_TEST_SUITE_P(
    Board, Interrupted,
    testing::Values(Interruption{"TakeBackMidFlight", 100ms, [](GameManager& m) { m.UndoMove(); }},
                    Interruption{"TakeBackMidBurst", 470ms, [](GameManager& m) { m.UndoMove(); }},
                    Interruption{"TakeBackBeforePromotion", 520ms, [](GameManager& m) { m.UndoMove(); }},
                    Interruption{"TakeBackAndReplay", 450ms,
                                 [](GameManager& m) {
                                     m.UndoMove();
                                     m.RedoMove();
                                 }},
                    Interruption{"Restart", 450ms,
                                 [](GameManager& m) { m.ResetSetup(Theme(0), PlayerColourNames::White); }},
                    Interruption{"BrowseBackAndReturn", 450ms,
                                 [](GameManager& m) {
                                     // Saving must come before the take-back, as this is the
                                     // position that loading returns to.
                                     m.SaveCurrentStateBoard();
                                     m.UndoMove();
                                     m.LoadCurrentStateBoard();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ATakeBackFadesTheRemovedPiecesInAgainAndAReplayOnlyFadesThem)
{
    Start(kClearsRankAndFile);
    PlayAndRest("a1", "a5");
    manager->UndoMove();
    RunFor(250ms);
    EXPECT_EQ(PieceViews(), 8);
    EXPECT_EQ(Bursts(), 0);
    Rest();
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
    // The capture was the first move, so no earlier one is left to mark.
    EXPECT_EQ(Marked("highlight"), QStringList());

    manager->RedoMove();
    // Late enough for bursts to show, had the move been played and not replayed.
    RunFor(600ms);
    EXPECT_EQ(Bursts(), 0);
    Rest();
    EXPECT_EQ(PieceViews(), 3);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

TEST_F(BoardTest, ABurstsWordIsReadByThePlayerWhoCapturedThoughThePiecesHaveTurnedSince)
{
    for (const bool isAcross : {true, false}) {
        Start(kClearsRankAndFile);
        // On one device the pieces face the side to move, and turn to the other one as soon as the move is shown.
        isAcross ? board->ShowInvertedPieces() : board->ShowDefaultPieces();
        Play("a1", "a5");
        RunFrames(1);
        isAcross ? board->ShowDefaultPieces() : board->ShowInvertedPieces();
        // All four bursts have begun by now and none has ended.
        RunFor(900ms);
        int words = 0;
        for (PieceExplode* burst : board->findChildren<PieceExplode*>()) {
            if (!burst->isVisible())
                continue;
            const auto* word = burst->findChild<Label*>();
            ASSERT_TRUE(word);
            // Brings the angle into -180 to 180; fmod keeps the sign, hence the added 360. So 350
            // becomes -10 and 190 becomes -170, and the size alone tells upright from upside down,
            // with 40 degrees left for the word's tilt.
            const double upright = std::fmod(std::fmod(word->rotation(), 360) + 360 + 180, 360) - 180;
            EXPECT_NEAR(std::abs(upright), isAcross ? 180 : 0, 40) << "across: " << isAcross;
            ++words;
        }
        EXPECT_EQ(words, 4);
        Rest();
    }
}

TEST_F(BoardTest, AMoveHighlightKeepsItsFirstColourWhileACheckRepaints)
{
    Start();
    UISquare* square = SquareView("d4");
    auto* image = square->findChild<Picture*>("highlight");
    const Theme theme(0);
    const MarkTones tones = MarkTonesFor(
        theme, PieceArt::LooksFor(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.squareDarkColor));
    square->ShowMoveHighlight(true);
    // The second call asks for the other side's colour and must not get it.
    square->ShowMoveHighlight(false);
    EXPECT_EQ(image->Color(), tones.playerPath);
    square->ShowCheckHighlight(true);
    square->ShowCheckHighlight(false);
    // A check takes the colour of the latest call. Comparing rgb() leaves opacity out.
    EXPECT_EQ(square->findChild<Picture*>("capture")->Color().rgb(), tones.enemyMark.rgb());
    square->HideHighlight();
    EXPECT_FALSE(image->isVisible());
}

} // namespace
