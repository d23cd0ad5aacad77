/*
 * Builds one SVG document as a string, from the title lines down through the impedance plot and
 * the rejection plot to the bars of the temperature rise, which need a drive. The plots share the
 * log frequency scale of X, so a band stands at the same x in each of them, while each has an Axis
 * of its own for its values. The axes are fixed from the extremes before anything is drawn,
 * because curves, grids and marks all need the finished scale. SVG paints in document order, so
 * the order of the appends decides what covers what: shading first, then grids, then curves, then
 * the labels on them.
 */
#include "report/choke_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/decimal_text.hpp"
#include "base/portable_math.hpp"
#include "report/svg_writer.hpp"
#include "texts/choke_texts.hpp"

namespace orben {

namespace {

// All positions are in SVG units with y growing downwards, so a plot's top is the smaller number.
// The 80 units left of kLeft hold the axis figures and the turned unit.
constexpr double kWidth = 820;
constexpr double kLeft = 80;
constexpr double kRight = 790;
// The impedance plot, the rejection below it, and the heat below that.
constexpr double kPlotTop = 110;
constexpr double kPlotBottom = 360;
constexpr double kRejectionTop = 420;
constexpr double kRejectionBottom = 530;
constexpr double kBarsTop = 600;
constexpr double kBarsBottom = 710;
// The scale takes its ends from the sweep's own limits, so a sweep that reaches both of them fills
// the plot from kLeft to kRight.
constexpr double kLowMhz = kChokeSweepLowestMhz;
constexpr double kHighMhz = kChokeSweepHighestMhz;

constexpr std::string_view kImpedanceColour = "#1f3f8f";
constexpr std::string_view kResistanceColour = "#b4441c";
constexpr std::string_view kReactanceColour = "#2c8a4a";
constexpr std::string_view kRejectionColour = "#6a3d9a";
constexpr std::string_view kBandColour = "#dde6f7";
// A white edge around a label over the curves.
constexpr std::string_view kHalo = "paint-order=\"stroke\" stroke=\"#ffffff\" stroke-width=\"3\" ";

using svg::Escaped;
using svg::Line;
using svg::Text;
using namespace choke_texts;

std::string N(double value) { return svg::Number(value); }
std::string S(std::string_view text) { return std::string(text); }

double X(double frequencyMhz) {
    // The clamp keeps the logarithm away from zero and negative values and holds each mark inside
    // the frame. On a scale from 1 to 60 MHz, 10 MHz lands at 80 + 1 / 1.778 · 710, about 479.
    const double f = std::clamp(frequencyMhz, kLowMhz, kHighMhz);
    return kLeft + (Log10(f) - Log10(kLowMhz)) / (Log10(kHighMhz) - Log10(kLowMhz)) * (kRight - kLeft);
}

// A round step for an axis over `span`: 1, 2 or 5 times a power of ten,
// the smallest that covers it in at most `steps` steps.
double NiceStep(double span, int steps) { return svg::NiceTop(span / steps); }

// A linear axis from `bottom` to `top` in steps of `step`, drawn between
// two y coordinates.
struct Axis {
    double bottom;
    double top;
    double step;
    double yBottom;
    double yTop;
    // Values outside the axis run along its edge instead of leaving the frame. `top` has to be
    // above `bottom`, or the division has no meaning. On an axis from 0 to 200 between y 360 and
    // 110, a value of 50 lies at 360 - 0.25 · 250 = 297.5.
    double Y(double value) const {
        const double v = std::clamp(value, bottom, top);
        return yBottom - (v - bottom) / (top - bottom) * (yBottom - yTop);
    }
};

// The sweep's x coordinates, as text once for every curve.
std::vector<std::string> SweepColumns(const std::vector<ChokeSweepPoint>& sweep) {
    std::vector<std::string> columns;
    columns.reserve(sweep.size());
    // Each entry is the first half of an SVG point, comma included. Entry i belongs to sweep[i],
    // and Polyline relies on that.
    for (const ChokeSweepPoint& p : sweep) columns.push_back(N(X(p.frequencyMhz)) + ",");
    return columns;
}

// Draws one figure of the sweep, picked by the function passed as `value`. `columns` has to come
// from SweepColumns for the same sweep, since both are read with one index. An empty sweep gives a
// polyline without points.
std::string Polyline(std::string_view id, std::string_view colour, std::string_view width, const Axis& axis,
                     const std::vector<ChokeSweepPoint>& sweep, const std::vector<std::string>& columns,
                     double (*value)(const ChokeSweepPoint&)) {
    std::string points;
    // A point such as "479.3,297.5" takes 12 characters with its blank. The figure only saves
    // reallocations; longer points make the string grow as usual.
    points.reserve(sweep.size() * 12);
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        if (i > 0) points += ' ';
        points += columns[i];
        points += N(axis.Y(value(sweep[i])));
    }
    return "<polyline id=\"" + S(id) + "\" fill=\"none\" stroke=\"" + S(colour) + "\" stroke-width=\"" + S(width) +
           "\" points=\"" + points + "\"/>\n";
}

double ResistanceOf(const ChokeSweepPoint& p) { return p.impedance.re; }
double ReactanceOf(const ChokeSweepPoint& p) { return p.impedance.im; }
double ImpedanceOf(const ChokeSweepPoint& p) { return Abs(p.impedance); }
double RejectionOf(const ChokeSweepPoint& p) { return p.rejectionDb; }

std::string FrequencyGrid(double top, double bottom) {
    std::string out;
    // The frequencies have to lie within the sweep's limits: X would move one from outside to the
    // edge, where its label would name the wrong place.
    for (const double f : {1.0, 2.0, 3.0, 5.0, 7.0, 10.0, 20.0, 30.0, 50.0, 60.0}) {
        out += Line(X(f), top, X(f), bottom, "stroke=\"#dddddd\"");
        out += Text(X(f), bottom + 16, ShortestPlainText(f), "text-anchor=\"middle\"");
    }
    return out;
}

std::string BandShading(double top, double bottom, bool named) {
    std::string out;
    for (std::size_t i = 0; i < kAmateurBands.size(); ++i) {
        const AmateurBand& band = kAmateurBands[i];
        const double x = X(band.lowerEdge);
        // Narrow bands get at least 1.5 units to stay visible. From 10.1 to 10.15 MHz the log
        // scale gives only about 0.86, so that band is drawn 1.5 wide from its lower edge.
        const double width = std::max(X(band.upperEdge) - x, 1.5);
        out += "<rect class=\"band\" data-band=\"" + Escaped(band.name) + "\" x=\"" + N(x) + "\" y=\"" + N(top) +
               "\" width=\"" + N(width) + "\" height=\"" + N(bottom - top) + "\" fill=\"" + S(kBandColour) + "\"/>\n";
        // Neighbouring bands lie close on the log axis: their names take turns on two lines.
        if (named)
            out += Text(x + width / 2, top - (i % 2 == 0 ? 4 : 14), band.name,
                        "font-size=\"10\" fill=\"#555577\" text-anchor=\"middle\"");
    }
    return out;
}

// An axis on round steps that holds `lowest` to `highest`.
Axis RoundAxis(double lowest, double highest, double yBottom, double yTop) {
    // A flat range, such as a rejection of 0 throughout, is widened to a span of 1, since Axis::Y
    // divides by the span. Written with `!`, the test also catches a NaN.
    if (!(highest > lowest)) highest = lowest + 1;
    // A step every 30 pixels or more.
    const double step = NiceStep(highest - lowest, std::max(2, static_cast<int>((yBottom - yTop) / 30)));
    // Both ends move outwards to multiples of the step, so zero falls on a grid line whenever the
    // axis crosses it. For -130 to 480 on 250 units there may be 8 steps of at least 76.25; the
    // round step is 100 and the axis runs from -200 to 500.
    return {std::floor(lowest / step) * step, std::ceil(highest / step) * step, step, yBottom, yTop};
}

std::string ValueAxis(const Axis& axis, std::string_view unit) {
    std::string out;
    // Rounded, not cut off: a quotient that comes out as 6.9999 would otherwise lose the top line.
    // An axis from -200 to 500 in steps of 100 has 7 steps and so 8 lines.
    const auto steps = static_cast<int>(std::lround((axis.top - axis.bottom) / axis.step));
    for (int i = 0; i <= steps; ++i) {
        // Worked out anew from `i` rather than summed up, so that rounding errors do not pile up
        // in the printed figures.
        const double value = axis.bottom + axis.step * i;
        out += Line(kLeft, axis.Y(value), kRight, axis.Y(value), "stroke=\"#eeeeee\"");
        out += Text(kLeft - 6, axis.Y(value) + 4, ShortestPlainText(value), "text-anchor=\"end\"");
    }
    const double middle = (axis.yTop + axis.yBottom) / 2;
    // The text is turned about its own anchor point, so it stays centred beside the axis.
    out += Text(18, middle, unit, "text-anchor=\"middle\" transform=\"rotate(-90 18 " + N(middle) + ")\"");
    return out;
}

}  // namespace

std::string ChokePicture(const ChokeReport& report) {
    using svg::Text;  // the SVG element, not the catalogue's text
    const ChokeDesign& d = report.design;
    const ChokeSetup& s = report.setup;
    const bool driven = s.drive != ChokeDrive::None;
    // Without a drive the document ends below the frequency labels of the rejection plot; the bars
    // need 190 units more.
    const double height = driven ? 770 : 580;

    // The Ohm axis holds every curve and the target.
    double highest = s.targetOhm;
    double lowest = 0;
    for (const ChokeSweepPoint& p : d.sweep) {
        highest = std::max({highest, ImpedanceOf(p), p.impedance.re, p.impedance.im});
        lowest = std::min(lowest, p.impedance.im);
    }
    // The 5 % of headroom is added at the top alone. `lowest` starts at 0 and can only fall, so
    // the axis always contains zero, and it reaches below zero only where the reactance does.
    const Axis ohm = RoundAxis(lowest, highest * 1.05, kPlotBottom, kPlotTop);
    const bool below = ohm.bottom < 0;
    double mostRejection = 0;
    for (const ChokeSweepPoint& p : d.sweep) mostRejection = std::max(mostRejection, p.rejectionDb);
    const Axis decibel = RoundAxis(0, mostRejection * 1.05, kRejectionBottom, kRejectionTop);

    std::string picture = svg::Start(kWidth, height);
    // The title on two lines where it is long: the winding, then the conditions.
    const ChokeTitleLines title = ChokeTitleOf(report, Form::Text);
    picture += Text(kLeft, 22, std::string(Tr(kChokeLead)) + title.winding, "font-size=\"14\" font-weight=\"bold\"");
    picture += Text(kLeft, 40, title.conditions);
    picture += Text(kLeft, 58,
                    SelfResonanceLine({s.capacitance, d.capacitancePf, s.resonanceMhz, d.selfResonanceMhz,
                                       d.selfResonanceWorstMhz},
                                      Form::Text),
                    "fill=\"#444444\"");
    picture += Text(kLeft, 76,
                    Filled(Tr(kPictureLargest), {BoundedFigure(d.largestResistanceAt, figures::kMegahertz),
                                                 BoundedFigure(d.largestResistance, figures::kOhm)}),
                    "fill=\"#444444\"");

    // The impedance plot.
    picture += "<g id=\"bands\">\n" + BandShading(kPlotTop, kPlotBottom, true) +
               BandShading(kRejectionTop, kRejectionBottom, false) + "</g>\n";
    picture += "<g id=\"frequency-axis\">\n" + FrequencyGrid(kPlotTop, kPlotBottom) +
               FrequencyGrid(kRejectionTop, kRejectionBottom);
    // The axis title stands once, under the lower plot, as both plots share the scale. The closing
    // tag ends the group opened before the two grids.
    picture +=
        Text((kLeft + kRight) / 2, kRejectionBottom + 34, std::string(Tr(kFrequencyAxis)), "text-anchor=\"middle\"") +
        "</g>\n";
    picture += "<g id=\"ohm-axis\">\n" + ValueAxis(ohm, "Ω") + "</g>\n";
    picture += svg::Frame(kLeft, kPlotTop, kRight - kLeft, kPlotBottom - kPlotTop);
    // Where the axis starts at zero, the lower edge of the frame already serves as the zero line.
    if (below) picture += Line(kLeft, ohm.Y(0), kRight, ohm.Y(0), "stroke=\"#888888\"");
    const double targetY = ohm.Y(s.targetOhm);
    picture += Line(kLeft, targetY, kRight, targetY, "id=\"target\" stroke=\"#000000\" stroke-dasharray=\"6 4\"");
    // A resonance outside the sweep is left out altogether, because X would clamp it and draw it
    // on the edge as if it lay there. The label further down depends on the same test.
    const bool resonanceShown =
        d.selfResonanceMhz && *d.selfResonanceMhz >= kLowMhz && *d.selfResonanceMhz <= kHighMhz;
    if (resonanceShown)
        picture += Line(X(*d.selfResonanceMhz), kPlotTop, X(*d.selfResonanceMhz), kPlotBottom,
                        "id=\"self-resonance\" stroke=\"#444444\" stroke-dasharray=\"2 2\"");
    // |Z| is drawn wider, under the others.
    const std::vector<std::string> columns = SweepColumns(d.sweep);
    picture += Polyline("impedance", kImpedanceColour, "4", ohm, d.sweep, columns, ImpedanceOf);
    picture += Polyline("resistance", kResistanceColour, "2", ohm, d.sweep, columns, ResistanceOf);
    picture += Polyline("reactance", kReactanceColour, "2", ohm, d.sweep, columns, ReactanceOf);
    picture += "<circle id=\"largest-resistance\" cx=\"" + N(X(d.largestResistanceAt)) + "\" cy=\"" +
               N(ohm.Y(d.largestResistance)) + "\" r=\"4\" fill=\"" + S(kResistanceColour) + "\"/>\n";

    // The labels over the curves.
    if (resonanceShown)
        picture += Text(X(*d.selfResonanceMhz) + 4, kPlotBottom - 6,
                        Filled(Tr(kSelfResonance), {BoundedFigure(*d.selfResonanceMhz, figures::kMegahertz)}),
                        S(kHalo) + "font-size=\"10\" fill=\"#444444\"");
    // Kept in a named string because the legend below holds only a view of it; the string has to
    // live until the legend is drawn.
    const std::string target = Filled(Tr(kTargetCurve), {BoundedFigure(s.targetOhm, kGivenFigure)});
    const struct {
        std::string_view colour;
        std::string_view dashes;
        std::string_view label;
    } legend[] = {{kImpedanceColour, "", "|Z|"},
                  {kResistanceColour, "", Tr(kResistanceCurve)},
                  {kReactanceColour, "", "X"},
                  {"#000000", " stroke-dasharray=\"6 4\"", target}};
    // Above the plot on the right, beside the lines under the title.
    picture += "<g id=\"legend\">\n";
    constexpr double kLegendY = kPlotTop - 38;
    double legendX = kRight - 400;
    for (const auto& entry : legend) {
        picture += Line(legendX, kLegendY, legendX + 22, kLegendY,
                        "stroke=\"" + S(entry.colour) + "\" stroke-width=\"2\"" + S(entry.dashes));
        picture += Text(legendX + 27, kLegendY + 4, entry.label);
        // The advance follows the length in bytes: "|Z|" has 3 and moves the next entry by 60, a
        // longer label by 110.
        legendX += entry.label.size() > 3 ? 110 : 60;
    }
    picture += "</g>\n";

    // The rejection.
    picture += "<g id=\"decibel-axis\">\n" + ValueAxis(decibel, "dB") + "</g>\n";
    picture += svg::Frame(kLeft, kRejectionTop, kRight - kLeft, kRejectionBottom - kRejectionTop);
    picture += Polyline("rejection", kRejectionColour, "2", decibel, d.sweep, columns, RejectionOf);
    picture +=
        Text(kLeft, kRejectionTop - 8, Filled(Tr(kRejectionPlot), {BoundedFigure(s.commonModeOhm, kGivenFigure)}));

    // ΔT per band.
    if (driven) {
        const std::vector<ChokeRow> rows = ChokeRowsOf(report);
        // Starting at the bad limit keeps its dashed line on the axis even when all rows stay
        // cool, and keeps small rises from filling the plot.
        double hottest = kRiseBad;
        for (const ChokeRow& row : rows) hottest = std::max(hottest, row.point->nominal.heat.rise);
        // The step is 0 because only Y is used on this axis. It must not go to ValueAxis, which
        // divides by the step.
        const Axis kelvin{0, svg::NiceTop(hottest * 1.05), 0, kBarsBottom, kBarsTop};
        picture += "<g id=\"rise-axis\">\n";
        for (const double k : {kRiseWarn, kRiseBad})
            if (k <= kelvin.top) {
                picture += Line(kLeft, kelvin.Y(k), kRight, kelvin.Y(k), "stroke=\"#999999\" stroke-dasharray=\"4 3\"");
                picture += Text(kLeft - 6, kelvin.Y(k) + 4, ShortestPlainText(k) + " K", "text-anchor=\"end\"");
            }
        picture += Text(kLeft - 6, kBarsTop + 4, ShortestPlainText(kelvin.top) + " K", "text-anchor=\"end\"");
        picture += Text(kLeft - 6, kBarsBottom + 4, "0 K", "text-anchor=\"end\"");
        picture += Text(kLeft, kBarsBottom + 22, std::string(Tr(kRiseBars)));
        picture += "</g>\n<g id=\"rise-bars\">\n";
        // The tooltip takes its figure through the table's column, so it is rounded and marked
        // just as in the text report.
        const ChokeColumn& riseColumn = ChokeColumnFor("rise");
        constexpr double kBarWidth = 14;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ChokeRow& row = rows[i];
            const ChokePoint& p = *row.point;
            const double x = X(p.frequencyMhz) - kBarWidth / 2;
            // An SVG rectangle hangs down from its top edge, so the bar starts at the rise and its
            // height is what remains to the base line. As Y clamps, a rise of 0 or below gives a
            // height of 0, never a negative one.
            const double barTop = kelvin.Y(p.nominal.heat.rise);
            picture += "<rect class=\"bar\" data-band=\"" + Escaped(row.band) + "\" data-verdict=\"" +
                       S(LevelName(p.verdict.level)) + "\" x=\"" + N(x) + "\" y=\"" + N(barTop) + "\" width=\"" +
                       N(kBarWidth) + "\" height=\"" + N(kBarsBottom - barTop) + "\" fill=\"" +
                       S(svg::LevelColour(p.verdict.level)) + "\"><title>" +
                       Escaped(S(row.band) + ": ΔT " + ChokeCellText(riseColumn, row, Form::Text) + " K, " +
                               VerdictText(p.verdict, Form::Text)) +
                       "</title></rect>\n";
            picture += Text(X(p.frequencyMhz), kBarsTop - (i % 2 == 0 ? 4 : 14), row.band,
                            "font-size=\"10\" text-anchor=\"middle\"");
        }
        picture += "</g>\n";
        picture += svg::Frame(kLeft, kBarsTop, kRight - kLeft, kBarsBottom - kBarsTop);
    }
    return picture + svg::End();
}

}  // namespace orben
