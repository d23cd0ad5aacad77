/*
 * Describes a toroid core and a revision of its material as full UTF-8 text, as shorter CP437
 * lines for the screen, and as JSON. Small pieces (the ring, the maker's part, the AL) are written
 * once and joined into the longer lines, so a change to one shows wherever it is used. Several
 * functions take the revision beside the core because it may differ from the core's own; the AL
 * and its tolerance are always worked out from the core. Screen text must be converted to CP437
 * exactly once, either piece by piece or as a finished line.
 */
#include "report/core_report.hpp"

#include "base/json.hpp"
#include "report/figures.hpp"
#include "report/text_table.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

using namespace check_texts;

// Padded, or cut, to exactly `width` characters (CP437 or ASCII).
std::string Field(std::string_view text, std::size_t width) {
    // Counts bytes, so the text must have one byte per character; cutting UTF-8 here could split a
    // character.
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

// An AL as a published one reads: 1075, 21.8, 4108.
std::string AlFigure(double nanohenry) { return BoundedFigure(nanohenry, {3, 1, 1e7}); }

std::string Aliases(const ToroidCore& core) {
    std::string text;
    for (const std::string_view alias : core.aliases) text += (text.empty() ? "" : ", ") + std::string(alias);
    return text;
}

// The revision's date as the data give it: "2020-02", "vor 2020-02"
// ("before 2020-02"); none where the data give no date.
std::string RevisionDate(const MaterialRevision& revision) {
    // The data hold either a date that starts with a digit or the English word "before" and a
    // date. Other wording is left out rather than shown untranslated.
    const std::string_view date = revision.revisionDate;
    if (!date.empty() && date.front() >= '0' && date.front() <= '9') return " (" + std::string(date) + ")";
    constexpr std::string_view kBefore = "before ";
    // Only the closing bracket is added here, so the catalogue text has to bring the opening one:
    // "before 2020-02" becomes " (vor 2020-02)" in German.
    if (date.starts_with(kBefore)) return TrString(kBeforeDate) + std::string(date.substr(kBefore.size())) + ")";
    return {};
}

}  // namespace

std::string_view KindText(MaterialKind kind) { return Tr(kind == MaterialKind::Ferrite ? kFerrite : kIronPowder); }

// CP437 has no multiplication sign, so the screen uses the letter x.
std::string_view SizeTimes(Form form) { return form == Form::Text ? " × " : " x "; }

// The result must end in " mm": CoreListText cuts exactly those three characters off.
std::string RingText(const ToroidCore& core, Form form) {
    const std::string times(SizeTimes(form));
    return Figure(core.od, form) + times + Figure(core.id, form) + times + Figure(core.height, form) + " mm";
}

std::string MakerPart(const ToroidCore& core, Form form) {
    std::string text(MakerName(core.maker));
    // A part number equal to the core's name would only repeat it, so the maker stands alone. A
    // stack is still written out, because its count appears nowhere else in this text.
    if (core.partNumber == core.name && core.stack == 1) return text;
    text += core.stack > 1 ? " " + std::to_string(core.stack) + (form == Form::Text ? " × " : "x") : " ";
    return text + std::string(core.partNumber);
}

std::string CoreIdentity(const ToroidCore& core, const MaterialRevision& revision, Form form) {
    const std::string name(core.name);
    const std::string material(revision.material);
    const std::string kind(KindText(revision.kind));
    if (form == Form::Text)
        return TrString(kCoreLead) + name + ": " + MakerPart(core, form) + ", " + kind + TrString(kMaterialLead) +
               material + TrString(kRevisionLead) + std::string(revision.revision) + RevisionDate(revision);
    // The screen line leaves out the kind, the lead words and the date to save room.
    return ScreenBytes(name + ": " + MakerPart(core, form) + ", " + material + " " + std::string(revision.revision));
}

std::string AlText(const ToroidCore& core, Form form) {
    const InductanceFactor al = AlOf(core);
    const std::string value = AlFigure(al.nanohenry);
    if (form == Form::Screen) return ScreenBytes("AL " + value + " nH/N²" + (al.computed ? TrString(kComputed) : ""));
    // The tolerance is held as a fraction, so 0.2 is written as 20 %. Only the text form gives it.
    std::string text = "AL " + value + " nH ±" + Figure(ToleranceOf(core) * 100, form) + " %";
    // Names the initial permeability the core's own revision holds, not that of a revision chosen
    // by the caller, so `core.revision` must be set.
    if (al.computed)
        text += TrString(kComputedFrom) + Figure(core.revision->muInitial, form) + TrString(kMakerGivesNone);
    return text;
}

std::string CoreSize(const ToroidCore& core, Form form) {
    const std::string sections = "Ae " + Figure(core.ae, form) + " mm², le " + Figure(core.le, form) + " mm";
    if (form == Form::Text)
        return RingText(core, form) + ", " + AlText(core, form) + ", " + sections + ", Ve " + Figure(core.ve, form) +
               " mm³";
    // AlText has already converted its part for the screen, so only the pieces around it are
    // converted here. Passing the whole line through would convert the AL's bytes twice.
    return ScreenBytes(RingText(core, form) + ", ") + AlText(core, form) + ScreenBytes(", " + sections);
}

// Always the text form, with the reason added as the caller words it.
std::string UncheckableCoreLine(const ToroidCore& core, const std::string& why) {
    return std::string(core.name) + " (" + std::string(MakerName(core.maker)) + ", " + RingText(core, Form::Text) +
           ", " + AlText(core, Form::Text) + "): " + why;
}

// The kind and the date are written as the data name them, not through the catalogue, so that
// these members do not change with the language. The revision, its date and "checkable" come from
// the revision passed in; the material and the AL come from the core.
std::string CoreJson(const ToroidCore& core, const MaterialRevision& revision) {
    std::vector<std::string> aliases;
    for (const std::string_view alias : core.aliases) aliases.push_back(JsonString(alias));
    const InductanceFactor al = AlOf(core);
    JsonObject json;
    json.String("name", core.name)
        .Raw("aliases", JsonArray(aliases))
        .String("maker", MakerName(core.maker))
        .String("partNumber", core.partNumber)
        .String("kind", MaterialKindName(core.kind))
        .String("material", core.material)
        .String("revision", revision.revision)
        .String("revisionDate", revision.revisionDate)
        .Number("stack", core.stack)
        .Number("od", core.od)
        .Number("id", core.id)
        .Number("height", core.height)
        .Number("ae", core.ae)
        .Number("le", core.le)
        .Number("ve", core.ve)
        .Number("al", al.nanohenry)
        .Bool("alComputed", al.computed);
    // Null tells a reader that the core's data give no tolerance, while the text lines print what
    // ToleranceOf returns.
    if (core.alTolerancePct)
        json.Number("alTolerance", *core.alTolerancePct);
    else
        json.Null("alTolerance");
    return json.Bool("checkable", SupportOf(revision) == ModelSupport::Checkable).Text();
}

std::string MaterialLine(const ToroidCore& core, const MaterialRevision& revision, Form form) {
    std::string line = std::string(KindText(revision.kind)) + ", µi " + Figure(revision.muInitial, form);
    // A saturation of zero or less counts as unknown and is left out. The temperature is chosen by
    // whether the revision has a figure for 100 °C, so this test must agree with the figure
    // SaturationOf picks.
    if (const double bsat = SaturationOf(revision); bsat > 0)
        line +=
            ", Bsat " + Figure(bsat, form) + TrString(kSaturationAt) + (revision.bsat100Gauss ? "100" : "25") + " °C";
    if (revision.curieCelsius) line += ", Curie " + Figure(*revision.curieCelsius, form) + " °C";
    line += TrString(kToleranceLead) + Figure(ToleranceOf(core) * 100, form) + " %";
    // The line is built in UTF-8 and converted once at the end, so the pieces above must not be
    // converted on their own.
    return InForm(line, form);
}

std::vector<std::string> CoreListText(const std::vector<const ToroidCore*>& cores) {
    const Form text = Form::Text;
    // The heading is the first row, so an empty list still gives a table. Headings, core rows and
    // the alignments below must keep the same number and order of columns.
    std::vector<std::vector<std::string>> rows = {
        {TrString(kCoreHeading), TrString(kMakerHeading), TrString(kPartHeading), TrString(kMaterialHeading),
         TrString(kRevisionHeading), TrString(kRingHeading), "AL nH", "Ae mm²", "le mm", TrString(kAlsoHeading)}};
    bool computed = false;
    for (const ToroidCore* core : cores) {
        const InductanceFactor al = AlOf(*core);
        computed = computed || al.computed;
        std::string ring = RingText(*core, text);
        ring.erase(ring.size() - 3);  // the unit stands in the heading
        // The AL gets a star where it is computed and a blank where it is not. The column is
        // aligned to the right, so without the blank the digits of unmarked figures would stand
        // one place too far right.
        rows.push_back({std::string(core->name), std::string(MakerName(core->maker)),
                        (core->stack > 1 ? std::to_string(core->stack) + " × " : "") + std::string(core->partNumber),
                        std::string(core->material) + " " + std::string(KindText(core->kind)),
                        std::string(core->revision->revision), ring,
                        AlFigure(al.nanohenry) + (al.computed ? "*" : " "), Figure(core->ae, text),
                        Figure(core->le, text), Aliases(*core)});
    }
    std::vector<std::string> lines =
        AlignedColumns(rows, {Align::Left, Align::Left, Align::Left, Align::Left, Align::Left, Align::Left,
                              Align::Right, Align::Right, Align::Right, Align::Left});
    // The note explains the star, so it appears only if at least one listed core has one.
    if (computed) lines.push_back(TrString(kComputedAlNote));
    return lines;
}

std::string CoreListEntry(const ToroidCore& core) {
    const InductanceFactor al = AlOf(core);
    // Empty where the part number would only repeat the name; the column is still padded, so those
    // after it stay in place.
    const std::string part = core.partNumber == core.name && core.stack == 1 ? ""
                             : core.stack > 1 ? std::to_string(core.stack) + "x" + std::string(core.partNumber)
                                              : std::string(core.partNumber);
    const std::string ring = Figure(core.od, Form::Screen) + "x" + Figure(core.id, Form::Screen) + "x" +
                             Figure(core.height, Form::Screen);
    std::string alText = AlFigure(al.nanohenry);
    // Pads to five places on the left, so 1075 gets one blank. The size is tested first because
    // the subtraction is unsigned and would wrap round for a longer text.
    alText.insert(0, alText.size() < 5 ? 5 - alText.size() : 0, ' ');
    // The fixed fields and blanks make 73 characters with a five-place AL, and the star makes 74.
    // Longer names, makers or parts are cut to keep the columns, but a longer AL widens the entry.
    return ScreenBytes(" " + Field(core.name, 11) + " " + Field(MakerName(core.maker), 11) + " " + Field(part, 12) +
                       " " + Field(core.revision->revision, 12) + " " + Field(ring, 16) + " " + alText +
                       (al.computed ? "*" : ""));
}

}  // namespace orben
