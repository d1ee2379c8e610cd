/*
 * Streams a lab file through its treatments. The calling thread checks the header, writes the
 * output heading, and reads rows in blocks that a pool of worker threads turns into output text,
 * messages, counts and wines to save. Finished blocks are taken back strictly by sequence number,
 * so out and err follow file order whatever order the workers finish in, and only the calling
 * thread writes streams or saves files. At most twice as many blocks as threads are read ahead of
 * the writer.
 */
#include "lab/batch.h"

#include "lab/analyses.h"
#include "lab/save_dir.h"
#include "lab/wine_output.h"
#include "text/codepage.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace orva::lab {

const char* const kBatchCsvHeading =
    "line,name,n,type,treatment,added,target,target_value,pH,TA,malic,tartaric,K,BC,"
    "ionic_strength,alcohol,estimated\n";
const char* const kBatchCsvHeadingWithFindings =
    "line,name,n,type,treatment,added,target,target_value,pH,TA,malic,tartaric,K,BC,"
    "ionic_strength,alcohol,estimated,findings\n";

namespace {

// 130 rows make blocks of 64, 64 and 2.
constexpr std::size_t kBlockRows = 64;

// A row as the reader left it: a record, or a message about the text.
struct Item {
    CsvRecord record;
    std::string readerMessage; // not empty: the row is refused with it
    // A blank line is reported as skipped and counted neither as a wine nor as refused.
    bool emptyLine = false;
};

struct Block {
    std::size_t seq = 0;
    std::vector<Item> items;
};

// Everything one block produced; out, err and saved files are written from it only by the calling
// thread, in block order.
struct Done {
    std::string output;
    std::string messages;
    std::size_t wines = 0, refused = 0;
    std::vector<std::pair<std::string, wine::TWineClass>> toSave; // file stem, wine
};

// Pointers into RunBatch's frame; the pool is declared after them there, so it is destroyed, and
// its threads joined, first.
struct Shared {
    const ColumnMap* columns = nullptr;
    char separator = ',';
    const BatchOptions* options = nullptr;
};

Done processBlock(const Block& block, const Shared& shared) {
    Done done;
    const BatchOptions& options = *shared.options;
    bool first = true;
    for (const Item& item : block.items) {
        if (item.emptyLine) {
            done.messages += "line " + std::to_string(item.record.line) + ": empty line, skipped\n";
            continue;
        }
        if (!item.readerMessage.empty()) {
            done.messages += item.readerMessage + '\n';
            ++done.refused;
            continue;
        }
        RowResult row =
            ReadWine(item.record, *shared.columns, shared.separator, options.estimateMissing);
        if (!row.wine) {
            done.messages += row.refusal.message + '\n';
            ++done.refused;
            continue;
        }
        LabWine& lab = *row.wine;
        if (const std::string refusal = ApplyPlan(lab.wine, options.plan); !refusal.empty()) {
            done.messages += "line " + std::to_string(lab.line) + ": " + refusal + '\n';
            ++done.refused;
            continue;
        }
        std::vector<findings::Finding> found;
        // Without findings the writers get a null pointer and leave the findings out.
        if (options.findings)
            found = findings::ReviewWine(lab.wine, options.profile);
        const std::vector<findings::Finding>* withFindings = options.findings ? &found : nullptr;
        if (options.format == OutputFormat::Csv) {
            done.output += WineCsvRows(lab, withFindings);
        } else {
            // Every wine after the very first is preceded by a comma; the
            // writer adds the comma of the first wine of each later block.
            if (!first)
                done.output += ",\n";
            done.output += WineJson(lab, withFindings);
            first = false;
        }
        // Saving waits for the calling thread; only the stem and a copy of the wine are kept here.
        if (!options.saveDir.empty())
            done.toSave.emplace_back(SafeFileStem(wine::Cp1252ToUtf8(lab.wine.WineName.view())),
                                     lab.wine);
        ++done.wines;
    }
    return done;
}

// The pool: blocks in, finished blocks out by sequence number.
class Pool {
public:
    // Workers start at once; shared_ is a reference, so the Shared must outlive the pool.
    Pool(unsigned threads, const Shared& shared) : shared_(shared) {
        for (unsigned i = 0; i < threads; ++i)
            workers_.emplace_back([this] { work(); });
    }
    // Workers return only once the queue is empty, so blocks already submitted are still processed
    // before the jthreads join.
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        wake_.notify_all();
    }

    void submit(Block block) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(block));
        }
        wake_.notify_one();
    }

    // Blocks until the block numbered seq is done, then removes it; later blocks may finish and
    // wait in done_ ahead of it.
    Done take(std::size_t seq) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return done_.count(seq) != 0; });
        Done d = std::move(done_[seq]);
        done_.erase(seq);
        return d;
    }

private:
    void work() {
        for (;;) {
            Block block;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return closed_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                block = std::move(queue_.front());
                queue_.pop_front();
            }
            // Processing runs outside the lock so workers proceed in parallel; finished_ wakes
            // every waiter because the taker waits for one particular seq.
            Done d = processBlock(block, shared_);
            {
                std::lock_guard lock(mutex_);
                done_.emplace(block.seq, std::move(d));
            }
            finished_.notify_all();
        }
    }

    const Shared& shared_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Block> queue_;
    std::map<std::size_t, Done> done_;
    bool closed_ = false;
    std::vector<std::jthread> workers_; // last: joined before the rest goes
};

// Reads up to kBlockRows rows; false at the end of the file.
bool readBlock(CsvReader& reader, Block& block) {
    block.items.clear();
    while (block.items.size() < kBlockRows) {
        Item item;
        const CsvStatus status = reader.next(item.record);
        // At the end a partial block still returns true; the next call finds no rows and gives
        // false.
        if (status == CsvStatus::End)
            return !block.items.empty();
        if (status == CsvStatus::TooLong)
            item.readerMessage = "line " + std::to_string(item.record.line) +
                                 ": the row is longer than " + std::to_string(kMaxRecordBytes) +
                                 " bytes or has more than " + std::to_string(kMaxFields) +
                                 " fields";
        else if (status == CsvStatus::BadQuote)
            item.readerMessage = "line " + std::to_string(item.record.line) +
                                 ": a double quote stands inside a field that is not quoted, "
                                 "or text follows a closing quote";
        else if (item.record.empty())
            item.emptyLine = true;
        // Reader failures and blank lines are queued as items too, so their messages come out in
        // file order.
        block.items.push_back(std::move(item));
    }
    return true;
}

} // namespace

BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
                      const BatchOptions& options) {
    BatchSummary summary;
    CsvReader reader(in);
    CsvRecord header;
    if (!reader.readHeader(header)) {
        err << "the file holds no header line\n";
        summary.unreadable = true;
        return summary;
    }
    const ColumnMap columns = MapColumns(header, options.estimateMissing);
    if (!columns.missingRequired.empty()) {
        err << "line " << header.line << ": the header names no column " << columns.missingRequired
            << '\n';
        summary.unreadable = true;
        return summary;
    }
    if (!columns.unknown.empty()) {
        err << "unknown columns, ignored:";
        for (std::size_t i = 0; i < columns.unknown.size(); ++i)
            err << (i == 0 ? " " : ", ") << columns.unknown[i];
        err << '\n';
    }

    const bool json = options.format == OutputFormat::Json;
    // JSON opens the wine array here and closes it after the last block; CSV gets the heading with
    // a findings column only when findings are asked for.
    out << (json               ? "{\"wines\":[\n"
            : options.findings ? kBatchCsvHeadingWithFindings
                               : kBatchCsvHeading);
    bool anyWine = false;

    const Shared shared{&columns, reader.separator(), &options};
    const unsigned threads = std::max(1u, options.threads);
    // At least one thread; 4 threads allow up to 8 blocks read but not yet written, which bounds
    // the memory held in flight.
    const std::size_t maxInFlight = 2 * static_cast<std::size_t>(threads);
    Pool pool(threads, shared);
    std::size_t submitted = 0, written = 0;

    const auto writeNext = [&] {
        Done d = pool.take(written++);
        // A comma goes before a block only if an earlier block wrote a wine; a block of only
        // refusals writes no output and leaves anyWine as it was.
        if (json && !d.output.empty()) {
            if (anyWine)
                out << ",\n";
            anyWine = true;
        }
        out << d.output;
        err << d.messages;
        summary.wines += d.wines;
        summary.refused += d.refused;
        for (auto& [stem, w] : d.toSave) {
            int error = 0;
            // An empty path from SaveNewWineFile counts as a failure, while saveErrors counts any
            // nonzero error code, even when a path was returned.
            if (SaveNewWineFile(options.saveDir, stem, w, error).empty())
                err << "I/O Error type " << error << " occurred while saving the wine file " << stem
                    << ".orv. Your data was not saved!\n";
            else
                ++summary.saved;
            if (error != 0)
                ++summary.saveErrors;
        }
    };

    for (;;) {
        Block block;
        if (!readBlock(reader, block))
            break;
        block.seq = submitted++;
        pool.submit(std::move(block));
        // Once maxInFlight blocks are out, the oldest are written before more are read.
        while (submitted - written >= maxInFlight)
            writeNext();
    }
    // Every submitted block is taken before the pool is destroyed, so its queue is empty by then.
    while (written < submitted)
        writeNext();
    if (json)
        out << (anyWine ? "\n" : "") << "]}\n";
    return summary;
}

} // namespace orva::lab
