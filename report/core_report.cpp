#include "report/core_report.hpp"

#include "base/json.hpp"
#include "report/figures.hpp"
#include "report/text_table.hpp"

namespace orben {

namespace {

// Padded, or cut, to exactly `width` characters (ASCII).
std::string Field(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

// The size in UTF-8, its figures as the form writes them.
std::string SizeUtf8(const Core& core, Form form) {
    const std::string times = form == Form::Text ? " × " : " x ";
    return Figure(core.od, form) + times + Figure(core.id, form) + times + Figure(core.height, form);
}

}  // namespace

std::string_view CoreKindText(CoreKind kind) { return kind == CoreKind::Ferrite ? "Ferrit" : "Eisenpulver"; }

std::string SizeText(const Core& core, Form form) { return InForm(SizeUtf8(core, form), form); }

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

std::vector<std::string> CoreListText(const std::vector<const Core*>& cores) {
    const Form text = Form::Text;
    std::vector<std::vector<std::string>> rows = {
        {"Kern", "Material", "AD × ID × H mm", "AL nH", "Ae mm²", "le mm", "Bestellnummer"}};
    for (const Core* core : cores)
        rows.push_back({std::string(core->name),
                        std::string(core->material) + " " + std::string(CoreKindText(core->kind)),
                        SizeText(*core, text), Figure(core->al, text), Figure(core->ae, text), Figure(core->le, text),
                        std::string(core->partNumber)});
    return AlignedColumns(
        rows, {Align::Left, Align::Left, Align::Left, Align::Right, Align::Right, Align::Right, Align::Left});
}

std::string CoreLine(const Core& core, Form form) {
    const std::string name(core.name);
    const std::string material(core.material);
    const std::string kind(CoreKindText(core.kind));
    const std::string size = SizeUtf8(core, form);
    if (form == Form::Text)
        return "Kern " + name + ": " + kind + ", Material " + material + ", " + size + " mm, AL " +
               Figure(core.al, form) + " nH, Ae " + Figure(core.ae, form) + " mm², le " + Figure(core.le, form) + " mm";
    return ScreenBytes(name + ", Material " + material + " (" + kind + "), " + size + " mm, AL " +
                       Figure(core.al, form) + " nH/N²");
}

std::string CoreListEntry(const Core& core) {
    const std::string name(core.name);
    return Field(" " + name, 13) + Field(SizeText(core, Form::Screen) + " mm", 26) + "AL " +
           Figure(core.al, Form::Screen) + " nH";
}

// ---------------------------------------------------------------- the makers' cores

namespace {

std::string RingText(const ToroidCore& core, Form form) {
    const std::string times = form == Form::Text ? " × " : " x ";
    return Figure(core.od, form) + times + Figure(core.id, form) + times + Figure(core.height, form) + " mm";
}

}  // namespace

std::string_view KindText(MaterialKind kind) { return kind == MaterialKind::Ferrite ? "Ferrit" : "Eisenpulver"; }

std::string MakerPart(const ToroidCore& core, Form form) {
    std::string text(MakerName(core.maker));
    if (core.partNumber == core.name && core.stack == 1) return text;
    if (core.stack > 1) text += " " + std::to_string(core.stack) + (form == Form::Text ? " × " : "x");
    else text += " ";
    return text + std::string(core.partNumber);
}

std::string CoreIdentity(const ToroidCore& core, const MaterialRevision& revision, Form form) {
    const std::string name(core.name);
    const std::string material(revision.material);
    const std::string kind(KindText(revision.kind));
    if (form == Form::Text)
        return "Kern " + name + ": " + MakerPart(core, form) + ", " + kind + ", Material " + material +
               ", Revision " + std::string(revision.revision) + " (" + std::string(revision.revisionDate) + ")";
    return ScreenBytes(name + ": " + MakerPart(core, form) + ", " + kind + " " + material + " (" +
                       std::string(revision.revision) + ")");
}

std::string AlText(const ToroidCore& core, Form form) {
    const InductanceFactor al = AlOf(core);
    // A computed AL to the digits a published one has.
    const std::string value = BoundedFigure(al.nanohenry, {3, 1, 1e7});
    if (form == Form::Screen) return ScreenBytes("AL " + value + " nH/N²" + (al.computed ? " berechnet" : ""));
    std::string text = "AL " + value + " nH ±" + Figure(ToleranceOf(core) * 100, form) + " %";
    if (al.computed)
        text += " (berechnet aus µi " + Figure(core.revision->muInitial, form) + ": der Hersteller nennt keinen)";
    return text;
}

std::string CoreSize(const ToroidCore& core, Form form) {
    const std::string sections = "Ae " + Figure(core.ae, form) + " mm², le " + Figure(core.le, form) + " mm";
    if (form == Form::Text)
        return RingText(core, form) + ", " + AlText(core, form) + ", " + sections + ", Ve " + Figure(core.ve, form) +
               " mm³";
    return ScreenBytes(RingText(core, form) + ", ") + AlText(core, form) + ScreenBytes(", " + sections);
}

}  // namespace orben
