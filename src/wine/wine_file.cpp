/*
 * Maps the 993-byte wine record and the older 883-byte record to and from TWineClass. Both layouts
 * keep the name and the type codes in their first 267 bytes, followed by eleven rows of
 * length-prefixed slots and three slot arrays per treatment; the offsets are fixed by the
 * constants below and checked by the static_asserts. Reading runs OrvaFileOpen, readFileStart,
 * WineRecFromBytes (which converts a legacy record) and then FillData. Writing runs BuildWineRec
 * and then SafeSave, and BuildLegacyWineRec makes the older layout.
 */
#include "wine_file.h"

#include "files/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

namespace orva::wine {

namespace {

// Layout of the current record.
constexpr std::size_t kNameOffset = 0;
// The name slot takes 256 bytes (a length byte plus 255 characters), then eleven one-byte type
// codes run from 256 to 266, and the rows begin at 267.
constexpr std::size_t kTypeOffset = 256;
constexpr std::size_t kRowsOffset = 267;
// A row holds a 12-character name (13 bytes) and eight 4-character cells of 5 bytes each: 13 + 8 ×
// 5 = 53.
constexpr std::size_t kRowSize = 53;
// Target names are 3-byte slots, and target values and quantities are 5-byte slots: 850 + 11 × 3 =
// 883, 883 + 11 × 5 = 938, and 938 + 55 = 993.
constexpr std::size_t kTargetNamesOffset = 850;
constexpr std::size_t kTargetValuesOffset = 883;
constexpr std::size_t kAddQuantOffset = 938;

// Offsets within a row of the current record.
constexpr std::size_t kRowName = 0;
constexpr std::size_t kRowPH = 13;
constexpr std::size_t kRowTA = 18;
constexpr std::size_t kRowMA = 23;
constexpr std::size_t kRowK = 28;
constexpr std::size_t kRowBC = 33;
// Only row 0's EtOH slot is read or written. In the other rows it holds four blanks after a
// conversion, or length 0 from BuildWineRec.
constexpr std::size_t kRowEtOH = 38;
constexpr std::size_t kRowTartaric = 43;
constexpr std::size_t kRowIonStr = 48;

// Layout of the legacy record.
constexpr std::size_t kLegacyRowsOffset = 267;
// A legacy row has no tartaric or ionic strength cells and puts EtOH before pH: 13 + 6 × 5 = 43
// bytes.
constexpr std::size_t kLegacyRowSize = 43;
// The slot arrays have the same shape as in the current layout, 110 bytes earlier: 740 + 33 = 773,
// 773 + 55 = 828, and 828 + 55 = 883.
constexpr std::size_t kLegacyTargetNamesOffset = 740;
constexpr std::size_t kLegacyTargetValuesOffset = 773;
constexpr std::size_t kLegacyAddQuantOffset = 828;

constexpr std::size_t kLegacyRowName = 0;
constexpr std::size_t kLegacyRowEtOH = 13;
constexpr std::size_t kLegacyRowPH = 18;
constexpr std::size_t kLegacyRowTA = 23;
constexpr std::size_t kLegacyRowMA = 28;
constexpr std::size_t kLegacyRowK = 33;
constexpr std::size_t kLegacyRowBC = 38;

static_assert(kRowsOffset + kTreatmentNumbers * kRowSize == kTargetNamesOffset);
static_assert(kTargetNamesOffset + static_cast<std::size_t>(kTreatmentNumbers) * 3 ==
              kTargetValuesOffset);
static_assert(kAddQuantOffset + static_cast<std::size_t>(kTreatmentNumbers) * 5 == kWineRecSize);
static_assert(kLegacyRowsOffset + kTreatmentNumbers * kLegacyRowSize == kLegacyTargetNamesOffset);
static_assert(kLegacyAddQuantOffset + static_cast<std::size_t>(kTreatmentNumbers) * 5 ==
              kLegacyWineRecSize);

template <std::size_t Size> using Bytes = std::array<std::uint8_t, Size>;

// A string slot of capacity N at `offset`: a length byte, then N characters.
// A length byte above N reads as N.
std::string_view slotText(std::span<const std::uint8_t> bytes, std::size_t offset,
                          std::size_t capacity) {
    // The view points into bytes and lasts only as long as they do; each caller copies it into a
    // cell at once.
    const std::size_t length = std::min<std::size_t>(bytes[offset], capacity);
    return {reinterpret_cast<const char*>(bytes.data() + offset + 1), length};
}

// Stores a text into a slot (cut to the capacity); the bytes after the text
// are left as they are.
void setSlot(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t capacity,
             std::string_view text) {
    const std::size_t length = std::min(text.size(), capacity);
    bytes[offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.data(), length, reinterpret_cast<char*>(bytes.data() + offset + 1));
}

// Copies a whole slot (length byte and characters) between the two layouts.
void copySlot(TWineRec& rec, std::size_t to, const Bytes<kLegacyWineRecSize>& legacy,
              std::size_t from, std::size_t capacity) {
    // All capacity + 1 bytes are copied, so the characters past the length byte come along
    // unchanged as well.
    std::copy_n(legacy.begin() + static_cast<std::ptrdiff_t>(from), capacity + 1,
                rec.bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// Row n starts at 267 + 53n, so row 10 covers 797 to 849, ending just before the target names at
// 850.
constexpr std::size_t row(int n) {
    return kRowsOffset + kRowSize * static_cast<std::size_t>(n);
}
constexpr std::size_t legacyRow(int n) {
    return kLegacyRowsOffset + kLegacyRowSize * static_cast<std::size_t>(n);
}
// Element n of an array of slots that take size bytes each; for example, the target value of
// number 2 starts at 883 + 5 × 2 = 893.
constexpr std::size_t slot(std::size_t base, std::size_t size, int n) {
    return base + size * static_cast<std::size_t>(n);
}

constexpr std::string_view kFourBlanks = "    ";

// Every byte of the result is written: the first 267 bytes are copied, and each slot is either
// copied whole or set to four blanks.
TWineRec convertLegacy(const Bytes<kLegacyWineRecSize>& legacy) {
    TWineRec rec;
    std::copy_n(legacy.begin(), kRowsOffset, rec.bytes.begin()); // name and type codes
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        copySlot(rec, slot(kTargetNamesOffset, 3, n), legacy, slot(kLegacyTargetNamesOffset, 3, n),
                 2);
        copySlot(rec, slot(kTargetValuesOffset, 5, n), legacy,
                 slot(kLegacyTargetValuesOffset, 5, n), 4);
        copySlot(rec, slot(kAddQuantOffset, 5, n), legacy, slot(kLegacyAddQuantOffset, 5, n), 4);
        const std::size_t r = row(n);
        const std::size_t l = legacyRow(n);
        copySlot(rec, r + kRowName, legacy, l + kLegacyRowName, 12);
        copySlot(rec, r + kRowPH, legacy, l + kLegacyRowPH, 4);
        copySlot(rec, r + kRowTA, legacy, l + kLegacyRowTA, 4);
        copySlot(rec, r + kRowMA, legacy, l + kLegacyRowMA, 4);
        copySlot(rec, r + kRowK, legacy, l + kLegacyRowK, 4);
        copySlot(rec, r + kRowBC, legacy, l + kLegacyRowBC, 4);
        // The legacy layout has none of these three cells, so every row gets four blanks in them,
        // with length 4.
        setSlot(rec.bytes, r + kRowEtOH, 4, kFourBlanks);
        setSlot(rec.bytes, r + kRowTartaric, 4, kFourBlanks);
        setSlot(rec.bytes, r + kRowIonStr, 4, kFourBlanks);
    }
    // Only row 0's legacy alcohol is kept; the alcohol copies in the other legacy rows are
    // dropped.
    copySlot(rec, row(0) + kRowEtOH, legacy, legacyRow(0) + kLegacyRowEtOH, 4);
    // The legacy record holds no tartaric or ionic strength, so number 0 gets fixed texts; the
    // ionic strength is four characters, with a leading blank.
    setSlot(rec.bytes, row(0) + kRowTartaric, 4, "3.00");
    setSlot(rec.bytes, row(0) + kRowIonStr, 4, " 100");
    return rec;
}

// Reads at most `limit` bytes from the start of a file. Returns 0 or the
// operating system's error number.
int readFileStart(const std::filesystem::path& name, std::vector<std::uint8_t>& out,
                  std::size_t limit) {
    errno = 0;
#ifdef _WIN32
    std::FILE* file = _wfopen(name.c_str(), L"rb");
#else
    std::FILE* file = std::fopen(name.c_str(), "rb");
#endif
    if (file == nullptr)
        return errno != 0 ? errno : EIO;
    // The buffer is zero-filled to limit and then cut to the bytes read, so out.size() is the file
    // length, capped at limit, even after a read error.
    out.assign(limit, 0);
    errno = 0;
    const std::size_t got = std::fread(out.data(), 1, limit, file);
    const int error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    out.resize(got);
    return error;
}

} // namespace

TWineRec WineRecFromBytes(std::span<const std::uint8_t> file) {
    // A file of 993 bytes or more is taken as a current record, and anything past 993 is ignored.
    // Anything shorter, even 900 bytes, is read as the legacy layout, and its bytes past 883 are
    // dropped.
    if (file.size() >= kWineRecSize) {
        TWineRec rec;
        std::copy_n(file.begin(), kWineRecSize, rec.bytes.begin());
        return rec;
    }
    Bytes<kLegacyWineRecSize> legacy{};
    // legacy starts zeroed, so a span shorter than 883 bytes leaves the tail zero.
    std::copy_n(file.begin(), std::min(file.size(), kLegacyWineRecSize), legacy.begin());
    return convertLegacy(legacy);
}

WineReadResult OrvaFileOpen(const std::filesystem::path& name) {
    WineReadResult result;
    std::vector<std::uint8_t> bytes;
    // At most 993 bytes are read, which is enough because WineRecFromBytes chooses the layout by
    // size alone; an open or read error takes precedence over the length check.
    result.error = readFileStart(name, bytes, kWineRecSize);
    if (result.error == 0 && bytes.size() < kLegacyWineRecSize)
        result.error = kShortWineFileError;
    if (result.error == 0)
        result.rec = WineRecFromBytes(bytes);
    return result;
}

void FillData(TWineClass& wine, const TWineRec& rec) {
    const auto& b = rec.bytes;
    // Each cell is exactly as wide as its slot (255, 12, 4 and 2 characters), so every text in the
    // record fits its cell whole.
    wine.WineName = slotText(b, kNameOffset, 255);
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        wine.TreatmentType[n] = b[kTypeOffset + static_cast<std::size_t>(n)];
        wine.TargetNames[n] = slotText(b, slot(kTargetNamesOffset, 3, n), 2);
        wine.TargetValues[n] = slotText(b, slot(kTargetValuesOffset, 5, n), 4);
        wine.AddQuant[n] = slotText(b, slot(kAddQuantOffset, 5, n), 4);
        const std::size_t r = row(n);
        wine.TreatmentName[n] = slotText(b, r + kRowName, 12);
        wine.pH[n] = slotText(b, r + kRowPH, 4);
        wine.TA[n] = slotText(b, r + kRowTA, 4);
        wine.MA[n] = slotText(b, r + kRowMA, 4);
        wine.K[n] = slotText(b, r + kRowK, 4);
        wine.BC[n] = slotText(b, r + kRowBC, 4);
        wine.Tartaric[n] = slotText(b, r + kRowTartaric, 4);
        wine.IonStr[n] = slotText(b, r + kRowIonStr, 4);
    }
    // The alcohol comes only from row 0 and goes through SetAlcohol so that wwEtOH is recomputed
    // from it.
    SetAlcohol(wine, slotText(b, row(0) + kRowEtOH, 4));
    // The tartaric cell of a free number is emptied after loading, whatever the file held; a
    // converted legacy file has four blanks there.
    for (int n = 1; n < kTreatmentNumbers; ++n)
        if (wine.TreatmentType[n] == kFree)
            wine.Tartaric[n].clear();
}

TWineRec BuildWineRec(const TWineClass& wine) {
    TWineRec rec; // bytes that carry no text stay zero
    auto& b = rec.bytes;
    setSlot(b, kNameOffset, 255, wine.WineName);
    // Only row 0's alcohol slot is written, matching FillData, which reads no other row's alcohol.
    setSlot(b, row(0) + kRowEtOH, 4, wine.EtOH);
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        b[kTypeOffset + static_cast<std::size_t>(n)] = wine.TreatmentType[n];
        setSlot(b, slot(kTargetNamesOffset, 3, n), 2, wine.TargetNames[n]);
        setSlot(b, slot(kTargetValuesOffset, 5, n), 4, wine.TargetValues[n]);
        setSlot(b, slot(kAddQuantOffset, 5, n), 4, wine.AddQuant[n]);
        const std::size_t r = row(n);
        setSlot(b, r + kRowName, 12, wine.TreatmentName[n]);
        setSlot(b, r + kRowPH, 4, wine.pH[n]);
        setSlot(b, r + kRowTA, 4, wine.TA[n]);
        setSlot(b, r + kRowMA, 4, wine.MA[n]);
        setSlot(b, r + kRowK, 4, wine.K[n]);
        setSlot(b, r + kRowBC, 4, wine.BC[n]);
        setSlot(b, r + kRowTartaric, 4, wine.Tartaric[n]);
        setSlot(b, r + kRowIonStr, 4, wine.IonStr[n]);
    }
    return rec;
}

int WriteWineFile(const std::filesystem::path& name, const TWineClass& wine) {
    const TWineRec rec = BuildWineRec(wine);
    return SafeSave(name, rec.bytes);
}

TLegacyWineRec BuildLegacyWineRec(const TWineClass& wine) {
    TLegacyWineRec rec;
    auto& b = rec.bytes;
    setSlot(b, kNameOffset, 255, wine.WineName);
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        // Both layouts keep the type codes at the same offset, 256, so the current constant serves
        // here too.
        b[kTypeOffset + static_cast<std::size_t>(n)] = wine.TreatmentType[n];
        setSlot(b, slot(kLegacyTargetNamesOffset, 3, n), 2, wine.TargetNames[n]);
        setSlot(b, slot(kLegacyTargetValuesOffset, 5, n), 4, wine.TargetValues[n]);
        setSlot(b, slot(kLegacyAddQuantOffset, 5, n), 4, wine.AddQuant[n]);
        const std::size_t l = legacyRow(n);
        setSlot(b, l + kLegacyRowName, 12, wine.TreatmentName[n]);
        // The alcohol is repeated in every legacy row, while convertLegacy takes it only from row
        // 0.
        setSlot(b, l + kLegacyRowEtOH, 4, wine.EtOH);
        setSlot(b, l + kLegacyRowPH, 4, wine.pH[n]);
        setSlot(b, l + kLegacyRowTA, 4, wine.TA[n]);
        setSlot(b, l + kLegacyRowMA, 4, wine.MA[n]);
        setSlot(b, l + kLegacyRowK, 4, wine.K[n]);
        setSlot(b, l + kLegacyRowBC, 4, wine.BC[n]);
    }
    return rec;
}

} // namespace orva::wine
