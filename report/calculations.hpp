// The table of calculations. Each calculation is one descriptor: its name
// for `orben calc`, the title of its page, its prompts (each bound to a
// member of its input record and to an `orben calc` option), its design
// function, its result as text, and its JSON members. The pages (the
// drawing part) and `orben calc` are both driven from these descriptors; a
// new calculation is one descriptor, one design function in calc/ and one
// page.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "calc/designs.hpp"
#include "report/classic_pages.hpp"
#include "texts/text.hpp"

namespace orben {

// One value a calculation is given: the prompt that asks for it on the
// page, the option that gives it to `orben calc`, and the member of the
// input record it fills.
template <class Input>
struct InputField {
    std::string_view option;  // without "--"
    std::string_view unit;    // the value's name in the usage line
    TextPrompt prompt;
    double Input::*member;
};

// The winding of a design that the core check looks at (with --core): its
// turns, the resistance it faces, the lowest operating frequency, and the
// output resistance its high side faces.
struct CheckedWinding {
    std::string_view what;  // for the heading: "der Koppelwicklung" (UTF-8, in the language in use)
    double turns;
    double resistance;       // Ohm
    double lowestFrequency;  // MHz
    int fold = 1;            // wires laid side by side
    std::optional<double> highSideResistance;  // Ohm
};

// A calculation's values by the names of its options, in the order of its
// fields: what `orben calc` was given, the defaults filled in.
struct NamedValue {
    std::string_view option;
    double value;
};
using NamedValues = std::vector<NamedValue>;

template <class Input, class Design, std::size_t FieldCount>
struct Calculation {
    std::string_view name;                             // the word after `orben calc`
    Text summary;                                      // what it computes, for `orben --help` (UTF-8)
    Text title;                                        // line 2 of the page while its prompts are asked
    std::array<InputField<Input>, FieldCount> fields;  // in the order they are asked
    Design (*design)(const Input&);
    // The result as `orben calc` prints it: CP437 lines, headings first.
    std::vector<std::string> (*text)(const Design&);
    // The members that follow "page" and "inputs" in its JSON object.
    void (*json)(JsonObject& members, const Design&);
    // The winding to check on a catalogue core, for designs that wind one.
    CheckedWinding (*checkedWinding)(const Design&) = nullptr;
    // For a design that cannot be made from these values: why (CP437, one
    // line); nullopt when it can. Null where every design can be made.
    std::optional<std::string> (*refusal)(const Design&) = nullptr;

    // The input record from the values by name; a field without a value
    // takes its prompt's default.
    Input InputFrom(const NamedValues& values) const {
        Input input{};
        for (const auto& field : fields) {
            const auto named = std::find_if(values.begin(), values.end(),
                                            [&](const NamedValue& v) { return v.option == field.option; });
            input.*field.member = named == values.end() ? field.prompt.defaultValue : named->value;
        }
        return input;
    }
};

// ---------------------------------------------------------------- the six

extern const Calculation<UnunChosenRatioInput, AutotransformerDesign, 4> kUnunChosenRatioCalculation;
extern const Calculation<StandardRatiosInput, StandardRatioDesign, 3> kStandardRatiosCalculation;
extern const Calculation<ToroidInput, ToroidDesign, 2> kToroidCalculation;
extern const Calculation<ReactanceToInductanceInput, ReactanceConversion, 2> kReactanceToInductanceCalculation;
extern const Calculation<InductanceToReactanceInput, InductanceConversion, 2> kInductanceToReactanceCalculation;
extern const Calculation<TransmissionLineInput, TransmissionLineDesign, 4> kTransmissionLineCalculation;

// ---------------------------------------------------------------- without the types

// A field of a calculation, apart from its input record.
struct CalculationOption {
    std::string_view option;
    std::string_view unit;
    TextPrompt prompt;
};

// A calculation as `orben calc` runs it, on its values by name.
struct CalculationCommand {
    std::string_view name;
    Text summary;
    std::vector<CalculationOption> options;  // in the order of its fields
    std::vector<std::string> (*text)(const NamedValues& values);
    void (*json)(JsonObject& members, const NamedValues& values);
    // Null when the calculation has no winding to check.
    CheckedWinding (*checkedWinding)(const NamedValues& values) = nullptr;
    // Null when every design can be made.
    std::optional<std::string> (*refusal)(const NamedValues& values) = nullptr;
};

template <const auto& Descriptor>
CalculationCommand CommandFor() {
    CalculationCommand command{
        Descriptor.name,
        Descriptor.summary,
        {},
        [](const NamedValues& values) { return Descriptor.text(Descriptor.design(Descriptor.InputFrom(values))); },
        [](JsonObject& members, const NamedValues& values) {
            Descriptor.json(members, Descriptor.design(Descriptor.InputFrom(values)));
        },
    };
    for (const auto& field : Descriptor.fields) command.options.push_back({field.option, field.unit, field.prompt});
    if (Descriptor.checkedWinding != nullptr)
        command.checkedWinding = [](const NamedValues& values) {
            return Descriptor.checkedWinding(Descriptor.design(Descriptor.InputFrom(values)));
        };
    if (Descriptor.refusal != nullptr)
        command.refusal = [](const NamedValues& values) {
            return Descriptor.refusal(Descriptor.design(Descriptor.InputFrom(values)));
        };
    return command;
}

// Every calculation, in the order `orben calc` lists them.
const std::vector<CalculationCommand>& CalculationCommands();

}  // namespace orben
