/*
 * Checks that patterns are filled and marks parsed without disturbing the arguments, and that
 * labels fit their text into the room they have. Format's output goes through a second Format and
 * then the mark parser, a path on which an argument could be mistaken for a placeholder or a mark.
 * The label tests need the stage, the others run without it.
 */
#include "Platform/Controls/Label.h"
#include "Platform/Text/Format.h"
#include "StageTest.h"

namespace {

TEST(Format, FillsPlaceholdersAndLeavesTheRest)
{
    // A doubled brace stands for one literal brace, so `{{{0}}}` is a brace, the argument and a
    // brace. An index without an argument, here 2, stays as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} by {0}, {1}", "-7 by Ann, -7"},
        {"{{0}} / {1} XP", "{0} / -7 XP"},
        {"{{{0}}}", "{Ann}"},
        {"{2} { } {x} {-1} {", "{2} { } {x} {-1} {"},
    };
    for (const auto& [pattern, filled] : cases)
        EXPECT_EQ(Format(pattern, "Ann", -7), filled);
}

TEST(Format, AnArgumentStaysAsTypedThroughASecondFormatAndTheMarks)
{
    for (const char* name : {"{0}", "{{x}}", "</color><s>", "<img src='https://example.org/a.png'>", "%1 &lt;"}) {
        // The first pass turns `{{0}}` into `{0}`, which the second fills with the colour, so the
        // name goes through both passes.
        const QString once = Format("<color={{0}}>{0}</color>!", name);
        const MarkedText text = MarkedText::Parse(Format(once, "#FF0010"));

        EXPECT_EQ(text.plain, QString(name) + '!');
        ASSERT_EQ(text.formats.size(), 1) << name;
        // Only the exclamation mark lies outside the colour.
        EXPECT_EQ(text.formats[0].length, text.plain.size() - 1);
        EXPECT_EQ(text.formats[0].format.foreground().color(), QColor(255, 0, 16));
    }
}

TEST(MarkedText, MarksNestAndStrayOnesDoNoHarm)
{
    // Closers without an opener vanish, and `red`, not being hex digits, leaves its mark as text.
    // Closing the inner colour brings the outer one back for `d`.
    const MarkedText text =
        MarkedText::Parse("</s></color>a<color=FF0000>b<color=#0000ff><s>c</s></color>d</color><color=red>");
    EXPECT_EQ(text.plain, "abcd<color=red>");

    QStringList runs;
    for (const auto& [start, length, format] : text.formats)
        runs << text.plain.mid(start, length) + format.foreground().color().name() +
                    (format.fontStrikeOut() ? "-" : "");
    EXPECT_EQ(runs.join(' '), "b#ff0000 c#0000ff- d#ff0000");
}

using Labels = StageTest;

TEST_F(Labels, WrapOrShrinkButNeverOverflow)
{
    // One unlimited line is the unit of height, so a bound below 1 means that the text was shrunk.
    const qreal line = Make<Label>("Label { text: 'W' }")->height();
    const QString sentence = "Uma captura remove todas as peças da linha e da coluna";
    const struct {
        const char* room;
        QString text;
        qreal leastLines;
        qreal mostLines;
    } cases[] = {
        {"", sentence, 1, 1},
        {"width: 500", sentence, 2.9, 3},
        {"width: 500; maxLines: 1", sentence, 0.3, 0.6},
        {"width: 500; height: 90", sentence, 1.3, 1.8},
        {"width: 400", QString(18, 'W'), 0.4, 0.7},
        {"width: 100", QString(60, 'W'), 1, 2},
    };
    for (const auto& [room, text, leastLines, mostLines] : cases) {
        SCOPED_TRACE(room);
        auto* label = Make<Label>(QByteArray("Label { ") + room + " }");
        label->SetText(text);
        EXPECT_TRUE(label->boundingRect().contains(label->TextRect()));
        EXPECT_GE(label->TextRect().height() / line, leastLines - 0.03);
        EXPECT_LE(label->TextRect().height() / line, mostLines);
    }
}

} // namespace
