/*
 * Puts one match cell in a scene and checks what it shows for a match's state, opponent and emoji.
 * The tests call the cell's methods directly, then read its elements through Qt properties by
 * name, going one level deeper for the image and label inside a tag. The colours passed to Setup
 * and ManageTag come back in the expected values, so each check tells which of them was used
 * where.
 */
#include "Online/MatchCells/GameMatchCell.h"
#include "Online/OnlineTestSupport.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using State = GameMatch::State;
using Result = GameMatch::Result;
constexpr auto kWhite = PlayerColourNames::White;
constexpr auto kBlack = PlayerColourNames::Black;

// Listed in the order Setup takes them. All five differ, so using one in place of another fails a
// comparison.
const QColor P(200, 40, 40), E(40, 40, 200), T(20, 20, 20), B(240, 240, 240), S(180, 180, 180);

// Works on a copy and changes the alpha alone. QColor compares alpha too, so the right colour at
// another opacity doesn't pass.
QColor Tint(QColor color)
{
    color.setAlphaF(0.2F);
    return color;
}

class MatchCell : public testing::Test {
protected:
    MatchCell() : device_(folder_.path(), host_)
    {
        runningStage = &stage_;
        EXPECT_TRUE(stage_.OpenRootScene("MatchCellScene"));
        cell = stage_.RootScene()->findChild<GameMatchCell*>("cell");
        // The cell is set up only once it is active. The pointer is tested first, so a cell
        // missing from the scene counts as not ready and isn't dereferenced in the wait.
        EXPECT_TRUE(WaitUntil([this] { return cell && cell->IsActive(); }));
        cell->Setup(P, E, T, B, S);
    }

    ~MatchCell() override
    {
        // Cleared before the members are destroyed, so the global pointer doesn't outlive the
        // stage it points to.
        runningStage = nullptr;
        EXPECT_EQ(defects_, QStringList());
    }

    // Gives null if the cell has no such property or it holds another type, so the name and
    // Element must match the cell's own declaration.
    template <typename Element>
    Element* Ref(const char* name) const
    {
        return cell->property(name).value<Element*>();
    }
    // Takes two steps: Child("yourMove", "textLabel") reads the tag from the cell, then the label
    // from that tag.
    QQuickItem* Child(const char* tag, const char* name) const
    {
        return Ref<QQuickItem>(tag)->property(name).value<QQuickItem*>();
    }
    Picture* TagBkg(const char* tag) const { return qobject_cast<Picture*>(Child(tag, "bkgImage")); }
    Label* TagText(const char* tag) const { return qobject_cast<Label*>(Child(tag, "textLabel")); }
    QColor TintShown() const { return Ref<Picture>("bkgResultImage")->Color(); }

    GameMatchCell* cell = nullptr;

private:
    // The folder and host come before the device, which is built from them and must be destroyed
    // first.
    QTemporaryDir folder_;
    RecordingHost host_;
    Device device_;
    Stage stage_;
    QStringList defects_;
    // Comes after the list it writes to, and is in place before the constructor's body opens the
    // scene, so defects from loading the cell are heard.
    Subscription defectListener_ = Defect::Listen([this](const QString& what) { defects_ << what; });
};

TEST_F(MatchCell, AMatchInPlayShowsWhoseTurnItIsInThePlayersColoursOrSwapped)
{
    cell->ManageTag(true, State::Started, Result::None, kWhite, P, E);
    EXPECT_EQ(TagText("yourMove")->Text(), "YOUR TURN!");
    EXPECT_EQ(TagBkg("yourMove")->Color(), P);
    EXPECT_EQ(TagText("yourMove")->Color(), B);
    EXPECT_FALSE(Ref<QQuickItem>("resultTag")->isVisible());
    // Fully transparent: without a result there is no winner to tint for.
    EXPECT_EQ(TintShown(), QColor(0, 0, 0, 0));

    cell->ManageTag(false, State::Joined, Result::None, kWhite, P, E);
    EXPECT_EQ(TagText("yourMove")->Text(), "WAITING");
    // Waiting swaps the two colours of the player's turn: the tag goes from P to B and its text
    // from B to P.
    EXPECT_EQ(TagBkg("yourMove")->Color(), B);
    EXPECT_EQ(TagText("yourMove")->Color(), P);

    // A new theme repaints the turn shown, and keeps its text.
    cell->Setup(E, P, T, S, B);
    // The waiting swap holds under the new colours: the tag takes the fourth one, now S, and the
    // text the first, now E.
    EXPECT_EQ(TagBkg("yourMove")->Color(), S);
    EXPECT_EQ(TagText("yourMove")->Color(), E);
    EXPECT_EQ(TagText("yourMove")->Text(), "WAITING");
}

TEST_F(MatchCell, ACompletedMatchShowsItsResultAndTheWinnersTintButNoTurn)
{
    // The tag has the player's colour for a win or a draw and the opponent's for a loss, and the
    // tint follows the winner. A resignation has no result, so the side to move counts as the one
    // who resigned: with the player to move, the tag is P and the tint is the opponent's, Tint(E).
    const struct {
        const char* what;
        State state;
        Result result;
        PlayerColourNames side;
        bool isYourMove;
        const char* text;
        QColor tag;
        QColor tint;
    } cases[] = {
        {"won as Black", State::Finish, Result::BlackWin, kBlack, false, "You won!", P, Tint(P)},
        {"lost as Black", State::Finish, Result::WhiteWin, kBlack, false, "You lost", E, Tint(E)},
        {"won as White", State::Finish, Result::WhiteWin, kWhite, true, "You won!", P, Tint(P)},
        {"a draw", State::Finish, Result::Draw, kWhite, false, "Draw!", P, QColor(0, 0, 0, 0)},
        {"resigned, player to move", State::Resign, Result::None, kWhite, true, "Resigned", P, Tint(E)},
        {"resigned, opponent to move", State::Resign, Result::None, kBlack, false, "Resigned", E, Tint(P)},
    };
    for (const auto& c : cases) {
        // Going back into play first means each case has to swap the two tags itself. It doesn't
        // clear the tint, as the next test shows, so the draw, which follows a win, also proves
        // that a draw removes an earlier tint.
        cell->ManageTag(true, State::Started, Result::None, kWhite, P, E);
        cell->ManageTag(c.isYourMove, c.state, c.result, c.side, P, E);
        EXPECT_EQ(TagText("resultTag")->Text(), c.text) << c.what;
        EXPECT_EQ(TagBkg("resultTag")->Color(), c.tag) << c.what;
        EXPECT_EQ(TintShown(), c.tint) << c.what;
        EXPECT_TRUE(Ref<QQuickItem>("resultTag")->isVisible()) << c.what;
        EXPECT_FALSE(Ref<QQuickItem>("yourMove")->isVisible()) << c.what;
    }
}

TEST_F(MatchCell, AMatchBackInPlayKeepsItsTintAndShowsItsTurnAgain)
{
    cell->ManageTag(false, State::Finish, Result::WhiteWin, kWhite, P, E);
    cell->ManageTag(true, State::Started, Result::None, kWhite, P, E);
    // White won and the player is White, so the tint is the player's, and returning to play leaves
    // it there.
    EXPECT_EQ(TintShown(), Tint(P));
    EXPECT_TRUE(Ref<QQuickItem>("yourMove")->isVisible());
    EXPECT_FALSE(Ref<QQuickItem>("resultTag")->isVisible());
}

TEST_F(MatchCell, TheEmojiBubbleMovesTheTagsAsideOnceAndBack)
{
    auto* yourMove = Ref<QQuickItem>("yourMove");
    auto* resultTag = Ref<QQuickItem>("resultTag");
    // Both tags are measured from this one position, so they must start at the same x.
    const qreal x = yourMove->x();
    cell->ManageEmoji("emoji/smile");
    // A second emoji changes the picture but must not shift the tags again: they stay at x + 90,
    // not x + 180.
    cell->ManageEmoji("emoji/wink");
    EXPECT_TRUE(Ref<QQuickItem>("comicBubble")->isVisible());
    EXPECT_EQ(Ref<Picture>("emojiImage")->Source(), "emoji/wink");
    EXPECT_EQ(yourMove->x(), x + 90);
    EXPECT_EQ(resultTag->x(), x + 90);
    cell->HideEmoji();
    // Hiding twice must move the tags back only once, to x and not x - 90.
    cell->HideEmoji();
    EXPECT_EQ(yourMove->x(), x);
    EXPECT_EQ(resultTag->x(), x);
    EXPECT_FALSE(Ref<QQuickItem>("comicBubble")->isVisible());
}

TEST_F(MatchCell, AnOpponentIsNamedInCapitalsAndNoNameMeansOneIsSought)
{
    // The ë checks that capitals work beyond ASCII letters.
    cell->ManageOpponent("Zoë");
    EXPECT_EQ(Ref<Label>("nameLabel")->Text(), "vs ZOË");
    EXPECT_TRUE(Ref<Label>("nameLabel")->isVisible());
    EXPECT_FALSE(Ref<Label>("findingOpponentLabel")->isVisible());

    cell->ManageOpponent({});
    EXPECT_EQ(Ref<Label>("nameLabel")->Text(), "");
    EXPECT_FALSE(Ref<Label>("nameLabel")->isVisible());
    EXPECT_TRUE(Ref<Label>("findingOpponentLabel")->isVisible());
}

TEST_F(MatchCell, ATapReportsTheCellsName)
{
    // Set after the cell was set up, so the name has to be read at the time of the tap.
    cell->setObjectName("match-7");
    QString selected;
    const Subscription heard = cell->UserDidSelectCell.Subscribe([&](const QString& id) { selected = id; });
    cell->SelectCell();
    EXPECT_EQ(selected, "match-7");
}

} // namespace
