// The CSV of orva-cli forecast --csv: every cell as it is, quoted only where
// it holds a comma, a double quote or a line break.

#include "cli.h"

#include <gtest/gtest.h>

namespace orva::cli {
namespace {

TEST(Csv, FieldIsQuotedOnlyWhereNeeded) {
    struct Case {
        std::string_view cell, field;
    } cases[] = {
        {"", ""},
        {"    ", "    "}, // blanks are kept, not quoted
        {" 8.0", " 8.0"},
        {"1,5", "\"1,5\""},
        {"a\"b", "\"a\"\"b\""},
        {"\"", "\"\"\"\""},
        {"x\ny", "\"x\ny\""},
        {"x\ry", "\"x\ry\""},
        {"semi;colon", "semi;colon"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.cell), c.field) << c.cell;
}

TEST(Csv, WineHasAHeadingAndElevenLinesWithEveryCellAsItIs) {
    wine::TWineClass w =
        wine::MakeWine({"Test", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"});
    w.TreatmentType[1] = 42;
    w.TreatmentName[1] = "a,b \"c\"\n\x97";
    w.AddQuant[1] = " 1.5";
    w.TargetNames[1] = "K+";
    w.TargetValues[1] = "1,2";
    w.BC[1] = "12.";
    const std::string expected =
        "n,type,treatment,added,target,target_value,pH,TA,malic,tartaric,K,BC,ionic_strength\n"
        "0,1,Initial Data,    ,  ,    ,3.65,5.20,2.10,2.50,1.45,45.0,50\n"
        "1,42,\"a,b \"\"c\"\"\n\xE2\x80\x94\", 1.5,K+,\"1,2\",,,,,,12.,\n"
        "2,0,,    ,  ,    ,,,,,,,\n"
        "3,0,,    ,  ,    ,,,,,,,\n"
        "4,0,,    ,  ,    ,,,,,,,\n"
        "5,0,,    ,  ,    ,,,,,,,\n"
        "6,0,,    ,  ,    ,,,,,,,\n"
        "7,0,,    ,  ,    ,,,,,,,\n"
        "8,0,,    ,  ,    ,,,,,,,\n"
        "9,0,,    ,  ,    ,,,,,,,\n"
        "10,0,,    ,  ,    ,,,,,,,\n";
    EXPECT_EQ(ForecastCsv(w), expected);
}

} // namespace
} // namespace orva::cli
