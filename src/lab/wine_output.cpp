/*
 * Renders a forecast wine and its findings as CSV rows or JSON text. Cells are stored in the
 * Windows-1252 code page and pass through utf8 before output. In JSON, each cell becomes an object
 * of its stored text and its parsed number via cellJson, which WineJson, WineFileJson, FieldsJson
 * and CellsJson share. WineCsvRows instead builds one line per treatment number, quoting each
 * field with CsvQuoted.
 */
#include "lab/wine_output.h"

#include "chemistry/number_text.h"
#include "text/codepage.h"

#include <nlohmann/json.hpp>

namespace orva::lab {

namespace {

std::string utf8(std::string_view cell) {
    return wine::Cp1252ToUtf8(cell);
}

std::string estimatedList(const LabWine& w) {
    std::string s;
    // Lists the estimated analyses separated by blanks, such as "tartaric BC" when tartaric and BC
    // were estimated.
    for (auto [flag, name] : {std::pair{w.estimatedTartaric, "tartaric"},
                              std::pair{w.estimatedK, "K"}, std::pair{w.estimatedBC, "BC"}})
        if (flag)
            s += (s.empty() ? "" : " ") + std::string(name);
    return s;
}

// A cell: its text as stored and its value as a number (null when the text is
// no number).
nlohmann::ordered_json cellJson(std::string_view cell) {
    nlohmann::ordered_json j;
    j["text"] = utf8(cell);
    const auto value = chemistry::ParseNumberText(cell);
    // A text that ParseNumberText does not accept gets a JSON null value but keeps its text.
    j["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    return j;
}

} // namespace

std::string CsvQuoted(std::string_view text) {
    // Only commas, double quotes, CR and LF trigger quoting: say "hi" becomes "say ""hi""", while
    // a;b stays bare.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string FindingsText(const std::vector<findings::Finding>& found, int treatment) {
    std::string text;
    for (const findings::Finding& f : found) {
        // Findings about no treatment are gathered under number 0, the wine before any treatment.
        const int n = f.treatment == findings::kNoTreatment ? 0 : f.treatment;
        if (n != treatment)
            continue;
        if (!text.empty())
            text += "; ";
        text += std::string(findings::SeverityName(f.severity)) + ": " + f.sentence;
    }
    return text;
}

std::string WineCsvRows(const LabWine& lab, const std::vector<findings::Finding>* found) {
    const wine::TWineClass& w = lab.wine;
    // The line number and the name lead every row, so each row stands on its own.
    const std::string lead = std::to_string(lab.line) + ',' + CsvQuoted(utf8(w.WineName.view()));
    const std::string estimated = CsvQuoted(estimatedList(lab));
    std::string rows;
    const int last = wine::TreatmentCount(w);
    for (int n = 0; n <= last; ++n) {
        rows += lead + ',' + std::to_string(n) + ',' + std::to_string(w.TreatmentType[n]);
        for (std::string_view cell :
             {w.TreatmentName[n].view(), w.AddQuant[n].view(), w.TargetNames[n].view(),
              w.TargetValues[n].view(), w.pH[n].view(), w.TA[n].view(), w.MA[n].view(),
              w.Tartaric[n].view(), w.K[n].view(), w.BC[n].view(), w.IonStr[n].view()})
            rows += ',' + CsvQuoted(utf8(cell));
        // Alcohol and the estimated list appear only on row 0. Later rows get two empty fields in
        // their place, so every row has the same number of fields.
        rows += ',' + (n == 0 ? CsvQuoted(utf8(w.EtOH.view())) + ',' + estimated : ",");
        if (found != nullptr)
            rows += ',' + CsvQuoted(FindingsText(*found, n));
        rows += '\n';
    }
    return rows;
}

// Rows run from number 0 to last inclusive, so a last of 0 gives the untreated wine alone.
nlohmann::ordered_json rowsJson(const wine::TWineClass& w, int last) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int n = 0; n <= last; ++n) {
        nlohmann::ordered_json r;
        r["n"] = n;
        r["type"] = w.TreatmentType[n];
        r["treatment"] = utf8(w.TreatmentName[n].view());
        r["added"] = cellJson(w.AddQuant[n].view());
        r["target"] = utf8(w.TargetNames[n].view());
        r["target_value"] = cellJson(w.TargetValues[n].view());
        r["pH"] = cellJson(w.pH[n].view());
        r["TA"] = cellJson(w.TA[n].view());
        r["malic"] = cellJson(w.MA[n].view());
        r["tartaric"] = cellJson(w.Tartaric[n].view());
        r["K"] = cellJson(w.K[n].view());
        r["BC"] = cellJson(w.BC[n].view());
        r["ionic_strength"] = cellJson(w.IonStr[n].view());
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string FieldsJson(const std::vector<std::pair<std::string, std::string>>& fields) {
    nlohmann::ordered_json j;
    // A repeated name overwrites the earlier cell but keeps its first position in the object.
    for (const auto& [name, text] : fields)
        j[name] = cellJson(text);
    return j.dump(2);
}

std::string CellsJson(const std::vector<JsonCells>& entries) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const JsonCells& e : entries) {
        if (!e.list) {
            // A single-cell entry with no cells is written as an empty text with a null value.
            j[e.name] = cellJson(e.cells.empty() ? std::string_view() : e.cells.front());
            continue;
        }
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const std::string& cell : e.cells)
            list.push_back(cellJson(cell));
        j[e.name] = std::move(list);
    }
    return j.dump(2);
}

std::string WineFileJson(const wine::TWineClass& w, int last) {
    nlohmann::ordered_json j;
    j["name"] = utf8(w.WineName.view());
    j["alcohol"] = cellJson(w.EtOH.view());
    j["treatments"] = rowsJson(w, last);
    return j.dump(2);
}

std::string WineJson(const LabWine& lab, const std::vector<findings::Finding>* found) {
    const wine::TWineClass& w = lab.wine;
    nlohmann::ordered_json j;
    j["line"] = lab.line;
    j["name"] = utf8(w.WineName.view());
    j["alcohol"] = cellJson(w.EtOH.view());
    j["volume"] = lab.volume;
    nlohmann::ordered_json estimated = nlohmann::ordered_json::array();
    if (lab.estimatedTartaric)
        estimated.push_back("tartaric");
    if (lab.estimatedK)
        estimated.push_back("K");
    if (lab.estimatedBC)
        estimated.push_back("BC");
    j["estimated"] = estimated;
    // TreatmentCount gives the last treatment number, so these rows match those WineCsvRows
    // writes.
    j["treatments"] = rowsJson(w, wine::TreatmentCount(w));
    if (found != nullptr) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const findings::Finding& f : *found) {
            nlohmann::ordered_json one;
            one["treatment"] = f.treatment == findings::kNoTreatment
                                   ? nlohmann::ordered_json(nullptr)
                                   : nlohmann::ordered_json(f.treatment);
            one["severity"] = std::string(findings::SeverityName(f.severity));
            one["code"] = f.code;
            one["sentence"] = f.sentence;
            list.push_back(std::move(one));
        }
        j["findings"] = std::move(list);
    }
    // Dumped without indent, so the whole object fits on one line, unlike the indented dumps
    // above.
    return j.dump();
}

} // namespace orva::lab
