/*
 * Turns treatment texts and template wines into plans, and applies a plan to a wine.
 * ParseTreatment and PlanFromWine both build PlanItems: a command, an index into the command's
 * spec targets and a checked value text. Describe writes an item back in ParseTreatment's words.
 * ApplyPlan replays the items in order and forecasts the wine after each one, so the next check
 * sees its result.
 */
#include "lab/plan.h"

#include "forecast/calculate.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace orva::lab {

namespace {

using app::TreatmentCommand;

struct Kind {
    std::string_view word;
    TreatmentCommand command;
};

// The word a plan text uses for each command; wordOf searches this table for the reverse mapping.
constexpr Kind kKinds[] = {
    {"tartaric", TreatmentCommand::Tartaric},
    {"malic", TreatmentCommand::Malic},
    {"l-malic", TreatmentCommand::LMalic},
    {"malolactic", TreatmentCommand::Malolactic},
    {"bitartrate", TreatmentCommand::Bitartrate},
    {"k2co3", TreatmentCommand::K2CO3},
    {"k2co3-hydrated", TreatmentCommand::K2CO3Hydrated},
};

std::string lower(std::string_view s) {
    std::string l(s);
    std::transform(l.begin(), l.end(), l.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return l;
}

std::string_view wordOf(TreatmentCommand command) {
    for (const Kind& k : kKinds)
        if (k.command == command)
            return k.word;
    return "?";
}

} // namespace

std::optional<PlanItem> ParseTreatment(std::string_view text, std::string& error) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w && words.size() < 4;)
        words.push_back(w);
    // Kind words match without regard to case, so "Tartaric" finds tartaric.
    const auto kind = words.empty()
                          ? nullptr
                          : std::find_if(std::begin(kKinds), std::end(kKinds),
                                         [&](const Kind& k) { return k.word == lower(words[0]); });
    if (kind == nullptr || kind == std::end(kKinds)) {
        error = "\"" + std::string(text) +
                "\": a treatment begins with tartaric, malic, l-malic, malolactic, "
                "bitartrate, k2co3 or k2co3-hydrated";
        return std::nullopt;
    }
    const app::TreatmentCommandSpec& spec = app::SpecOf(kind->command);
    const bool oneTarget = kind->command == TreatmentCommand::Malolactic;
    PlanItem item{kind->command, 0, {}};
    std::string value;
    // Malolactic alone may omit its target, as in "malolactic 0.10", and then takes target 0.
    // Every other form needs exactly three words. At most four words are kept, so four or more
    // words fall to the refusal below.
    if (oneTarget && words.size() == 2) {
        value = words[1];
    } else if (words.size() == 3) {
        std::string target = lower(words[1]);
        // Targets compare case-insensitively, and "k" stands for "k+", so "tartaric K 5" matches a
        // target named K+.
        if (target == "k")
            target = "k+";
        const auto it = std::find_if(spec.Targets.begin(), spec.Targets.end(),
                                     [&](std::string_view t) { return lower(t) == target; });
        // A malolactic item with a written target accepts only the first target of its spec.
        if (it == spec.Targets.end() || (oneTarget && it != spec.Targets.begin())) {
            error = "\"" + std::string(text) + "\": the target of " + std::string(kind->word) +
                    " is " + std::string(spec.Targets[0]) +
                    (oneTarget ? std::string() : " or " + std::string(spec.Targets[1]));
            return std::nullopt;
        }
        item.item = static_cast<int>(it - spec.Targets.begin());
        value = words[2];
    } else {
        error = "\"" + std::string(text) + "\": write the kind, the target and the value, as in " +
                "\"tartaric pH 3.45\"";
        return std::nullopt;
    }
    // TargetRangeCheck returns the text to store, which becomes targetText. An empty result
    // refuses the value with the spec's refusal message.
    const std::optional<std::string> checked = app::TargetRangeCheck(value, spec.Bounds);
    if (!checked) {
        error = "\"" + std::string(text) + "\": " + std::string(spec.Bounds.Refusal);
        return std::nullopt;
    }
    item.targetText = *checked;
    return item;
}

std::optional<Plan> PlanFromWine(const wine::TWineClass& w, std::string& error) {
    Plan plan;
    // Treatments are read from number 1 until the first type code 0 or kTreatmentNumbers. An
    // unknown type code is reported before a treatment count that exceeds the limit.
    for (int n = 1; n < wine::kTreatmentNumbers && w.TreatmentType[n] != 0; ++n) {
        const auto command = app::CommandForTypeCode(w.TreatmentType[n]);
        if (!command) {
            error = "treatment " + std::to_string(n) + " of the template (type code " +
                    std::to_string(w.TreatmentType[n]) + ") is none the commands can add";
            return std::nullopt;
        }
        if (n > wine::kMaxUserTreatments) {
            error = "the template holds more than " + std::to_string(wine::kMaxUserTreatments) +
                    " treatments";
            return std::nullopt;
        }
        const app::TreatmentCommandSpec& spec = app::SpecOf(*command);
        // The second target is chosen only when the stored target name equals it and it differs
        // from the first; otherwise target 0 is used.
        const int item =
            w.TargetNames[n].view() == spec.Targets[1] && spec.Targets[1] != spec.Targets[0] ? 1
                                                                                             : 0;
        plan.push_back({*command, item, w.TargetValues[n].str()});
    }
    return plan;
}

std::string Describe(const PlanItem& item) {
    const app::TreatmentCommandSpec& spec = app::SpecOf(item.command);
    return std::string(wordOf(item.command)) + " " +
           std::string(spec.Targets[static_cast<std::size_t>(item.item)]) + " " + item.targetText;
}

// a is the treatment number being written, and each item is checked against the forecast at number
// a - 1. Calculate must therefore run before the next item, or the check would see values from
// before this treatment. On a refusal, the treatments already written stay in the wine.
std::string ApplyPlan(wine::TWineClass& w, const Plan& plan) {
    int a = 1;
    for (const PlanItem& p : plan) {
        if (a > wine::kMaxUserTreatments)
            return std::string(app::kMaximumTreatmentsMessage);
        if (const auto refusal = app::StartingValueCheck(p.command, p.item, p.targetText, w, a - 1))
            return "treatment " + std::to_string(a) + " (" + Describe(p) +
                   "): " + std::string(*refusal);
        app::WriteTreatmentInputs(w, a, p.command, p.item, p.targetText);
        forecast::Calculate(w);
        ++a;
    }
    return {};
}

} // namespace orva::lab
