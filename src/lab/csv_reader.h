#pragma once
// A reader of laboratory CSV files (RFC 4180) that hands out one record at a
// time, so that a file of any length is read in constant memory.
//
// The file is UTF-8, with or without a byte order mark. The separator, comma
// or semicolon, is taken from the header line: a semicolon outside quotes
// there makes it a semicolon file. Quoted fields may hold separators, doubled
// quotes and line breaks. A record longer than kMaxRecordBytes or with more
// than kMaxFields fields is refused and skipped up to its end.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace orva::lab {

inline constexpr std::size_t kMaxRecordBytes = std::size_t{64} * 1024;
inline constexpr std::size_t kMaxFields = 256;

struct CsvRecord {
    std::size_t line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
    bool empty() const { return fields.size() == 1 && fields[0].empty(); }
};

enum class CsvStatus {
    Record,  // a record was read
    End,     // no more records
    TooLong, // the record was too long and has been skipped; `line` says where
    BadQuote // a quote stood inside an unquoted field, or text after a closing quote
};

class CsvReader {
public:
    explicit CsvReader(std::istream& in) : in_(in) {}

    // Reads the header record and decides the separator. Returns false when
    // the file holds no header.
    bool readHeader(CsvRecord& header);

    // Reads the next record after the header.
    CsvStatus next(CsvRecord& record);

    char separator() const { return separator_; }

private:
    CsvStatus readRecord(CsvRecord& record);
    int get();

    std::istream& in_;
    char separator_ = ',';
    std::size_t line_ = 1;
    bool bomChecked_ = false;
};

} // namespace orva::lab
