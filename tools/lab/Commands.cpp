/*
 * Turns the command line into one call of the engine's queries, measures or level tools, and gives
 * the exit status. Run handles --help and the "levels" group itself and looks the rest up in a
 * table, where a command's parameter list serves for checking the arguments as well as for the
 * usage text. Commands on positions are wrapped by ForEachFen, which sets up the game from a line
 * of input and writes one line back. Results and the refusals of single FENs go to the console's
 * out, complaints about arguments and progress to err.
 */
#include "lab/Commands.h"

#include "ChessCore/Fen.h"
#include "ChessCore/Game.h"
#include "Foundation/ParseInteger.h"
#include "lab/Bench.h"
#include "lab/Levels.h"
#include "lab/Queries.h"
#include "lab/SelfPlay.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

namespace Lab {
namespace {

using Numbers = std::vector<int>;

struct Parameter {
    std::string_view name;
    int lowest;
    int highest;
};

// `parameters` also fixes how many arguments the command takes: exactly as many as it lists. `run`
// gets their values in the same order, already checked against the bounds, so numbers[0] needs no
// test.
struct Command {
    std::string_view name;
    std::vector<Parameter> parameters;
    std::string_view help;
    std::function<int(const Numbers&, const Console&)> run;
};

/// Makes a command of a question about the game in play, asked for each line of the input.
auto ForEachFen(std::string (*answer)(const Numbers&))
{
    // A refused line sets the status to 1 but doesn't end the loop, so the lines after it are
    // still answered.
    return [answer](const Numbers& numbers, const Console& console) {
        int status = 0;
        for (std::string line; std::getline(console.in, line);) {
            // getline leaves the carriage return of a line that ends in CR LF.
            if (line.ends_with('\r'))
                line.pop_back();
            try {
                SetUp(line);
                // endl flushes, so a program that talks through a pipe gets each answer before it
                // sends the next line.
                console.out << answer(numbers) << std::endl;
            } catch (const Fen::ValidationException& refusal) {
                std::string message = refusal.FenMessage();
                // Turns line breaks and other control characters into blanks to keep one line of
                // output for each line of input. As unsigned char, bytes above 127 aren't taken
                // for values below the blank.
                std::ranges::replace_if(
                    message, [](unsigned char c) { return c < ' '; }, ' ');
                console.out << "error: " << message << std::endl;
                status = 1;
            }
        }
        return status;
    };
}

std::vector<Command> Commands()
{
    const Parameter strength{"STRENGTH", 0, Game::StrengthCount - 1};
    return {
        {"moves", {}, "for each FEN: the legal moves, with what each captures", ForEachFen([](const Numbers&) {
             return LegalMovesText();
         })},
        {"perft",
         {{"DEPTH", 0, 32}},
         "for each FEN: the number of move sequences of that length",
         ForEachFen([](const Numbers& numbers) { return std::to_string(Perft(numbers[0])); })},
        {"eval", {}, "for each FEN: White's score, 1000 to a pawn", ForEachFen([](const Numbers&) {
             return std::to_string(Game::PlayerWhite().Score());
         })},
        {"think",
         {strength},
         "for each FEN: MOVE DEPTH POSITIONS MILLISECONDS of one thought, or none",
         ForEachFen([](const Numbers& numbers) { return ThoughtText(Think(numbers[0])); })},
        {"bench",
         {},
         "the engine's speed, and the size of a fixed search",
         [](const Numbers&, const Console& console) {
             Bench(console.out);
             return 0;
         }},
        {"match",
         {strength, {"GAMES", 1, 1000}},
         "plays that strength against the lowest",
         [](const Numbers& numbers, const Console& console) {
             SelfPlay(numbers[0], numbers[1], console.out);
             return 0;
         }},
    };
}

// An empty file gives an empty text, and one that can't be opened gives nullopt, so callers can
// tell them apart.
std::optional<std::string> ReadFile(std::string_view path)
{
    std::ifstream file{std::string(path)};
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// arguments[0] and [1] are "levels" and "generate"; the list and the count follow, and the options
// start at 4 in pairs of name and value.
int Generate(const std::vector<std::string_view>& arguments, const Console& console)
{
    constexpr std::array<std::string_view, 3> kLists{"puzzle", "daily", "weekly"};
    const auto* const list = std::ranges::find(kLists, arguments.size() > 2 ? arguments[2] : "");
    const std::optional<int> count = arguments.size() > 3 ? ParseInteger(arguments[3]) : std::nullopt;
    if (list == kLists.end() || !count || *count < 1 || *count > 1000) {
        console.err << "krevelon-lab: levels generate puzzle|daily|weekly COUNT [--seed S] [--avoid FILE]...\n";
        return 2;
    }
    std::uint64_t seed = 1;
    std::set<std::string> avoid;
    for (std::size_t index = 4; index < arguments.size(); index += 2) {
        const std::string_view value = index + 1 < arguments.size() ? arguments[index + 1] : "";
        // An empty optional compares as less than 0, so a value that is no number fails this test
        // just as a negative one does.
        if (arguments[index] == "--seed" && ParseInteger(value) >= 0) {
            seed = static_cast<std::uint64_t>(*ParseInteger(value));
        } else if (arguments[index] == "--avoid") {
            const std::optional<std::string> text = ReadFile(value);
            // An unreadable file goes on as an empty text, which FromJson refuses, so one handler
            // serves both cases and tells them apart by `text`.
            try {
                for (const Levels::Level& level : Levels::FromJson(text.value_or("")))
                    avoid.insert(Levels::Shape(level.fen));
            } catch (const std::runtime_error& fault) {
                console.err << "krevelon-lab: " << value << ": " << (text ? fault.what() : "cannot be read") << '\n';
                return 2;
            }
        } else {
            console.err << "krevelon-lab: unknown option " << arguments[index] << '\n';
            return 2;
        }
    }
    // The cast needs kLists to name the lists in the order of the enumerators of Levels::List.
    const auto levels =
        Levels::Generate(static_cast<Levels::List>(list - kLists.begin()), *count, seed, avoid, console.err);
    console.out << Levels::ToJson(levels);
    // Fewer levels than asked for are still written, but give 1.
    return std::ssize(levels) == *count ? 0 : 1;
}

int Prove(const std::vector<std::string_view>& arguments, const Console& console)
{
    if (arguments.size() != 3) {
        console.err << "krevelon-lab: levels prove FILE\n";
        return 2;
    }
    const std::optional<std::string> text = ReadFile(arguments[2]);
    if (!text) {
        console.err << "krevelon-lab: " << arguments[2] << " cannot be read\n";
        return 2;
    }
    try {
        // Status 1 means that a level failed, 2 that the file couldn't be used.
        return Levels::ProveAll(Levels::FromJson(*text), console.out, console.err) ? 0 : 1;
    } catch (const std::runtime_error& fault) {
        console.err << "krevelon-lab: " << arguments[2] << ": " << fault.what() << '\n';
        return 2;
    }
}

/// "levels generate ..." and "levels prove FILE", whose arguments are not all numbers.
int RunLevels(const std::vector<std::string_view>& arguments, const Console& console)
{
    if (arguments.size() > 1 && arguments[1] == "generate")
        return Generate(arguments, console);
    if (arguments.size() > 1 && arguments[1] == "prove")
        return Prove(arguments, console);
    console.err << "krevelon-lab: levels generate|prove\n";
    return 2;
}

void PrintUsage(std::ostream& out)
{
    out << "Usage: krevelon-lab COMMAND\nQueries and measures the chess engine. FENs are read from standard input, "
           "one a line.\n\n";
    for (const Command& command : Commands()) {
        std::string call(command.name);
        for (const Parameter& parameter : command.parameters)
            call.append(" ").append(parameter.name);
        out << "  " << std::left << std::setw(22) << call << command.help << '\n';
    }
    out << "  levels generate puzzle|daily|weekly COUNT [--seed S] [--avoid FILE]...\n"
           "                        a level file of proven levels, none like those of the files avoided\n"
           "  levels prove FILE     proves every level of a level file by a full-width search\n";
}

} // namespace

int Run(const std::vector<std::string_view>& arguments, const Console& console)
{
    if (std::ranges::count(arguments, "--help") > 0) {
        PrintUsage(console.out);
        return 0;
    }

    if (!arguments.empty() && arguments.front() == "levels")
        return RunLevels(arguments, console);

    const std::vector<Command> commands = Commands();
    // Without arguments this looks for an empty name, which no command has, and so ends in the
    // usage.
    const auto command = std::ranges::find(commands, arguments.empty() ? "" : arguments.front(), &Command::name);
    if (command == commands.end() || arguments.size() != command->parameters.size() + 1) {
        PrintUsage(console.err);
        return 2;
    }

    Numbers numbers;
    for (const auto& [name, lowest, highest] : command->parameters) {
        // `numbers` grows by one each turn, so its size plus one is the place of the next
        // argument, after the command's name at 0.
        const std::optional<int> number = ParseInteger(arguments[numbers.size() + 1]);
        if (!number || *number < lowest || *number > highest) {
            console.err << "krevelon-lab: " << name << " must be a number from " << lowest << " to " << highest << '\n';
            return 2;
        }
        numbers.push_back(*number);
    }
    return command->run(numbers, console);
}

} // namespace Lab
