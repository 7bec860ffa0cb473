/*
 * Runs a table of command lines through parseCommandLine and compares each result with what its
 * row expects. A row gives the arguments, the outcome and, where the outcome has them, the flag's
 * value, the remaining arguments and the error text. The one test body registers a single boolean
 * flag, parses the row's arguments and checks the fields that count for that outcome. A new rule
 * therefore needs a new row and no new code.
 */
#include "options.h"

#include <gtest/gtest.h>

#include "messages.h"

namespace q2g {
namespace {

using Outcome = ParsedCommandLine::Outcome;

// Rows fill the fields by position, so a change of their order has to be made in the table as
// well. For Help and Error, verbose and arguments are not compared.
struct OptionCase {
    std::vector<std::string> args;
    Outcome outcome;
    bool verbose;  // meaningful when the outcome is Run
    std::vector<std::string> arguments;
    std::string message;  // an error's description
};

// GoogleTest finds this by argument-dependent lookup to show a failing row, so it has to stay in
// the namespace of OptionCase.
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << "args:";
    // The brackets keep an empty argument visible: {"", "-v"} prints as "args: [] [-v]".
    for (const std::string& arg : c.args) *os << " [" << arg << "]";
}

class OptionRules : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionRules, ParsesAsAUserExpects) {
    const OptionCase& c = GetParam();
    bool verbose = false;
    // The result of the flag arrives through the pointer to verbose, which is new and false for
    // each row, so rows can't affect one another. In {"-v", "-v=0"} the later option decides and
    // verbose ends as false.
    std::vector<BoolFlag> flags = {{"v", "use verbose logging", &verbose}};
    ParsedCommandLine parsed = parseCommandLine(flags, c.args);
    EXPECT_EQ(parsed.outcome, c.outcome);
    // For Run and Help the left side is "", so their rows must leave message empty. The error is
    // described only when there is one.
    EXPECT_EQ(parsed.outcome == Outcome::Error ? describe(parsed.error) : "", c.message);
    // {"-v", "-h", "-x"} gives Help without reaching the undefined -x; what -v did to verbose
    // before that is left open.
    if (c.outcome == Outcome::Run) {
        EXPECT_EQ(verbose, c.verbose);
        EXPECT_EQ(parsed.arguments, c.arguments);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionRules,
    ::testing::Values(
        OptionCase{{}, Outcome::Run, false, {}, ""},
        OptionCase{{"export.gpx"}, Outcome::Run, false, {"export.gpx"}, ""},
        OptionCase{{"-v"}, Outcome::Run, true, {}, ""},
        OptionCase{{"-v", "export.gpx"}, Outcome::Run, true, {"export.gpx"}, ""},
        OptionCase{{"--v", "export.gpx"}, Outcome::Run, true, {"export.gpx"}, ""},
        // A flag never takes the next argument as its value.
        OptionCase{{"-v", "false", "export.gpx"}, Outcome::Run, true, {"false", "export.gpx"}, ""},
        OptionCase{{"-v=false", "export.gpx"}, Outcome::Run, false, {"export.gpx"}, ""},
        OptionCase{{"-v=1", "x"}, Outcome::Run, true, {"x"}, ""},
        OptionCase{{"-v=t", "x"}, Outcome::Run, true, {"x"}, ""},
        OptionCase{{"-v=T", "x"}, Outcome::Run, true, {"x"}, ""},
        OptionCase{{"-v=TRUE", "x"}, Outcome::Run, true, {"x"}, ""},
        OptionCase{{"--v=True", "x"}, Outcome::Run, true, {"x"}, ""},
        OptionCase{{"-v", "-v=0"}, Outcome::Run, false, {}, ""},
        OptionCase{{"-v=F", "-v=f"}, Outcome::Run, false, {}, ""},
        OptionCase{{"-v=FALSE", "-v=False"}, Outcome::Run, false, {}, ""},
        // Options end at the first argument; later ones are arguments.
        OptionCase{{"export.gpx", "-v"}, Outcome::Run, false, {"export.gpx", "-v"}, ""},
        OptionCase{{"--", "-v"}, Outcome::Run, false, {"-v"}, ""},
        OptionCase{{"-v", "--", "--", "x"}, Outcome::Run, true, {"--", "x"}, ""},
        OptionCase{{"-"}, Outcome::Run, false, {"-"}, ""},
        OptionCase{{""}, Outcome::Run, false, {""}, ""},
        OptionCase{{"", "-v"}, Outcome::Run, false, {"", "-v"}, ""},
        // Help, whatever value or number of dashes.
        OptionCase{{"-h"}, Outcome::Help, false, {}, ""},
        OptionCase{{"-help", "x"}, Outcome::Help, false, {}, ""},
        OptionCase{{"--help"}, Outcome::Help, false, {}, ""},
        OptionCase{{"-h=1"}, Outcome::Help, false, {}, ""},
        OptionCase{{"-h=nonsense"}, Outcome::Help, false, {}, ""},
        OptionCase{{"-v", "-h", "-x"}, Outcome::Help, false, {}, ""},
        // Errors.
        OptionCase{{"-x", "export.gpx"}, Outcome::Error, false, {}, "flag provided but not defined: -x"},
        OptionCase{
            {"--verbose=1"}, Outcome::Error, false, {}, "flag provided but not defined: -verbose"},
        OptionCase{{"-V"}, Outcome::Error, false, {}, "flag provided but not defined: -V"},
        OptionCase{{"-x=", "-v"}, Outcome::Error, false, {}, "flag provided but not defined: -x"},
        OptionCase{{"---v"}, Outcome::Error, false, {}, "bad flag syntax: ---v"},
        OptionCase{{"-=v"}, Outcome::Error, false, {}, "bad flag syntax: -=v"},
        OptionCase{{"--=v"}, Outcome::Error, false, {}, "bad flag syntax: --=v"},
        OptionCase{{"-v=yes", "export.gpx"},
                   Outcome::Error,
                   false,
                   {},
                   "invalid boolean value \"yes\" for -v: parse error"},
        OptionCase{{"-v="}, Outcome::Error, false, {}, "invalid boolean value \"\" for -v: parse error"},
        OptionCase{{"-v=a\"b\\c"},
                   Outcome::Error,
                   false,
                   {},
                   "invalid boolean value \"a\\\"b\\\\c\" for -v: parse error"},
        OptionCase{{"-v=\t\n"},
                   Outcome::Error,
                   false,
                   {},
                   "invalid boolean value \"\\t\\n\" for -v: parse error"},
        // The first "=" at the name's second character or later splits it.
        OptionCase{
            {"-v==1"}, Outcome::Error, false, {}, "invalid boolean value \"=1\" for -v: parse error"}));

}  // namespace
}  // namespace q2g
