#include "shell/calc_command.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "calc/designs.hpp"
#include "calc/formulas.hpp"
#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/exit_codes.hpp"
#include "base/number_grammar.hpp"

namespace orben {

namespace {

constexpr std::string_view kUsage = "usage: orben calc toroid|unun|standard|line|x2l|l2x [--OPTION VALUE]... [--json]";

// ---------------------------------------------------------------- JSON

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    return ShortestText(value);
}

std::string JsonString(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            text += "\\u00";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// Members are written in the order they are added.
class JsonObject {
public:
    JsonObject& Number(std::string_view key, double value) { return Raw(key, JsonNumber(value)); }
    JsonObject& String(std::string_view key, std::string_view utf8) { return Raw(key, JsonString(utf8)); }
    JsonObject& Bool(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
    JsonObject& Raw(std::string_view key, std::string_view json) {
        if (!body_.empty()) body_ += ',';
        body_ += JsonString(key);
        body_ += ':';
        body_ += json;
        return *this;
    }
    std::string Text() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

std::string JsonArray(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += items[i];
    }
    return text + "]";
}

// ---------------------------------------------------------------- text

std::string TrimmedUtf8(std::string_view cp437Text) {
    std::string text = cp437::ToUtf8(cp437Text);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The heading, then the lines by row.
std::vector<std::string> PageText(const ResultPage& page) {
    std::vector<PageLine> lines = page.lines;
    std::stable_sort(lines.begin(), lines.end(), [](const PageLine& a, const PageLine& b) { return a.row < b.row; });
    std::vector<std::string> text = {page.heading};
    for (const auto& line : lines) text.push_back(line.text);
    return text;
}

// "160 m bei 1.82 MHz" out of " 160 m bei 1.82 MHz............: ".
std::string BandName(std::string_view label) {
    const std::size_t first = label.find_first_not_of(' ');
    const std::size_t last = label.find_last_not_of(".: ");
    return cp437::ToUtf8(label.substr(first, last + 1 - first));
}

std::string BandRows(const BandTable& table, std::string_view resultKey) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < AmateurBands.size(); ++i)
        rows.push_back(JsonObject()
                           .String("band", BandName(AmateurBands[i].label))
                           .Number("frequency", AmateurBands[i].frequency)
                           .Number(resultKey, table.results[i])
                           .Text());
    return JsonArray(rows);
}

// ---------------------------------------------------------------- pages

// What a page gives: its text (CP437 lines) and its JSON members.
struct PageResult {
    std::vector<std::string> text;
    std::string design;
    std::optional<std::string> bands;
};

using Values = std::vector<double>;

PageResult RunToroid(const Values& v) {
    const ToroidDesign d = DesignToroid(v[0], v[1]);
    const ResultBox box = ToroidResultBox(d);
    return {{box.caption, box.text},
            JsonObject().Number("inductance", d.inductance).Number("al", d.al).Number("turns", d.turns).Text(),
            std::nullopt};
}

PageResult RunUnun(const Values& v) {
    const AutotransformerDesign d = DesignUnunChosenRatio(v[0], v[1], v[2], v[3]);
    return {PageText(UnunChosenRatioPage(d)), JsonObject()
                                                  .Number("rin", d.rin)
                                                  .Number("rout", d.rout)
                                                  .Number("ratio", d.ratio)
                                                  .Number("al", d.al)
                                                  .Number("xk", d.xk)
                                                  .Number("xh", d.xh)
                                                  .Number("lk", d.lk)
                                                  .Number("lh", d.lh)
                                                  .Number("nk", d.nk)
                                                  .Number("nh", d.nh)
                                                  .Number("uin", d.uin)
                                                  .Number("uout", d.uout)
                                                  .Number("iin", d.iin)
                                                  .Number("iout", d.iout)
                                                  .Number("fmin", d.fmin)
                                                  .Text(),
            std::nullopt};
}

PageResult RunStandard(const Values& v) {
    const StandardRatioDesign d = DesignStandardRatios(v[0], v[1], v[2]);
    std::vector<std::string> turns;
    for (std::size_t i = 0; i < StandardRatios.size(); ++i)
        turns.push_back(JsonObject()
                            .Number("outputResistance", StandardRatios[i].outputResistance)
                            .Number("coupling", d.turns[i].coupling)
                            .Number("main", d.turns[i].main)
                            .Text());
    return {PageText(StandardRatiosPage(d)), JsonObject()
                                                 .Number("rin", d.rin)
                                                 .Number("r2", d.r2)
                                                 .Number("al", d.al)
                                                 .Number("xk", d.xk)
                                                 .Number("xh", d.xh)
                                                 .Number("lk", d.lk)
                                                 .Number("lh", d.lh)
                                                 .Raw("turns", JsonArray(turns))
                                                 .Number("fmin", d.fmin)
                                                 .Text(),
            std::nullopt};
}

PageResult RunLine(const Values& v) {
    const TransmissionLineDesign d = DesignTransmissionLine(v[0], v[1], v[2], v[3]);
    return {PageText(TransmissionLinePage(d)), JsonObject()
                                                   .Number("rin", d.rin)
                                                   .Number("rout", d.rout)
                                                   .Number("ratio", d.ratio)
                                                   .Number("al", d.al)
                                                   .Number("x1", d.x1)
                                                   .Number("totalReactance", d.totalReactance)
                                                   .Number("l1", d.l1)
                                                   .Number("turns", d.turns)
                                                   .Number("totalInductance", d.totalInductance)
                                                   .Number("iin", d.iin)
                                                   .Number("iout", d.iout)
                                                   .Number("uin", d.uin)
                                                   .Number("uout", d.uout)
                                                   .Number("fmin", d.fmin)
                                                   .String("multiplicity", d.multiplicity)
                                                   .Bool("fourthWindingTap", NeedsFourthWindingTap(d.ratio))
                                                   .Text(),
            std::nullopt};
}

PageResult RunReactanceToInductance(const Values& v) {
    const ReactanceConversion c = ConvertReactanceToInductance(v[0], v[1]);
    const ResultBox box = ReactanceToInductanceBox(c);
    const BandTable table = InductanceBandTable(c.reactance);
    std::vector<std::string> text = {box.caption, box.text};
    for (auto& line : PageText(InductanceBandPage(table))) text.push_back(std::move(line));
    return {std::move(text),
            JsonObject()
                .Number("reactance", c.reactance)
                .Number("frequency", c.frequency)
                .Number("inductance", c.inductance)
                .Text(),
            BandRows(table, "inductance")};
}

PageResult RunInductanceToReactance(const Values& v) {
    const InductanceConversion c = ConvertInductanceToReactance(v[0], v[1]);
    const ResultBox box = InductanceToReactanceBox(c);
    const BandTable table = ReactanceBandTable(c.inductance);
    std::vector<std::string> text = {box.caption, box.text};
    for (auto& line : PageText(ReactanceBandPage(table))) text.push_back(std::move(line));
    return {std::move(text),
            JsonObject()
                .Number("inductance", c.inductance)
                .Number("frequency", c.frequency)
                .Number("reactance", c.reactance)
                .Text(),
            BandRows(table, "reactance")};
}

struct Option {
    std::string_view name;  // without "--"
    std::string_view unit;  // for the usage line
    const ParameterPrompt& prompt;
};

struct Page {
    std::string_view name;
    std::vector<Option> options;  // in prompt order
    PageResult (*run)(const Values&);
};

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"toroid", {{"al", "N", ToroidPrompts[0]}, {"l", "UH", ToroidPrompts[1]}}, RunToroid},
        {"unun",
         {{"rin", "OHM", UnunChosenRatioPrompts[0]},
          {"rout", "OHM", UnunChosenRatioPrompts[1]},
          {"fmin", "MHZ", UnunChosenRatioPrompts[2]},
          {"al", "N", UnunChosenRatioPrompts[3]}},
         RunUnun},
        {"standard",
         {{"rin", "OHM", StandardRatioPrompts[0]},
          {"fmin", "MHZ", StandardRatioPrompts[1]},
          {"al", "N", StandardRatioPrompts[2]}},
         RunStandard},
        {"line",
         {{"rin", "OHM", TransmissionLinePrompts[0]},
          {"rout", "OHM", TransmissionLinePrompts[1]},
          {"fmin", "MHZ", TransmissionLinePrompts[2]},
          {"al", "N", TransmissionLinePrompts[3]}},
         RunLine},
        {"x2l",
         {{"x", "OHM", ReactanceToInductancePrompts[0]}, {"f", "MHZ", ReactanceToInductancePrompts[1]}},
         RunReactanceToInductance},
        {"l2x",
         {{"l", "UH", InductanceToReactancePrompts[0]}, {"f", "MHZ", InductanceToReactancePrompts[1]}},
         RunInductanceToReactance},
    };
    return pages;
}

std::string PageUsage(const Page& page) {
    std::string text = "usage: orben calc " + std::string(page.name);
    for (const auto& option : page.options)
        text += " [--" + std::string(option.name) + " " + std::string(option.unit) + "]";
    return text + " [--json]";
}

// A limit in plain decimals: 0.000001, 1000000000.
std::string LimitText(double value) { return ShortestPlainText(value); }

// The value of an option as the prompt would take it, or an error text.
std::optional<double> ReadOptionValue(const Option& option, const std::string& raw, std::string& error) {
    // As in the numeric field: a comma is a point, a small e an exponent.
    std::string text = raw;
    std::replace(text.begin(), text.end(), ',', '.');
    std::replace(text.begin(), text.end(), 'e', 'E');
    const ParameterPrompt& p = option.prompt;
    const std::string limits = LimitText(p.minimum) + " to " + LimitText(p.maximum);
    const std::string given = "--" + std::string(option.name) + " " + raw;
    const std::optional<double> value = ParseNumber(text);
    if (!value) {
        error = given + " is not a number (allowed: " + limits + ")";
        return std::nullopt;
    }
    if (!AcceptedByPrompt(*value, p.defaultValue, p.minimum, p.maximum)) {
        error = given + " is outside the limits " + limits;
        return std::nullopt;
    }
    return value;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "orben calc: which calculation?\n" << kUsage << '\n';
        return kExitBadUse;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        out << kUsage << '\n';
        for (const auto& page : Pages()) out << "  " << PageUsage(page) << '\n';
        return 0;
    }
    const auto& pages = Pages();
    const auto page = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.name == args[0]; });
    if (page == pages.end()) {
        err << "orben calc: unknown calculation '" << args[0] << "'\n" << kUsage << '\n';
        return kExitBadUse;
    }
    const std::string prefix = "orben calc " + std::string(page->name) + ": ";

    Values values;
    for (const auto& option : page->options) values.push_back(option.prompt.defaultValue);
    std::vector<bool> given(page->options.size(), false);
    bool json = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            json = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            out << PageUsage(*page) << '\n';
            return 0;
        }
        if (arg.rfind("--", 0) != 0) {
            err << prefix << "unexpected argument '" << arg << "'\n" << PageUsage(*page) << '\n';
            return kExitBadUse;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto option = std::find_if(page->options.begin(), page->options.end(),
                                         [&](const Option& o) { return o.name == name; });
        if (option == page->options.end()) {
            err << prefix << "unknown option '--" << name << "'\n" << PageUsage(*page) << '\n';
            return kExitBadUse;
        }
        const auto index = static_cast<std::size_t>(option - page->options.begin());
        if (given[index]) {
            err << prefix << "--" << name << " given twice\n";
            return kExitBadUse;
        }
        given[index] = true;
        std::string raw;
        if (equals != std::string::npos) {
            raw = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            raw = args[++i];
        } else {
            err << prefix << "--" << name << " needs a value\n";
            return kExitBadUse;
        }
        std::string error;
        const auto value = ReadOptionValue(*option, raw, error);
        if (!value) {
            err << prefix << error << '\n';
            return kExitBadUse;
        }
        values[index] = *value;
    }

    const PageResult result = page->run(values);
    if (json) {
        JsonObject inputs;
        for (std::size_t i = 0; i < values.size(); ++i) inputs.Number(page->options[i].name, values[i]);
        JsonObject whole;
        whole.String("page", page->name).Raw("inputs", inputs.Text()).Raw("design", result.design);
        if (result.bands) whole.Raw("bands", *result.bands);
        out << whole.Text() << '\n';
    } else {
        for (const auto& line : result.text) out << TrimmedUtf8(line) << '\n';
    }
    out.flush();
    if (!out) {
        err << prefix << "cannot write the result\n";
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
