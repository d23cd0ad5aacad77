#include "report/check_picture.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/decimal_text.hpp"
#include "base/portable_math.hpp"
#include "report/core_report.hpp"
#include "report/svg_writer.hpp"

namespace orben {

namespace {

constexpr double kWidth = 820;
constexpr double kHeight = 570;
constexpr double kLeft = 80;
constexpr double kRight = 790;
// The impedance plot, and below it the bars.
constexpr double kPlotTop = 85;
constexpr double kPlotBottom = 335;
constexpr double kBarsTop = 405;
constexpr double kBarsBottom = 525;
constexpr double kLowMhz = 1;
constexpr double kHighMhz = 60;
constexpr int kSamples = 240;

constexpr std::string_view kImpedanceColour = "#1f3f8f";
constexpr std::string_view kResistanceColour = "#b4441c";
constexpr std::string_view kReactanceColour = "#2c8a4a";

std::string_view VerdictColour(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return "#2e9d3e";
        case Verdict::Warm: return "#e0a000";
        case Verdict::Hot: return "#cc2222";
    }
    return "#cc2222";
}

using svg::Escaped;
using svg::NiceTop;
using svg::Line;
using svg::Text;

std::string N(double value) { return svg::Number(value); }

double X(double frequencyMhz) {
    return kLeft + (Log10(frequencyMhz) - Log10(kLowMhz)) / (Log10(kHighMhz) - Log10(kLowMhz)) * (kRight - kLeft);
}

}  // namespace

std::string CheckPicture(const CheckSetup& setup) {
    const Core& core = *setup.core;
    const CheckConditions& c = setup.conditions;

    // The curves, sampled evenly in log f.
    std::vector<CheckResult> samples;
    samples.reserve(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i) {
        const double f = kLowMhz * Pow(kHighMhz / kLowMhz, static_cast<double>(i) / kSamples);
        samples.push_back(CheckWinding(core, setup.turns, c, f));
    }
    const double fourR = kRequiredMargin * c.resistance;
    double highest = fourR;
    double lowest = 0;
    for (const CheckResult& s : samples) {
        highest = std::max({highest, s.impedance, s.resistance, s.reactance});
        lowest = std::min({lowest, s.resistance, s.reactance});
    }
    const double top = NiceTop(highest * 1.05);
    const double bottom = lowest < 0 ? -NiceTop(-lowest * 1.05) : 0;
    const auto y = [&](double ohm) { return kPlotBottom - (ohm - bottom) / (top - bottom) * (kPlotBottom - kPlotTop); };

    const std::vector<CheckRow> bands = CheckAllBands(core, setup.turns, c);
    double hottest = kHotRise;
    for (const CheckRow& row : bands) hottest = std::max(hottest, row.result.rise);
    const double riseTop = NiceTop(hottest * 1.05);
    const auto yBar = [&](double kelvin) {
        return kBarsBottom - std::min(kelvin, riseTop) / riseTop * (kBarsBottom - kBarsTop);
    };

    std::string picture = svg::Start(kWidth, kHeight);
    picture += Text(kLeft, 28, CheckTitle("Kernprüfung", setup), "font-size=\"15\" font-weight=\"bold\"");
    picture += Text(kLeft, 48, CoreLine(core, Form::Text), "fill=\"#444444\"");

    // Frames, frequency grid and band edges.
    for (const double frameTop : {kPlotTop, kBarsTop}) {
        const double frameBottom = frameTop == kPlotTop ? kPlotBottom : kBarsBottom;
        picture += svg::Frame(kLeft, frameTop, kRight - kLeft, frameBottom - frameTop);
    }
    picture += "<g id=\"frequency-axis\">\n";
    for (const double f : {1.0, 2.0, 3.0, 5.0, 7.0, 10.0, 20.0, 30.0, 50.0, 60.0}) {
        picture += Line(X(f), kPlotTop, X(f), kPlotBottom, "stroke=\"#dddddd\"");
        picture += Text(X(f), kPlotBottom + 16, ShortestPlainText(f), "text-anchor=\"middle\"");
    }
    picture +=
        Text((kLeft + kRight) / 2, kPlotBottom + 34, "Frequenz in MHz (logarithmisch)", "text-anchor=\"middle\"");
    picture += "</g>\n<g id=\"bands\">\n";
    // Neighbouring bands lie close on the log axis: their names take turns
    // on two lines.
    for (std::size_t i = 0; i < kBandEdges.size(); ++i) {
        const BandFrequency& band = kBandEdges[i];
        picture += Line(X(band.frequency), kPlotTop, X(band.frequency), kPlotBottom,
                        "stroke=\"#9999bb\" stroke-dasharray=\"2 3\"");
        picture += Text(X(band.frequency), kPlotTop - (i % 2 == 0 ? 4 : 14), band.name,
                        "font-size=\"10\" fill=\"#555577\" text-anchor=\"middle\"");
    }
    picture += "</g>\n";

    // The Ohm axis.
    picture += "<g id=\"ohm-axis\">\n";
    for (int i = 0; i <= 4; ++i) {
        const double ohm = bottom + (top - bottom) * i / 4;
        picture += Line(kLeft, y(ohm), kRight, y(ohm), "stroke=\"#eeeeee\"");
        picture += Text(kLeft - 6, y(ohm) + 4, ShortestPlainText(ohm), "text-anchor=\"end\"");
    }
    picture += Text(18, (kPlotTop + kPlotBottom) / 2, "Ω",
                    "text-anchor=\"middle\" transform=\"rotate(-90 18 " + N((kPlotTop + kPlotBottom) / 2) + ")\"");
    picture += "</g>\n";

    // The 4·R line and the curves.
    picture +=
        "<g id=\"four-r\">\n" + Line(kLeft, y(fourR), kRight, y(fourR), "stroke=\"#000000\" stroke-dasharray=\"6 4\"");
    picture +=
        Text(kRight - 4, y(fourR) - 5, ShortestPlainText(kRequiredMargin) + "·R = " + ShortestPlainText(fourR) + " Ω",
             "text-anchor=\"end\"") +
        "</g>\n";
    // |Z| is drawn wider, under the others: for iron powder it is X_s.
    const auto curve = [&](std::string_view id, std::string_view colour, std::string_view width,
                           double CheckResult::*member) {
        std::string points;
        for (const CheckResult& s : samples) {
            if (!points.empty()) points += ' ';
            points += N(X(s.frequency)) + "," + N(y(s.*member));
        }
        return "<polyline id=\"" + std::string(id) + "\" fill=\"none\" stroke=\"" + std::string(colour) +
               "\" stroke-width=\"" + std::string(width) + "\" points=\"" + points + "\"/>\n";
    };
    picture += curve("impedance", kImpedanceColour, "4", &CheckResult::impedance);
    picture += curve("resistance", kResistanceColour, "2", &CheckResult::resistance);
    picture += curve("reactance", kReactanceColour, "2", &CheckResult::reactance);
    const struct {
        std::string_view colour;
        std::string_view label;
    } legend[] = {{kImpedanceColour, CheckColumnFor("impedance").heading},
                  {kResistanceColour, "R_s (Verlust)"},
                  {kReactanceColour, "X_s"}};
    double legendX = kLeft + 10;
    for (const auto& entry : legend) {
        picture += Line(legendX, kPlotTop + 14, legendX + 22, kPlotTop + 14,
                        "stroke=\"" + std::string(entry.colour) + "\" stroke-width=\"2\"");
        picture += Text(legendX + 27, kPlotTop + 18, entry.label);
        legendX += 120;
    }

    // ΔT per band.
    picture += "<g id=\"rise-axis\">\n";
    for (const double kelvin : {kWarmRise, kHotRise}) {
        if (kelvin > riseTop) continue;
        picture += Line(kLeft, yBar(kelvin), kRight, yBar(kelvin), "stroke=\"#999999\" stroke-dasharray=\"4 3\"");
        picture += Text(kLeft - 6, yBar(kelvin) + 4, ShortestPlainText(kelvin) + " K", "text-anchor=\"end\"");
    }
    picture += Text(kLeft - 6, kBarsTop + 4, ShortestPlainText(riseTop) + " K", "text-anchor=\"end\"");
    picture += Text(kLeft - 6, kBarsBottom + 4, "0 K", "text-anchor=\"end\"");
    picture += Text(kLeft, kBarsBottom + 22, "Erwärmung ΔT je Band: grün gut, gelb warm, rot heiß");
    picture += "</g>\n<g id=\"rise-bars\">\n";
    const CheckColumn& riseColumn = CheckColumnFor("rise");
    constexpr double kBarWidth = 14;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const CheckRow& row = bands[i];
        const CheckResult& r = row.result;
        const double x = X(r.frequency) - kBarWidth / 2;
        const double barTop = yBar(r.rise);
        picture += "<rect class=\"bar\" data-band=\"" + Escaped(row.band) + "\" data-verdict=\"" +
                   std::string(VerdictName(r.verdict)) + "\" x=\"" + N(x) + "\" y=\"" + N(barTop) + "\" width=\"" +
                   N(kBarWidth) + "\" height=\"" + N(kBarsBottom - barTop) + "\" fill=\"" +
                   std::string(VerdictColour(r.verdict)) + "\"><title>" +
                   Escaped(std::string(row.band) + ": " + riseColumn.heading + " " + CheckCellText(riseColumn, row) +
                           " " + riseColumn.unit + ", " + std::string(VerdictText(r.verdict))) +
                   "</title></rect>\n";
        picture +=
            Text(X(r.frequency), kBarsTop - (i % 2 == 0 ? 4 : 14), row.band, "font-size=\"10\" text-anchor=\"middle\"");
    }
    picture += "</g>\n" + svg::End();
    return picture;
}

}  // namespace orben
