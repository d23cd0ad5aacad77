#include "report/core_report.hpp"

#include "base/json.hpp"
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

}  // namespace orben
