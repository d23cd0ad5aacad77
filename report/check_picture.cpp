/*
 * Draws a core check as one SVG string: heading lines, a plot of the impedance curves over a
 * logarithmic frequency axis, and below it bars of the temperature rise. The bars come from the
 * rows of the report, while the curves are computed here by running CheckCore again on the
 * report's input over a dense row of frequencies. The scales are settled from all these values
 * first; then the elements are appended in painting order, because later SVG elements cover
 * earlier ones. Both panels use the same horizontal scale, so a bar stands below its frequency in
 * the plot.
 */
#include "report/check_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/decimal_text.hpp"
#include "base/portable_math.hpp"
#include "report/core_report.hpp"
#include "report/svg_writer.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

// Picture units, with y growing downwards: a "top" is the smaller number. The plot is 710 wide (80
// to 790) and 250 high (120 to 370); the 80 on the left hold the axis labels, which end at 74.
constexpr double kWidth = 820;
constexpr double kHeight = 605;
constexpr double kLeft = 80;
constexpr double kRight = 790;
// The impedance plot, and below it the bars.
constexpr double kPlotTop = 120;
constexpr double kPlotBottom = 370;
// The 70 units between plot and bars are in use: frequency labels at 386, the axis caption at 404,
// and band names at 426 and 436.
constexpr double kBarsTop = 440;
constexpr double kBarsBottom = 560;
// The lower end must stay above zero for a logarithmic scale. The grid frequencies further down
// are written out by hand and have to be kept within these two limits.
constexpr double kLowMhz = 1;
constexpr double kHighMhz = 60;
// Intervals, not points: 240 steps make 241 samples, each about 1.7 % above the one before.
constexpr int kSamples = 240;
// Where a curve leaves the plot (a lossless resonance), it is drawn at this.
constexpr double kLargestOhm = 1e7;

constexpr std::string_view kImpedanceColour = "#1f3f8f";
constexpr std::string_view kResistanceColour = "#b4441c";
constexpr std::string_view kReactanceColour = "#2c8a4a";

using svg::Escaped;
using svg::LevelColour;
using svg::Line;
using svg::NiceTop;

std::string N(double value) { return svg::Number(value); }

double X(double frequencyMhz) { return svg::LogAxis{kLowMhz, kHighMhz, kLeft, kRight}.At(frequencyMhz); }

// Limits both signs, since a reactance can be negative. One infinite value would otherwise make
// the scale infinite and spoil every coordinate computed from it.
double Clamped(double ohm) { return std::clamp(ohm, -kLargestOhm, kLargestOhm); }

// One point of the curves, with its values already limited. The drawing code picks a curve by a
// pointer to one of these members, so they all have to be of type double.
struct Sample {
    double frequency;
    double impedance;
    double resistance;
    double reactance;
};

}  // namespace

// The report must carry a core and a core revision; both are dereferenced without a test.
std::string CheckPicture(const CheckReport& report) {
    using svg::Text;  // the picture's text element, not a catalogue's text
    const CheckSetup& setup = report.setup;
    const CoreCheckInput& input = setup.input;

    // The curves, sampled evenly in log f, by the same model.
    std::vector<double> frequencies;
    frequencies.reserve(kSamples + 1);
    // The loop includes kSamples so that the curve reaches the right edge: i = 0 gives 1 MHz, i =
    // 120 about 7.75 MHz and i = 240 gives 60 MHz.
    for (int i = 0; i <= kSamples; ++i)
        frequencies.push_back(kLowMhz * Pow(kHighMhz / kLowMhz, static_cast<double>(i) / kSamples));
    std::vector<Sample> samples;
    // When the sweep fails, the samples stay empty and the picture is still made, with its axes,
    // the limit line and the bars but with empty curves.
    if (const Result<CoreCheck> sweep = CheckCore(input, frequencies))
        for (const CheckPoint& p : sweep->points)
            samples.push_back({p.frequencyMhz, Clamped(p.nominal.impedance), Clamped(p.nominal.zw.re),
                               Clamped(p.nominal.zw.im)});
    // The scale starts from this value and from 0, so the limit line and the zero level lie inside
    // the plot even when all curves are far below the limit.
    const double fourR = kMarginRule * input.resistance;
    double highest = fourR;
    double lowest = 0;
    for (const Sample& s : samples) {
        // The impedance is a magnitude, so it can raise the top but is left out of the minimum.
        highest = std::max({highest, s.impedance, s.resistance, s.reactance});
        lowest = std::min({lowest, s.resistance, s.reactance});
    }
    // Five per cent of headroom before rounding keeps a peak off the frame.
    const double top = NiceTop(highest * 1.05);
    // NiceTop is given a positive number, so a negative minimum is mirrored, rounded and mirrored
    // back. Without negative values the axis starts at 0.
    const double bottom = lowest < 0 ? -NiceTop(-lowest * 1.05) : 0;
    // Linear from bottom (y = 370) to top (y = 120). With bottom -100 and top 300, 0 Ω lies a
    // quarter of the way up, at 307.5.
    const auto y = [&](double ohm) { return kPlotBottom - (ohm - bottom) / (top - bottom) * (kPlotBottom - kPlotTop); };

    const std::vector<CheckRow> rows = RowsOf(report);
    // Starting at the bad limit keeps cool results from being stretched to full height. The worst
    // case counts too, because it gets a mark of its own.
    double hottest = kRiseBad;
    for (const CheckRow& row : rows)
        hottest = std::max({hottest, row.point->nominal.heat.rise, row.point->worst.heat.rise});
    // A rise above 1000 K no longer stretches the scale; otherwise one runaway row would flatten
    // all the others.
    const double riseTop = NiceTop(std::min(hottest, 1000.0) * 1.05);
    // Values beyond the scale end at its edge, so a bar cannot leave its frame or get a negative
    // height.
    const auto yBar = [&](double kelvin) {
        return kBarsBottom - std::clamp(kelvin, 0.0, riseTop) / riseTop * (kBarsBottom - kBarsTop);
    };

    std::string picture = svg::Start(kWidth, kHeight);
    picture += Text(kLeft, 24,
                    CheckHeading(Tr(check_texts::kCoreCheck), setup),
                    "font-size=\"15\" font-weight=\"bold\"");
    picture += Text(kLeft, 44, CheckConditions(setup, Form::Text));
    picture += Text(kLeft, 62, CoreIdentity(*input.core, *report.check.revision, Form::Text), "fill=\"#444444\"");
    const SelfResonanceFacts facts{report.check.capacitanceSource, report.check.capacitancePf, input.resonanceMhz,
                                   report.check.selfResonanceMhz, report.check.selfResonanceWorstMhz};
    picture += Text(kLeft, 80, SelfResonanceLine(facts, Form::Text), "fill=\"#444444\"");

    // Frames, frequency grid and band edges.
    picture += svg::Frame(kLeft, kPlotTop, kRight - kLeft, kPlotBottom - kPlotTop);
    picture += svg::Frame(kLeft, kBarsTop, kRight - kLeft, kBarsBottom - kBarsTop);
    picture += "<g id=\"frequency-axis\">\n";
    // Chosen by hand so that the labels do not collide: even 50 and 60 are still about 32 units
    // apart. The grid is drawn before the curves and so lies under them.
    for (const double f : {1.0, 2.0, 3.0, 5.0, 7.0, 10.0, 20.0, 30.0, 50.0, 60.0}) {
        picture += Line(X(f), kPlotTop, X(f), kPlotBottom, "stroke=\"#dddddd\"");
        picture += Text(X(f), kPlotBottom + 16, ShortestPlainText(f), "text-anchor=\"middle\"");
    }
    picture += Text((kLeft + kRight) / 2, kPlotBottom + 34, Tr(check_texts::kFrequencyAxis), "text-anchor=\"middle\"");
    picture += "</g>\n<g id=\"bands\">\n";
    // Neighbouring bands lie close on the log axis: their names take turns
    // on two lines.
    for (std::size_t i = 0; i < kBandEdges.size(); ++i) {
        // Alternating by index separates neighbours only while kBandEdges is sorted by frequency.
        const BandFrequency& band = kBandEdges[i];
        picture += Line(X(band.frequency), kPlotTop, X(band.frequency), kPlotBottom,
                        "stroke=\"#9999bb\" stroke-dasharray=\"2 3\"");
        picture += Text(X(band.frequency), kPlotTop - (i % 2 == 0 ? 4 : 14), band.name,
                        "font-size=\"10\" fill=\"#555577\" text-anchor=\"middle\"");
    }
    picture += "</g>\n";
    // Outside the range shown there is no mark, but the line of text at the top has still been
    // given the value.
    if (const auto& srf = report.check.selfResonanceMhz; srf && *srf >= kLowMhz && *srf <= kHighMhz) {
        picture += "<g id=\"self-resonance\">\n" +
                   Line(X(*srf), kPlotTop, X(*srf), kPlotBottom, "stroke=\"#7a2a8a\" stroke-dasharray=\"8 3\"") +
                   Text(X(*srf) + 4, kPlotBottom - 6, Tr(check_texts::kSelfResonanceMark),
                        "fill=\"#7a2a8a\" font-size=\"10\"") +
                   "</g>\n";
    }

    // The Ohm axis.
    picture += "<g id=\"ohm-axis\">\n";
    // Five lines at the quarters of the scale, both ends included: 0 to 400 Ω gives 0, 100, 200,
    // 300 and 400.
    for (int i = 0; i <= 4; ++i) {
        const double ohm = bottom + (top - bottom) * i / 4;
        picture += Line(kLeft, y(ohm), kRight, y(ohm), "stroke=\"#eeeeee\"");
        picture += Text(kLeft - 6, y(ohm) + 4, ShortestPlainText(ohm), "text-anchor=\"end\"");
    }
    // The rotation turns about the text's own anchor (18, 245), so the centre given there must
    // follow any change of the position.
    picture += Text(18, (kPlotTop + kPlotBottom) / 2, "Ω",
                    "text-anchor=\"middle\" transform=\"rotate(-90 18 " + N((kPlotTop + kPlotBottom) / 2) + ")\"");
    picture += "</g>\n";

    // The 4·R line and the curves.
    picture +=
        "<g id=\"four-r\">\n" + Line(kLeft, y(fourR), kRight, y(fourR), "stroke=\"#000000\" stroke-dasharray=\"6 4\"");
    // Factor and product are printed from the values that place the line, so the label follows a
    // change of kMarginRule.
    picture += Text(kRight - 4, y(fourR) - 5,
                    ShortestPlainText(kMarginRule) + "·R = " + ShortestPlainText(fourR) + " Ω", "text-anchor=\"end\"") +
               "</g>\n";
    // |Z| is drawn wider, under the others: for iron powder it is nearly X_s.
    const auto curve = [&](std::string_view id, std::string_view colour, std::string_view width,
                           double Sample::*member) {
        // Builds the "x,y x,y" list of a polyline. Without samples the element is still written,
        // with an empty list, so its id can be found in any picture.
        std::string points;
        for (const Sample& s : samples) {
            if (!points.empty()) points += ' ';
            points += N(X(s.frequency)) + "," + N(y(s.*member));
        }
        return "<polyline id=\"" + std::string(id) + "\" fill=\"none\" stroke=\"" + std::string(colour) +
               "\" stroke-width=\"" + std::string(width) + "\" points=\"" + points + "\"/>\n";
    };
    picture += curve("impedance", kImpedanceColour, "4", &Sample::impedance);
    picture += curve("resistance", kResistanceColour, "2", &Sample::resistance);
    picture += curve("reactance", kReactanceColour, "2", &Sample::reactance);
    const struct {
        std::string_view colour;
        std::string_view label;
    } legend[] = {{kImpedanceColour, CheckColumnFor("impedance").heading},
                  {kResistanceColour, Tr(check_texts::kResistanceCurve)},
                  {kReactanceColour, "X_s"}};
    // Entries start at 90, 210 and 330. A label begins 27 after its start, which leaves it 93
    // units before the next entry.
    double legendX = kLeft + 10;
    for (const auto& entry : legend) {
        picture += Line(legendX, kPlotTop + 14, legendX + 22, kPlotTop + 14,
                        "stroke=\"" + std::string(entry.colour) + "\" stroke-width=\"2\"");
        picture += Text(legendX + 27, kPlotTop + 18, entry.label);
        legendX += 120;
    }

    // ΔT per row.
    picture += "<g id=\"rise-axis\">\n";
    for (const double kelvin : {kRiseWarn, kRiseBad}) {
        // yBar would push a limit above the scale down to the top edge, where its label would be
        // wrong, so it is skipped.
        if (kelvin > riseTop) continue;
        picture += Line(kLeft, yBar(kelvin), kRight, yBar(kelvin), "stroke=\"#999999\" stroke-dasharray=\"4 3\"");
        picture += Text(kLeft - 6, yBar(kelvin) + 4, ShortestPlainText(kelvin) + " K", "text-anchor=\"end\"");
    }
    picture += Text(kLeft - 6, kBarsTop + 4, ShortestPlainText(riseTop) + " K", "text-anchor=\"end\"");
    picture += Text(kLeft - 6, kBarsBottom + 4, "0 K", "text-anchor=\"end\"");
    picture += Text(kLeft, kBarsBottom + 22, Tr(check_texts::kRiseBarsCaption));
    picture += "</g>\n<g id=\"rise-bars\">\n";
    // The tooltips take heading, unit and cell text from the columns of the check table, so
    // picture and table word a value alike.
    const CheckColumn& riseColumn = CheckColumnFor("rise");
    const CheckColumn& verdictColumn = CheckColumnFor("verdict");
    constexpr double kBarWidth = 14;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CheckRow& row = rows[i];
        const CheckPoint& p = *row.point;
        // The left edge, half a bar width before the frequency, so that the bar is centred on it.
        const double x = X(p.frequencyMhz) - kBarWidth / 2;
        const double barTop = yBar(p.nominal.heat.rise);
        // The data attributes carry band, level and word for programs that read the picture; the
        // title element is what a browser shows when the pointer rests on the bar.
        picture += "<rect class=\"bar\" data-band=\"" + Escaped(row.band) + "\" data-verdict=\"" +
                   std::string(LevelName(p.verdict.level)) + "\" data-word=\"" +
                   Escaped(ShownVerdictWord(p.verdict.word)) + "\" x=\"" + N(x) + "\" y=\"" + N(barTop) +
                   "\" width=\"" + N(kBarWidth) + "\" height=\"" + N(kBarsBottom - barTop) + "\" fill=\"" +
                   std::string(svg::LevelColour(p.verdict.level)) + "\"><title>" +
                   Escaped(std::string(row.band) + ": " + riseColumn.heading + " " +
                           CheckCellText(riseColumn, row, Form::Text) + " " + riseColumn.unit + ", " +
                           CheckCellText(verdictColumn, row, Form::Text)) +
                   "</title></rect>\n";
        // The worst case is a stroke across the bar, 2 units wider on each side, so it stays
        // visible when it meets the bar's top. It is appended after the bar so as not to be
        // covered.
        const double worstY = yBar(p.worst.heat.rise);
        picture += Line(x - 2, worstY, x + kBarWidth + 2, worstY, "class=\"worst\" stroke=\"#000000\" stroke-width=\"2\"");
        picture +=
            Text(X(p.frequencyMhz), kBarsTop - (i % 2 == 0 ? 4 : 14), row.band, "font-size=\"10\" text-anchor=\"middle\"");
    }
    picture += "</g>\n" + svg::End();
    return picture;
}

}  // namespace orben
