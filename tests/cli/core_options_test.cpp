// Test kind: unit
// The options the core pages share: what each gives, its defaults, and the
// German line for each value refused.
#include "cli/core_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orben {
namespace {

// Exercises the path from typed arguments to core option values and the failures along it. Read
// first parses the arguments against the options known for the chosen groups, then passes the
// parsed options, the same groups and the defaults to ReadCoreOptions. A failure of the first step
// is returned as it is, so tests see unknown options and refused values through one Result. Tests
// assert success or failure before they touch the values or the message.
Result<CoreOptionValues> Read(const std::vector<std::string>& args, unsigned groups = kAllCoreOptions,
                              const CoreOptionDefaults& defaults = {}) {
    const auto options = CommandOptions::Read(args, CoreKnownOptions(groups));
    if (!options) return options.failure();
    return ReadCoreOptions(*options, groups, defaults);
}

TEST(CoreOptions, DefaultsWhereNothingIsGiven) {
    const auto values = Read({});
    ASSERT_TRUE(values) << values.failure().message;
    // Compares pointers, so core must be the very catalogue entry that FindToroid returns, not an
    // equal copy.
    EXPECT_EQ(values->core, FindToroid("FT240-43x2"));
    EXPECT_EQ(values->chosenRevision, values->core->revision);
    EXPECT_EQ(values->revision, "");
    EXPECT_EQ(values->power, 100);
    EXPECT_EQ(values->duty.mode, TransmitMode::Key);
    EXPECT_EQ(values->duty.duty, 1);
    EXPECT_EQ(values->ambient, 25);
    EXPECT_EQ(values->capacitance, CapacitanceSource::Estimate);
    EXPECT_EQ(values->wireMm, 1);
    EXPECT_EQ(values->frequencies.size(), 11u);
    EXPECT_FALSE(values->singleFrequency);

    // Without a default core the read still succeeds and leaves core null, so callers must test it
    // before use. The fourth default is the band range: 80-10 gives nine bands (80, 60, 40, 30,
    // 20, 17, 15, 12, 10).
    const auto transformer = Read({}, kAllCoreOptions, {"", 100, 1, "80-10"});
    ASSERT_TRUE(transformer) << transformer.failure().message;
    EXPECT_EQ(transformer->core, nullptr);
    EXPECT_EQ(transformer->frequencies.size(), 9u);
}

TEST(CoreOptions, EachOptionReachesItsValue) {
    // Mixes the accepted spellings: a part number for the core, lower-case revision, upper-case
    // mode, a value after an equals sign, a decimal comma, and -10 taken as a value although it
    // starts with a dash.
    const auto values = Read({"--core", "5943003801", "--revision", "fr-pre-2020", "--power=750", "--mode", "FT8",
                              "--ambient", "-10", "--srf", "13", "--wire", "1,5", "--f", "3.6"});
    ASSERT_TRUE(values) << values.failure().message;
    EXPECT_EQ(values->core->name, "FT240-43");
    // revision keeps the text as typed, while chosenRevision points to the matching entry with its
    // own spelling.
    EXPECT_EQ(values->revision, "fr-pre-2020");
    EXPECT_EQ(values->chosenRevision->revision, "FR-pre-2020");
    EXPECT_EQ(values->power, 750);
    EXPECT_EQ(values->duty.mode, TransmitMode::Ft8);
    // The mode alone sets the duty here: FT8 brings 0.42.
    EXPECT_EQ(values->duty.duty, 0.42);
    EXPECT_EQ(values->ambient, -10);
    EXPECT_EQ(values->capacitance, CapacitanceSource::FromResonance);
    EXPECT_EQ(values->resonanceMhz, 13);
    EXPECT_EQ(values->wireMm, 1.5);
    ASSERT_EQ(values->frequencies.size(), 1u);
    EXPECT_EQ(values->frequencies[0].name, "f");
    EXPECT_EQ(values->frequencies[0].frequency, 3.6);
    EXPECT_TRUE(values->singleFrequency);

    // Takes the other branch of each exclusive pair: --cs for --srf, --duty for --mode, --bands
    // for --f. A typed duty leaves mode unset.
    const auto given = Read({"--cs", "2", "--duty", "50", "--bands", "80,40"});
    ASSERT_TRUE(given) << given.failure().message;
    EXPECT_EQ(given->capacitance, CapacitanceSource::Given);
    EXPECT_EQ(given->capacitancePf, 2);
    EXPECT_FALSE(given->duty.mode);
    EXPECT_EQ(given->duty.duty, 0.5);
    EXPECT_EQ(given->frequencies.size(), 2u);
}

// A duty up to 1 is the factor, above 1 a per cent.
TEST(CoreOptions, DutyAsAFactorOrAPerCent) {
    struct Case {
        const char* typed;
        double duty;
    };
    // The switch lies just above 1: "1" stays the factor 1, but "1.5" is read as 1.5 / 100 =
    // 0.015. One per cent therefore has to be typed as 0.01.
    const Case cases[] = {{"0.5", 0.5}, {"50", 0.5}, {"1", 1}, {"100", 1}, {"0,2", 0.2}, {"20", 0.2},
                          {"0.01", 0.01}, {"1.5", 0.015}};
    for (const Case& c : cases) {
        const auto values = Read({"--duty", c.typed});
        ASSERT_TRUE(values) << c.typed << ": " << values.failure().message;
        EXPECT_DOUBLE_EQ(values->duty.duty, c.duty) << c.typed;
    }
}

TEST(CoreOptions, RefusedValuesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is only a fragment to be found in the full text. FR-22 is not a revision of the
    // default core's material, while FR-2022 exists under another material and so gets a different
    // line.
    const Case cases[] = {
        {{"--core", "FT240-44"}, "Kern 'FT240-44' ist nicht im Katalog (am ähnlichsten: FT240-43, FT240-31, FT290-43;"},
        {{"--revision", "FR-22"}, "Material 43 hat keine Revision FR-22 (FR-2020-02, FR-pre-2020)"},
        {{"--revision", "FR-2022"}, "Die Revision FR-2022 gehört zu Material 61"},
        {{"--mode", "psk"}, "--mode psk: erlaubt sind key|ssb|cw|ft8|ft4|rtty|am|fm"},
        {{"--mode", "ssb", "--duty", "0.2"}, "--mode und --duty schließen einander aus"},
        {{"--cs", "1", "--srf", "13"}, "--cs und --srf schließen einander aus"},
        {{"--bands", "80", "--f", "3.6"}, "--bands und --f schließen einander aus"},
        {{"--duty", "0"}, "--duty 0 liegt außerhalb der Grenzen (erlaubt: 0.01 bis 100, bis 1 als Anteil, darüber in Prozent)"},
        {{"--duty", "101"}, "erlaubt: 0.01 bis 100"},
        {{"--power", "0.05"}, "--power 0.05 liegt außerhalb der Grenzen (erlaubt: 0.1 bis 100000)"},
        {{"--ambient", "101"}, "erlaubt: -40 bis 100"},
        {{"--ambient", "-41"}, "erlaubt: -40 bis 100"},
        {{"--cs", "-1"}, "erlaubt: 0 bis 1000"},
        {{"--srf", "0.05"}, "erlaubt: 0.1 bis 1000"},
        {{"--wire", "0.01"}, "erlaubt: 0.05 bis 10"},
        {{"--f", "2000"}, "erlaubt: 0.01 bis 1000"},
        {{"--bands", "90"}, "--bands 90: Kein Band '90'"},
        {{"--power", "viel"}, "--power viel ist keine Zahl"},
    };
    for (const Case& c : cases) {
        const auto values = Read(c.args);
        ASSERT_FALSE(values) << c.args[0];
        EXPECT_NE(values.failure().message.find(c.message), std::string::npos) << values.failure().message;
        EXPECT_EQ(values.failure().exitCode, 2);
    }
    // Without a default core, a revision has nothing to belong to.
    const auto alone = Read({"--revision", "FR-31"}, kAllCoreOptions, {""});
    // The missing core is what gets reported, whatever revision was typed. Here the whole message
    // is compared, not a fragment.
    ASSERT_FALSE(alone);
    EXPECT_EQ(alone.failure().message, "--revision gilt nur mit --core");
}

TEST(CoreOptions, OnlyTheGroupsAskedForAreKnown) {
    const auto known = CoreKnownOptions(kPowerOption | kDutyOption);
    std::vector<std::string> names;
    for (const KnownOption& option : known) names.emplace_back(option.name);
    // The duty group contributes two options, mode and duty, and the list order is checked too.
    EXPECT_EQ(names, (std::vector<std::string>{"power", "mode", "duty"}));
    // The core name is valid, but its group was not asked for, so the read must fail.
    EXPECT_FALSE(Read({"--core", "FT240-43"}, kPowerOption | kDutyOption));
    EXPECT_EQ(CoreOptionsUsage(kAllCoreOptions),
              "[--core NAME] [--revision REV] [--power W] [--mode key|ssb|cw|ft8|ft4|rtty|am|fm | --duty D] "
              "[--ambient C] [--cs PF | --srf MHZ] [--wire MM] [--bands 80-10|80,40,20 | --f MHZ]");
    EXPECT_EQ(CoreOptionsUsage(kPowerOption), "[--power W]");
}

}  // namespace
}  // namespace orben
