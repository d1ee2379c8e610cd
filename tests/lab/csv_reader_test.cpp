// The CSV reader: separators, quotes, line breaks and faults.

#include "lab/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orva::lab {
namespace {

// Reads the header, then keeps reading until next() returns anything other than Record, so the
// first fault ends the list. When readHeader fails it returns an empty list and leaves *separator
// untouched.
std::vector<std::vector<std::string>> readAll(const std::string& text, char* separator = nullptr) {
    std::istringstream in(text);
    CsvReader reader(in);
    std::vector<std::vector<std::string>> rows;
    CsvRecord r;
    if (!reader.readHeader(r))
        return rows;
    rows.push_back(r.fields);
    while (reader.next(r) == CsvStatus::Record)
        rows.push_back(r.fields);
    if (separator != nullptr)
        *separator = reader.separator();
    return rows;
}

TEST(CsvReader, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks) {
    // Starts at 0 so the assertion below fails unless readAll actually stores the detected
    // separator.
    char sep = 0;
    const auto rows =
        readAll("a,b,c\r\n\"x, y\",\"say \"\"hi\"\"\",\"two\nlines\"\r\nlast,,\n", &sep);
    EXPECT_EQ(sep, ',');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"x, y", "say \"hi\"", "two\nlines"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"last", "", ""}));
}

TEST(CsvReader, ByteOrderMarkAndSemicolonsAreDetected) {
    char sep = 0;
    // The three leading bytes must not end up in the first header field. With ';' detected as the
    // separator, the comma in "3,45" stays inside its field.
    const auto rows = readAll("\xEF\xBB\xBFname;pH\n\"A;B\";3,45", &sep);
    EXPECT_EQ(sep, ';');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "name");
    EXPECT_EQ(rows[1], (std::vector<std::string>{"A;B", "3,45"}));
}

TEST(CsvReader, LinesAreCountedAcrossQuotedLineBreaks) {
    std::istringstream in("h\n\"a\nb\"\n\nc\n");
    CsvReader reader(in);
    CsvRecord r;
    ASSERT_TRUE(reader.readHeader(r));
    ASSERT_EQ(reader.next(r), CsvStatus::Record);
    EXPECT_EQ(r.line, 2u);
    ASSERT_EQ(reader.next(r), CsvStatus::Record);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(r.line, 4u);
    ASSERT_EQ(reader.next(r), CsvStatus::Record);
    EXPECT_EQ(r.line, 5u);
    EXPECT_EQ(reader.next(r), CsvStatus::End);
}

TEST(CsvReader, FaultsAreReportedAndTheNextRecordIsReadAfterThem) {
    const std::string huge(kMaxRecordBytes + 10, 'x');
    std::istringstream in("h\nab\"c\n\"q\"x\n" + huge + "\nok\n");
    CsvReader reader(in);
    CsvRecord r;
    ASSERT_TRUE(reader.readHeader(r));
    EXPECT_EQ(reader.next(r), CsvStatus::BadQuote);
    EXPECT_EQ(reader.next(r), CsvStatus::BadQuote);
    EXPECT_EQ(reader.next(r), CsvStatus::TooLong);
    EXPECT_EQ(r.line, 4u);
    ASSERT_EQ(reader.next(r), CsvStatus::Record);
    EXPECT_EQ(r.fields, std::vector<std::string>{"ok"});
}

TEST(CsvReader, AFileWithoutHeader) {
    // Neither an empty stream nor one holding only blank lines yields a header.
    std::istringstream empty(""), blank("\n\n");
    CsvRecord r;
    CsvReader a(empty), b(blank);
    EXPECT_FALSE(a.readHeader(r));
    EXPECT_FALSE(b.readHeader(r));
}

} // namespace
} // namespace orva::lab
