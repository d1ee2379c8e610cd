/*
 * Builds the fixed-width lines of the wine report from a TWineClass. FillLinesPro assembles them
 * in order: a header chosen by the display flags, a blank line, the column heading, a rule of
 * em-dash bytes, one row per reported treatment and six trailing blank lines. Each row pastes the
 * wine's cell texts between fixed gaps, so the columns line up only as far as the cell texts keep
 * their widths.
 */
#include "wine_report.h"

namespace orva::report {

namespace {
constexpr const char* kHeading =
    "        treatment          target     pH      TA    malic   tartaric    K+      BC";
// Byte 0x97 is the em dash of Windows-1252; the report lines are single-byte text, not UTF-8.
constexpr char kEmDash = '\x97';
} // namespace

std::string HeaderLine(const wine::TWineClass& wine, std::uint16_t displayFlags) {
    const std::string name = wine.WineName.str();
    const std::string alcohol = wine.EtOH.str();
    const std::string tartaric = wine.Tartaric[0].str();
    const std::string ionic = wine.IonStr[0].str();
    // Each flag combination from 1 to 7 has its own line with its own leading padding; 0 and any
    // value above 7 fall through to the name-only default. With all three bits set, the ionic
    // label is shortened to "mM ion str".
    switch (displayFlags) {
    case 1:
        return "                       wine: " + name + "    " + alcohol + " % alcohol";
    case 2:
        return "                    wine: " + name + "    " + tartaric + " g/l tartaric";
    case 3:
        return "           wine: " + name + "    " + alcohol + " % alcohol    " + tartaric +
               " g/l tartaric";
    case 4:
        return "                   wine: " + name + "  " + ionic + " mM Ionic Strength";
    case 5:
        return "         wine: " + name + "    " + alcohol + " % alcohol  " + ionic +
               " mM Ionic Strength";
    case 6:
        return "       wine: " + name + "    " + tartaric + " g/l tartaric  " + ionic +
               " mM Ionic Strength";
    case 7:
        return " wine: " + name + "    " + alcohol + " % alcohol    " + tartaric +
               " g/l tartaric  " + ionic + " mM ion str";
    default:
        return "                               wine: " + name;
    }
}

std::string RuleLine() {
    std::string line = "  ";
    // Eight runs joined by two spaces, after a two-space lead and before four trailing spaces: 2 +
    // 68 dashes + 14 + 4 = 88 bytes.
    const int runs[] = {23, 7, 6, 6, 6, 8, 6, 6};
    bool first = true;
    for (int run : runs) {
        if (!first)
            line += "  ";
        first = false;
        line.append(static_cast<std::size_t>(run), kEmDash);
    }
    line += "    ";
    return line;
}

std::string TreatmentRow(const wine::TWineClass& wine, int n) {
    std::string row = "  ";
    // Adding n to '0' gives a single character, so the row number is only right for n from 0 to 9.
    row += static_cast<char>('0' + n);
    row += ' ';
    row += wine.TreatmentName[n].view();
    row += ' ';
    row += wine.AddQuant[n].view();
    // A blank amount of four spaces gets six spaces in place of " g/l  ", both six wide, so the
    // later columns do not shift.
    row += wine.AddQuant[n] == "    " ? "      " : " g/l  ";
    row += wine.TargetNames[n].view();
    row += ' ';
    row += wine.TargetValues[n].view();
    row += "   ";
    row += wine.pH[n].view();
    row += "    ";
    row += wine.TA[n].view();
    row += "    ";
    row += wine.MA[n].view();
    row += "     ";
    row += wine.Tartaric[n].view();
    row += "     ";
    row += wine.K[n].view();
    row += "    ";
    row += wine.BC[n].view();
    return row;
}

std::vector<std::string> FillLinesPro(const wine::TWineClass& wine, std::uint16_t displayFlags) {
    std::vector<std::string> lines;
    // Four leading lines, the treatment rows and six blanks; reserving kReportLines avoids
    // regrowth as long as that sum stays within it.
    lines.reserve(kReportLines);
    lines.push_back(HeaderLine(wine, displayFlags));
    lines.emplace_back();
    lines.emplace_back(kHeading);
    lines.push_back(RuleLine());
    for (int n = 0; n < wine::kReportedTreatments; ++n)
        lines.push_back(TreatmentRow(wine, n));
    for (int i = 0; i < 6; ++i)
        lines.emplace_back();
    return lines;
}

} // namespace orva::report
