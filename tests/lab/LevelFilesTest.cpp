/*
 * Checks the level files that ship with the game, then the lab code that proves, writes and reads
 * such files. The shipped lists are read from the data directory and held to their form, their
 * order of difficulty and, for the short levels, a full search for the claimed win. The later
 * tests feed small made-up levels to the same functions, to show that false claims and malformed
 * files are refused.
 */
#include "ChessCore/EngineTest.h"
#include "lab/Commands.h"
#include "lab/Levels.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <map>

namespace {

using Lab::Levels::Level;

// What a file has to contain: the exact number of levels, and the range of their bestMoves with
// both ends included. Adding or removing a level means changing count too.
struct ShippedList {
    const char* file;
    std::size_t count;
    int fewestMoves, mostMoves;
};

// The puzzle test takes the hard list by its index, 0, so it has to stay first.
constexpr std::array<ShippedList, 3> kLists{{
    {"levelsHard.json", 300, 1, 9},
    {"levelsDaily.json", 367, 3, 4},
    {"levelsWeekly.json", 54, 4, 9},
}};

std::string ReadShipped(const char* file)
{
    // A file that cannot be opened reads as an empty string, which the JSON parser then rejects by
    // throwing.
    std::ifstream in(std::string(KREVELON_DATA_DIR) + "/" + file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LevelFiles : public EngineTest {
protected:
    static std::vector<Level> Levels(const ShippedList& list) { return Lab::Levels::FromJson(ReadShipped(list.file)); }
};

TEST_F(LevelFiles, HoldRecordsInTheirFormWithPositionsAPlayerCouldMeet)
{
    // Shared by all three lists, so a position repeated in another file fails as well.
    std::set<std::string> shapes;
    for (const ShippedList& list : kLists) {
        SCOPED_TRACE(list.file);
        // The ordered variant keeps keys as they stand in the file; the plain one would sort them,
        // and the check of their order below would mean nothing.
        const auto root = nlohmann::ordered_json::parse(ReadShipped(list.file));
        ASSERT_EQ(root.size(), 1U);
        const auto& items = root.at("items");
        ASSERT_EQ(items.size(), list.count);
        for (std::size_t index = 0; index < items.size(); ++index) {
            const auto& item = items[index];
            const std::string fen = item.at("FENString");
            SCOPED_TRACE(fen);
            std::vector<std::string> keys;
            for (const auto& [key, value] : item.items())
                keys.push_back(key);
            EXPECT_THAT(keys, testing::ElementsAre("FENString", "userId", "username", "bestMoves", "levelId"));
            EXPECT_EQ(item.at("userId"), "krevelon");
            EXPECT_EQ(item.at("username"), "Krevelon");
            EXPECT_EQ(item.at("levelId"), index);
            const int moves = item.at("bestMoves");
            EXPECT_GE(moves, list.fewestMoves);
            EXPECT_LE(moves, list.mostMoves);

            EXPECT_THAT(fen, testing::EndsWith(" w - - 0 1"));
            // Loads the position into the engine's shared Game, which the next two checks read, so
            // a refusal ends the test here.
            ASSERT_NO_THROW(Lab::SetUp(fen));
            EXPECT_EQ(Game::PlayerToPlay().Colour, PlayerColourNames::White);
            // With White to move, a Black king in check could not come from a legal move.
            EXPECT_FALSE(Game::PlayerBlack().IsInCheck());
            const std::string placement = fen.substr(0, fen.find(' '));
            // Joins the first and last ranks of the placement: "6bk/7p/8/4p3/8/4n3/1B6/K3R3" gives
            // "6bk/K3R3", where a letter P of either case would be a pawn that cannot stand there.
            const std::string backRanks =
                placement.substr(0, placement.find('/')) + placement.substr(placement.rfind('/'));
            EXPECT_EQ(backRanks.find_first_of("Pp"), std::string::npos);
            EXPECT_TRUE(shapes.insert(Lab::Levels::Shape(fen)).second) << "seen before, or its mirror image";
        }
    }
}

TEST_F(LevelFiles, ThePuzzlesRiseFromADozenOneMoversWithFewPieces)
{
    const std::vector<Level> levels = Levels(kLists[0]);
    ASSERT_FALSE(levels.empty());
    std::map<int, int> byMoves;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        ++byMoves[levels[index].bestMoves];
        if (index > 0) {
            EXPECT_GE(levels[index].bestMoves, levels[index - 1].bestMoves) << index;
        }
    }
    EXPECT_GE(byMoves[1], 10);
    EXPECT_LE(byMoves[1], 14);
    EXPECT_GT(byMoves[2], 0);
    EXPECT_GT(byMoves[3], 0);
    EXPECT_GT(levels.size() - byMoves[1] - byMoves[2] - byMoves[3], 0U) << "none of four moves or more";
    // Since the moves never fall along the list, the first byMoves[1] levels are the one-movers.
    // Letters in the placement are pieces, so 7 is the limit with both kings counted.
    for (int index = 0; index < byMoves[1]; ++index) {
        const std::string& fen = levels[index].fen;
        EXPECT_LE(std::ranges::count_if(fen.substr(0, fen.find(' ')), [](char c) { return std::isalpha(c); }), 7)
            << fen;
    }
}

/// The long proof of every level is the lab's "levels prove"; the short levels are proven here.
TEST_F(LevelFiles, ShortLevelsAreProvenByAFullWidthSearch)
{
    std::vector<Level> shortOnes;
    for (const ShippedList& list : kLists) {
        for (const Level& level : Levels(list)) {
            if (level.bestMoves <= 3)
                shortOnes.push_back(level);
        }
    }
    ASSERT_FALSE(shortOnes.empty());
    // Sized beforehand so that each call fills its own slot, whatever order the indices run in.
    // The provers are made inside the call and not shared between levels; the results are judged
    // after the loop.
    std::vector<Lab::Levels::Proof> proofs(shortOnes.size());
    Lab::Levels::ForEachIndex(static_cast<int>(shortOnes.size()), [&](int index) {
        Lab::Solver::Prover krevelon(Lab::Solver::Rule::Krevelon);
        Lab::Solver::Prover ordinary(Lab::Solver::Rule::Ordinary);
        proofs[index] = Lab::Levels::Prove(shortOnes[index], krevelon, ordinary);
    });
    for (std::size_t index = 0; index < shortOnes.size(); ++index)
        EXPECT_TRUE(proofs[index].proven) << shortOnes[index].fen << ": " << proofs[index].fault;
}

TEST(LevelProof, RefusesLevelsThatAreNotWhatTheyClaim)
{
    // The first two cases are one position with two claims. It has a win in 1, which ordinary
    // chess allows too, so claiming 1 fails for that reason and claiming 2 fails because 1 is
    // faster.
    const struct {
        Level level;
        const char* fault;
    } cases[] = {
        {{"6bk/7p/8/4p3/8/4n3/1B6/K3R3 w - - 0 1", 1}, "wins in ordinary chess too"},
        {{"6bk/7p/8/4p3/8/4n3/1B6/K3R3 w - - 0 1", 2}, "a faster win exists"},
        {{"8/8/8/3k4/8/8/8/KB6 w - - 0 1", 1}, "a draw by material"},
        {{"8/8/8/3k4/8/8/8/KR6 w - - 0 1", 1}, "no forced win in 1"},
        {{"6k1/8/8/8/8/8/8/K5R1 w - - 0 1", 1}, "Black in check"},
        {{"P6k/8/8/8/8/8/8/K5R1 w - - 0 1", 1}, "a pawn on a back rank"},
        {{"7k/8/8/8/8/8/8/K7 x - - 0 1", 1}, "the engine refuses the FEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level.fen);
        Lab::Solver::Prover krevelon(Lab::Solver::Rule::Krevelon);
        Lab::Solver::Prover ordinary(Lab::Solver::Rule::Ordinary);
        const Lab::Levels::Proof proof = Lab::Levels::Prove(c.level, krevelon, ordinary);
        EXPECT_FALSE(proof.proven);
        EXPECT_THAT(proof.fault, testing::HasSubstr(c.fault));
    }
}

TEST(LevelFile, IsProvenByTheLabWhichFailsOnALevelThatIsNot)
{
    const std::string path = testing::TempDir() + "levels.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the lab reads it. The second level repeats the first with a false claim; the third is
    // its mirror image, files a to h reversed, with a true one.
    std::ofstream(path) << Lab::Levels::ToJson({{"k1K5/rp6/8/8/8/8/1Q6/8 w - - 0 1", 1},
                                                {"k1K5/rp6/8/8/8/8/1Q6/8 w - - 0 1", 2},
                                                {"5K1k/6pr/8/8/8/8/6Q1/8 w - - 0 1", 1}});
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Lab::Run({"levels", "prove", path}, {in, out, err}), 1);
    // Columns are the index, the claimed moves and the verdict. The repeated position is reported
    // for its false claim, not as a repeat, while the mirrored one fails only as a repeat.
    EXPECT_EQ(out.str(), "0 1 proven, first move b2b7 (capture with check, rank mate)\n"
                         "1 2 FAILED: a faster win exists\n"
                         "2 1 FAILED: the same position as an earlier level, or its mirror image\n"
                         "summary: 1 of 3 proven, 1 in 1; 2 failed\n");
}

TEST(LevelFile, WritesItsKeysInOrderAndRefusesOtherFiles)
{
    const std::vector<Level> levels{{"7k/8/8/8/8/8/8/K7 w - - 0 1", 3}, {"6k1/8/8/8/8/8/8/K7 w - - 0 1", 4}};
    const std::string text = Lab::Levels::ToJson(levels);
    EXPECT_THAT(text, testing::HasSubstr(R"({"FENString":"6k1/8/8/8/8/8/8/K7 w - - 0 1","userId":"krevelon",)"
                                         R"("username":"Krevelon","bestMoves":4,"levelId":1})"));
    const std::vector<Level> read = Lab::Levels::FromJson(text);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[1].fen, levels[1].fen);
    EXPECT_EQ(read[1].bestMoves, 4);

    // In turn: no JSON at all, a root that is not an object, items that are not a list, and a
    // level without its other keys. The JSON library's own exceptions do not derive from
    // std::runtime_error, so one that got through unchanged would fail here.
    for (const char* bad : {"", "[]", R"({"items": 3})", R"({"items": [{"FENString": "8/8 w"}]})"})
        EXPECT_THROW(Lab::Levels::FromJson(bad), std::runtime_error) << bad;
    // Mirrored left to right, the kings on h8 and a1 come to a8 and h1, and both positions must
    // give one shape.
    EXPECT_EQ(Lab::Levels::Shape("7k/8/8/8/8/8/8/K7 w"), Lab::Levels::Shape("k7/8/8/8/8/8/8/7K w"));
}

} // namespace
