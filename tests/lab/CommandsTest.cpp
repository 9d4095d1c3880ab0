/*
 * Runs the lab's command line in memory, with string streams for input, output and errors, and
 * checks the status and the text of each call. FENs are read one to a line, and one that is
 * refused gives status 1 without stopping those after it.
 */
#include "lab/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

TEST(LabCommands, PrintOneLineForEachFenAndReportRefusalsInTheStatus)
{
    // The second position of "moves" is a stalemate, hence the empty line; "think" answers "none"
    // to the same one. A misused command gives status 2, with its message on the error stream and
    // nothing on the output.
    const struct {
        std::vector<std::string_view> arguments;
        const char *input, *outputPattern;
        int status;
    } cases[] = {
        {{"moves"}, "1n5k/P7/8/8/8/1r6/r7/7K\r\n7k/5Q2/8/8/8/8/8/K7 b\n", "a7a8 a7b8:b8 h1g1\n\n", 0},
        {{"perft", "5"}, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "4862238\n", 0},
        {{"perft", "0"}, "k7/8/8/8/8/8/8/K7\n", "1\n", 0},
        {{"eval"},
         "k7/8/8/8/8/8/8/K7 x\nk7/8/8/8/8/8/8/K7\n",
         "error: 1200: FEN field 2: Active color. The [^\n]*\n0\n",
         1},
        {{"think", "4"}, "7k/6pp/8/8/8/8/8/RK6\n7k/5Q2/8/8/8/8/8/K7 b\n", "a1a8 1 [0-9]+ [0-9]+\nnone\n", 0},
        {{"--help"}, "", "Usage: .*perft DEPTH.*", 0},
        {{}, "", "", 2},
        {{"perft"}, "", "", 2},
        {{"think", "5"}, "", "", 2},
        {{"levels"}, "", "", 2},
        {{"levels", "prove", "no such file"}, "", "", 2},
        {{"levels", "generate", "monthly", "3"}, "", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Lab::Run(c.arguments, {in, out, err}), c.status);
        EXPECT_THAT(out.str(), testing::MatchesRegex(c.outputPattern + std::string("$")));
        EXPECT_EQ(err.str().empty(), c.status != 2);
    }
}
