// The option parser of orva-cli.

#include "options.h"

#include <gtest/gtest.h>

namespace orva::cli {
namespace {

// The bool marks whether an option takes a value: "--save" needs one, while "--csv" is a bare
// flag, as the error cases below confirm.
constexpr OptionSpec kSpecs[] = {{"--save", true}, {"--csv", false}};

ParsedArgs parse(std::vector<std::string> args) {
    return ParseArgs(args, kSpecs);
}

TEST(Options, ValuesFlagsAndPositionals) {
    const ParsedArgs p = parse({"w.orv", "--save", "out.orv", "--csv"});
    EXPECT_TRUE(p.error.empty());
    EXPECT_EQ(p.positional, std::vector<std::string>{"w.orv"});
    EXPECT_EQ(p.options.at("--save"), "out.orv");
    EXPECT_TRUE(p.has("--csv"));
    // Only the first '=' separates the name from the value, so "a=b.orv" stays whole.
    EXPECT_EQ(parse({"--save=a=b.orv"}).options.at("--save"), "a=b.orv");
    // After "--" every argument is positional, even one that looks like an option, and a lone "-"
    // as well.
    EXPECT_EQ(parse({"--", "--csv", "-"}).positional, (std::vector<std::string>{"--csv", "-"}));
    EXPECT_TRUE(parse({"-h"}).help);
    // A help flag is recognised even when it comes after a positional argument.
    EXPECT_TRUE(parse({"x", "--help"}).help);
}

TEST(Options, BadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frob"}, "unknown option --frob"},
        {{"--save"}, "--save needs a value"},
        {{"--csv=1"}, "--csv takes no value"},
        {{"--csv", "--csv"}, "--csv given twice"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.args).error, c.error);
}

TEST(Options, DisplayFlags) {
    struct Case {
        std::string_view text;
        // An empty optional means the text is refused.
        std::optional<std::uint16_t> value;
    } cases[] = {
        {"0", 0},      {"7", 7},      {"9", 9},       {"65535", 65535}, {"007", 7},
        {"65536", {}}, {"99999", {}}, {"123456", {}}, {"", {}},         {"-1", {}},
        {"+3", {}},    {"3.0", {}},   {" 3", {}},     {"x", {}},        {"9e99", {}},
    };
    // Only plain decimal digits that fit in 16 bits are accepted. "007" gives 7 and 65535 is the
    // largest value, while 65536 overflows. A sign, a space, a decimal point, an exponent or an
    // empty string is refused.
    for (const Case& c : cases)
        EXPECT_EQ(ParseDisplayFlags(c.text), c.value) << c.text;
}

} // namespace
} // namespace orva::cli
