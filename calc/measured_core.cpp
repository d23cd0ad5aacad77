/*
 * Turns a sweep of a test winding into a core's complex permeability and keeps cores measured this
 * way in a process-wide registry. MeasurePermeability takes the fixture and the self-capacitance
 * out of each impedance, scales what is left to µ and grades the point; RecordOf then packs the
 * graded points into a record. AddMeasuredCore checks such a record and builds a ToroidCore from
 * it that borrows the base core's figures but points at the measured table. The look-ups return
 * pointers into the registry's entries, which stay valid as more cores are added and end with
 * ClearMeasuredCores.
 */
#include "calc/measured_core.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "calc/bands.hpp"

namespace orben {

namespace {

// Angular frequency in rad/s from MHz: 1 MHz gives about 6.283e6.
constexpr double Omega(double frequencyMhz) { return 2 * std::numbers::pi * frequencyMhz * 1e6; }

ComplexNumber FromStd(std::complex<double> z) { return {z.real(), z.imag()}; }

// A measured core as the registry holds it: the record, and the catalogue
// records the model reads, pointing into it. Never moved once made.
struct Entry {
    MeasuredCoreRecord record;
    // Must be complete before `revision` refers to it, as a later push_back could reallocate the
    // rows.
    std::vector<PermeabilitySample> table;  // the trusted samples
    MaterialRevision revision{};
    ToroidCore core{};
    // Points into the catalogue, not owned; set for each registered entry, so BaseCoreOf
    // dereferences it without a test.
    const ToroidCore* base = nullptr;
};

// Held by pointer, so that growth of the vector moves only the pointers and leaves each Entry,
// with the references inside it, at its address.
std::vector<std::unique_ptr<Entry>>& Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

// Finds a core by address, not by name: a copy of a measured ToroidCore is not recognised and
// passes for a catalogue core in MeasurementOf and BaseCoreOf.
const Entry* EntryOf(const ToroidCore& core) {
    for (const auto& entry : Entries())
        if (&entry->core == &core) return entry.get();
    return nullptr;
}

// The name as a message quotes it: printable ASCII, other bytes as \xNN.
std::string Quoted(std::string_view name) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "'";
    for (const char c : name) {
        // Where char is signed, a byte such as 0xC3 would be negative and index before the digit
        // table; unsigned, it splits into 12 and 3 and prints as \xc3.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so a typed "\x41" cannot be mistaken for an
        // escaped byte.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += kDigits[byte >> 4];
            text += kDigits[byte & 15];
        }
    }
    return text + "'";
}

// Plain ASCII ranges rather than isalnum, so the answer does not change with the locale.
bool NameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '+';
}

// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9: Windows opens the device
// for such a name, with any extension.
bool WindowsDeviceName(std::string_view name) {
    // Only the part before the first dot counts, so "nul.txt" gives the stem "nul"; without a dot,
    // find returns npos and substr keeps the whole name.
    const std::string stem = LabelKeyOf(name.substr(0, name.find('.')));
    if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
    // Exactly four characters with a last digit of 1 to 9: "com1" matches, "com0" and "com10" do
    // not.
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}

// Rows not marked trusted must still be finite and in order, but may have µ″ < 0. An empty list
// fails at the end, since no row sets anyTrusted.
Outcome CheckSamples(const MeasuredCoreRecord& record) {
    bool anyTrusted = false;
    double previous = 0;
    for (std::size_t i = 0; i < record.samples.size(); ++i) {
        const MeasuredSample& s = record.samples[i];
        if (!std::isfinite(s.frequencyMhz) || !std::isfinite(s.mu.real) || !std::isfinite(s.mu.imag) ||
            !(s.frequencyMhz > 0))
            return Failure{"die Messung von " + record.name + " hat einen ungültigen Wert"};
        // Strictly rising, so a repeated frequency is refused as well. CompareWithMaker relies on
        // this order when it reads the measured range from the first and last rows.
        if (i > 0 && !(s.frequencyMhz > previous))
            return Failure{"die Frequenzen der Messung von " + record.name + " steigen nicht"};
        if (s.trusted && s.mu.imag < 0)
            return Failure{"die Messung von " + record.name + " hat einen verlässlichen Punkt mit µ″ < 0"};
        previous = s.frequencyMhz;
        anyTrusted = anyTrusted || s.trusted;
    }
    if (!anyTrusted)
        return Failure{"die Messung von " + record.name +
                       " hat keinen verlässlichen Punkt: keine µ-Tabelle, die die Prüfung nutzen kann"};
    return Done{};
}

}  // namespace

// ---------------------------------------------------------------- from the impedance to µ

std::optional<ComplexNumber> CoreImpedanceOf(ComplexNumber measured, double frequencyMhz, const TakenOut& out) {
    // The factors 1e-9 and 1e-12 below bring nH and pF to SI units: at 10 MHz, 10 nH is about
    // 0.628 Ohm in series and 1 pF about 6.28e-5 S in parallel.
    const double omega = Omega(frequencyMhz);
    const ComplexNumber winding = measured - ComplexNumber{0, omega * out.fixtureNh * 1e-9};
    // Tested before the reciprocal below, which has no value at zero.
    if (IsZero(winding)) return std::nullopt;
    // With no capacitance to remove, the impedance is returned as it is, without the rounding of
    // two reciprocals.
    if (out.capacitancePf == 0) return winding;
    const ComplexNumber admittance =
        ComplexNumber{1, 0} / winding - ComplexNumber{0, omega * out.capacitancePf * 1e-12};
    if (IsZero(admittance)) return std::nullopt;
    const ComplexNumber core = ComplexNumber{1, 0} / admittance;
    if (!std::isfinite(core.re) || !std::isfinite(core.im)) return std::nullopt;
    return core;
}

// Follows from Z = jωL0(µ′ − jµ″): the imaginary part carries µ′ and the real part, the loss,
// carries µ″. With ωL0 = 2 Ohm, Z = 100 + j240 gives µ′ = 120 and µ″ = 50. Frequency and base
// inductance must not be zero.
ComplexPermeability PermeabilityFromImpedance(ComplexNumber zL, double baseInductance, double frequencyMhz) {
    const double x = Omega(frequencyMhz) * baseInductance;
    return {zL.im / x, zL.re / x};
}

Result<std::vector<MeasuredPoint>> MeasurePermeability(const TouchstoneData& data, const MeasurementSetup& setup) {
    if (setup.core == nullptr) return Failure{"kein Kern"};
    if (setup.turns < 1) return Failure{"die Wicklung braucht mindestens eine Windung"};
    // Written as !(x >= 0) so that NaN is refused along with negative values; infinity needs the
    // separate isfinite test.
    if (!(setup.fixtureNh >= 0) || !(setup.capacitancePf >= 0) || !std::isfinite(setup.fixtureNh) ||
        !std::isfinite(setup.capacitancePf))
        return Failure{"Induktivität und Kapazität, die herausgerechnet werden, dürfen nicht negativ sein"};
    const auto impedances = WindingImpedances(data, setup.fixture);
    if (!impedances) {
        if (setup.fixture == Fixture::Reflection)
            return Failure{"die Datei hält weder S-Parameter noch die Impedanz eines Eintors"};
        return Failure{"S21 durch die Vorrichtung braucht eine Zweitor-Datei mit S-Parametern (.s2p)"};
    }
    // The winding's inductance at µ = 1, the same for the whole sweep, so it is computed once.
    const double l0 = BaseInductance(setup.turns, setup.core->ae, setup.core->le);
    std::vector<MeasuredPoint> points;
    points.reserve(data.points.size());
    for (std::size_t i = 0; i < data.points.size(); ++i) {
        // Impedances and data points are matched by index.
        const WindingImpedance& z = (*impedances)[i];
        MeasuredPoint point;
        point.frequencyMhz = data.points[i].frequency / 1e6;
        point.impedance = FromStd(z.ohm);
        // Zero frequency is kept out because ωL0 would be zero and the division for µ meaningless.
        const auto core = z.defined && point.frequencyMhz > 0 ? CoreImpedanceOf(point.impedance, point.frequencyMhz,
                                                                                {setup.fixtureNh, setup.capacitancePf})
                                                              : std::nullopt;
        // Without a core impedance the point keeps its defaults, µ = 0 and Undefined. A µ that is
        // not finite is reset to the same state. Of the two doubts, the fixture's range is tested
        // first, so a point outside it with µ″ < 0 is reported as OutsideRange.
        if (core) {
            point.mu = PermeabilityFromImpedance(*core, l0, point.frequencyMhz);
            if (!std::isfinite(point.mu.real) || !std::isfinite(point.mu.imag))
                point.mu = {};
            else if (!z.trusted)
                point.trust = PointTrust::OutsideRange;
            else if (point.mu.imag < 0)
                point.trust = PointTrust::NegativeLoss;
            else
                point.trust = PointTrust::Trusted;
        }
        // Undefined points are added too, so the result lines up with the sweep; RecordOf is what
        // drops them.
        points.push_back(point);
    }
    return points;
}

// Leaves name, sourceFile and date empty; the caller must set at least the name before
// AddMeasuredCore, which refuses an empty one. setup.core must not be null here.
MeasuredCoreRecord RecordOf(const MeasurementSetup& setup, std::span<const MeasuredPoint> points) {
    MeasuredCoreRecord record;
    record.baseCore = std::string(setup.core->name);
    record.turns = setup.turns;
    record.fixture = setup.fixture;
    record.fixtureNh = setup.fixtureNh;
    record.capacitancePf = setup.capacitancePf;
    for (const MeasuredPoint& p : points)
        if (p.trust != PointTrust::Undefined)
            record.samples.push_back({p.frequencyMhz, p.mu, p.trust == PointTrust::Trusted});
    return record;
}

// ---------------------------------------------------------------- names

Outcome CheckMeasuredName(std::string_view name) {
    if (name.empty()) return Failure{"der gemessene Kern braucht einen Namen"};
    if (name.size() > kLongestMeasuredName)
        return Failure{"der Name " + Quoted(name) + " ist länger als " + std::to_string(kLongestMeasuredName) +
                       " Zeichen"};
    // The empty name has already been refused, so front() is valid.
    const bool wellFormed = std::all_of(name.begin(), name.end(), NameCharacter) && name.front() != '.' &&
                            name.front() != '-' && name.front() != '_' && name.front() != '+';
    if (!wellFormed)
        return Failure{"der Name " + Quoted(name) +
                       " geht nicht: erlaubt sind die Buchstaben A bis Z, Ziffern und - _ . +, am Anfang ein "
                       "Buchstabe oder eine Ziffer (ein Name, kein Pfad)"};
    if (WindowsDeviceName(name)) return Failure{"der Name " + Quoted(name) + " ist unter Windows ein Gerät"};
    if (const ToroidCore* core = FindCatalogueToroid(name))
        return Failure{Quoted(name) + " ist ein Kern des Katalogs (" + std::string(core->name) +
                       "); der gemessene Kern braucht einen eigenen Namen"};
    if (const ToroidCore* core = FindMeasuredToroid(name)) {
        // Not null, because FindMeasuredToroid returned a core that lies inside a registry entry.
        const MeasuredCoreRecord& record = *MeasurementOf(*core);
        return Failure{Quoted(name) + " ist schon als gemessener Kern gespeichert (" + record.name + ", " +
                       record.date + "); orben cores --remove " + record.name + " löscht ihn"};
    }
    return Done{};
}

// ---------------------------------------------------------------- the registry

Outcome CheckMeasuredCore(const MeasuredCoreRecord& record) {
    // The name must still be free, so a record that is already registered fails here on its own
    // name.
    if (Outcome named = CheckMeasuredName(record.name); !named) return named;
    const ToroidCore* base = FindCatalogueToroid(record.baseCore);
    if (base == nullptr)
        return Failure{record.name + " ist auf " + record.baseCore + " gemessen, und der ist nicht im Katalog"};
    if (base->kind == MaterialKind::IronPowder)
        return Failure{std::string(base->name) +
                       " ist Eisenpulver: die Prüfung nimmt dessen µ″ aus dem Verlust bei der Flussdichte der "
                       "Wicklung, den eine Messung mit kleinem Signal nicht zeigt; als eigener Kern speichern "
                       "lassen sich nur Ferritkerne"};
    if (record.turns < 1) return Failure{"die Messung von " + record.name + " hat keine Windung"};
    if (!(record.fixtureNh >= 0) || !(record.capacitancePf >= 0))
        return Failure{"die Messung von " + record.name + " hat eine negative Induktivität oder Kapazität"};
    return CheckSamples(record);
}

Outcome AddMeasuredCore(MeasuredCoreRecord record) {
    // Has to come before the move below, and it also guarantees that the base core looked up
    // afterwards is found.
    if (Outcome usable = CheckMeasuredCore(record); !usable) return usable;
    auto entry = std::make_unique<Entry>();
    entry->record = std::move(record);
    // Looked up through the entry's own record, as the parameter has been moved from.
    entry->base = FindCatalogueToroid(entry->record.baseCore);
    const ToroidCore* base = entry->base;
    const MeasuredCoreRecord& r = entry->record;
    for (const MeasuredSample& s : r.samples)
        if (s.trusted) entry->table.push_back({s.frequencyMhz, s.mu.real, s.mu.imag, r.sourceFile});

    const MaterialRevision& maker = *base->revision;
    MaterialRevision& revision = entry->revision;
    // Copies the maker's revision whole, so that figures not replaced below, such as those for the
    // material, stay the maker's.
    revision = maker;
    revision.revision = kMeasuredRevision;
    revision.revisionDate = r.date;
    revision.permeability = entry->table;
    revision.source = r.sourceFile;
    revision.note = {};

    ToroidCore& core = entry->core;
    core = *base;
    // Taken from the record inside the entry, not from the parameter, so the text lives as long as
    // the core does.
    core.name = r.name;
    core.aliases = {};
    // The copy of the base still points at the maker's revision; without this line the model would
    // go on reading the maker's permeability table.
    core.revision = &entry->revision;
    core.source = r.sourceFile;
    core.note = {};
    // Only the pointer moves; the addresses stored above stay good.
    Entries().push_back(std::move(entry));
    return Done{};
}

void ClearMeasuredCores() { Entries().clear(); }

std::vector<const ToroidCore*> MeasuredToroids() {
    std::vector<const ToroidCore*> cores;
    cores.reserve(Entries().size());
    for (const auto& entry : Entries()) cores.push_back(&entry->core);
    return cores;
}

std::vector<const ToroidCore*> CatalogueAndMeasuredToroids() {
    std::vector<const ToroidCore*> cores;
    cores.reserve(ToroidCores().size() + Entries().size());
    for (const ToroidCore& core : ToroidCores()) cores.push_back(&core);
    for (const auto& entry : Entries()) cores.push_back(&entry->core);
    return cores;
}

// Both sides are compared as LabelKeyOf keys, so spellings that share a key count as one name.
// CheckMeasuredName uses this to refuse duplicates.
const ToroidCore* FindMeasuredToroid(std::string_view name) {
    const std::string key = LabelKeyOf(name);
    for (const auto& entry : Entries())
        if (LabelKeyOf(entry->record.name) == key) return &entry->core;
    return nullptr;
}

const MeasuredCoreRecord* MeasurementOf(const ToroidCore& core) {
    const Entry* entry = EntryOf(core);
    return entry == nullptr ? nullptr : &entry->record;
}

const ToroidCore& BaseCoreOf(const ToroidCore& core) {
    const Entry* entry = EntryOf(core);
    return entry == nullptr ? core : *entry->base;
}

// For a catalogue core BaseCoreOf returns the core itself, so both columns come from the same
// table.
std::vector<BandComparison> CompareWithMaker(const ToroidCore& measured) {
    const auto own = measured.revision->permeability;
    const auto maker = BaseCoreOf(measured).revision->permeability;
    std::vector<BandComparison> rows;
    for (const BandFrequency& band : kBandEdges) {
        BandComparison row;
        row.band = band.name;
        row.frequencyMhz = band.frequency;
        row.measured = FerritePermeabilityAt(own, band.frequency);
        if (!maker.empty()) row.maker = FerritePermeabilityAt(maker, band.frequency);
        // Both ends count as inside: with samples from 3 to 30 MHz, band edges at 3 and 30 are
        // within and one at 50 is not.
        row.withinMeasurement =
            !own.empty() && own.front().frequencyMhz <= band.frequency && band.frequency <= own.back().frequencyMhz;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace orben
