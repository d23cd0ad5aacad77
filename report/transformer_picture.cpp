/*
 * Draws a transformer design as an SVG page with two plots, SWR above loss, over one shared
 * logarithmic frequency axis. The report's rows set the axis range, a sweep of the same design
 * over that range gives the curves, and the samples near the rows set the tops of the vertical
 * axes. The order matters: the mappings to pixels need those tops, and everything drawn needs the
 * mappings. Elements are appended from back to front, with band shading first and the rows' dots
 * last.
 */
#include "report/transformer_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/decimal_text.hpp"
#include "base/portable_math.hpp"
#include "report/svg_writer.hpp"
#include "texts/transformer_texts.hpp"

namespace orben {

namespace {

// The layout in SVG units. Both plots share the left and right edges, so a frequency has the same
// x in each; the SWR plot is 790 by 220, the loss plot 790 by 180.
constexpr double kWidth = 900;
constexpr double kHeight = 650;
constexpr double kLeft = 80;
constexpr double kRight = 870;
// The SWR plot, and below it the loss.
constexpr double kSwrTop = 130;
constexpr double kSwrBottom = 350;
constexpr double kLossTop = 410;
constexpr double kLossBottom = 590;
constexpr double kLowMhz = 1;
constexpr double kHighMhz = 60;
constexpr int kSamples = 240;
constexpr double kHighestSwr = 10;  // the axis ends here at most; higher SWR is drawn on its top
constexpr double kBandWidthPx = 3;  // the narrowest band shading

constexpr std::string_view kSwrColour = "#1f3f8f";
constexpr std::string_view kWithoutColour = "#8a8a8a";
constexpr std::string_view kLossColour = "#b4441c";
constexpr std::string_view kChosenBand = "#dbe5f4";
constexpr std::string_view kOtherBand = "#f0f0f0";

using svg::Escaped;
using svg::LevelColour;
using svg::Line;
using svg::Text;
using namespace transformer_texts;

std::string N(double value) { return svg::Number(value); }

// The model's values at one swept frequency. An empty one is not skipped when drawn: ySwr and
// yLoss put it on the top of their axis.
struct Sample {
    double frequency;
    std::optional<double> swr;
    std::optional<double> swrWithout;
    std::optional<double> swrWorst;
    std::optional<double> loss;
    std::optional<double> lossWorst;
};

// The fill is switched off because SVG would otherwise fill the area the curve encloses with
// black.
std::string Polyline(std::string_view id, std::string_view colour, std::string_view style, const std::string& points) {
    return "<polyline id=\"" + std::string(id) + "\" fill=\"none\" stroke=\"" + std::string(colour) + "\" " +
           std::string(style) + " points=\"" + points + "\"/>\n";
}

// A 24 unit stroke in the curve's own style, then its label; the baseline is 4 lower so that the
// text looks centred on the stroke.
std::string LegendEntry(double x, double y, std::string_view colour, std::string_view style, std::string_view label) {
    return Line(x, y, x + 24, y, "stroke=\"" + std::string(colour) + "\" " + std::string(style)) +
           Text(x + 30, y + 4, label);
}

}  // namespace

std::string TransformerPicture(const TransformerReport& report) {
    using svg::Text;  // the SVG element, not the catalogue's text
    const TransformerDesign& design = report.design;
    const std::vector<TransformerRow> rows = TransformerRows(report);
    double lowest = kLowMhz;
    double highest = kHighMhz;
    // Each row must have a point. The factor 1.2 leaves room beside the outermost dots, so a row
    // at 55 MHz already widens the axis to 66 MHz.
    for (const TransformerRow& row : rows) {
        lowest = std::min(lowest, row.point->frequencyMhz / 1.2);
        highest = std::max(highest, row.point->frequencyMhz * 1.2);
    }
    // The frequency axis: from 1 to 60 MHz, wider where a row lies outside.
    const svg::LogAxis axis{lowest, highest, kLeft, kRight};

    // The curves, sampled evenly in log f, by the same model with the same
    // turns and capacitor.
    TransformerInput sweep = report.setup.input;
    sweep.primaryTurns = design.turns.primary;
    sweep.capacitorPf = design.capacitorPf;
    std::vector<double> frequencies;
    frequencies.reserve(kSamples + 1);
    // Equal ratios rather than equal steps: from 1 to 60 MHz the middle sample is at about 7.75
    // MHz. Both ends are included, which makes kSamples + 1 points.
    for (int i = 0; i <= kSamples; ++i)
        frequencies.push_back(lowest * Pow(highest / lowest, static_cast<double>(i) / kSamples));
    std::vector<Sample> samples;
    // If the sweep fails, samples stays empty: the curves get no points and the axes keep their
    // least tops, but bands, grid and the rows' dots are still drawn.
    if (const Result<TransformerDesign> swept = DesignTransformer(sweep, frequencies))
        for (const TransformerPoint& p : swept->points)
            samples.push_back({p.frequencyMhz, p.nominal.swr, p.nominal.swrWithoutCapacitor, p.worst.swr,
                               p.nominal.lossDb, p.worst.lossDb});

    // The axes' tops from the figures around the chosen bands.
    double placesLow = highest;
    double placesHigh = lowest;
    for (const TransformerRow& row : rows) {
        placesLow = std::min(placesLow, row.point->frequencyMhz);
        placesHigh = std::max(placesHigh, row.point->frequencyMhz);
    }
    double swrTop = 2.5;
    double lossTop = 0.5;
    for (const Sample& s : samples) {
        // Samples far from the rows don't stretch the axes: with rows at 7 and 14 MHz, only those
        // from about 5.4 to 18.2 MHz count.
        if (s.frequency < placesLow / 1.3 || s.frequency > placesHigh * 1.3) continue;
        for (const auto& swr : {s.swr, s.swrWithout, s.swrWorst})
            if (swr) swrTop = std::max(swrTop, std::min(*swr, kHighestSwr));
        for (const auto& loss : {s.loss, s.lossWorst})
            if (loss) lossTop = std::max(lossTop, std::min(*loss, 99.0));
    }
    // Rounds up to the next half, 3.2 to 3.5. The top is never below 2.5, so the division by
    // swrTop - 1 in ySwr can't be by zero.
    swrTop = std::ceil(swrTop * 2) / 2;
    // A tenth of headroom before rounding, so 0.95 becomes 1.045 and the axis ends at 2.
    lossTop = svg::NiceTop(lossTop * 1.1);
    // SWR to y, with 1 on the plot's lower edge; y grows downwards, hence the subtraction. With a
    // top of 2.5, an SWR of 1.75 lies halfway, at 240. Clamping keeps outliers inside the frame,
    // and an empty value counts as the top.
    const auto ySwr = [&](std::optional<double> swr) {
        const double value = std::clamp(swr.value_or(swrTop), 1.0, swrTop);
        return kSwrBottom - (value - 1) / (swrTop - 1) * (kSwrBottom - kSwrTop);
    };
    // The same for loss, from 0 at the lower edge: with a top of 1, a loss of 0.25 lies at 545.
    const auto yLoss = [&](std::optional<double> loss) {
        const double value = std::clamp(loss.value_or(lossTop), 0.0, lossTop);
        return kLossBottom - value / lossTop * (kLossBottom - kLossTop);
    };

    std::string picture = svg::Start(kWidth, kHeight);
    const std::vector<std::string> heading = TransformerPictureLines(report);
    picture += Text(kLeft, 24, heading.front(), "font-size=\"14\" font-weight=\"bold\"");
    for (std::size_t i = 1; i < heading.size(); ++i)
        picture += Text(kLeft, 28 + 16 * static_cast<double>(i), heading[i], "fill=\"#444444\"");

    // The bands, shaded across both plots; their names above the SWR plot
    // take turns on two lines, as neighbouring bands lie close on the log axis.
    picture += "<g id=\"bands\">\n";
    // Counts only the bands drawn, so a skipped band doesn't upset the alternation of the two
    // label lines.
    int labelled = 0;
    for (const AmateurBand& band : kAmateurBands) {
        // Only a band wholly outside the axis is left out; one that overlaps an end is still
        // drawn.
        if (band.upperEdge < lowest || band.lowerEdge > highest) continue;
        const bool chosen =
            std::any_of(rows.begin(), rows.end(), [&](const TransformerRow& row) { return row.band == band.name; });
        const double x = axis.At(band.lowerEdge);
        // A band narrower than the minimum grows to the right from its lower edge, and its label
        // is centred on the widened shading.
        const double width = std::max(axis.At(band.upperEdge) - x, kBandWidthPx);
        for (const auto& [top, bottom] : {std::pair{kSwrTop, kSwrBottom}, std::pair{kLossTop, kLossBottom}})
            picture += "<rect class=\"band\" data-band=\"" + Escaped(band.name) + "\" x=\"" + N(x) + "\" y=\"" +
                       N(top) + "\" width=\"" + N(width) + "\" height=\"" + N(bottom - top) + "\" fill=\"" +
                       std::string(chosen ? kChosenBand : kOtherBand) + "\"/>\n";
        // The closing quote of the fill attribute is part of both colour literals.
        picture +=
            Text(x + width / 2, kSwrTop - (labelled++ % 2 == 0 ? 6 : 18), band.name,
                 std::string("font-size=\"10\" text-anchor=\"middle\" fill=\"") + (chosen ? "#223366\"" : "#999999\""));
    }
    picture += "</g>\n";
    picture += svg::Frame(kLeft, kSwrTop, kRight - kLeft, kSwrBottom - kSwrTop);
    picture += svg::Frame(kLeft, kLossTop, kRight - kLeft, kLossBottom - kLossTop);

    // The frequency grid.
    picture += "<g id=\"frequency-axis\">\n";
    // Reaches far beyond 1 to 60 MHz because rows can widen the axis; values outside it are
    // skipped.
    for (const double f : {0.01, 0.02, 0.05, 0.1,  0.2,  0.5,  1.0,   2.0,   3.0,   5.0,
                           7.0,  10.0, 14.0, 20.0, 30.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        if (f < lowest || f > highest) continue;
        for (const auto& [top, bottom] : {std::pair{kSwrTop, kSwrBottom}, std::pair{kLossTop, kLossBottom}})
            picture += Line(axis.At(f), top, axis.At(f), bottom, "stroke=\"#d0d0d0\" stroke-width=\"0.5\"");
        picture += Text(axis.At(f), kLossBottom + 16, ShortestPlainText(f), "text-anchor=\"middle\"");
    }
    picture += Text((kLeft + kRight) / 2, kLossBottom + 34, std::string(Tr(kFrequencyAxis)), "text-anchor=\"middle\"");
    picture += "</g>\n";

    // The SWR axis, with the verdict's limits.
    picture += "<g id=\"swr-axis\">\n";
    // Keeps the labels few: a top of 2.5 gives 1, 1.5, 2 and 2.5, a top of 8 gives 1, 3, 5 and 7.
    const double swrStep = swrTop <= 3 ? 0.5 : swrTop <= 6 ? 1 : 2;
    for (double swr = 1; swr <= swrTop + 1e-9; swr += swrStep)
        picture += Text(kLeft - 6, ySwr(swr) + 4, ShortestPlainText(swr), "text-anchor=\"end\"");
    // A limit at or above the top is left out, as ySwr would clamp it to the upper edge and show
    // it at the wrong value.
    for (const double limit : {kSwrWarn, kSwrBad})
        if (limit < swrTop)
            picture += Line(kLeft, ySwr(limit), kRight, ySwr(limit), "stroke=\"#999999\" stroke-dasharray=\"4 3\"") +
                       Text(kRight - 4, ySwr(limit) - 4, "SWR " + ShortestPlainText(limit),
                            "text-anchor=\"end\" font-size=\"10\" fill=\"#777777\"");
    const double swrMiddle = (kSwrTop + kSwrBottom) / 2;
    // The rotation names the text's own anchor as its centre; without one, SVG turns about the
    // origin and the label would leave its place.
    picture += Text(24, swrMiddle, std::string(Tr(kSwrAxis)),
                    "text-anchor=\"middle\" transform=\"rotate(-90 24 " + N(swrMiddle) + ")\"");
    picture += "</g>\n";

    // The loss axis.
    picture += "<g id=\"loss-axis\">\n";
    // Five lines at quarters of the top: 0, 0.5, 1, 1.5 and 2 for a top of 2.
    for (int i = 0; i <= 4; ++i) {
        const double loss = lossTop * i / 4;
        picture += Line(kLeft, yLoss(loss), kRight, yLoss(loss), "stroke=\"#e4e4e4\" stroke-width=\"0.5\"");
        picture += Text(kLeft - 6, yLoss(loss) + 4, ShortestPlainText(loss), "text-anchor=\"end\"");
    }
    const double lossMiddle = (kLossTop + kLossBottom) / 2;
    picture += Text(24, lossMiddle, std::string(Tr(kLossAxis)),
                    "text-anchor=\"middle\" transform=\"rotate(-90 24 " + N(lossMiddle) + ")\"");
    picture += "</g>\n";

    // The curves.
    const auto points = [&](auto y, std::optional<double> Sample::*member) {
        std::string list;
        for (const Sample& s : samples)
            list += (list.empty() ? "" : " ") + N(axis.At(s.frequency)) + "," + N(y(s.*member));
        return list;
    };
    // Without a capacitor there is no separate curve to compare with, so that curve and its legend
    // entry are dropped and the main curve is labelled as the one without.
    const bool withCapacitor = design.capacitorPf > 0;
    if (withCapacitor)
        picture += Polyline("swr-without", kWithoutColour, "stroke-width=\"1.5\"", points(ySwr, &Sample::swrWithout));
    // Later elements cover earlier ones, so the dashed worst case comes before the thick nominal
    // curve.
    picture += Polyline("swr-worst", kSwrColour, "stroke-width=\"1\" stroke-dasharray=\"5 3\"",
                        points(ySwr, &Sample::swrWorst));
    picture += Polyline("swr", kSwrColour, "stroke-width=\"2.5\"", points(ySwr, &Sample::swr));
    picture += Polyline("loss-worst", kLossColour, "stroke-width=\"1\" stroke-dasharray=\"5 3\"",
                        points(yLoss, &Sample::lossWorst));
    picture += Polyline("loss", kLossColour, "stroke-width=\"2.5\"", points(yLoss, &Sample::loss));

    const std::string capacitor = BoundedFigure(design.capacitorPf, kGivenFigure) + " pF";
    double x = kLeft + 10;
    picture += LegendEntry(
        x, kSwrTop + 14, kSwrColour, "stroke-width=\"2.5\"",
        withCapacitor ? Filled(Tr(kWithCapacitorCurve), {capacitor}) : std::string(Tr(kWithoutCapacitorCurve)));
    // x moves on past each entry drawn, so the last one closes the gap: it starts at 310 with a
    // capacitor and at 220 without.
    x += 130;
    if (withCapacitor) {
        picture +=
            LegendEntry(x, kSwrTop + 14, kWithoutColour, "stroke-width=\"1.5\"", std::string(Tr(kWithoutCCurve)));
        x += 90;
    }
    picture += LegendEntry(x, kSwrTop + 14, kSwrColour, "stroke-dasharray=\"5 3\"", std::string(Tr(kWeakestCurve)));
    picture += LegendEntry(kLeft + 10, kLossTop + 14, kLossColour, "stroke-width=\"2.5\"", std::string(Tr(kLossCurve)));
    picture += LegendEntry(kLeft + 300, kLossTop + 14, kLossColour, "stroke-dasharray=\"5 3\"",
                           std::string(Tr(kWeakestCurve)));

    // Each row's figures in the colour of its verdict.
    picture += "<g id=\"rows\">\n";
    const TransformerColumn& swrColumn = TransformerColumnFor(withCapacitor ? "swr" : "swrWithoutCapacitor");
    const TransformerColumn& lossColumn = TransformerColumnFor("lossDb");
    for (const TransformerRow& row : rows) {
        const TransformerPoint& p = *row.point;
        const std::string colour(LevelColour(p.verdict.level));
        // Left unescaped here, because Escaped is applied once where the title is written; viewers
        // commonly show it as a tooltip.
        const std::string title = Filled(
            Tr(kRowTitle), {row.band, TransformerCellText(swrColumn, row, Form::Text),
                            TransformerCellText(lossColumn, row, Form::Text), VerdictText(p.verdict, Form::Text)});
        // One dot in each plot at the row's nominal values. They pass through the same clamping as
        // the curves, so a row with SWR 15 sits on the plot's upper edge while its title gives the
        // cell's own text.
        for (const double y : {ySwr(p.nominal.swr), yLoss(p.nominal.lossDb)})
            picture += "<circle class=\"row\" data-band=\"" + Escaped(row.band) + "\" data-verdict=\"" +
                       std::string(LevelName(p.verdict.level)) + "\" cx=\"" + N(axis.At(p.frequencyMhz)) + "\" cy=\"" +
                       N(y) + "\" r=\"4.5\" fill=\"" + colour + "\" stroke=\"#000000\" stroke-width=\"0.7\"><title>" +
                       Escaped(title) + "</title></circle>\n";
    }
    picture += "</g>\n" + svg::End();
    return picture;
}

}  // namespace orben
