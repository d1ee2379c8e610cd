#pragma once
// Number texts: how the program reads a text as a number and writes a number
// as fixed-point text. Both are independent of the user's locale: "." is
// always the decimal point.

#include <optional>
#include <string>
#include <string_view>

namespace orva::chemistry {

// Reads a number text: leading blanks, an optional sign, digits, an optional
// point with more digits (either run may be empty, not both), an optional
// exponent (E or e, optional sign, digits), and nothing after it.
// The value is the double nearest to the decimal number. A text that breaks
// these rules, or whose value is too large for a double, is no number.
std::optional<double> ParseNumberText(std::string_view text);

// The value of a text where only the value is used: a text that is no number
// (the empty text among them) reads as 0.
double NumberTextValue(std::string_view text);

// Fixed-point form of x: x taken to 18 significant decimal digits (to the
// nearest, an exact tie to the even digit), that
// expansion rounded to `decimals` places (a first dropped digit of 5 or more
// rounds away from zero), written with a point (none when decimals is 0) and
// right-aligned with blanks to at least `width` characters. A longer text is
// never cut; negative zero has no sign. Not-a-number and infinities are
// written "NAN", "INF" and "-INF".
std::string FixedPoint(long double x, int width, int decimals);

// More decimals than this are not written (the program uses at most 14).
inline constexpr int kMaxDecimals = 30;

// The longest fixed-point form without its leading blanks: the largest
// long double (4933 integer digits) with a sign, a point and kMaxDecimals
// decimals.
inline constexpr int kMaxFixedPointLength = 1 + 4933 + 1 + kMaxDecimals;

// Room for the fixed-point form of any long double in a width of `width`.
constexpr int FixedPointCapacity(int width) {
    return width > kMaxFixedPointLength ? width : kMaxFixedPointLength;
}

// Writes the fixed-point form into `out` and returns its length; used where no
// allocation is wanted. The form takes max(width, L) characters, where L is
// the sign, the integer digits, the point and the decimals: `out` must hold
// FixedPointCapacity(width) characters for any x, or max(width, k + decimals
// + 2) for an |x| known to lie below 10^k (the trial pH texts of the searches
// are such a case).
int FixedPointTo(char* out, long double x, int width, int decimals);

// The same form computed only by the exact big-number expansion, without the
// 128-bit shortcut: the reference the shortcut is checked against.
int FixedPointToReference(char* out, long double x, int width, int decimals);

// The value NumberTextValue reads from the fixed-point form of x with
// `decimals` decimals (in any width: the reader skips the blanks), bit for bit.
// Where that value is one correctly rounded division it is computed without
// writing the text; elsewhere, and on the reference path, the text is written
// and read.
double FixedPointValue(long double x, int decimals);
double FixedPointValue(double x, int decimals); // the same for a held value

// Which arithmetic writes and reads number texts. Both give the same texts and
// the same values, bit for bit. The reference path is the plain one: every
// fixed-point form by the exact big-number expansion, every number text read
// by std::from_chars after the grammar check, every trial pH written out and
// read back as text. It is kept to check the fast path against and to measure
// it; the program never selects it. The choice is process-wide.
enum class NumberTextPath : unsigned char { Fast, Reference };
void SetNumberTextPath(NumberTextPath path);
NumberTextPath CurrentNumberTextPath();

} // namespace orva::chemistry
