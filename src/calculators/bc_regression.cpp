/*
 * Works out a wine's buffer capacity from a titration. The three constants and n pH and buret
 * pairs arrive as text; they are parsed, checked for cases with no answer, turned into titrant
 * concentration against pH, and fitted by linear regression. ComputeBCRegression either returns an
 * error text or fills BCRegressionValues. BCRegression turns that into a CalculationResult holding
 * either Error or the formatted Lines.
 */
#include "bc_regression.h"

#include "chemistry/number_text.h"
#include "chemistry/primitives.h"

#include <cmath>
#include <cstdint>

namespace orva::calculators {

namespace {

constexpr const char* kCannotCalculate = "The buffer capacity cannot be calculated: ";

std::string undefined(const char* reason) {
    return std::string(kCannotCalculate) + reason;
}

// An empty (or all-blank) text counts as 0; any other text must be a number.
bool readNumber(const std::string& text, double& value) {
    // A blank volume therefore reaches the later zero checks instead of failing as not a number.
    if (text.find_first_not_of(' ') == std::string::npos) {
        value = 0;
        return true;
    }
    const auto parsed = chemistry::ParseNumberText(text);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

std::string notANumber(const std::string& what) {
    return what + " is not a number.";
}

// Compares only the first n entries with entry 0; callers pass n of at least 4.
template <class Array> bool allEqual(const Array& a, int n) {
    for (int i = 1; i < n; ++i)
        if (a[i] != a[0])
            return false;
    return true;
}

} // namespace

std::optional<std::string> ComputeBCRegression(const BCRegressionData& data,
                                               BCRegressionValues& v) {
    const int n = data.n;
    // The message names the bounds 4 and 8 directly, apart from the constants.
    if (n < kMinTitrationPoints || n > kMaxTitrationPoints)
        return std::string("The number of data points must be between 4 and 8.");

    // The constants, then the boxes of the n points used; the rows beyond n
    // are never read.
    if (!readNumber(data.WineVolume, v.Vw))
        return notANumber("The volume of the wine sample") +
               " Please correct the buffer capacity constants.";
    if (!readNumber(data.WaterVolume, v.Vd))
        return notANumber("The volume of water") + " Please correct the buffer capacity constants.";
    if (!readNumber(data.Molarity, v.M))
        return notANumber("The molarity of the titrant") +
               " Please correct the buffer capacity constants.";
    std::array<double, kMaxTitrationPoints> readings{};
    for (int i = 0; i < n; ++i) {
        if (!readNumber(data.pH[i], v.x[i]))
            return notANumber("pH " + std::to_string(i + 1));
        if (!readNumber(data.Buret[i], readings[i]))
            return notANumber("Buret reading " + std::to_string(i + 1));
    }

    // These checks come only after every box has parsed, so a text that is not a number is
    // reported before an undefined case.
    if (v.Vw == 0)
        return undefined("the volume of the wine sample is 0.");
    if (allEqual(v.x, n))
        return undefined("all pH values are equal.");
    if (allEqual(readings, n))
        return undefined("all buret readings are equal.");
    if (v.M == 0)
        return undefined("the molarity of the titrant is 0.");

    // Titrant added since the first point, by differences and running sums.
    v.b = readings;
    // Differences are taken from the last point down, so each one still uses the unchanged reading
    // before it. Running sums then rebuild the titrant added since point 1. For example, readings
    // 2.0, 3.5, 5.0, 7.0 give b = 0, 1.5, 3.0, 5.0.
    for (int j = n - 1; j >= 1; --j)
        v.b[j] = static_cast<double>(static_cast<long double>(v.b[j]) - v.b[j - 1]);
    v.b[0] = 0;
    for (int k = 1; k < n; ++k)
        v.b[k] = static_cast<double>(static_cast<long double>(v.b[k - 1]) + v.b[k]);

    // Concentration of titrant in the titrated solution, mM.
    v.y = {};
    // y[0] stays 0, since no titrant has been added at the first point. With Vw 25, Vd 25, b 1.5
    // and M 0.1, the volume is 51.5, giving 1.5 × 0.1 / 0.0515 ≈ 2.91.
    for (int k = 1; k < n; ++k) {
        const long double volume = static_cast<long double>(v.Vw) + v.Vd + v.b[k];
        if (volume == 0)
            return undefined("the volumes of wine, water and titrant add up to 0.");
        v.y[k] = static_cast<double>(static_cast<long double>(v.b[k]) * v.M / (volume / 1000.0L));
    }

    // Whatever else the numbers leave undefined (overflow, a line that
    // rounding has made degenerate) ends here, never as INF or NAN on screen.
    if (!chemistry::LinearRegression(v.slope, v.intercept, v.r, v.x, v.y,
                                     static_cast<std::uint16_t>(n)))
        return undefined("these numbers do not define a line.");
    // Scales the slope by the ratio of wine plus water to wine: with 25 and 25, the slope doubles.
    v.BC = static_cast<double>((static_cast<long double>(v.Vw) + v.Vd) / v.Vw * v.slope);
    if (!std::isfinite(v.BC) || !std::isfinite(v.r))
        return undefined("these numbers do not define a line.");
    return std::nullopt;
}

std::vector<std::string> BCRegressionLines(const BCRegressionValues& values) {
    // The buffer capacity is printed with one decimal and the correlation with three; the blank
    // lines are part of the layout.
    return {
        " ",
        "   The buffer capacity is " + chemistry::FixedPoint(values.BC, 4, 1),
        " ",
        " ",
        "                  ...with a correlation of " + chemistry::FixedPoint(values.r, 4, 3),
    };
}

CalculationResult BCRegression(const BCRegressionData& data) {
    CalculationResult result;
    BCRegressionValues values;
    if (auto error = ComputeBCRegression(data, values)) {
        result.Error = std::move(*error);
        return result;
    }
    result.Lines = BCRegressionLines(values);
    return result;
}

} // namespace orva::calculators
