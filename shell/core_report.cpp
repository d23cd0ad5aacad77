/*
 * Turns cores and finished check results into JSON and German text. The JSON is built from the
 * inside out: CoreJson and RowJson return complete objects as text, which CheckJson sets in with
 * Raw. For text, the cells are collected as strings and AlignedColumns pads them once all rows are
 * known. The rows come in already computed, but CheckJson and CheckText each work out the wire
 * from the CheckSetup, whose core must be set.
 */
#include "shell/core_report.hpp"

#include <algorithm>

#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/json.hpp"

namespace orben {

namespace {

// ---------------------------------------------------------------- aligned columns

enum class Align { Left, Right };

// Characters of UTF-8 text (every byte that does not continue a character).
std::size_t Width(std::string_view utf8) {
    // Continuation bytes have the bit pattern 10xxxxxx, so the mask leaves 0x80 for them and for
    // no other byte. "mm²" has four bytes and counts as 3; padding by size() would shift such
    // columns.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The rows with every column as wide as its widest cell, two blanks apart.
std::vector<std::string> AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                                        const std::vector<Align>& align) {
    // align fixes the number of columns. A row may have fewer cells but not more, as widths and
    // align are both indexed by the cell's position.
    std::vector<std::size_t> widths(align.size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            // Cannot go below zero, because the first pass made widths[c] at least as wide as this
            // cell. In a column 5 wide, "61" gets three blanks, in front if it is right-aligned.
            const std::string padding(widths[c] - Width(row[c]), ' ');
            line += align[c] == Align::Right ? padding + row[c] : row[c] + padding;
        }
        // Padding in a left-aligned last column would leave blanks at the end of the line. A line
        // of blanks alone becomes empty, since npos + 1 is 0.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string SizeText(const Core& core) {
    return ShortestPlainText(core.od) + " × " + ShortestPlainText(core.id) + " × " + ShortestPlainText(core.height);
}

std::string RowJson(const CheckRow& row) {
    const CheckResult& r = row.result;
    JsonObject json;
    json.String("band", row.band)
        .Number("frequency", r.frequency)
        .Number("muReal", r.muReal)
        .Number("muImag", r.muImag)
        .Number("resistance", r.resistance)
        .Number("reactance", r.reactance)
        .Number("impedance", r.impedance)
        .Number("inductance", r.inductance)
        .Number("margin", r.margin)
        .Number("voltage", r.voltage)
        .Number("flux", r.flux)
        .Number("fluxLimit", r.fluxLimit)
        .Number("coreLoss", r.coreLoss);
    // A missing loss is written as null, so each row has the same members and a reader need not
    // test whether lossDb is there.
    if (r.lossDb)
        json.Number("lossDb", *r.lossDb);
    else
        json.Null("lossDb");
    return json.Number("rise", r.rise).String("verdict", VerdictName(r.verdict)).Text();
}

// The duty is held as a fraction, so 0.5 is shown as 50 %.
std::string DutyText(double duty) { return ShortestPlainText(duty * 100) + " %"; }

}  // namespace

std::string CoreJson(const Core& core) {
    return JsonObject()
        .String("name", core.name)
        .String("material", core.material)
        .String("kind", CoreKindName(core.kind))
        .String("partNumber", core.partNumber)
        .Number("stacked", core.stacked)
        .Number("od", core.od)
        .Number("id", core.id)
        .Number("height", core.height)
        .Number("al", core.al)
        .Number("ae", core.ae)
        .Number("le", core.le)
        .Number("ve", core.ve)
        .Text();
}

std::string CheckJson(const CheckSetup& setup, const std::vector<CheckRow>& rows) {
    std::vector<std::string> rowTexts;
    rowTexts.reserve(rows.size());
    for (const CheckRow& row : rows) rowTexts.push_back(RowJson(row));
    // The wire depends on the core, the turns and the diameter but not on the frequency, so it
    // stands once beside the rows.
    const WireResult wire = WireFor(*setup.core, setup.turns, setup.wireDiameter);
    return JsonObject()
        .Raw("core", CoreJson(*setup.core))
        .Number("turns", setup.turns)
        .Number("r", setup.conditions.resistance)
        .Number("power", setup.conditions.power)
        .Number("duty", setup.conditions.duty)
        .Raw("rows", JsonArray(rowTexts))
        .Raw("wire", JsonObject().Number("perWinding", wire.perWinding).Number("layerPlaces", wire.layerPlaces).Text())
        .Text();
}

std::vector<std::string> CoreListText(const std::vector<const Core*>& cores) {
    // The heading is the first row of the table, so its cells count towards the column widths and
    // line up with the values.
    std::vector<std::vector<std::string>> rows = {
        {"Kern", "Material", "AD × ID × H mm", "AL nH", "Ae mm²", "le mm", "Bestellnummer"}};
    for (const Core* core : cores)
        rows.push_back({std::string(core->name),
                        std::string(core->material) + " " + std::string(CoreKindText(core->kind)), SizeText(*core), ShortestPlainText(core->al), ShortestPlainText(core->ae),
                        ShortestPlainText(core->le), std::string(core->partNumber)});
    // One entry per column, seven as in the heading and in each core's row. A new column has to be
    // added in all three places.
    return AlignedColumns(
        rows, {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right, Align::Right, Align::Left});
}

std::string CoreLine(const Core& core) {
    return "Kern " + std::string(core.name) + ": " + std::string(CoreKindText(core.kind)) + ", Material " +
           std::string(core.material) + ", " + SizeText(core) + " mm, AL " + ShortestPlainText(core.al) + " nH, Ae " +
           ShortestPlainText(core.ae) + " mm², le " + ShortestPlainText(core.le) + " mm";
}

std::vector<std::string> CheckText(std::string_view title, const CheckSetup& setup, const std::vector<CheckRow>& rows) {
    const CheckConditions& c = setup.conditions;
    std::vector<std::string> lines = {
        std::string(title) + ": " + std::to_string(setup.turns) + (setup.turns == 1 ? " Windung" : " Windungen") +
            " auf " + std::string(setup.core->name) + " an " + ShortestPlainText(c.resistance) + " Ω, " +
            ShortestPlainText(c.power) + " W, Tastverhältnis " + DutyText(c.duty),
        CoreLine(*setup.core), ""};

    // The blank at the end of the |Z|/R heading stands over the star or blank that each margin
    // cell ends with. Without that extra place the starred numbers would sit one place further
    // left than the others.
    std::vector<std::vector<std::string>> table = {{"Band", "f MHz", "µ′", "µ″", "|Z| Ω", "|Z|/R ", "B G",
                                                    "Richtwert G", "Kern W", "Verlust dB", "ΔT K", "Urteil"}};
    bool lowMargin = false;
    for (const CheckRow& row : rows) {
        const CheckResult& r = row.result;
        // A margin equal to kRequiredMargin is not marked. lowMargin remembers that at least one
        // row was, for the footnote under the table.
        const bool low = r.margin < kRequiredMargin;
        lowMargin = lowMargin || low;
        // The cells must keep the order of the heading and of the alignment list below. A loss
        // without a value becomes "trägt nicht" here, where RowJson writes null.
        table.push_back({std::string(row.band), ShortestPlainText(r.frequency), FormatFixed(r.muReal, 1),
                         FormatFixed(r.muImag, 1), FormatFixed(r.impedance, 1),
                         FormatFixed(r.margin, 2) + (low ? "*" : " "), FormatFixed(r.flux, 1),
                         FormatFixed(r.fluxLimit, 1), FormatFixed(r.coreLoss, 2),
                         r.lossDb ? FormatFixed(*r.lossDb, 2) : "trägt nicht", FormatFixed(r.rise, 1),
                         std::string(VerdictText(r.verdict))});
    }
    // The loop walks a temporary vector that lives until the loop ends, so its lines can be moved
    // out instead of copied.
    for (auto& line :
         AlignedColumns(table, {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right,
                                Align::Right, Align::Right, Align::Right, Align::Right, Align::Right, Align::Left}))
        lines.push_back(std::move(line));
    // Added once, however many rows carry the star.
    if (lowMargin) lines.push_back("* |Z| unter 4 · R: zu wenig Windungen für diese Frequenz");

    const WireResult wire = WireFor(*setup.core, setup.turns, setup.wireDiameter);
    // Wires laid side by side each take a place: 12 turns wound with fold 2 need 24. With a single
    // wire the number would just repeat the turns, so the phrase is left out.
    const std::string places = setup.fold == 1 ? ""
                                               : "; " + std::to_string(setup.fold) + "fach gewickelt braucht sie " +
                                                     std::to_string(setup.fold * setup.turns);
    lines.push_back("");
    // The length is divided by 1000 to print metres, so a perWinding of 850 gives 0.85 m.
    lines.push_back("Draht: " + FormatFixed(wire.perWinding / 1000, 2) + " m für die Wicklung (" +
                    ShortestPlainText(setup.wireDiameter) + " mm mit Isolation, 2 × 5 cm Anschluss)");
    // The verdict is worked out from the same turns and fold as the number of places named before
    // it, so the two parts of the sentence belong together.
    lines.push_back(
        "Eine Lage fasst " + std::to_string(wire.layerPlaces) + " Windungen" + places + ": " +
        (FitsInOneLayer(wire, setup.turns, setup.fold) ? "passt in eine Lage" : "passt nicht in eine Lage"));
    return lines;
}

}  // namespace orben
