/*
 * Works out how a winding on a ring core behaves at one frequency and condenses the figures into a
 * verdict, then repeats this over the band edges to build tables. CheckWinding is the centre: it
 * looks up permeability and flux guideline, then derives impedance, flux, loss and temperature
 * rise, each step reading what earlier ones left in the result. The wire calculation stands apart
 * and needs only geometry. No state is kept between calls.
 */
#include "calc/core_check.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/portable_math.hpp"

namespace orben {

namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;  // H/m
constexpr double kHzPerMhz = 1e6;
constexpr double kLeadsMm = 2 * 50;  // two leads of 50 mm per winding

constexpr double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// Where on the core's loss curve a winding works.
struct LossPoint {
    double fluxGauss;
    double frequencyHz;
};

// Iron powder's core loss in W: the makers' formula gives mW per cm³.
double IronPowderCoreLoss(const IronPowderLoss& k, double veMm3, LossPoint at) {
    const double b = at.fluxGauss;
    const double f = at.frequencyHz;
    const double perCm3 = f / (k.a / Pow(b, 3.0) + k.b / Pow(b, 2.3) + k.c / Pow(b, 1.65)) + k.d * b * b * f * f;
    // The volume goes from mm³ to cm³ and the loss from mW to W: 5000 mm³ at 200 mW per cm³ gives
    // 5 · 200 · 0.001 = 1 W.
    return veMm3 / 1000 * perCm3 * 1e-3;
}

}  // namespace

Permeability PermeabilityAt(const Material& material, double frequencyMhz) {
    const auto points = PermeabilityOf(material);
    // This test must stay ahead of front() and back(), which an empty table does not have.
    if (material.kind == CoreKind::IronPowder || points.empty()) return {material.muInitial, 0};
    const double f = frequencyMhz * kHzPerMhz;
    if (f <= points.front().frequencyHz) return {points.front().muReal, points.front().muImag};
    if (f >= points.back().frequencyHz) return {points.back().muReal, points.back().muImag};
    // Both ends are dealt with above, so the point found has a neighbour below it. The search
    // relies on points sorted by rising frequency.
    const auto upper = std::upper_bound(points.begin(), points.end(), f,
                                        [](double value, const PermeabilityPoint& p) { return value < p.frequencyHz; });
    const PermeabilityPoint& high = *upper;
    const PermeabilityPoint& low = *(upper - 1);
    const double t = (f - low.frequencyHz) / (high.frequencyHz - low.frequencyHz);
    return {Lerp(low.muReal, high.muReal, t), Lerp(low.muImag, high.muImag, t)};
}

double FluxGuidelineAt(double frequencyMhz) {
    const auto points = FluxGuideline();
    if (frequencyMhz <= points.front().frequencyMhz) return points.front().maxGauss;
    if (frequencyMhz >= points.back().frequencyMhz) return points.back().maxGauss;
    const auto upper =
        std::upper_bound(points.begin(), points.end(), frequencyMhz,
                         [](double value, const FluxGuidelinePoint& p) { return value < p.frequencyMhz; });
    const FluxGuidelinePoint& high = *upper;
    const FluxGuidelinePoint& low = *(upper - 1);
    // Between points at 1 and 100 MHz, 10 MHz gives t = (1 − 0) / (2 − 0) = 0.5, halfway between
    // their flux values.
    const double t =
        (Log10(frequencyMhz) - Log10(low.frequencyMhz)) / (Log10(high.frequencyMhz) - Log10(low.frequencyMhz));
    return Lerp(low.maxGauss, high.maxGauss, t);
}

double CoreSurface(const Core& core) {
    const double pi = std::numbers::pi;
    // The first term is the two flat faces, the second the outer and inner walls. With od 20, id
    // 10 and height 10 mm: (471 + 942) / 100 = 14.1 cm².
    return (pi / 2 * (core.od * core.od - core.id * core.id) + pi * (core.od + core.id) * core.height) / 100;
}

CheckResult CheckWinding(const Core& core, int turns, const CheckConditions& conditions, double frequencyMhz) {
    const Material& material = MaterialOf(core);
    const double f = frequencyMhz * kHzPerMhz;
    const double omega = 2 * std::numbers::pi * f;
    const double n = turns;
    const double aeM2 = core.ae * 1e-6;
    const double leM = core.le * 1e-3;

    CheckResult r{};
    r.frequency = frequencyMhz;
    const Permeability mu = PermeabilityAt(material, frequencyMhz);
    r.muReal = mu.real;
    r.muImag = mu.imag;

    // Ohms per unit of relative permeability, so µ″ turns into the resistance and µ′ into the
    // reactance.
    const double perMu = omega * kMu0 * n * n * (aeM2 / leM);
    r.resistance = perMu * mu.imag;
    r.reactance = perMu * mu.real;
    r.impedance = Hypot(r.resistance, r.reactance);
    r.inductance = r.reactance / omega * 1e6;
    r.margin = r.impedance / conditions.resistance;

    r.voltage = std::sqrt(conditions.power * conditions.resistance);
    const double aeCm2 = core.ae / 100;
    // 100 W in 50 Ohm is 70.7 V; at 1 MHz with 10 turns on 1 cm² that makes 159 gauss.
    r.flux = r.voltage * 1e8 / (4.44 * f * n * aeCm2);
    r.fluxLimit = FluxGuidelineAt(frequencyMhz);

    // Iron powder without loss coefficients takes the second branch, where its µ″ of 0 makes the
    // loss 0.
    if (material.kind == CoreKind::IronPowder && material.loss)
        r.coreLoss = IronPowderCoreLoss(*material.loss, core.ve, {.fluxGauss = r.flux, .frequencyHz = f});
    else
        r.coreLoss = r.voltage * r.voltage * r.resistance / (r.impedance * r.impedance);
    // Keeps the logarithm's divisor above 0. A loss of 20 W out of 100 W gives 10·log10(1.25) =
    // 0.97 dB.
    const bool carries = r.coreLoss < conditions.power;
    if (carries) r.lossDb = 10 * Log10(conditions.power / (conditions.power - r.coreLoss));

    const double dissipationMw = 1000 * conditions.duty * r.coreLoss;
    // 1000 mW on 10 cm² is 100 mW per cm², and 100^0.833 is about 46 K.
    r.rise = Pow(dissipationMw / CoreSurface(core), 0.833);

    const bool saturated = material.saturationGauss && r.flux >= *material.saturationGauss;
    // Hot is tested first, so a core that is both hot and above the guideline is not reported as
    // merely warm.
    if (r.rise > kHotRise || !carries || saturated)
        r.verdict = Verdict::Hot;
    else if (r.rise > kWarmRise || r.flux > r.fluxLimit)
        r.verdict = Verdict::Warm;
    else
        r.verdict = Verdict::Ok;
    return r;
}

std::vector<CheckRow> CheckAllBands(const Core& core, int turns, const CheckConditions& conditions) {
    std::vector<CheckRow> rows;
    rows.reserve(kBandEdges.size());
    for (const BandFrequency& band : kBandEdges)
        rows.push_back({band.name, CheckWinding(core, turns, conditions, band.frequency)});
    return rows;
}

std::vector<CheckRow> CheckFromLowestFrequency(const Core& core, int turns, const CheckConditions& conditions,
                                               double lowestFrequencyMhz) {
    std::vector<CheckRow> rows = {{"fmin", CheckWinding(core, turns, conditions, lowestFrequencyMhz)}};
    // The strict comparison keeps a band that starts exactly at the lowest frequency from
    // repeating the first row.
    for (const BandFrequency& band : kBandEdges)
        if (band.frequency > lowestFrequencyMhz)
            rows.push_back({band.name, CheckWinding(core, turns, conditions, band.frequency)});
    return rows;
}

WireResult WireFor(const Core& core, int turns, double wireDiameterMm) {
    const double w = wireDiameterMm;
    WireResult wire{};
    wire.perTurn = (core.od - core.id) + 2 * core.height + 2 * w;
    wire.perWinding = turns * wire.perTurn + kLeadsMm;
    // The wire centres lie on a circle of diameter id − w. With id 20 and w 1 mm, π · 19 = 59.7
    // leaves 59 places; a wire thicker than the hole gives a negative number, which becomes 0.
    const double places = std::floor(std::numbers::pi * (core.id - w) / w);
    wire.layerPlaces = places > 0 ? static_cast<int>(places) : 0;
    return wire;
}

}  // namespace orben
