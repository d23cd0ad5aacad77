/*
 * Turns a finished permeability measurement into text lines, JSON, an SVG picture and CP437 screen
 * rows, and words the errors of the Touchstone reader. The text, JSON and picture functions share
 * one report: each point's trust decides whether its figures are shown, marked or left out, and an
 * empty maker table removes the comparison or leaves it null. The functions for stored cores work
 * from a catalogue core instead, whose record supplies names and dates while its revision's table
 * supplies the stored points. They dereference core, revision and record, so callers must pass a
 * measured core that has them.
 */
#include "report/measure_report.hpp"

#include <algorithm>
#include <cmath>

#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "base/portable_math.hpp"
#include "report/check_words.hpp"
#include "report/forms.hpp"
#include "report/svg_writer.hpp"
#include "report/text_table.hpp"
#include "texts/measure_texts.hpp"

namespace orben {

namespace {

using namespace measure_texts;

std::string Count(std::size_t n) { return std::to_string(n); }

// Four significant digits, as far as the decimals go (at most three).
std::string FourDigits(double value) {
    const double magnitude = std::fabs(value);
    // The size picks the decimals: 254.37 gives 254.4 and 12.346 gives 12.35. Below 1 the cap of
    // three decimals wins, so 0.01234 shows as 0.012.
    const int decimals = magnitude >= 1000 ? 0 : magnitude >= 100 ? 1 : magnitude >= 10 ? 2 : 3;
    return FormatFixed(value, decimals);
}

std::string_view FixtureText(const MeasurementReport& report) {
    switch (report.setup.fixture) {
        case Fixture::SeriesThrough: return Tr(kSeriesFixture);
        case Fixture::ShuntThrough: return Tr(kShuntFixture);
        case Fixture::Reflection: break;
    }
    // A reflection setup also covers files that hold Z or Y parameters, so the file's parameter
    // decides the wording. Without data the text falls back to S11.
    if (report.data != nullptr && report.data->parameter == NetworkParameter::Z) return Tr(kZParameters);
    if (report.data != nullptr && report.data->parameter == NetworkParameter::Y) return Tr(kYParameters);
    return "S11";
}

// The fixture's value in the JSON, for a fresh measurement and a stored core alike. It does not
// pass through Tr as the wording of FixtureText does.
std::string_view FixtureName(Fixture fixture) {
    switch (fixture) {
        case Fixture::SeriesThrough: return "series";
        case Fixture::ShuntThrough: return "shunt";
        case Fixture::Reflection: break;
    }
    return "reflection";
}

std::string_view WarningName(PointTrust trust) {
    switch (trust) {
        case PointTrust::OutsideRange: return "range";
        case PointTrust::NegativeLoss: return "negativeLoss";
        case PointTrust::Undefined: return "undefined";
        case PointTrust::Trusted: break;
    }
    // A trusted point has no name; MeasurementJson writes null for it and does not come here.
    return {};
}

// The sign after an untrusted point, in the table and in the legend.
std::string_view TrustSign(PointTrust trust) {
    switch (trust) {
        case PointTrust::OutsideRange: return "*";
        case PointTrust::NegativeLoss: return "!";
        case PointTrust::Undefined: return "-";
        case PointTrust::Trusted: break;
    }
    return {};
}

// Where a fixture trusts |Z|: "5 bis 500 Ω", "ab 5 Ω", "bis 500 Ω".
std::string TrustedRangeText(Fixture fixture, double z0) {
    // The limits are a tenth and ten times the reference, so 50 Ω gives 5 and 500. A series
    // fixture has only the lower limit, a shunt fixture only the upper one, and a reflection both.
    const std::string low = ShortestPlainText(z0 / 10);
    const std::string high = ShortestPlainText(z0 * 10);
    switch (fixture) {
        case Fixture::SeriesThrough: return Filled(Tr(kRangeFrom), {low});
        case Fixture::ShuntThrough: return Filled(Tr(kRangeUpTo), {high});
        case Fixture::Reflection: break;
    }
    return Filled(Tr(kRangeBetween), {low, high});
}

// A report without sweep data counts as a 50 Ω measurement, which also sets the trusted range
// named in the warning.
double ReferenceOf(const MeasurementReport& report) { return report.data != nullptr ? report.data->reference : 50; }

// A view of the rows held by the core's revision, not a copy, so the revision must outlive its
// use. An empty view means there is nothing to compare with, and the callers test for that.
std::span<const PermeabilitySample> MakerTable(const MeasurementReport& report) {
    return report.setup.core->revision->permeability;
}


std::string CoreJsonOf(const ToroidCore& core) {
    return JsonObject()
        .String("name", core.name)
        .String("maker", MakerName(core.maker))
        .String("partNumber", core.partNumber)
        .String("material", core.material)
        .String("revision", core.revision->revision)
        .Text();
}

// ---------------------------------------------------------------- the picture

constexpr double kWidth = 820;
constexpr double kHeight = 520;
// The plot's edges inside the picture. SVG counts y downwards, so the top edge has the smaller
// number; the plot area is 710 wide and 355 high.
constexpr double kLeft = 80;
constexpr double kRight = 790;
constexpr double kTop = 85;
constexpr double kBottom = 440;
// Colour tells the real from the imaginary part, for measured and maker curves alike; dashes mark
// the maker's.
constexpr std::string_view kRealColour = "#1f3f8f";
constexpr std::string_view kImagColour = "#b4441c";
constexpr std::string_view kUntrustedColour = "#999999";

// Maps frequency and µ to picture coordinates. Both methods divide by the span of their axis, so
// highMhz must lie above lowMhz and top above bottom, and the frequencies must be positive for the
// logarithm.
struct Axes {
    double lowMhz, highMhz;  // whole decades
    double bottom, top;      // µ
    // Equal ratios of frequency take equal widths: on an axis from 1 to 100 MHz, 10 MHz lies
    // halfway, at 80 + 0.5 · 710 = 435.
    double X(double f) const {
        return kLeft + (Log10(f) - Log10(lowMhz)) / (Log10(highMhz) - Log10(lowMhz)) * (kRight - kLeft);
    }
    // The fraction is subtracted from the lower edge because y grows downwards: with an axis from
    // 0 to 1000, µ 250 lies at 440 − 0.25 · 355 = 351.25.
    double Y(double mu) const { return kBottom - (mu - bottom) / (top - bottom) * (kBottom - kTop); }
};

// A polyline through the points, in pieces where the sweep is not trusted.
std::string Curve(std::string_view id, std::string_view colour, std::string_view dashes,
                  const std::vector<std::vector<std::pair<double, double>>>& pieces) {
    // One group with an id per curve, written even when it holds no line. The points are picture
    // coordinates already, so the caller applies the axes and any clamping first.
    std::string out = "<g id=\"" + std::string(id) + "\">\n";
    for (const auto& piece : pieces) {
        // A sweep that ends in untrusted points, or has no trusted one, leaves an empty piece
        // behind.
        if (piece.empty()) continue;
        std::string points;
        for (const auto& [x, y] : piece) {
            if (!points.empty()) points += ' ';
            points += svg::Number(x) + "," + svg::Number(y);
        }
        out += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\"" +
               (dashes.empty() ? std::string() : " stroke-dasharray=\"" + std::string(dashes) + "\"") + " points=\"" +
               points + "\"/>\n";
    }
    return out + "</g>\n";
}

// ---------------------------------------------------------------- the screen

constexpr std::size_t kBandWidth = 6;
// The column widths of the band table. Heading and rows use the same ones, and with the single
// blanks between the columns a line comes to 66 characters as long as each cell fits.
constexpr std::size_t kFrequencyWidth = 7;
constexpr std::size_t kMuWidth = 8;
constexpr std::size_t kMakerWidth = 9;
constexpr std::size_t kRatioWidth = 6;

// Pads but does not cut: a text wider than its column stays whole and pushes the rest of the line
// to the right. The figures are therefore sent through Fitted first.
std::string Cell(const std::string& text, std::size_t width) { return RightAligned(text, width); }

std::string RatioText(double measured, const std::optional<ComplexPermeability>& maker, bool real) {
    if (!maker) return "--";
    const double of = real ? maker->real : maker->imag;
    // A maker's value of 0 allows no ratio, so it shows the same sign as a missing table.
    // Otherwise measured 120 against the maker's 100 gives "1.20".
    if (of == 0) return "--";
    return Fitted(measured / of, 2, kRatioWidth);
}

}  // namespace

// ---------------------------------------------------------------- the reader's errors

std::string TouchstoneProblemText(const TouchstoneError& e) {
    // The offending piece of the file in quotes, built once for the cases that name it. Some
    // problems use only counts and ignore it.
    const std::string text = "'" + e.text + "'";
    switch (e.problem) {
        // The shift divides the limit by 1048576, so 8388608 is printed as 8; the size found is
        // printed undivided.
        case TouchstoneProblem::TooLarge: return Filled(Tr(kFileTooLarge), {Count(e.found), Count(e.expected >> 20)});
        case TouchstoneProblem::Binary: return Filled(Tr(kBinaryFile), {text});
        case TouchstoneProblem::MissingOptionLine: return Filled(Tr(kMissingOptionLine), {text});
        case TouchstoneProblem::BadOption: return Filled(Tr(kBadOption), {text});
        case TouchstoneProblem::BadKeyword:
            // One problem with two meanings: an expected count other than 0 says that the keyword
            // had the wrong number of values, while 0 says that the keyword itself is at fault.
            if (e.expected != 0) return Filled(Tr(kKeywordValues), {text, Count(e.expected), Count(e.found)});
            return Filled(Tr(kBadKeyword), {text});
        case TouchstoneProblem::Unsupported: return Filled(Tr(kUnsupported), {text});
        case TouchstoneProblem::TooManyPorts: return Filled(Tr(kTooManyPorts), {Count(e.found)});
        case TouchstoneProblem::WrongPortCount:
            return Filled(Tr(kWrongPortCount), {text, Count(e.found), Count(e.expected)});
        case TouchstoneProblem::WrongColumnCount:
            // The count stands in front of a separate word so that 1 can take the singular; the
            // rest of the sentence, with the expected count, follows from its own text.
            return Count(e.found) + std::string(Tr(e.found == 1 ? kOneNumber : kNumbers)) +
                   Filled(Tr(kWhereBelong), {Count(e.expected), text});
        case TouchstoneProblem::TextInNumber: return Filled(Tr(kNotANumber), {text});
        case TouchstoneProblem::NumberOutOfRange: return Filled(Tr(kNumberTooLarge), {text});
        case TouchstoneProblem::NegativeFrequency: return Filled(Tr(kNegativeFrequency), {text});
        case TouchstoneProblem::FrequencyNotRising: return Filled(Tr(kFrequencyNotRising), {text});
        case TouchstoneProblem::WrongPointCount:
            return Filled(Tr(kWrongPointCount), {text, Count(e.expected), Count(e.found)});
        case TouchstoneProblem::NoData: return std::string(Tr(kNoData));
    }
    // Reached only by a value that none of the cases names, so the caller gets a sentence in any
    // event.
    return std::string(Tr(kUnreadable));
}

std::string TouchstoneFailureText(std::string_view file, const TouchstoneError& error) {
    const std::string where = error.line == 0 ? "" : Filled(Tr(kAtLine), {Count(error.line)});
    return std::string(file) + where + ": " + TouchstoneProblemText(error);
}

// ---------------------------------------------------------------- a sweep

TrustCount CountUntrusted(const std::vector<MeasuredPoint>& points) {
    // A point has a single trust value, so it raises at most one counter and is not counted twice.
    // The warning, the JSON and the note below the picture take their totals from here.
    TrustCount count;
    for (const MeasuredPoint& p : points) {
        if (p.trust == PointTrust::OutsideRange) ++count.outsideRange;
        if (p.trust == PointTrust::NegativeLoss) ++count.negativeLoss;
        if (p.trust == PointTrust::Undefined) ++count.undefined;
    }
    return count;
}

std::optional<std::string> TrustWarning(const MeasurementReport& report) {
    const TrustCount count = CountUntrusted(report.points);
    // No untrusted point means no warning at all, which the text leaves out and the JSON writes as
    // null.
    if (count.Total() == 0) return std::nullopt;
    // Singular or plural follows the size of the whole sweep, not the number of untrusted points:
    // 1 of 20 takes the plural.
    std::string text = Filled(Tr(kCaution), {Count(count.Total()), Count(report.points.size())}) +
                       std::string(Tr(report.points.size() == 1 ? kPointIs : kPointsAre)) + std::string(Tr(kUncertain));
    // Only kinds that occur give a reason. The first follows a colon and the later ones a
    // semicolon, so the sentence reads the same way with one reason or three.
    std::vector<std::string> why;
    if (count.outsideRange > 0)
        why.push_back(Filled(Tr(kOutsideRange), {Count(count.outsideRange),
                                                 TrustedRangeText(report.setup.fixture, ReferenceOf(report))}));
    if (count.negativeLoss > 0) why.push_back(Filled(Tr(kNegativeLoss), {Count(count.negativeLoss)}));
    if (count.undefined > 0) why.push_back(Filled(Tr(kUndefined), {Count(count.undefined)}));
    for (std::size_t i = 0; i < why.size(); ++i) text += (i == 0 ? ": " : "; ") + why[i];
    return text + std::string(Tr(kOnlyReliableStored));
}

std::vector<std::string> MeasurementText(const MeasurementReport& report) {
    const ToroidCore& core = *report.setup.core;
    // The inductance worked out from turns, Ae and le alone, without the core's material. The
    // factor 1e9 below brings it to a readable size: 2.5e-8 is printed as 25.00.
    const double l0 = BaseInductance(report.setup.turns, core.ae, core.le);
    std::vector<std::string> lines;
    lines.push_back(Filled(Tr(kMeasurementLine), {TurnsText(report.setup.turns), core.name, FixtureText(report),
                                                  ShortestPlainText(ReferenceOf(report)), report.file}));
    lines.push_back(Filled(Tr(kCoreLine), {core.name, core.material, core.revision->revision, ShortestPlainText(core.ae),
                                           ShortestPlainText(core.le), FourDigits(l0 * 1e9)}));
    // One correction above 0 is enough for the line, and both values are then printed, so the
    // other may read 0.
    if (report.setup.fixtureNh > 0 || report.setup.capacitancePf > 0)
        lines.push_back(Filled(Tr(kTakenOut), {ShortestPlainText(report.setup.fixtureNh),
                                               ShortestPlainText(report.setup.capacitancePf)}));
    if (const auto warning = TrustWarning(report)) lines.push_back(*warning);
    // Decides the shape of the whole table: with a maker's table a row has eight cells, without
    // one six. Heading, rows and alignment must agree on this.
    const bool maker = !MakerTable(report).empty();
    if (!maker) lines.push_back(Filled(Tr(kNothingToCompare), {core.material}));
    if (!report.savedName.empty()) lines.push_back(Filled(Tr(kStoredAs), {report.savedName, report.savedPath}));
    lines.emplace_back();

    std::vector<std::vector<std::string>> rows;
    rows.reserve(report.points.size() + 1);
    std::vector<std::string> heading = {"f MHz", "R Ω", "X Ω", "µ′", "µ″"};
    if (maker) {
        heading.emplace_back(Tr(kMakerMuReal));
        heading.emplace_back(Tr(kMakerMuImag));
    }
    // The last column holds the trust sign and has no title, but it needs its cell so that the
    // heading is as long as the rows.
    heading.emplace_back("");
    rows.push_back(heading);
    for (const MeasuredPoint& p : report.points) {
        std::vector<std::string> row;
        row.reserve(heading.size());
        row.push_back(ShortestPlainText(p.frequencyMhz));
        // Only an undefined point loses its figures. One outside the range or with negative loss
        // keeps them and is marked by the sign at the end of the row.
        const bool defined = p.trust != PointTrust::Undefined;
        row.push_back(defined ? FourDigits(p.impedance.re) : "--");
        row.push_back(defined ? FourDigits(p.impedance.im) : "--");
        row.push_back(defined ? FourDigits(p.mu.real) : "--");
        row.push_back(defined ? FourDigits(p.mu.imag) : "--");
        if (maker) {
            // The maker's table is asked at the measured frequency, so both pairs of a row can be
            // compared directly. An undefined point still gets the maker's pair.
            const ComplexPermeability m = FerritePermeabilityAt(MakerTable(report), p.frequencyMhz);
            row.push_back(FourDigits(m.real));
            row.push_back(FourDigits(m.imag));
        }
        row.emplace_back(TrustSign(p.trust));
        rows.push_back(std::move(row));
    }
    // One entry per heading cell. The signs are set to the left so that they stand directly after
    // the figures.
    std::vector<Align> align(heading.size(), Align::Right);
    align.back() = Align::Left;
    for (std::string& line : AlignedColumns(rows, align)) lines.push_back(std::move(line));
    return lines;
}

std::string MeasurementJson(const MeasurementReport& report) {
    const bool maker = !MakerTable(report).empty();
    std::vector<std::string> points;
    points.reserve(report.points.size());
    for (const MeasuredPoint& p : report.points) {
        // Each point has the same members in every case, with null where there is no value, so a
        // reader need not test whether a member exists.
        const bool defined = p.trust != PointTrust::Undefined;
        JsonObject point;
        point.Number("frequency", p.frequencyMhz);
        if (defined) {
            point.Number("resistance", p.impedance.re).Number("reactance", p.impedance.im);
            point.Number("muReal", p.mu.real).Number("muImag", p.mu.imag);
        } else {
            point.Null("resistance").Null("reactance").Null("muReal").Null("muImag");
        }
        // False for every kind of doubt, even where the figures above are given; "warning" then
        // names the kind.
        point.Bool("trusted", p.trust == PointTrust::Trusted);
        if (p.trust == PointTrust::Trusted)
            point.Null("warning");
        else
            point.String("warning", WarningName(p.trust));
        if (maker) {
            // Depends on the maker's table alone, so a point without measured figures can still
            // carry the maker's.
            const ComplexPermeability m = FerritePermeabilityAt(MakerTable(report), p.frequencyMhz);
            point.Number("makerMuReal", m.real).Number("makerMuImag", m.imag);
        } else {
            point.Null("makerMuReal").Null("makerMuImag");
        }
        points.push_back(point.Text());
    }
    JsonObject whole;
    whole.Number("schema", 2).String("file", report.file).Raw("core", CoreJsonOf(*report.setup.core));
    whole.Number("turns", report.setup.turns).String("fixture", FixtureName(report.setup.fixture));
    whole.Number("fixtureNh", report.setup.fixtureNh).Number("cs", report.setup.capacitancePf);
    whole.Number("reference", ReferenceOf(report)).Raw("points", JsonArray(points));
    whole.Number("untrusted", static_cast<double>(CountUntrusted(report.points).Total()));
    if (const auto warning = TrustWarning(report))
        whole.String("warning", *warning);
    else
        whole.Null("warning");
    // An empty name means that the measurement was not stored; otherwise the name and the path go
    // together into one object.
    if (report.savedName.empty())
        whole.Null("saved");
    else
        whole.Raw("saved", JsonObject().String("name", report.savedName).String("file", report.savedPath).Text());
    return whole.Text();
}

std::string MeasurementPicture(const MeasurementReport& report) {
    const ToroidCore& core = *report.setup.core;
    const auto maker = MakerTable(report);
    // The first and last point are taken as the ends of the sweep, so the points must be in rising
    // frequency. Without points the axis runs from 1 to 10 MHz.
    const double first = report.points.empty() ? 1 : report.points.front().frequencyMhz;
    const double last = report.points.empty() ? 10 : report.points.back().frequencyMhz;
    Axes axes{};
    // Rounds outwards to whole decades: a sweep from 3 to 30 MHz gets an axis from 1 to 100. The
    // lower bound of 1e-6 keeps the logarithm of both limits finite.
    axes.lowMhz = Pow(10.0, std::floor(Log10(std::max(first, 1e-6))));
    axes.highMhz = Pow(10.0, std::ceil(Log10(std::max(last, 1e-6))));
    // A sweep at exactly 10 MHz would give 10 for both limits and make Axes::X divide by zero; the
    // upper one then becomes 100.
    if (axes.highMhz <= axes.lowMhz) axes.highMhz = axes.lowMhz * 10;

    // The maker's curve over the sweep's span: its rows inside, its values at the ends.
    std::vector<std::pair<double, ComplexPermeability>> makerPoints;
    if (!maker.empty()) {
        // The table is asked at both ends so that the dashed curve spans the sweep even where no
        // row falls on an end. The strict comparisons below keep a row at an end from appearing
        // twice.
        makerPoints.emplace_back(first, FerritePermeabilityAt(maker, first));
        for (const PermeabilitySample& s : maker)
            if (s.frequencyMhz > first && s.frequencyMhz < last)
                makerPoints.emplace_back(s.frequencyMhz, ComplexPermeability{s.muReal, s.muImag});
        makerPoints.emplace_back(last, FerritePermeabilityAt(maker, last));
    }
    // Both start at 0, so the zero line is part of the axis. Untrusted points are left out of the
    // search, since one stray value could press the curves flat, while the maker's curve takes
    // part and always fits.
    double highest = 0;
    double lowest = 0;
    for (const MeasuredPoint& p : report.points)
        if (p.trust == PointTrust::Trusted) {
            highest = std::max({highest, p.mu.real, p.mu.imag});
            lowest = std::min({lowest, p.mu.real, p.mu.imag});
        }
    for (const auto& [f, mu] : makerPoints) {
        highest = std::max({highest, mu.real, mu.imag});
        lowest = std::min({lowest, mu.real, mu.imag});
    }
    // Adds 5 % of headroom before NiceTop picks the limit: a highest value of 200 asks for 210.
    axes.top = svg::NiceTop(highest * 1.05);
    // The axis goes below zero only when a drawn curve does. NiceTop gets the amount as a positive
    // number and the sign is put back afterwards.
    axes.bottom = lowest < 0 ? -svg::NiceTop(-lowest * 1.05) : 0;
    // Untrusted points had no say in the scale and may lie beyond it; they are drawn at the
    // nearest edge and not outside the frame.
    const auto clampY = [&](double mu) { return axes.Y(std::clamp(mu, axes.bottom, axes.top)); };

    std::string picture = svg::Start(kWidth, kHeight);
    picture += svg::Text(kLeft, 28, Filled(Tr(kPictureTitle), {TurnsText(report.setup.turns), core.name, core.material}),
                         "font-size=\"15\" font-weight=\"bold\"");
    picture += svg::Text(kLeft, 48,
                         Filled(Tr(kFromFile), {report.file}) +
                             (report.savedName.empty() ? "" : Filled(Tr(kSavedAs), {report.savedName})),
                         "fill=\"#444444\"");
    picture += svg::Frame(kLeft, kTop, kRight - kLeft, kBottom - kTop);

    picture += "<g id=\"frequency-axis\">\n";
    // The factor 1.0001 absorbs rounding from the repeated multiplication, which could otherwise
    // lose the last line. From 1 to 100 MHz the lines stand at 1, 2, 5, 10, 20, 50 and 100; the
    // break stops before 200.
    for (double decade = axes.lowMhz; decade < axes.highMhz * 1.0001; decade *= 10)
        for (const double step : {1.0, 2.0, 5.0}) {
            const double f = decade * step;
            if (f > axes.highMhz * 1.0001) break;
            picture +=
                svg::Line(axes.X(f), kTop, axes.X(f), kBottom, step == 1 ? "stroke=\"#cccccc\"" : "stroke=\"#eeeeee\"");
            picture += svg::Text(axes.X(f), kBottom + 16, ShortestPlainText(f), "text-anchor=\"middle\"");
        }
    picture +=
        svg::Text((kLeft + kRight) / 2, kBottom + 34, Tr(kFrequencyAxis), "text-anchor=\"middle\"");
    picture += "</g>\n<g id=\"mu-axis\">\n";
    // Four equal steps make five lines, both limits included: 0 to 1000 gives 0, 250, 500, 750 and
    // 1000.
    for (int i = 0; i <= 4; ++i) {
        const double mu = axes.bottom + (axes.top - axes.bottom) * i / 4;
        picture += svg::Line(kLeft, axes.Y(mu), kRight, axes.Y(mu), "stroke=\"#eeeeee\"");
        picture += svg::Text(kLeft - 6, axes.Y(mu) + 4, ShortestPlainText(mu), "text-anchor=\"end\"");
    }
    picture +=
        svg::Text(28, (kTop + kBottom) / 2, "µ",
                  "text-anchor=\"middle\" transform=\"rotate(-90 28 " + svg::Number((kTop + kBottom) / 2) + ")\"");
    picture += "</g>\n";

    // The measured curves break where a point is not trusted; those points show grey.
    std::vector<std::vector<std::pair<double, double>>> real(1);
    // Both lists start with one empty piece so that back() is valid from the first point on, and
    // they break together, which keeps them the same length.
    std::vector<std::vector<std::pair<double, double>>> imag(1);
    std::string untrusted;
    for (const MeasuredPoint& p : report.points) {
        if (p.trust != PointTrust::Trusted) {
            // A run of untrusted points opens only one new piece, because the piece opened by the
            // first of them is still empty at the next.
            if (!real.back().empty()) {
                real.emplace_back();
                imag.emplace_back();
            }
            // An undefined point has no µ to draw and shows only as a gap in the curves. The other
            // kinds get two grey dots, one for each part.
            if (p.trust != PointTrust::Undefined)
                for (const double mu : {p.mu.real, p.mu.imag})
                    untrusted += "<circle cx=\"" + svg::Number(axes.X(p.frequencyMhz)) + "\" cy=\"" +
                                 svg::Number(clampY(mu)) + "\" r=\"2\" fill=\"" + std::string(kUntrustedColour) +
                                 "\"/>\n";
            continue;
        }
        real.back().emplace_back(axes.X(p.frequencyMhz), clampY(p.mu.real));
        imag.back().emplace_back(axes.X(p.frequencyMhz), clampY(p.mu.imag));
    }
    if (!makerPoints.empty()) {
        std::vector<std::vector<std::pair<double, double>>> makerReal(1);
        std::vector<std::vector<std::pair<double, double>>> makerImag(1);
        for (const auto& [f, mu] : makerPoints) {
            makerReal[0].emplace_back(axes.X(f), clampY(mu.real));
            makerImag[0].emplace_back(axes.X(f), clampY(mu.imag));
        }
        // The maker's curves are written before the measured ones, because SVG paints later
        // elements on top.
        picture += Curve("maker-mu-real", kRealColour, "6 4", makerReal);
        picture += Curve("maker-mu-imag", kImagColour, "6 4", makerImag);
    }
    picture += Curve("measured-mu-real", kRealColour, "", real);
    picture += Curve("measured-mu-imag", kImagColour, "", imag);
    picture += "<g id=\"untrusted\">\n" + untrusted + "</g>\n";

    struct LegendEntry {
        std::string_view colour;
        std::string_view dashes;
        std::string label;
    };
    std::vector<LegendEntry> legend = {{kRealColour, "", std::string(Tr(kMuRealMeasured))},
                                       {kImagColour, "", std::string(Tr(kMuImagMeasured))}};
    if (!makerPoints.empty()) {
        legend.push_back({kRealColour, "6 4", "µ′ " + std::string(MakerName(core.maker))});
        legend.push_back({kImagColour, "6 4", "µ″ " + std::string(MakerName(core.maker))});
    }
    // The entries stand side by side in steps of 140, starting at 90. The four of a comparison
    // begin at 90, 230, 370 and 510 and so start within the plot, which ends at 790.
    double x = kLeft + 10;
    for (const LegendEntry& entry : legend) {
        picture +=
            svg::Line(x, kTop + 14, x + 22, kTop + 14,
                      "stroke=\"" + std::string(entry.colour) + "\" stroke-width=\"2\"" +
                          (entry.dashes.empty() ? "" : " stroke-dasharray=\"" + std::string(entry.dashes) + "\""));
        picture += svg::Text(x + 27, kTop + 18, entry.label);
        x += 140;
    }
    if (CountUntrusted(report.points).Total() > 0)
        picture += svg::Text(kLeft, kBottom + 60, Tr(kGreyPoints), "fill=\"#666666\"");
    return picture + svg::End();
}

// ---------------------------------------------------------------- stored measured cores

std::vector<std::string> MeasuredCoreListText(const std::vector<const ToroidCore*>& cores) {
    // Returns no lines at all, so a list without measured cores prints neither title nor heading.
    if (cores.empty()) return {};
    std::vector<std::vector<std::string>> rows = {{std::string(Tr(kMeasuredHeading)), std::string(Tr(kOnCoreHeading)),
                                                   std::string(Tr(kMaterialHeading)), "Ae mm²", "le mm",
                                                   std::string(Tr(kTurnsHeading)), std::string(Tr(kPointsHeading)),
                                                   std::string(Tr(kDateHeading)), std::string(Tr(kSweepFileHeading))}};
    for (const ToroidCore* core : cores) {
        // The core must come from a stored measurement: the record is dereferenced without a test.
        const MeasuredCoreRecord& r = *MeasurementOf(*core);
        // The points column shows stored rows against measured samples, for example 180/201. The
        // nine cells follow the order of the heading, and the alignment below needs nine entries
        // too.
        rows.push_back({r.name, r.baseCore, std::string(core->material), ShortestPlainText(core->ae),
                        ShortestPlainText(core->le), std::to_string(r.turns),
                        Count(core->revision->permeability.size()) + "/" + Count(r.samples.size()), r.date,
                        r.sourceFile});
    }
    std::vector<std::string> lines = {"", std::string(Tr(kOwnMeasuredCores))};
    for (std::string& line : AlignedColumns(rows, {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right,
                                                   Align::Right, Align::Right, Align::Left, Align::Left}))
        lines.push_back(std::move(line));
    return lines;
}

std::string MeasuredCoreJson(const ToroidCore& core) {
    const MeasuredCoreRecord& r = *MeasurementOf(core);
    // Takes the size and material from the core and the circumstances of the measurement from the
    // record. "points" counts all samples of the sweep, "trusted" the rows in the core's table.
    return JsonObject()
        .String("name", r.name)
        .Bool("measured", true)
        .String("core", r.baseCore)
        .String("material", core.material)
        .String("kind", MaterialKindName(core.kind))
        .String("partNumber", core.partNumber)
        .Number("od", core.od)
        .Number("id", core.id)
        .Number("height", core.height)
        .Number("ae", core.ae)
        .Number("le", core.le)
        .Number("ve", core.ve)
        .Number("turns", r.turns)
        .String("fixture", FixtureName(r.fixture))
        .String("date", r.date)
        .String("source", r.sourceFile)
        .Number("points", static_cast<double>(r.samples.size()))
        .Number("trusted", static_cast<double>(core.revision->permeability.size()))
        .Text();
}

std::string MeasuredCoreListEntry(const ToroidCore& core) {
    const MeasuredCoreRecord& r = *MeasurementOf(core);
    // Padded as UTF-8 and converted last, since the padding counts characters of UTF-8 text.
    // Nothing is cut: a name of more than 19 characters moves the rest of the line to the right.
    return ScreenBytes(LeftAligned(" " + r.name, 20) + LeftAligned(Filled(Tr(kOnCore), {r.baseCore}), 16) + r.date);
}

MeasuredCoreScreen MeasuredCoreScreenLines(const ToroidCore& measured) {
    const MeasuredCoreRecord& r = *MeasurementOf(measured);
    const auto table = measured.revision->permeability;
    MeasuredCoreScreen screen;
    // The line stays inside the page's frame: a long name leaves out the
    // date, and what is still too long ends in "..." after its last whole word.
    constexpr std::size_t kLineWidth = 76;
    std::string title = Filled(Tr(kTitleLine), {r.name, r.baseCore, measured.material, TurnsText(r.turns), r.date});
    // The width is measured in characters before the conversion, which gives one byte for each.
    // The date goes first because the line can be understood without it.
    if (TextWidth(title) > kLineWidth)
        title = Filled(Tr(kTitleLineWithoutDate), {r.name, r.baseCore, measured.material, TurnsText(r.turns)});
    screen.titleLine = ScreenBytes(title);
    // After the conversion a byte is a character, so size() and substr() cannot split one. 73
    // bytes are kept, shortened to the last blank, and the three dots bring the line to 76 at
    // most. Without a blank the cut falls inside the word.
    if (screen.titleLine.size() > kLineWidth) {
        std::string cut = screen.titleLine.substr(0, kLineWidth - 3);
        if (const std::size_t blank = cut.rfind(' '); blank != std::string::npos) cut.resize(blank);
        screen.titleLine = cut + "...";
    }
    // front() and back() need at least one row, so an empty table leaves the span blank.
    std::string span = table.empty() ? std::string()
                                     : Filled(Tr(kSpan), {Figure(table.front().frequencyMhz, Form::Screen),
                                                          Figure(table.back().frequencyMhz, Form::Screen)});
    std::string source = r.sourceFile;
    constexpr std::size_t kSourceWidth = 36;
    // The end of the name is kept and its beginning replaced: an ASCII name of 50 characters shows
    // three dots and its last 33, which makes 36.
    if (TextWidth(source) > kSourceWidth) source = "..." + source.substr(source.size() - (kSourceWidth - 3));
    screen.sourceLine = ScreenBytes(
        Filled(Tr(kSourceLine), {source, Count(table.size()), Count(r.samples.size()), span}));
    const std::string gap = " ";
    const auto heading = [](const Text& text, std::size_t width) { return Cell(std::string(Tr(text)), width); };
    // The order of the columns must match the rows built below: band, frequency, then measured,
    // maker and ratio for the real part and again for the imaginary part.
    screen.heading = ScreenBytes(LeftAligned(Tr(kBandHeading), kBandWidth) + gap + Cell("f/MHz", kFrequencyWidth) +
                                 gap + heading(kMuRealHeading, kMuWidth) + gap + heading(kMakerRealHeading, kMakerWidth) +
                                 gap + heading(kRatioHeading, kRatioWidth) + gap + heading(kMuImagHeading, kMuWidth) +
                                 gap + heading(kMakerImagHeading, kMakerWidth) + gap +
                                 heading(kRatioHeading, kRatioWidth));
    bool anyOutside = false;
    for (const BandComparison& row : CompareWithMaker(measured)) {
        const auto makerCell = [&](bool real) {
            // The column stays in place with "--" when the maker gives no value, and RatioText
            // shows the same sign beside it.
            if (!row.maker) return Cell("--", kMakerWidth);
            return Cell(Fitted(real ? row.maker->real : row.maker->imag, 1, kMakerWidth), kMakerWidth);
        };
        anyOutside = anyOutside || !row.withinMeasurement;
        std::string line = LeftAligned(std::string(row.band), kBandWidth);
        line += gap;
        line += Cell(Figure(row.frequencyMhz, Form::Screen), kFrequencyWidth);
        // The mark for a band outside the measurement takes the place of the blank between two
        // columns, so marked and plain rows keep the same width.
        line += row.withinMeasurement ? " " : "~";
        // The first pass writes the three cells of the real part, the second those of the
        // imaginary part, in the order of the heading.
        for (const bool real : {true, false}) {
            line += Cell(Fitted(real ? row.measured.real : row.measured.imag, 1, kMuWidth), kMuWidth);
            line += gap;
            line += makerCell(real);
            line += gap;
            line += Cell(RatioText(real ? row.measured.real : row.measured.imag, row.maker, real), kRatioWidth);
            line += gap;
        }
        // The inner loop ends each cell with a blank; the one after the last cell is taken off
        // again.
        line.pop_back();
        screen.rows.push_back(ScreenBytes(line));
    }
    std::string legend(Tr(kRatioLegend));
    // The mark is explained only when at least one row carries it.
    if (anyOutside) legend += Tr(kOutsideLegend);
    screen.legend = ScreenBytes(legend);
    // Asks the core that was wound for the measurement, since the measured core's own table holds
    // the stored points. With a maker's table the note is not set.
    if (BaseCoreOf(measured).revision->permeability.empty())
        screen.makerNote = ScreenBytes(Filled(Tr(kNoMakerTable), {measured.material}));
    return screen;
}

}  // namespace orben
