#include "shell/calc_command.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/exit_codes.hpp"
#include "base/json.hpp"
#include "base/number_grammar.hpp"
#include "pages/calculation_pages.hpp"

namespace orben {

namespace {

// "toroid|unun|standard|line|x2l|l2x"
std::string PageNames() {
    std::string names;
    for (const auto& page : CalculationPages()) {
        if (!names.empty()) names += '|';
        names += page.command.name;
    }
    return names;
}

std::string Usage() { return "Aufruf: orben calc " + PageNames() + " [--OPTION WERT]... [--json]"; }

std::string PageUsage(const CalculationCommand& command) {
    std::string text = "Aufruf: orben calc " + std::string(command.name);
    for (const auto& option : command.options)
        text += " [--" + std::string(option.option) + " " + std::string(option.unit) + "]";
    return text + " [--json]";
}

std::string TrimmedUtf8(std::string_view cp437Text) {
    std::string text = cp437::ToUtf8(cp437Text);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A limit in plain decimals: 0.000001, 1000000000.
std::string LimitText(double value) { return ShortestPlainText(value); }

// The text without the blanks around it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The value of an option as the prompt would take it, or an error text.
std::optional<double> ReadOptionValue(const CalculationOption& option, const std::string& raw, std::string& error) {
    // As in the numeric field: a comma is a point, a small e an exponent.
    std::string text(Trimmed(raw));
    std::replace(text.begin(), text.end(), ',', '.');
    std::replace(text.begin(), text.end(), 'e', 'E');
    const ParameterPrompt& p = option.prompt;
    const std::string limits = LimitText(p.minimum) + " bis " + LimitText(p.maximum);
    const std::string given = "--" + std::string(option.option) + " " + raw;
    const std::optional<double> value = ParseNumber(text);
    if (!value) {
        error = given + " ist keine Zahl (erlaubt: " + limits + ")";
        return std::nullopt;
    }
    if (!AcceptedByPrompt(*value, p.defaultValue, p.minimum, p.maximum)) {
        error = given + " liegt außerhalb der Grenzen " + limits;
        return std::nullopt;
    }
    return value;
}

// What the words after the page name ask for.
struct CalcRequest {
    std::vector<double> values;  // in the order of the page's options
    bool json = false;
    bool help = false;
};

// Reads the options; on a fault, the message (without the "orben calc PAGE: ")
// and whether the page's usage should follow it.
struct OptionFault {
    std::string message;
    bool showUsage = false;
};

std::optional<CalcRequest> ReadOptions(const CalculationCommand& command, const std::vector<std::string>& args,
                                       OptionFault& fault) {
    CalcRequest request;
    for (const auto& option : command.options) request.values.push_back(option.prompt.defaultValue);
    // Every option may be given once, the switches as the values.
    std::vector<std::string> seen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            request.help = true;
            return request;
        }
        if (arg.rfind("--", 0) != 0) {
            fault = {"unerwartetes Argument '" + arg + "'", true};
            return std::nullopt;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const std::string spelled = "--" + name;
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&](const CalculationOption& o) { return o.option == name; });
        if (name != "json" && option == command.options.end()) {
            fault = {"unbekannte Option '" + spelled + "'", true};
            return std::nullopt;
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            fault = {spelled + " ist doppelt angegeben"};
            return std::nullopt;
        }
        seen.push_back(name);
        if (name == "json") {
            if (equals != std::string::npos) {
                fault = {spelled + " nimmt keinen Wert"};
                return std::nullopt;
            }
            request.json = true;
            continue;
        }
        std::string raw;
        if (equals != std::string::npos) {
            raw = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            raw = args[++i];
        } else {
            fault = {spelled + " braucht einen Wert"};
            return std::nullopt;
        }
        const auto value = ReadOptionValue(*option, raw, fault.message);
        if (!value) return std::nullopt;
        request.values[static_cast<std::size_t>(option - command.options.begin())] = *value;
    }
    return request;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "orben calc: welche Berechnung?\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const auto& pages = CalculationPages();
    if (args[0] == "--help" || args[0] == "-h") {
        out << Usage() << '\n';
        for (const auto& page : pages) out << "  " << PageUsage(page.command) << '\n';
        return kExitNormal;
    }
    // Page names, like the command words, match in capitals as well.
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const CalculationPage& p) { return SameLetters(p.command.name, args[0]); });
    if (page == pages.end()) {
        err << "orben calc: unbekannte Berechnung '" << args[0] << "'\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const CalculationCommand& command = page->command;
    const std::string prefix = "orben calc " + std::string(command.name) + ": ";

    OptionFault fault;
    const std::optional<CalcRequest> request = ReadOptions(command, args, fault);
    if (!request) {
        err << prefix << fault.message << '\n';
        if (fault.showUsage) err << PageUsage(command) << '\n';
        return kExitBadUse;
    }
    if (request->help) {
        out << PageUsage(command) << '\n';
        return kExitNormal;
    }
    const std::vector<double>& values = request->values;
    if (request->json) {
        JsonObject inputs;
        for (std::size_t i = 0; i < values.size(); ++i) inputs.Number(command.options[i].option, values[i]);
        JsonObject whole;
        whole.String("page", command.name).Raw("inputs", inputs.Text());
        command.json(whole, values);
        out << whole.Text() << '\n';
    } else {
        for (const auto& line : command.text(values)) out << TrimmedUtf8(line) << '\n';
    }
    out.flush();
    if (!out) {
        err << prefix << "kann das Ergebnis nicht schreiben\n";
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
