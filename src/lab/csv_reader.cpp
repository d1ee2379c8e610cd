/*
 * Splits a seekable stream into CSV records one at a time. readHeader runs first and once: it
 * skips a UTF-8 byte order mark and settles the separator. Then next yields each later record
 * through the same readRecord scanner. line_ and separator_ persist between calls, so records must
 * be read in order from one reader.
 */
#include "lab/csv_reader.h"

namespace orva::lab {

int CsvReader::get() {
    const int c = in_.get();
    // Maps end of stream to -1, so callers only test c < 0.
    return c == std::char_traits<char>::eof() ? -1 : c;
}

bool CsvReader::readHeader(CsvRecord& header) {
    if (!bomChecked_) {
        bomChecked_ = true;
        // A lone 0xEF not followed by BB BF is text, so the stream goes back to offset 0 and loses
        // nothing.
        if (in_.peek() == 0xEF) {
            char bom[3] = {};
            in_.read(bom, 3);
            if (in_.gcount() != 3 || bom[1] != '\xBB' || bom[2] != '\xBF') {
                // Not a byte order mark after all: read from the start again.
                in_.clear();
                in_.seekg(0);
            }
        }
    }
    // The separator: a semicolon outside quotes in the header line.
    const std::istream::pos_type start = in_.tellg();
    // tellg fails on a stream that cannot seek; then no scan is made and the separator stays a
    // comma.
    if (start != std::istream::pos_type(-1)) {
        bool quoted = false;
        separator_ = ',';
        for (std::size_t n = 0; n < kMaxRecordBytes; ++n) {
            const int c = get();
            if (c < 0 || (!quoted && (c == '\n' || c == '\r')))
                break;
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == ';') {
                separator_ = ';';
                break;
            }
        }
        // The scan may have hit end of stream, hence clear; seeking back lets readRecord read the
        // header line again with the chosen separator.
        in_.clear();
        in_.seekg(start);
    }
    // Blank lines, and records refused as too long or badly quoted, are skipped until a non-empty,
    // well-formed record is found.
    for (;;) {
        const CsvStatus status = readRecord(header);
        if (status == CsvStatus::End)
            return false;
        if (status == CsvStatus::Record && !header.empty())
            return true;
    }
}

CsvStatus CsvReader::next(CsvRecord& record) {
    return readRecord(record);
}

CsvStatus CsvReader::readRecord(CsvRecord& record) {
    record.fields.clear();
    record.line = line_;
    std::string field;
    std::size_t bytes = 0;
    bool inQuotes = false, wasQuoted = false, bad = false, tooLong = false;
    int c = get();
    if (c < 0)
        return CsvStatus::End;
    for (;; c = get()) {
        if (c < 0) {
            break; // the last record may lack its line break (or its closing quote)
        }
        // Once a record is too long, the rest of it is still consumed but nothing more is stored,
        // so the next call starts at the next record.
        if (++bytes > kMaxRecordBytes || record.fields.size() >= kMaxFields)
            tooLong = true;
        if (inQuotes) {
            if (c == '"') {
                if (in_.peek() == '"') {
                    get();
                    if (!tooLong)
                        field += '"';
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == '\n')
                    ++line_;
                if (!tooLong)
                    field += static_cast<char>(c);
            }
            continue;
        }
        if (c == '\r') {
            if (in_.peek() == '\n')
                continue; // CR LF: the LF ends the record
            c = '\n';
        }
        if (c == '\n') {
            ++line_;
            break;
        }
        if (c == separator_) {
            if (!tooLong)
                record.fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
            continue;
        }
        if (c == '"') {
            // A quote opens a field only as its first character. In ab"c or "ab"c the text is
            // kept, but the record is reported as BadQuote.
            if (field.empty() && !wasQuoted) {
                inQuotes = wasQuoted = true;
                continue;
            }
            bad = true;
        } else if (wasQuoted) {
            bad = true; // text after the closing quote
        }
        if (!tooLong)
            field += static_cast<char>(c);
    }
    if (tooLong) {
        record.fields.clear();
        return CsvStatus::TooLong;
    }
    // The last field is always pushed, so an empty line gives one empty field, which
    // CsvRecord::empty recognizes.
    record.fields.push_back(std::move(field));
    return bad ? CsvStatus::BadQuote : CsvStatus::Record;
}

} // namespace orva::lab
