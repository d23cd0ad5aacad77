/*
 * Reads a Touchstone network file from bytes into frequency points and turns those points into a
 * winding's complex impedance. ParseTouchstone checks size, port count and bytes, then a Parser
 * walks the lines once, strips comments and hands each line to the keyword, option, reference or
 * data handler; the first fault ends the run. The numbers of a point gather in one buffer that may
 * span lines, and a full buffer becomes a NetworkPoint with Z and Y normalised to the reference.
 * WindingImpedances then applies the formula of the fixture to each point, and Judged decides
 * whether the result is usable and trusted.
 */
#include "calc/touchstone.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "base/decimal_text.hpp"
#include "base/portable_math.hpp"

namespace orben {

namespace {

using Complex = std::complex<double>;

// ---------------------------------------------------------------- text

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Compared as ASCII ranges, so the locale has no say and a negative char is simply no digit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `text` is lowered, so the second argument must already be in lower case or it can never
// match.
bool SameWord(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Lower(text[i]) != lowerWord[i]) return false;
    return true;
}

// The result is a view into the same characters, empty when the text is all blanks.
std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The next blank-separated word of `rest`, which moves past it; empty at the end.
std::string_view NextWord(std::string_view& rest) {
    std::size_t begin = 0;
    while (begin < rest.size() && IsBlank(rest[begin])) ++begin;
    std::size_t end = begin;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(begin, end - begin);
    // Only the word and the blanks before it are dropped; the blank after it stays for the next
    // call. OptionLine measures the text of a word pair by how much `rest` has shrunk.
    rest.remove_prefix(end);
    return word;
}

// Printable ASCII as it is, every other byte (and the backslash) escaped,
// cut after about 40 characters: safe in any message on any device.
std::string Shown(std::string_view text) {
    constexpr std::size_t kShownLength = 40;
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 would be negative and spoil both the range test
        // and the shifts. Byte 0xE9 comes out as \xE9: 0xE9 >> 4 is 14, hence E, and the low half
        // is 9.
        const auto byte = static_cast<unsigned char>(c);
        char piece[4] = {c, 0, 0, 0};
        std::size_t pieceLength = 1;
        if (c == '\\') {
            piece[1] = '\\';
            pieceLength = 2;
        } else if (byte < 0x20 || byte >= 0x7F) {
            piece[0] = '\\';
            piece[1] = 'x';
            piece[2] = kHex[byte >> 4];
            piece[3] = kHex[byte & 0x0F];
            pieceLength = 4;
        }
        // The limit is tested for the whole piece before it is appended, so an escape is never cut
        // in the middle and the result has at most 43 characters, dots included.
        if (shown.size() + pieceLength > kShownLength) {
            shown += "...";
            break;
        }
        shown.append(piece, pieceLength);
    }
    return shown;
}

// The text passes through Shown here, so callers hand over raw file bytes. `expected` and `found`
// stay 0 for problems that have no counts to compare.
TouchstoneError Error(TouchstoneProblem problem, std::size_t line, std::string_view text, std::size_t expected = 0,
                      std::size_t found = 0) {
    return {problem, line, Shown(text), expected, found};
}

// ---------------------------------------------------------------- numbers

constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// [+|-] digits [. digits] [e|E [+|-] digits], at least one mantissa digit,
// correctly rounded; ±infinity beyond a double, nullopt for anything else.
// Short decimals (up to 2^53 with a power of ten up to 10^22) are exact
// doubles divided or multiplied by an exact power of ten, which rounds
// correctly in one step; longer ones go through the C library.
std::optional<double> ReadNumber(std::string_view text) {
    // One pass collects the digits and the exponent, and the value is then the digits as a whole
    // number times 10^scale. For 12.5e3 the mantissa is 125 with one fraction digit, so scale is 3
    // - 1 = 2 and the result 125 * 100 = 12500.
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const std::size_t mantissaBegin = pos;
    std::uint64_t mantissa = 0;
    std::size_t significant = 0;  // digits from the first nonzero one
    std::size_t mantissaDigits = 0;
    std::int64_t fractionDigits = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            ++mantissaDigits;
            // Counted before leading zeros are skipped, because they still shift the value: 0.05
            // has mantissa 5 and two fraction digits.
            if (point) ++fractionDigits;
            if (significant == 0 && c == '0') continue;
            // Nineteen digits always fit into 64 bits. Later ones are only counted, and the count
            // then keeps the incomplete mantissa out of the short path below.
            if (++significant <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    const std::size_t mantissaEnd = pos;

    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
        constexpr std::int64_t kExponentCap = 1'000'000'000'000;  // beyond it nothing changes
        std::size_t exponentDigits = 0;
        // Digits past the cap are consumed but no longer added, so the exponent stays below 10^13
        // and cannot overflow however long it is written.
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++exponentDigits)
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[pos] - '0');
        if (exponentDigits == 0) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    // Everything must have been used: 1.5x fails here, and so does 1.2.3, since the second point
    // ends the digit loop.
    if (pos != text.size()) return std::nullopt;

    const double sign = negative ? -1.0 : 1.0;
    // Zero is settled before the magnitude is worked out, so its exponent does not matter: -0e999
    // is minus zero, not an overflow.
    if (significant == 0) return sign * 0.0;
    const std::int64_t scale = exponent - fractionDigits;
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    constexpr std::int64_t kExactPower = 22;
    // All conditions are needed for a single rounding: the mantissa complete and exact as a
    // double, and the power of ten exact in the table. 0.1 becomes 1 / 10 here.
    if (significant <= 19 && mantissa <= kExactLimit && scale >= -kExactPower && scale <= kExactPower) {
        const auto whole = static_cast<double>(mantissa);
        const double power = kPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
        return sign * (scale < 0 ? whole / power : whole * power);
    }
    // The leading digit stands at 10^magnitude; far beyond a double the
    // result is plain.
    const std::int64_t magnitude = scale + static_cast<std::int64_t>(significant) - 1;
    // Doubles end near 1.8e308 and 4.9e-324, so 400 leaves room on both sides, and numbers near
    // the ends still go through the full conversion that rounds them properly.
    if (magnitude > 400) return sign * std::numeric_limits<double>::infinity();
    if (magnitude < -400) return sign * 0.0;
    std::string digits;
    digits.reserve(significant);
    // The digits are gathered again from the text because the mantissa may lack some. Leading
    // zeros and the point are left out, so the string holds exactly `significant` digits and fits
    // `scale`.
    for (std::size_t i = mantissaBegin; i < mantissaEnd; ++i)
        if (IsDigit(text[i]) && (!digits.empty() || text[i] != '0')) digits += text[i];
    return sign * DecimalToDouble(digits, scale);
}

// A whole number of up to 9 digits, nothing else.
std::optional<std::size_t> ReadWholeNumber(std::string_view text) {
    // Nine digits give at most 999999999, which fits a 32-bit size_t and the casts to int made by
    // callers.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// ---------------------------------------------------------------- angles

// 1/n!, each correctly rounded (n! is exact up to 22!).
constexpr std::array<double, 18> kInverseFactorials = [] {
    std::array<double, 18> inverse{};
    double factorial = 1;
    for (std::size_t n = 0; n < inverse.size(); ++n) {
        if (n > 1) factorial *= static_cast<double>(n);
        inverse[n] = 1 / factorial;
    }
    return inverse;
}();

// cos + j sin of an angle in degrees, the same to the last digit on every
// system, and exact at the multiples of 90°: the angle is brought into
// ±45° around its quarter (exactly: fmod and the subtraction of a whole
// multiple of 90 are exact), where the series converge to well within a
// double's precision.
Complex UnitPhasor(double degrees) {
    // The angle must be finite, which DataLine sees to before a value gets here. For -100 degrees
    // the angle becomes 260, the quarter 3 and x minus 10 degrees; case 3 then gives about -0.174
    // - 0.985j.
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0) angle += 360.0;
    // Ranges from 0 to 4. Angles just under 360 round to 4, which the remainder in the switch
    // brings back to quarter 0.
    const double quarter = std::nearbyint(angle / 90.0);
    const double x = (angle - 90.0 * quarter) * (3.14159265358979323846 / 180.0);
    const double x2 = x * x;
    double sine = kInverseFactorials[17];
    // The series is summed from its highest term inwards; subtracting at each step produces the
    // alternating signs. The sine runs from x^17 down to x and the cosine below from x^16 down to
    // 1.
    for (std::size_t n = 17; n > 1; n -= 2) sine = kInverseFactorials[n - 2] - x2 * sine;
    sine *= x;
    double cosine = kInverseFactorials[16];
    for (std::size_t n = 16; n > 0; n -= 2) cosine = kInverseFactorials[n - 2] - x2 * cosine;
    // Turns the small angle's phasor by whole quarters with swaps and sign changes only, which add
    // no rounding error.
    switch (static_cast<int>(quarter) % 4) {
        case 1: return {-sine, cosine};
        case 2: return {-cosine, -sine};
        case 3: return {sine, -cosine};
        default: return {cosine, sine};
    }
}

// ---------------------------------------------------------------- the bytes

// The length of the valid UTF-8 sequence at text[pos] (a byte from 0x80),
// 0 where it is none.
std::size_t Utf8Length(std::string_view text, std::size_t pos) {
    // Past the end it yields 0, which is no continuation byte, so a sequence cut off by the end of
    // the text fails the range tests without a separate length check.
    const auto at = [&](std::size_t i) {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0U;
    };
    const unsigned lead = at(0);
    unsigned low = 0x80;
    unsigned high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrower second-byte ranges shut out overlong forms after E0 and F0, surrogates
        // after ED, and code points above U+10FFFF after F4.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return length;
}

// The 1-based line of text[pos]: lines end in LF, CR LF or CR.
std::size_t LineAt(std::string_view text, std::size_t pos) {
    std::size_t line = 1;
    // A CR followed by LF is not counted itself, so the pair counts once, at its LF. The numbering
    // therefore agrees with that of Lines.
    for (std::size_t i = 0; i < pos; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

// A NUL byte anywhere, or in the first 4 KiB a control byte, or invalid
// UTF-8 outside a comment (a comment's text is never used; old tools write
// it in Latin-1).
std::optional<TouchstoneError> BinaryFault(std::string_view text) {
    const auto fault = [&](std::size_t pos) {
        return Error(TouchstoneProblem::Binary, LineAt(text, pos), text.substr(pos, 1));
    };
    constexpr std::size_t kLooked = 4096;
    const std::size_t looked = std::min(text.size(), kLooked);
    bool comment = false;
    for (std::size_t pos = 0; pos < looked;) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\n' || byte == '\r') {
            comment = false;
        } else if (byte == '!') {
            comment = true;
        } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            // Applies inside comments too; only invalid UTF-8 is forgiven there. A NUL in the
            // first 4 KiB is caught here, the rest of the text is searched below.
            return fault(pos);
        } else if (byte >= 0x80) {
            // Looks at the whole text, not just the first 4 KiB, so a character that straddles the
            // limit is not mistaken for a broken one.
            const std::size_t length = Utf8Length(text, pos);
            if (length == 0 && !comment) return fault(pos);
            // A bad byte in a comment has length 0, and without the minimum of 1 the loop would
            // stand still on it.
            pos += std::max<std::size_t>(length, 1);
            continue;
        }
        ++pos;
    }
    if (text.size() > looked) {
        const void* nul = std::memchr(text.data() + looked, 0, text.size() - looked);
        if (nul != nullptr) return fault(static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    }
    return std::nullopt;
}

// The lines of a text, numbered from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    std::optional<std::string_view> Next() {
        // A line break at the very end does not produce an extra empty line, and an empty text has
        // no lines.
        if (pos_ >= text_.size()) return std::nullopt;
        ++number_;
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end;
        // CR LF is skipped as one break; otherwise a file with such ends would count every line
        // twice and report wrong numbers.
        if (pos_ < text_.size()) pos_ += text_.compare(pos_, 2, "\r\n") == 0 ? 2 : 1;
        return line;
    }
    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t number_ = 0;
};

// ---------------------------------------------------------------- the parser

// Whether `seen` was false; it is true afterwards.
bool FirstTime(bool& seen) { return !std::exchange(seen, true); }

// How Value reads the two numbers of a pair; angles are in degrees.
enum class DataFormat { DecibelAngle, MagnitudeAngle, RealImaginary };

// A two-port's frequency and its four pairs: 1 + 4 * 2.
constexpr std::size_t kMostPointNumbers = 9;

using Fault = std::optional<TouchstoneError>;

// A state machine for one pass over one text. The views it keeps for messages point into that
// text, which must outlive the parser. The port count comes from the caller, from [Number of
// Ports] or, failing both, from the first data line.
class Parser {
public:
    Parser(std::string_view text, int ports) : text_(text), portsByName_(ports), ports_(ports) {}

    TouchstoneResult Run() {
        Lines lines(text_);
        while (const auto line = lines.Next()) {
            line_ = lines.Number();
            std::string_view content = *line;
            if (const std::size_t bang = content.find('!'); bang != std::string_view::npos)
                content = content.substr(0, bang);
            content = Trim(content);
            if (content.empty()) continue;
            Fault fault;
            // Within an information block nothing but its closing keyword is looked at, so free
            // text there cannot cause a fault.
            if (information_) {
                if (content.front() == '[' && SameWord(KeywordName(content), "end information")) information_ = false;
                continue;
            }
            if (content.front() == '[') {
                fault = Keyword(content);
            } else if (content.front() == '#') {
                // Only the first option line counts; later ones are passed over without being
                // read, even if they are malformed.
                if (!optionSeen_) fault = OptionLine(content.substr(1));
                optionSeen_ = true;
            } else if (referencesPending_) {
                fault = ReferenceValues(content);
            } else {
                fault = DataLine(content);
            }
            if (fault) return std::move(*fault);
            // Set after the handler has run, so that Keyword still sees false on the first line
            // with content, the one place where [Version] is accepted.
            seenContent_ = true;
            if (ended_) break;
        }
        return Finish();
    }

private:
    TouchstoneError At(TouchstoneProblem problem, std::string_view text, std::size_t expected = 0,
                       std::size_t found = 0) const {
        return Error(problem, line_, text, expected, found);
    }
    // A short point is noticed only at a later line or at the end, so the message names the line
    // where the point began.
    TouchstoneError AtPoint(std::size_t expected, std::size_t found) const {
        return Error(TouchstoneProblem::WrongColumnCount, pointLine_, pointText_, expected, found);
    }

    // Expects content that starts with '['. Without a closing bracket the name is empty, which
    // matches no keyword.
    static std::string_view KeywordName(std::string_view content) {
        const std::size_t close = content.find(']');
        return close == std::string_view::npos ? std::string_view{} : Trim(content.substr(1, close - 1));
    }

    // A [Reference] value takes precedence over the option line's R. The first one can stand for
    // both ports because NetworkData refuses two different ones.
    double Reference() const { return referenceCount_ > 0 ? references_[0] : optionReference_; }
    // The frequency and one pair for a one-port, otherwise the nine of a two-port.
    std::size_t PointNumbers() const { return ports_ == 1 ? 3 : kMostPointNumbers; }

    // ------------------------------------------------------------ the option line

    Fault OptionLine(std::string_view rest) {
        // The words may come in any order, each kind at most once, and whatever is absent keeps
        // its default from the fields. "# MHz RI" thus means a scale of 1e6, S parameters, real
        // and imaginary parts, and 50 ohm.
        bool unitSeen = false;
        bool parameterSeen = false;
        bool formatSeen = false;
        bool referenceSeen = false;
        while (true) {
            const std::string_view wordStart = rest;
            const std::string_view word = NextWord(rest);
            if (word.empty()) return std::nullopt;
            bool fresh = true;
            if (SameWord(word, "hz") || SameWord(word, "khz") || SameWord(word, "mhz") || SameWord(word, "ghz")) {
                fresh = FirstTime(unitSeen);
                const char prefix = Lower(word.front());
                unitScale_ = prefix == 'k' ? 1e3 : prefix == 'm' ? 1e6 : prefix == 'g' ? 1e9 : 1.0;
            } else if (SameWord(word, "s") || SameWord(word, "y") || SameWord(word, "z")) {
                fresh = FirstTime(parameterSeen);
                const char letter = Lower(word.front());
                parameter_ = letter == 's'   ? NetworkParameter::S
                             : letter == 'y' ? NetworkParameter::Y
                                             : NetworkParameter::Z;
            } else if (SameWord(word, "h") || SameWord(word, "g")) {
                // Hybrid parameters are valid in the format but have no NetworkParameter handled
                // here, so they are reported as unsupported rather than as a bad word.
                return At(TouchstoneProblem::Unsupported, word);
            } else if (SameWord(word, "db") || SameWord(word, "ma") || SameWord(word, "ri")) {
                fresh = FirstTime(formatSeen);
                const char letter = Lower(word.front());
                format_ = letter == 'd'   ? DataFormat::DecibelAngle
                          : letter == 'm' ? DataFormat::MagnitudeAngle
                                          : DataFormat::RealImaginary;
            } else if (SameWord(word, "r")) {
                fresh = FirstTime(referenceSeen);
                const std::string_view value = NextWord(rest);
                // `wordStart` still begins before the R and `rest` now lies past its value, so the
                // difference in length covers both words, and the message can show "R -50" rather
                // than just one of them.
                const std::string_view both = Trim(wordStart.substr(0, wordStart.size() - rest.size()));
                const auto number = ReadNumber(value);
                if (!number || !std::isfinite(*number) || *number <= 0) return At(TouchstoneProblem::BadOption, both);
                optionReference_ = *number;
            } else {
                return At(TouchstoneProblem::BadOption, word);
            }
            // The second word of a kind has already overwritten the first by now, which has no
            // effect because the fault ends the parse.
            if (!fresh) return At(TouchstoneProblem::BadOption, word);
        }
    }

    // ------------------------------------------------------------ keywords

    Fault Keyword(std::string_view content) {
        const std::size_t close = content.find(']');
        if (close == std::string_view::npos) return At(TouchstoneProblem::BadKeyword, content);
        const std::string_view name = Trim(content.substr(1, close - 1));
        const std::string_view value = Trim(content.substr(close + 1));
        // Anywhere but on the first line with content this test fails, and [Version] ends up among
        // the misplaced keywords at the bottom.
        if (!seenContent_ && SameWord(name, "version")) {
            if (value != "2.0") return At(TouchstoneProblem::Unsupported, content);
            version2_ = true;
            return std::nullopt;
        }
        // Without a version line the file is read in the older form, which has no bracketed
        // keywords.
        if (!version2_) return At(TouchstoneProblem::BadKeyword, content);
        // A keyword may not interrupt a point that still lacks numbers, nor, in the next test, a
        // list of references that still lacks values.
        if (have_ > 0) return AtPoint(PointNumbers(), have_);
        if (referencesPending_)
            return Error(TouchstoneProblem::BadKeyword, referenceLine_, referenceText_,
                         static_cast<std::size_t>(ports_), referenceCount_);

        // Once [Network Data] has been read, the header keywords no longer match below and fall
        // through to the final BadKeyword, so the settings cannot change between points.
        const bool header = !networkData_;
        if (SameWord(name, "number of ports") && header) return NumberOfPorts(content, value);
        if (SameWord(name, "two-port data order") && header) {
            if (value == "12_21" || value == "21_12") {
                order12Before21_ = value == "12_21";
                return std::nullopt;
            }
            return At(TouchstoneProblem::BadKeyword, content);
        }
        if (SameWord(name, "number of frequencies") && header) {
            const auto count = ReadWholeNumber(value);
            if (!count || *count == 0) return At(TouchstoneProblem::BadKeyword, content);
            expectedPoints_ = *count;
            // Kept because a wrong count shows only in Finish, long after this line, and the
            // message should point back here.
            pointCountLine_ = line_;
            pointCountText_ = content;
            return std::nullopt;
        }
        if (SameWord(name, "reference") && header) {
            // A repeated [Reference] starts over instead of adding to the earlier values. The
            // pending flag makes Run send the following lines to ReferenceValues until there is
            // one value per port.
            referenceLine_ = line_;
            referenceText_ = content;
            referenceCount_ = 0;
            referencesPending_ = true;
            if (value.empty()) return std::nullopt;
            return ReferenceValues(value);
        }
        if (SameWord(name, "matrix format") && header) {
            if (SameWord(value, "full")) {
                fullMatrix_ = true;
            } else if (SameWord(value, "lower") || SameWord(value, "upper")) {
                // A half matrix is refused at once for a known two-port. With the ports still
                // unknown the line is remembered, and DataLine decides when the first data line
                // settles the count; a one-port is not affected.
                if (ports_ == 2) return At(TouchstoneProblem::Unsupported, content);
                fullMatrix_ = false;
                matrixLine_ = line_;
                matrixText_ = content;
            } else {
                return At(TouchstoneProblem::BadKeyword, content);
            }
            return std::nullopt;
        }
        if (SameWord(name, "network data") && header) return NetworkData(content);
        // Allowed before and after [Network Data] alike, as it changes nothing but which lines are
        // skipped.
        if (SameWord(name, "begin information")) {
            information_ = true;
            return std::nullopt;
        }
        if (SameWord(name, "end")) {
            ended_ = true;
            return std::nullopt;
        }
        const bool known = SameWord(name, "version") || SameWord(name, "number of ports") ||
                           SameWord(name, "two-port data order") || SameWord(name, "number of frequencies") ||
                           SameWord(name, "reference") || SameWord(name, "matrix format") ||
                           SameWord(name, "network data") || SameWord(name, "end information");
        // Known keywords out of their place; the rest (noise, mixed-mode,
        // later versions' keywords) is not read.
        return At(known ? TouchstoneProblem::BadKeyword : TouchstoneProblem::Unsupported, content);
    }

    // Must agree with the count the caller gave, unless that was 0: a caller's 1 against a 2 here
    // is WrongPortCount with expected 1 and found 2. Zero is a bad keyword, three or more are too
    // many ports.
    Fault NumberOfPorts(std::string_view content, std::string_view value) {
        const auto count = ReadWholeNumber(value);
        if (!count || *count == 0) return At(TouchstoneProblem::BadKeyword, content);
        if (*count > 2) return At(TouchstoneProblem::TooManyPorts, content, 2, *count);
        if (portsByName_ != 0 && static_cast<std::size_t>(portsByName_) != *count)
            return At(TouchstoneProblem::WrongPortCount, content, static_cast<std::size_t>(portsByName_), *count);
        ports_ = static_cast<int>(*count);
        return std::nullopt;
    }

    // The values of [Reference], on its line and the lines after it, one per port.
    Fault ReferenceValues(std::string_view rest) {
        // With the ports unknown up to two values are taken. The limit is tested before each
        // store, which keeps the index inside the two-element array.
        const std::size_t most = ports_ == 1 ? 1 : 2;
        while (true) {
            const std::string_view word = NextWord(rest);
            if (word.empty()) break;
            const auto value = ReadNumber(word);
            if (!value || !std::isfinite(*value) || *value <= 0 || referenceCount_ >= most)
                return At(TouchstoneProblem::BadKeyword, word);
            references_[referenceCount_++] = *value;
        }
        // With the ports still unknown, the values on the keyword's line are all.
        referencesPending_ = ports_ != 0 && referenceCount_ < static_cast<std::size_t>(ports_);
        if (ports_ == 0 && referenceCount_ == 0) referencesPending_ = true;
        return std::nullopt;
    }

    // Ends the header. The references are compared only here because their values may arrive over
    // several lines, and the conversion to impedance works with a single reference.
    Fault NetworkData(std::string_view content) {
        if (!optionSeen_) return At(TouchstoneProblem::MissingOptionLine, content);
        networkData_ = true;
        if (referenceCount_ == 2 && references_[0] != references_[1])
            return Error(TouchstoneProblem::Unsupported, referenceLine_, referenceText_);
        return std::nullopt;
    }

    // ------------------------------------------------------------ data

    Fault DataLine(std::string_view content) {
        // In a 2.0 file, numbers before [Network Data] are a fault; a missing option line is
        // reported first as the more basic one.
        if (version2_ && !networkData_) {
            if (!optionSeen_) return At(TouchstoneProblem::MissingOptionLine, content);
            return At(TouchstoneProblem::BadKeyword, content);
        }
        if (!optionSeen_) return At(TouchstoneProblem::MissingOptionLine, content);

        // The words are kept beside their values so that a fault found only when the point is
        // complete can still quote what the file says.
        std::array<double, kMostPointNumbers> values{};
        std::array<std::string_view, kMostPointNumbers> words{};
        std::size_t count = 0;
        std::string_view rest = content;
        while (true) {
            const std::string_view word = NextWord(rest);
            if (word.empty()) break;
            const auto value = ReadNumber(word);
            if (!value) return At(TouchstoneProblem::TextInNumber, word);
            if (!std::isfinite(*value)) return At(TouchstoneProblem::NumberOutOfRange, word);
            // Numbers beyond the ninth are counted but not stored. Such a count fails the checks
            // below before anything is copied.
            if (count < kMostPointNumbers) {
                values[count] = *value;
                words[count] = word;
            }
            ++count;
        }

        if (have_ == 0) {
            // With no port count from the caller or a keyword, three numbers on the first data
            // line mean a one-port and any other count a two-port. The choice then holds for the
            // whole file.
            if (ports_ == 0) ports_ = count == 3 ? 1 : 2;
            if (ports_ == 2 && !fullMatrix_) return Error(TouchstoneProblem::Unsupported, matrixLine_, matrixText_);
            const std::size_t full = PointNumbers();
            // Two-port noise parameters follow the network data, each line
            // of five numbers starting at a frequency not above the last.
            if (ports_ == 2 && count == 5 && !points_.empty() && values[0] * unitScale_ <= points_.back().frequency)
                return At(TouchstoneProblem::Unsupported, content);
            // A two-port point may be split after its frequency or after any pair, so its first
            // line has an odd count below nine. Five numbers followed by a line of four make one
            // point.
            const bool continues = ports_ == 2 && count < full && count % 2 == 1;
            if (count != full && !continues) return At(TouchstoneProblem::WrongColumnCount, content, full, count);
            pointLine_ = line_;
            pointText_ = content;
        } else {
            const std::size_t full = PointNumbers();
            // A point continues between two pairs; an odd count starts a
            // new point, so the point before it was short.
            if (count % 2 == 1) return AtPoint(full, have_);
            // With five numbers in hand a line of six is refused, with expected 4 and found 6.
            // This check also keeps the copies below within the nine places.
            if (have_ + count > full) return At(TouchstoneProblem::WrongColumnCount, content, full - have_, count);
        }
        std::copy_n(values.begin(), count, values_.begin() + static_cast<std::ptrdiff_t>(have_));
        std::copy_n(words.begin(), count, words_.begin() + static_cast<std::ptrdiff_t>(have_));
        have_ += count;
        if (have_ < PointNumbers()) return std::nullopt;
        // Emptied before the point is judged, so the next data line starts a new point and Finish
        // sees nothing left over.
        have_ = 0;
        return FinishPoint();
    }

    Complex Value(double first, double second) const {
        switch (format_) {
            case DataFormat::RealImaginary: return {first, second};
            case DataFormat::MagnitudeAngle: return first * UnitPhasor(second);
            case DataFormat::DecibelAngle: break;
        }
        // Decibels here are 20 * log10 of the magnitude, so -20 dB gives 10^-1 = 0.1. A huge value
        // can overflow to infinity, which FinishPoint catches.
        return Pow(10.0, first / 20.0) * UnitPhasor(second);
    }

    Fault FinishPoint() {
        const auto atPoint = [&](TouchstoneProblem problem, std::string_view word) {
            return Error(problem, pointLine_, word);
        };
        const double frequency = values_[0] * unitScale_ + 0.0;  // + 0.0: no -0
        // The number was finite as written, but the unit can push it over: 1e300 in GHz is 1e309
        // Hz, beyond a double.
        if (!std::isfinite(frequency)) return atPoint(TouchstoneProblem::NumberOutOfRange, words_[0]);
        if (frequency < 0) return atPoint(TouchstoneProblem::NegativeFrequency, words_[0]);
        // Frequencies must rise strictly, so a repeated one is refused as well. The first point
        // may lie at 0.
        if (!points_.empty() && frequency <= points_.back().frequency)
            return atPoint(TouchstoneProblem::FrequencyNotRising, words_[0]);

        const std::size_t pairs = (PointNumbers() - 1) / 2;
        // Starts at zero, and a one-port fills only the first entry, so its p21, p12 and p22 stay
        // 0.
        std::array<Complex, 4> parameters{};
        for (std::size_t i = 0; i < pairs; ++i) {
            Complex value = Value(values_[1 + 2 * i], values_[2 + 2 * i]);
            // 2.0 files hold Z and Y in ohms and siemens.
            if (version2_ && parameter_ == NetworkParameter::Z) value /= Reference();
            // Both are brought to the normalised form in which older files already hold them, so a
            // NetworkPoint means the same for either version. At 50 ohm, 100 ohm becomes 2 and
            // 0.02 siemens becomes 1.
            if (version2_ && parameter_ == NetworkParameter::Y) value *= Reference();
            if (!std::isfinite(value.real()) || !std::isfinite(value.imag()))
                return atPoint(TouchstoneProblem::NumberOutOfRange, words_[1 + 2 * i]);
            parameters[i] = value;
        }
        // Appended only after every pair has passed, so points_ never holds a partly filled point.
        NetworkPoint& point = points_.emplace_back();
        point.frequency = frequency;
        point.p11 = parameters[0];
        // By default the second pair is 21 and the third 12, and [Two-Port Data Order] 12_21 swaps
        // them. The through fixtures depend on p21 being the right one.
        point.p21 = parameters[order12Before21_ ? 2 : 1];
        point.p12 = parameters[order12Before21_ ? 1 : 2];
        point.p22 = parameters[3];
        return std::nullopt;
    }

    // Checks what only the end can show, a point cut short first, so that it is not reported as a
    // wrong number of points. The count is compared only if the file announced one.
    TouchstoneResult Finish() {
        if (have_ > 0) return AtPoint(PointNumbers(), have_);
        if (points_.empty()) return Error(TouchstoneProblem::NoData, 0, {});
        if (expectedPoints_ && *expectedPoints_ != points_.size())
            return Error(TouchstoneProblem::WrongPointCount, pointCountLine_, pointCountText_, *expectedPoints_,
                         points_.size());
        TouchstoneData data;
        data.ports = ports_;
        data.parameter = parameter_;
        data.reference = Reference();
        // Moves the points out, so a parser can run only once.
        data.points = std::move(points_);
        return data;
    }

    std::string_view text_;
    // The caller's count, 0 if it has none. Kept apart from ports_, which the file may settle
    // later, so that NumberOfPorts can compare the two.
    const int portsByName_;
    int ports_;  // 0 until known
    std::size_t line_ = 0;

    bool seenContent_ = false;
    bool version2_ = false;
    bool optionSeen_ = false;
    bool networkData_ = false;
    bool information_ = false;
    bool ended_ = false;

    // These four are the format's defaults for a bare "#" line: GHz, S, magnitude and angle, 50
    // ohm.
    double unitScale_ = 1e9;
    NetworkParameter parameter_ = NetworkParameter::S;
    DataFormat format_ = DataFormat::MagnitudeAngle;
    double optionReference_ = 50;

    bool order12Before21_ = false;
    bool fullMatrix_ = true;  // a one-port's matrix is the same in every format
    std::size_t matrixLine_ = 0;
    std::string_view matrixText_;
    std::optional<std::size_t> expectedPoints_;
    std::size_t pointCountLine_ = 0;
    std::string_view pointCountText_;
    std::array<double, 2> references_{};
    std::size_t referenceCount_ = 0;
    // True while [Reference] still lacks values; Run then reads plain lines as references instead
    // of data.
    bool referencesPending_ = false;
    std::size_t referenceLine_ = 0;
    std::string_view referenceText_;

    // The point being read, which may continue over lines.
    std::array<double, kMostPointNumbers> values_{};
    std::array<std::string_view, kMostPointNumbers> words_{};
    std::size_t have_ = 0;
    std::size_t pointLine_ = 0;
    std::string_view pointText_;

    std::vector<NetworkPoint> points_;
};

// ---------------------------------------------------------------- impedance

// a / b, nullopt where b is 0 or the quotient leaves a double (Smith's
// division: no overflow on the way).
std::optional<Complex> Divide(Complex a, Complex b) {
    // Scaling by the larger part of b keeps the ratio within ±1 and avoids squaring c and d. For 1
    // / (3 + 4j) the ratio is 0.75 and the denominator 6.25, which gives 0.12 - 0.16j.
    const double c = b.real();
    const double d = b.imag();
    if (c == 0 && d == 0) return std::nullopt;
    Complex quotient;
    if (std::fabs(c) >= std::fabs(d)) {
        const double ratio = d / c;
        const double denominator = c + d * ratio;
        quotient = {(a.real() + a.imag() * ratio) / denominator, (a.imag() - a.real() * ratio) / denominator};
    } else {
        const double ratio = c / d;
        const double denominator = c * ratio + d;
        quotient = {(a.real() * ratio + a.imag()) / denominator, (a.imag() * ratio - a.real()) / denominator};
    }
    // Catches a quotient too large for a double, and also the NaN that follows from input that was
    // not finite.
    if (!std::isfinite(quotient.real()) || !std::isfinite(quotient.imag())) return std::nullopt;
    return quotient;
}

// Every conversion ends here. A missing or non-finite value gives the default result, others carry
// their magnitude's verdict for the fixture. The finite check is repeated because
// ImpedanceFromNormalisedZ multiplies and does not pass through Divide.
WindingImpedance Judged(std::optional<Complex> z, Fixture fixture, double z0) {
    if (!z || !std::isfinite(z->real()) || !std::isfinite(z->imag())) return {};
    return {*z, true, ImpedanceTrusted(fixture, Hypot(z->real(), z->imag()), z0)};
}

}  // namespace

// Takes the extension after the last dot, in either case, with one or two digits between s and p:
// coil.S2P gives 2. Any other name, and s0p, gives 0 for unknown. Counts above 2 are returned as
// they are, and ParseTouchstone refuses them when they are passed on.
int TouchstonePortsOfName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return 0;
    const std::string_view extension = fileName.substr(dot + 1);
    if (extension.size() < 3 || extension.size() > 4 || Lower(extension.front()) != 's' ||
        Lower(extension.back()) != 'p')
        return 0;
    const auto ports = ReadWholeNumber(extension.substr(1, extension.size() - 2));
    return ports && *ports > 0 ? static_cast<int>(*ports) : 0;
}

TouchstoneResult ParseTouchstone(std::string_view bytes, const TouchstoneOptions& options) {
    // Comes first, so an oversized input is turned away before any byte of it is scanned.
    if (bytes.size() > options.sizeLimit)
        return Error(TouchstoneProblem::TooLarge, 0, {}, options.sizeLimit, bytes.size());
    // 0 stands for an unknown count and is allowed. A negative one is refused too and reported as
    // 0, since the field for it is unsigned.
    if (options.ports < 0 || options.ports > 2)
        return Error(TouchstoneProblem::TooManyPorts, 0, {}, 2, static_cast<std::size_t>(std::max(options.ports, 0)));
    // A UTF-8 byte order mark would otherwise stick to the first line and hide its '#' or '[' from
    // the parser.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (auto fault = BinaryFault(bytes)) return std::move(*fault);
    return Parser(bytes, options.ports).Run();
}

// Z = z0 * (1 + s11) / (1 - s11). At 50 ohm an s11 of 0.5 gives 75 / 0.5 = 150 ohm; an s11 of
// exactly 1, an open circuit, has no finite value and is left unusable.
WindingImpedance ImpedanceFromReflection(Complex s11, double z0) {
    return Judged(Divide(z0 * (1.0 + s11), 1.0 - s11), Fixture::Reflection, z0);
}

// The impedance lies in series between the ports, so s21 = 2 z0 / (2 z0 + Z), solved here for Z.
// At 50 ohm an s21 of 0.5 gives 100 ohm; with s21 at 0 nothing comes through and there is no
// value.
WindingImpedance ImpedanceFromSeriesThrough(Complex s21, double z0) {
    return Judged(Divide(2.0 * z0 * (1.0 - s21), s21), Fixture::SeriesThrough, z0);
}

// The impedance lies from the line to ground, so s21 = 2 Z / (2 Z + z0), solved for Z. At 50 ohm
// an s21 of 0.5 gives 25 ohm; an s21 of exactly 1 gives no value.
WindingImpedance ImpedanceFromShuntThrough(Complex s21, double z0) {
    return Judged(Divide(z0 * s21, 2.0 * (1.0 - s21)), Fixture::ShuntThrough, z0);
}

// Undoes the normalisation, so 2 at 50 ohm is 100 ohm. A product beyond a double is rejected in
// Judged.
WindingImpedance ImpedanceFromNormalisedZ(Complex z, double reference) {
    return Judged(reference * z, Fixture::Reflection, reference);
}

// The reciprocal of the normalised admittance times the reference: a y of 1 at 50 ohm is 50 ohm,
// and a y of 0 has no value.
WindingImpedance ImpedanceFromNormalisedY(Complex y, double reference) {
    return Judged(Divide(reference, y), Fixture::Reflection, reference);
}

// Each fixture loses precision where its formula takes the difference of nearly equal numbers: a
// small series impedance or a large shunt one brings s21 close to 1, and a reflection suffers at
// both ends. At 50 ohm the limits are 5 and 500 ohm, both included.
bool ImpedanceTrusted(Fixture fixture, double magnitude, double z0) {
    const bool aboveLow = magnitude >= z0 / 10;
    const bool belowHigh = magnitude <= z0 * 10;
    switch (fixture) {
        case Fixture::SeriesThrough: return aboveLow;
        case Fixture::ShuntThrough: return belowHigh;
        case Fixture::Reflection: break;
    }
    return aboveLow && belowHigh;
}

// The through fixtures need p21, hence a two-port in S. A reflection uses p11, which is taken from
// S data with either port count but from Z or Y only for a one-port.
bool FixtureFits(const TouchstoneData& data, Fixture fixture) {
    if (fixture == Fixture::Reflection) return data.parameter == NetworkParameter::S || data.ports == 1;
    return data.ports == 2 && data.parameter == NetworkParameter::S;
}

// No result at all means the fixture does not suit the data. Otherwise there is one entry per
// point in the same order, and unusable points keep their place, so an index here is also an index
// into data.points.
std::optional<std::vector<WindingImpedance>> WindingImpedances(const TouchstoneData& data, Fixture fixture) {
    if (!FixtureFits(data, fixture)) return std::nullopt;
    std::vector<WindingImpedance> impedances;
    impedances.reserve(data.points.size());
    for (const NetworkPoint& point : data.points) {
        switch (fixture) {
            case Fixture::SeriesThrough:
                impedances.push_back(ImpedanceFromSeriesThrough(point.p21, data.reference));
                break;
            case Fixture::ShuntThrough:
                impedances.push_back(ImpedanceFromShuntThrough(point.p21, data.reference));
                break;
            case Fixture::Reflection:
                // Z and Y reach this branch only from one-ports, since FixtureFits has turned
                // two-ports with them away.
                impedances.push_back(
                    data.parameter == NetworkParameter::Z   ? ImpedanceFromNormalisedZ(point.p11, data.reference)
                    : data.parameter == NetworkParameter::Y ? ImpedanceFromNormalisedY(point.p11, data.reference)
                                                            : ImpedanceFromReflection(point.p11, data.reference));
                break;
        }
    }
    return impedances;
}

}  // namespace orben
