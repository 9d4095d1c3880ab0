/*
 * Tests the parts of the level list: its pages, the order of favorites, the reading of a FEN
 * placement, and the widgets that show a position and a level. The first three are plain functions
 * checked against tables of cases. The widget tests open a scene on a stage, run one frame, lay
 * out the board with Create and only then give it positions. The fixture collects reported
 * defects, so a widget test also fails when its values are right but a defect was raised.
 */
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "Puzzles/List/FENBoard.h"
#include "Puzzles/List/FenPlacement.h"
#include "Puzzles/List/LevelPages.h"
#include "Puzzles/List/LevelSelector.h"
#include "Support/QtPrinting.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr auto kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

/// The numbers from first to last, as the list shows them.
std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

TEST(LevelPages, ListTheReachedLevelsFiftyToAPageAndNoneThatTheCatalogueLacks)
{
    // Levels and pages count from 0. Level 120 is on page 120 / 50 = 2, which starts at 2 * 50 =
    // 100 and stops at 120. A reached level of 500 is first cut to 129, the last of 130. An empty
    // catalogue gives the current level -1, yet the last page stays 0.
    const struct {
        const char* rule;
        int reached;
        int catalogueSize;
        int currentLevel;
        int lastPage;
        int page;
        std::vector<int> levels;
    } cases[] = {
        {"the first level alone", 0, 130, 0, 0, 0, {0}},
        {"the reached level's page comes last", 120, 130, 120, 2, 2, Range(100, 120)},
        {"an earlier page is full", 120, 130, 120, 2, 1, Range(50, 99)},
        {"a page past the last has none", 120, 130, 120, 2, 3, {}},
        {"nor one before the first", 120, 130, 120, 2, -1, {}},
        {"fifty levels fill one page", 49, 130, 49, 0, 0, Range(0, 49)},
        {"the fifty-first opens a second", 50, 130, 50, 1, 1, {50}},
        {"past the catalogue the list ends at its last", 500, 130, 129, 2, 2, Range(100, 129)},
        {"an empty catalogue lists nothing", 5, 0, -1, 0, 0, {}},
        {"nor does a reached level below 0", -3, 130, -3, 0, 0, {}},
    };
    for (const auto& c : cases) {
        const LevelPages pages = LevelPages::For(c.reached, c.catalogueSize);
        EXPECT_EQ(pages.currentLevel, c.currentLevel) << c.rule;
        EXPECT_EQ(pages.lastPage, c.lastPage) << c.rule;
        EXPECT_THAT(pages.Levels(c.page), ElementsAreArray(c.levels)) << c.rule;
    }
}

TEST(LevelPages, TurnPagesOnlyWhereThereIsOne)
{
    const LevelPages pages = LevelPages::For(120, 130);
    EXPECT_FALSE(pages.HasPrevious(0));
    EXPECT_TRUE(pages.HasNext(0));
    EXPECT_TRUE(pages.HasPrevious(2));
    EXPECT_FALSE(pages.HasNext(2));
    const LevelPages one = LevelPages::For(0, 130);
    EXPECT_FALSE(one.HasPrevious(0) || one.HasNext(0));
}

TEST(LevelFavorites, AreListedOnceEachInAscendingOrderHoweverTheyWereAdded)
{
    // The repeated 2 is listed once, and -1 is dropped because it is no level.
    EXPECT_THAT(LevelFavorites::Listed({50, 2, 16, 2, -1}), ElementsAre(2, 16, 50));
    EXPECT_THAT(LevelFavorites::Listed({}), ElementsAre());
}

TEST(FenPlacement, ReadsOnlyThePlacementAndSkipsWhatIsNoSquareOfTheBoard)
{
    using P = FenPlacement::Placed;
    // Files and ranks count from 0, and the text starts at rank 7, so the k of 4k3 stands on file
    // 4 of rank 7. Skipped characters take up no square: in x1Bz the bishop is on file 1. U+212A
    // is the Kelvin sign, whose lower case is a plain k, so folding case before the check would
    // make it a king.
    const struct {
        const char* rule;
        const char* fen;
        std::vector<P> pieces;
    } cases[] = {
        {"no text is an empty board", "", {}},
        {"eight empty ranks", "8/8/8/8/8/8/8/8 w - -", {}},
        {"a text without a blank is read whole",
         "4k3/8/8/8/8/8/8/4K3",
         {{4, 7, PieceNames::King, false}, {4, 0, PieceNames::King, true}}},
        {"the fields after the first blank are not read",
         "7k/8/8/8/8/8/8/8 w KQkq - Q 1",
         {{7, 7, PieceNames::King, false}}},
        {"a dot is an empty square", "..n5/8/8/8/8/8/8/8", {{2, 7, PieceNames::Knight, false}}},
        {"other characters are skipped, letters beyond the plain ones too",
         "x1Bz\u212A/8/8/8/8/8/8/8",
         {{1, 7, PieceNames::Bishop, true}}},
        {"a piece past the eighth file is dropped",
         "8Q/PPPPPPPPP/8/8/8/8/8/8",
         {{0, 6, PieceNames::Pawn, true},
          {1, 6, PieceNames::Pawn, true},
          {2, 6, PieceNames::Pawn, true},
          {3, 6, PieceNames::Pawn, true},
          {4, 6, PieceNames::Pawn, true},
          {5, 6, PieceNames::Pawn, true},
          {6, 6, PieceNames::Pawn, true},
          {7, 6, PieceNames::Pawn, true}}},
        {"and so is one below the first rank", "8/8/8/8/8/8/8/8/q/r", {}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(FenPlacement::Read(c.fen), ElementsAreArray(c.pieces)) << c.rule;

    const std::vector<P> start = FenPlacement::Read(kStart);
    // The pieces come in the order of the text, from a8 to h1. The assertion stops the test before
    // it indexes into a list that is too short.
    ASSERT_EQ(start.size(), 32U);
    EXPECT_EQ(start.front(), (P{0, 7, PieceNames::Rook, false}));
    EXPECT_EQ(start[3], (P{3, 7, PieceNames::Queen, false}));
    EXPECT_EQ(start.back(), (P{7, 0, PieceNames::Rook, true}));
    for (const P& piece : start)
        EXPECT_EQ(piece.isWhite, piece.rank <= 1) << piece.file << piece.rank;
}

/// A preview board of 400 units and a level selector on a stage. A defect fails the test.
class ListWidgetsTest : public testing::Test {
protected:
    ListWidgetsTest()
    {
        stage.OpenRootScene("LevelListTestScene");
        board = stage.RootScene()->findChild<FENBoard*>("board");
    }

    ~ListWidgetsTest() override { EXPECT_EQ(defects, QStringList()); }

    // No event loop runs in these tests, so posted events are delivered by hand before the frame
    // steps.
    void RunFrame()
    {
        QCoreApplication::sendPostedEvents();
        stage.Frames().Step();
    }

    // The board keeps its unused pieces hidden instead of removing them, so only the visible ones
    // make up the position.
    std::vector<const BasicPiece*> Shown() const
    {
        std::vector<const BasicPiece*> shown;
        for (const BasicPiece* piece : board->Pieces())
            if (piece->IsVisible())
                shown.push_back(piece);
        return shown;
    }

    // The order of these members matters: the list and its listener are built before the stage, so
    // they catch what it reports from the start, and they are destroyed after it.
    QStringList defects;
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
    Stage stage;
    FENBoard* board = nullptr;
};

TEST_F(ListWidgetsTest, LaysOutTheSquaresOnceWithADarkA1AtTheBottomLeft)
{
    RunFrame();
    board->Create(Theme(0));
    EXPECT_TRUE(board->isCreated);
    // A square is 400 / 8 = 50 units wide and y grows downwards, so rank 0 lies at 7 * 50 = 350. A
    // square is dark when file and rank add up to an even number, as 0 + 0 and 7 + 7 do.
    EXPECT_EQ(board->Square(0, 0)->position(), QPointF(0, 350));
    EXPECT_EQ(board->Square(7, 7)->position(), QPointF(350, 0));
    EXPECT_EQ(board->Square(0, 0)->size(), QSizeF(50, 50));
    EXPECT_EQ(board->Square(0, 0)->Color(), Theme(0).squareDarkColor);
    EXPECT_EQ(board->Square(1, 0)->Color(), Theme(0).squareLightColor);
    EXPECT_EQ(board->Square(7, 7)->Color(), Theme(0).squareDarkColor);

    // The pointer is kept to show that the second call repaints the same squares instead of
    // building others.
    Picture* a1 = board->Square(0, 0);
    board->Create(Theme(1));
    EXPECT_EQ(board->Square(0, 0), a1) << "a second call lays out nothing new";
    EXPECT_EQ(board->countSquare, 64);
    EXPECT_EQ(a1->Color(), Theme(1).squareDarkColor);
}

TEST_F(ListWidgetsTest, ShowsEachPositionWithItsOwnPiecesAndRepaintsThemWithTheTheme)
{
    RunFrame();
    board->Create(Theme(0));
    board->SetupPieces(kStart);
    EXPECT_EQ(Shown().size(), 32U);
    EXPECT_EQ(board->PiecesShown(), 32);
    for (const BasicPiece* piece : Shown())
        EXPECT_EQ(piece->isWhite, piece->y() >= 300) << "White's two ranks are the bottom rows";

    board->Create(Theme(1));
    for (const BasicPiece* piece : Shown()) {
        const auto* body = piece->findChild<Picture*>("body");
        EXPECT_EQ(body->Color(), piece->isWhite ? Theme(1).playerColor : Theme(1).enemyColor);
    }

    // The other 30 pieces of the start position must be hidden again. File 4 gives x = 4 * 50 =
    // 200, and the black king comes first because the text starts with the eighth rank.
    board->SetupPieces("4k3/8/8/8/8/8/8/4K3 w - -");
    ASSERT_EQ(Shown().size(), 2U);
    EXPECT_EQ(Shown()[0]->position(), QPointF(200, 0));
    EXPECT_EQ(Shown()[0]->Kind(), PieceNames::King);
    EXPECT_EQ(Shown()[1]->position(), QPointF(200, 350));

    board->SetupPieces("");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ListWidgetsTest, APlacementOfMorePiecesThanThePoolHoldsShowsAsManyAsItCan)
{
    RunFrame();
    board->Create(Theme(0));
    // Five ranks of eight pawns ask for 40 pieces. The 8 beyond the pool are left out without a
    // defect, or the fixture would fail the test.
    board->SetupPieces("pppppppp/pppppppp/pppppppp/pppppppp/pppppppp/8/8/8");
    EXPECT_EQ(Shown().size(), 32U);
}

TEST_F(ListWidgetsTest, TheLevelSelectorShowsTheLevelAndTheBestCountOrADash)
{
    auto* selector = stage.RootScene()->findChild<LevelSelector*>("selector");
    // Collects every visible text in the selector, so a label that should be empty or hidden would
    // fail the comparison as well.
    const auto texts = [selector] {
        QStringList shown;
        for (const Label* label : selector->findChildren<Label*>())
            if (!label->Text().isEmpty() && label->isVisible())
                shown << label->Text();
        return shown;
    };
    RunFrame();
    selector->SetLevel(12);
    // A best of 0 means that the level has no result yet, so it is shown as a dash.
    selector->SetBestMoves(0);
    EXPECT_EQ(texts(), (QStringList{"Level 12", "Best: -"}));
    selector->SetBestMoves(7);
    EXPECT_EQ(texts(), (QStringList{"Level 12", "Best: 7"}));

    // The first flag is for the previous button and the second for the next one.
    selector->ManageButtons(false, true);
    EXPECT_FALSE(selector->findChild<TapArea*>("previousLevelButton")->IsInteractable());
    EXPECT_TRUE(selector->findChild<TapArea*>("nextLevelButton")->IsInteractable());
}

} // namespace
