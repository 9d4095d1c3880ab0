/*
 * Checks the board editor from its text format up to its taps. The first tests turn placements
 * into grids and back and check single letters and colours. The fixture then opens a scene with a
 * board and two palettes, sends taps to the board's handlers and writes down the events that come
 * back. Its main test runs a table of tap sequences and compares the placement, the events, the
 * selection and the visible marks after each, so a rule that breaks in just one of these still
 * shows.
 */
#include "Learn/BoardEditor/EditorUIBoard.h"
#include "Learn/BoardEditor/FENGenerator.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "Support/QtPrinting.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace {

constexpr auto kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
constexpr auto kEmpty = "8/8/8/8/8/8/8/8 w KQkq -";

// Reads each text into a grid and writes it out again, so the expected text shows both what the
// reader drops and what the writer adds. The side to move and the counters are lost, and the same
// tail is written for any input.
TEST(FENGenerator, WritesThePlacementWithTheEditorsTailAndReadsOnlyThePlacement)
{
    const struct {
        const char* rule;
        const char* read;
        const char* written;
    } cases[] = {
        {"the start position comes back as it was", kStart, kStart},
        {"an empty text reads as the start position", "", kStart},
        {"runs of empty cells are one count, also at a row's end", "3k4/8/8/8/8/8/8/K7 w KQkq -",
         "3k4/8/8/8/8/8/8/K7 w KQkq -"},
        {"the other fields are not read, and the tail is always White with all castling",
         "4k3/8/8/8/8/8/8/4K3 b - - 12 40", "4k3/8/8/8/8/8/8/4K3 w KQkq -"},
        {"a text with only the placement", "8/8/8/8/8/8/8/8", kEmpty},
        {"a zero adds no cell and a letter that is no piece adds an empty one", "x3k03/8/8/8/8/8/8/8",
         "4k3/8/8/8/8/8/8/8 w KQkq -"},
    };
    // In the last case, "x3k03" gives one empty cell for x, three for the 3, the king, none for
    // the 0 and three more. That makes eight cells, written as "4k3" because neighbouring empty
    // cells are joined into one count.
    for (const auto& c : cases)
        EXPECT_EQ(FENGenerator::FENFromArray(FENGenerator::BoardFromFEN(c.read)), c.written) << c.rule;
}

TEST(FENGenerator, ReadsRowsFromTheEighthRankAndCellsFromFileA)
{
    const EditorRows rows = FENGenerator::BoardFromFEN(kStart);
    ASSERT_EQ(rows.size(), 8U);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 8U);
    // Row 0 is the eighth rank, so black's king is in the first row and white's in the last. The
    // board's own squares count ranks the other way, from 0 at the bottom.
    EXPECT_EQ(rows[0][4], PieceSquare::BlackKing);
    EXPECT_EQ(rows[7][4], PieceSquare::WhiteKing);
    EXPECT_EQ(rows[7][0], PieceSquare::WhiteRook);
    // A short placement gives a short grid: the reader checks nothing.
    EXPECT_EQ(FENGenerator::BoardFromFEN("k/2").size(), 2U);
}

TEST(FENGenerator, KnowsTheTwelveLettersAndNothingElse)
{
    const QString letters = "KQRBNPkqrbnp";
    // The letters stand in the order of the enum values 1 to 12, so value 1 is K and value 12 is
    // p. A change to the order of the enum breaks this test.
    for (int value = 1; value <= 12; ++value) {
        const auto piece = static_cast<PieceSquare>(value);
        const QString letter = letters.mid(value - 1, 1);
        EXPECT_EQ(FENGenerator::StringFromPieceSquare(piece), letter);
        EXPECT_EQ(FENGenerator::PieceSquareFromString(letter), piece);
    }
    // Only a text of exactly one known letter is a piece; "KQ" is Empty although it begins with
    // one.
    for (const char* other : {"x", "1", "", "KQ", " "})
        EXPECT_EQ(FENGenerator::PieceSquareFromString(other), PieceSquare::Empty) << other;
    EXPECT_EQ(FENGenerator::StringFromPieceSquare(PieceSquare::Empty), "");
    // A value just past the last piece gives an empty text, as Empty itself does.
    EXPECT_EQ(FENGenerator::StringFromPieceSquare(static_cast<PieceSquare>(13)), "");
}

TEST(EditorPiecesBox, DarkensAColourLinearlyTowardOpaqueBlack)
{
    // Each channel moves by the given share toward black, and alpha moves toward 255. At 0.5, red
    // 200 becomes 100, and alpha 0 becomes 127.5, rounded to 128.
    const struct {
        QColor color;
        qreal value;
        QColor darker;
    } cases[] = {
        {QColor(200, 100, 50), 0.0, QColor(200, 100, 50)},
        {QColor(200, 100, 50), 0.5, QColor(100, 50, 25)},
        {QColor(200, 100, 50), 1.0, QColor(0, 0, 0)},
        {QColor(200, 100, 50, 0), 0.5, QColor(100, 50, 25, 128)},
        // The value is kept to 0..1.
        {QColor(200, 100, 50), -2.0, QColor(200, 100, 50)},
        {QColor(200, 100, 50), 7.0, QColor(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorPiecesBox::DarkerColor(c.color, c.value).rgba(), c.darker.rgba()) << c.value;
}

/// The board and both palettes on a stage, in theme 0; every event of the board is written down.
class EditorBoardTest : public testing::Test {
protected:
    EditorBoardTest()
    {
        // The scene has to be open before its children can be looked up by name, and the posted
        // events and one frame are run first. The board is then created before anything listens,
        // so nothing raised during creation lands in the record.
        stage.OpenRootScene("EditorTestScene");
        QCoreApplication::sendPostedEvents();
        stage.Frames().Step();
        board = stage.RootScene()->findChild<EditorUIBoard*>("board");
        white = stage.RootScene()->findChild<EditorPiecesBox*>("white");
        black = stage.RootScene()->findChild<EditorPiecesBox*>("black");
        board->Create(Theme(0));
        Record(board->DidAddPiece, "add");
        Record(board->DidRemovePiece, "remove");
        Record(board->DidReplacePiece, "replace");
        Record(board->DidExceedWhitePieces, "too many white");
        Record(board->DidExceedBlackPieces, "too many black");
        Record(board->DidExceedWhiteKings, "second white king");
        Record(board->DidExceedBlackKings, "second black king");
    }

    // Each test in this fixture also fails if a defect was reported while it ran. The check is
    // made before the members are destroyed.
    ~EditorBoardTest() override { EXPECT_EQ(defects, QStringList()); }

    void Record(Event<PieceSquare>& event, const QString& what)
    {
        // The subscription has to be kept, since a dropped one ends the listening at once. The
        // text is captured by value because the handler outlives this call.
        listening.push_back(event.Subscribe(
            [this, what](PieceSquare p) { events << what + " " + FENGenerator::StringFromPieceSquare(p); }));
    }

    void Record(Event<>& event, const QString& what)
    {
        listening.push_back(event.Subscribe([this, what] { events << what; }));
    }

    EditorUISquare* At(const QString& name) const
    {
        // Turns a name into file and rank counted from 0: "e2" is file 4, rank 1. The name must
        // have two characters, a small letter and a digit, as nothing is checked here.
        return board->Square(name[0].toLatin1() - 'a', name[1].digitValue() - 1);
    }

    /// "+Q" arms that palette piece, "trash" and "trash b" tap the white or black trash, "e2" taps that square.
    void Tap(const QString& tap)
    {
        if (tap.startsWith('+')) {
            const PieceSquare kind = FENGenerator::PieceSquareFromString(tap.mid(1));
            // The letter's case picks the palette: "+Q" searches the white box and "+q" the black
            // one.
            EditorPiecesBox* box = PieceSquares::IsWhite(kind) ? white : black;
            for (EditorUIPiece* piece : box->Pieces())
                if (piece->pieceSquare == kind)
                    board->Handle_PlayerDidSelectPiece(box, piece);
        } else if (tap.startsWith("trash")) {
            board->Handle_PlayerDidSelectTrash(tap.endsWith('b') ? black : white);
        } else {
            board->Handle_PlayerDidSelectSquare(At(tap));
        }
    }

    /// The selection as one of its four states.
    QString Selection() const
    {
        // The order of the tests matters: trash comes first, then an armed palette piece, then a
        // picked square, so a state that wrongly mixes them is named after the first that applies.
        if (board->isTrashSelected)
            return "trash";
        if (board->selectedPieceBox)
            return "armed " + FENGenerator::StringFromPieceSquare(board->selectedPiece);
        if (board->selectedSquare)
            return QStringLiteral("picked %1%2")
                .arg(QChar('a' + board->selectedSquare->file))
                .arg(board->selectedSquare->rank + 1);
        // With no trash, palette or square selected there must be no piece left in hand; "broken"
        // makes such a leftover fail the comparison with "idle".
        return board->selectedPiece == PieceSquare::Empty ? "idle" : "broken";
    }

    /// The marks that show: highlighted squares, armed palette pieces and lit trash buttons.
    QStringList Marks() const
    {
        // The order is fixed: squares by file and then rank, then the white palette and its trash,
        // then the black ones. Expected lists have to follow it.
        QStringList marks;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (board->Square(x, y)->IsHighlighted())
                    marks << board->Square(x, y)->objectName();
        for (EditorPiecesBox* box : {white, black}) {
            for (EditorUIPiece* piece : box->Pieces())
                if (piece->IsHighlighted())
                    marks << "+" + FENGenerator::StringFromPieceSquare(piece->pieceSquare);
            if (box->IsTrashHighlighted())
                marks << (box == white ? "trash" : "trash b");
        }
        return marks;
    }

    // The order of these members matters. The list and its listener come before the stage, so
    // defects during the stage's construction are caught, and both outlive it on the way down. The
    // subscriptions come last, so they are dropped before the stage and its board go.
    QStringList defects;
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
    Stage stage;
    EditorUIBoard* board = nullptr;
    EditorPiecesBox* white = nullptr;
    EditorPiecesBox* black = nullptr;
    QStringList events;
    std::vector<Subscription> listening;
};

// Sixteen white pieces and a black king.
constexpr auto kSixteen = "4k3/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

TEST_F(EditorBoardTest, TapsFollowTheRulesOfTheFourSelectionStates)
{
    // Each case loads fen, makes the taps in order and states the full result. The taps use the
    // short forms that Tap reads, and an event is its name followed by the piece letter, or the
    // name alone for a refusal.
    const struct {
        const char* rule;
        const char* fen;
        QStringList taps;
        const char* placement;
        QStringList events;
        const char* selection;
        QStringList marks;
    } cases[] = {
        {"an empty square with nothing selected does nothing", kStart, {"e4"}, kStart, {}, "idle", {}},
        {"a piece is picked", kStart, {"e2"}, kStart, {}, "picked e2", {"square-e2"}},
        {"a start piece moves to an empty square",
         kStart,
         {"e2", "e4"},
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -",
         {"replace P"},
         "idle",
         {}},
        {"a picked piece replaces the one it is put on",
         kStart,
         {"d1", "d7"},
         "rnbqkbnr/pppQpppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq -",
         {"replace Q"},
         "idle",
         {}},
        {"its own square ends the pick and leaves it", kStart, {"g1", "g1"}, kStart, {"replace N"}, "idle", {}},
        {"a palette piece stays armed for copy after copy",
         kEmpty,
         {"+q", "a1", "b1"},
         "8/8/8/8/8/8/8/qq6 w KQkq -",
         {"add q", "add q"},
         "armed q",
         {"+q"}},
        {"an armed piece replaces another colour's",
         "8/8/8/8/8/8/8/P7 w KQkq -",
         {"+q", "a1"},
         "8/8/8/8/8/8/8/q7 w KQkq -",
         {"add q"},
         "armed q",
         {"+q"}},
        {"the armed piece again disarms it", kEmpty, {"+R", "+R"}, kEmpty, {}, "idle", {}},
        {"another palette piece is armed in its place", kEmpty, {"+R", "+n"}, kEmpty, {}, "armed n", {"+n"}},
        {"a palette piece ends a pick", kStart, {"e2", "+Q"}, kStart, {}, "armed Q", {"+Q"}},
        {"a second white king from the palette is refused, even on its own square",
         kStart,
         {"+K", "e1", "e4"},
         kStart,
         {"second white king", "second white king"},
         "armed K",
         {"+K"}},
        {"and a second black king", kStart, {"+k", "e5"}, kStart, {"second black king"}, "armed k", {"+k"}},
        {"a picked king still moves",
         kStart,
         {"e1", "e4"},
         "rnbqkbnr/pppppppp/8/8/4K3/8/PPPPPPPP/RNBQ1BNR w KQkq -",
         {"replace K"},
         "idle",
         {}},
        {"the trash removes a picked piece and ends the pick",
         kStart,
         {"e2", "trash"},
         "rnbqkbnr/pppppppp/8/8/8/8/PPPP1PPP/RNBQKBNR w KQkq -",
         {"remove P"},
         "idle",
         {}},
        {"and then the next tap on it arms it",
         kStart,
         {"e2", "trash", "trash"},
         "rnbqkbnr/pppppppp/8/8/8/8/PPPP1PPP/RNBQKBNR w KQkq -",
         {"remove P"},
         "trash",
         {"trash", "trash b"}},
        {"the armed trash removes piece after piece, and passes over empty squares",
         kStart,
         {"trash b", "a8", "e4", "h1"},
         "1nbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq -",
         {"remove r", "remove R"},
         "trash",
         {"trash", "trash b"}},
        {"the trash while a piece is armed disarms it and arms the trash",
         kEmpty,
         {"+B", "trash"},
         kEmpty,
         {},
         "trash",
         {"trash", "trash b"}},
        {"the trash again disarms it", kEmpty, {"trash", "trash"}, kEmpty, {}, "idle", {}},
        {"a palette piece disarms the trash",
         kEmpty,
         {"trash", "+p", "e4"},
         "8/8/8/8/4p3/8/8/8 w KQkq -",
         {"add p"},
         "armed p",
         {"+p"}},
        {"a seventeenth white piece from the palette is refused on an empty square",
         kSixteen,
         {"+P", "e4"},
         kSixteen,
         {"too many white"},
         "armed P",
         {"+P"}},
        {"and on a black piece", kSixteen, {"+Q", "e8"}, kSixteen, {"too many white"}, "armed Q", {"+Q"}},
        {"but it replaces a white piece",
         kSixteen,
         {"+Q", "a2"},
         "4k3/8/8/8/8/8/QPPPPPPP/RNBQKBNR w KQkq -",
         {"add Q"},
         "armed Q",
         {"+Q"}},
        {"a move with sixteen still goes to an empty square",
         kSixteen,
         {"a2", "a4"},
         "4k3/8/8/8/P7/8/1PPPPPPP/RNBQKBNR w KQkq -",
         {"replace P"},
         "idle",
         {}},
        {"and onto a piece of the other colour",
         kSixteen,
         {"a2", "e8"},
         "4P3/8/8/8/8/8/1PPPPPPP/RNBQKBNR w KQkq -",
         {"replace P"},
         "idle",
         {}},
    };
    for (const auto& c : cases) {
        // One board serves all cases, so the selection, the trash lights and the pieces left by
        // the previous case are cleared before the next position is loaded.
        board->EndSelection();
        white->HighlightTrash(false);
        black->HighlightTrash(false);
        board->Reset();
        board->LoadFEN(c.fen);
        // Cleared after the loading, so that the record holds only what the taps raise.
        events.clear();
        for (const QString& tap : c.taps) {
            Tap(tap);
            // Both trash buttons show the one trash, as the screen keeps them.
            white->HighlightTrash(board->isTrashSelected);
            black->HighlightTrash(board->isTrashSelected);
        }
        // FEN always ends in the editor's fixed tail, which is why the expected placements carry
        // it too.
        EXPECT_EQ(board->FEN(), c.placement) << c.rule;
        EXPECT_EQ(events, c.events) << c.rule;
        EXPECT_EQ(Selection(), c.selection) << c.rule;
        EXPECT_EQ(Marks(), c.marks) << c.rule;
    }
}

// Clearing the board while a piece is picked must not let that piece come back. If the pick
// survived, the tap on e4 would put the pawn there and raise an event, so the board, the events,
// the selection and the marks are all checked.
TEST_F(EditorBoardTest, EndingTheSelectionAfterAClearLeavesNoPieceInHand)
{
    board->LoadFEN(kStart);
    Tap("e2");
    board->Reset();
    board->EndSelection();
    Tap("e4");
    EXPECT_EQ(board->FEN(), kEmpty);
    EXPECT_EQ(Selection(), "idle");
    EXPECT_EQ(Marks(), QStringList());
    EXPECT_EQ(events, QStringList());
    // An armed palette piece and the trash end as well.
    for (const char* first : {"+Q", "trash"}) {
        Tap(first);
        board->Reset();
        board->EndSelection();
        EXPECT_EQ(Selection(), "idle") << first;
    }
}

TEST_F(EditorBoardTest, CountsEachColourAndKnowsItsKings)
{
    // Eight pawns and eight pieces make 16, the most one side may have, so white is full while
    // black, with only its king, has room.
    board->LoadFEN(kSixteen);
    EXPECT_EQ(board->TotalWhitePieces(), 16);
    EXPECT_EQ(board->TotalBlackPieces(), 1);
    EXPECT_FALSE(board->CanAddWhitePieces());
    EXPECT_TRUE(board->CanAddBlackPieces());
    EXPECT_TRUE(board->HasKings());
    // Arms the trash and then removes the black king. HasKings needs both kings, so it turns false
    // although white's is still there.
    Tap("trash");
    Tap("e8");
    EXPECT_TRUE(board->HasWhiteKing());
    EXPECT_FALSE(board->HasBlackKing());
    EXPECT_FALSE(board->HasKings());
}

TEST_F(EditorBoardTest, PaintsA1DarkAndLaysTheRanksUpFromTheBottom)
{
    const Theme theme(0);
    EXPECT_EQ(At("a1")->SColor(), theme.squareDarkColor);
    EXPECT_EQ(At("h8")->SColor(), theme.squareDarkColor);
    EXPECT_EQ(At("a8")->SColor(), theme.squareLightColor);
    EXPECT_EQ(At("h1")->SColor(), theme.squareLightColor);
    // A square is 135 wide, and y grows downward, so rank 0 lies at 7 * 135 = 945. For c2, x is 2
    // * 135 = 270 and y is (7 - 1) * 135 = 810.
    EXPECT_EQ(At("a1")->position(), QPointF(0, 945));
    EXPECT_EQ(At("h8")->position(), QPointF(945, 0));
    EXPECT_EQ(At("c2")->position(), QPointF(270, 810));
}

// Uses a theme other than the fixture's, so colours left from the first setup do not pass for the
// new ones.
TEST_F(EditorBoardTest, APaletteTakesItsColoursByRole)
{
    const Theme theme(1);
    white->Setup(theme.squareLightColor, theme.playerColor, theme.squareDarkColor, theme.playerColor, theme.playerColor,
                 theme.textColor);
    // The first picture shows the dark square colour a tenth closer to black, not the theme colour
    // itself.
    const QColor darker = EditorPiecesBox::DarkerColor(theme.squareDarkColor, 0.1);
    // Only direct children are taken, so pictures nested inside the palette's pieces or buttons do
    // not count. The indexes below rest on the order of the children: a picture added ahead of
    // these shifts them.
    const auto pictures = white->findChildren<Picture*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_EQ(pictures[0]->Color(), darker);
    EXPECT_EQ(pictures[1]->Color(), theme.textColor);
    // The count has to reach both the stored number and the text on the label.
    white->UpdateNumPieces(7);
    EXPECT_EQ(white->numPieces, 7);
    EXPECT_EQ(white->findChild<Label*>("whiteCount")->Text(), "7");
    EXPECT_EQ(white->findChild<Label*>("whiteCount")->Color(), theme.playerColor);
}

} // namespace
