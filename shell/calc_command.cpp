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

std::string Usage() { return "usage: orben calc " + PageNames() + " [--OPTION VALUE]... [--json]"; }

std::string PageUsage(const CalculationCommand& command) {
    std::string text = "usage: orben calc " + std::string(command.name);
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

// The value of an option as the prompt would take it, or an error text.
std::optional<double> ReadOptionValue(const CalculationOption& option, const std::string& raw, std::string& error) {
    // As in the numeric field: a comma is a point, a small e an exponent.
    std::string text = raw;
    std::replace(text.begin(), text.end(), ',', '.');
    std::replace(text.begin(), text.end(), 'e', 'E');
    const ParameterPrompt& p = option.prompt;
    const std::string limits = LimitText(p.minimum) + " to " + LimitText(p.maximum);
    const std::string given = "--" + std::string(option.option) + " " + raw;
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
        err << "orben calc: which calculation?\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const auto& pages = CalculationPages();
    if (args[0] == "--help" || args[0] == "-h") {
        out << Usage() << '\n';
        for (const auto& page : pages) out << "  " << PageUsage(page.command) << '\n';
        return kExitNormal;
    }
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const CalculationPage& p) { return p.command.name == args[0]; });
    if (page == pages.end()) {
        err << "orben calc: unknown calculation '" << args[0] << "'\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const CalculationCommand& command = page->command;
    const std::string prefix = "orben calc " + std::string(command.name) + ": ";

    std::vector<double> values;
    for (const auto& option : command.options) values.push_back(option.prompt.defaultValue);
    std::vector<bool> given(command.options.size(), false);
    bool json = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            json = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            out << PageUsage(command) << '\n';
            return kExitNormal;
        }
        if (arg.rfind("--", 0) != 0) {
            err << prefix << "unexpected argument '" << arg << "'\n" << PageUsage(command) << '\n';
            return kExitBadUse;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&](const CalculationOption& o) { return o.option == name; });
        if (option == command.options.end()) {
            err << prefix << "unknown option '--" << name << "'\n" << PageUsage(command) << '\n';
            return kExitBadUse;
        }
        const auto index = static_cast<std::size_t>(option - command.options.begin());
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

    if (json) {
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
        err << prefix << "cannot write the result\n";
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
