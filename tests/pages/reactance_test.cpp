// Test kind: script
#include <gtest/gtest.h>

#include <array>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

const std::array<std::string, 9> kBands = {
    " 160 m bei 1.82 MHz............: ", " 80 m bei 3.6 MHz..............: ",
    " 40 m bei 7.0 MHz..............: ", " 30 m bei 10.1 MHz.............: ",
    " 20 m bei 14.0 MHz.............: ", " 15 m bei 21.0 MHz.............: ",
    " 12 m bei 24.9 MHz.............: ", " 10 m bei 28.5 MHz.............: ",
    " 6 m bei 51.0 MHz..............: ",
};

struct Case {
    std::vector<std::string> typed;  // the value, then the frequency
    const char* caption;
    const char* text;
    const char* bandHeading;
    std::array<const char*, 9> bandValues;  // each with its unit
};

// Runs the page to the box on the list bar, then to the band table on the end bar.
void ExpectBoxThenBandTable(char hotkey, const Case& c) {
    SCOPED_TRACE(c.caption);
    Scenario scenario;
    const RunResult result = scenario.Run(std::string("type ") + hotkey + "\n" + Answers(c.typed) +
                                          "screen box.txt\ntype l\nscreen table.txt\ntype e\nscreen menu.txt\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen box = scenario.ScreenFile("box.txt");
    ExpectResultBox(box, c.caption, c.text);
    ExpectBar(box, "  Liste");

    const Screen table = scenario.ScreenFile("table.txt");
    ExpectTitle(table, c.bandHeading);
    std::vector<FramedLine> lines;
    for (std::size_t i = 0; i < kBands.size(); ++i)
        lines.push_back({7 + static_cast<int>(i), kBands[i] + c.bandValues[i]});
    ExpectFramedPage(table, 6, 16, lines);
    ExpectBar(table, "  Ende");
    EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
}

TEST(ReactanceToInductancePage, BoxAndBandTable) {
    const std::array<const char*, 9> forTwentyOhm = {"1.75   uH", "0.88   uH", "0.45   uH", "0.32   uH", "0.23   uH",
                                                     "0.15   uH", "0.13   uH", "0.11   uH", "0.06   uH"};
    const Case cases[] = {
        {{"", ""},
         " Induktivität für 20 JOhm bei 3.6   MHz ",
         "Die Induktivität beträgt 0.88 uH",
         " Induktivitätswerte der Reaktanz 20.0 JOhm Amateurfunkbänder ",
         forTwentyOhm},
        // The frequency changes only the box.
        {{"", "100"},
         " Induktivität für 20 JOhm bei 100.0 MHz ",
         "Die Induktivität beträgt 0.03 uH",
         " Induktivitätswerte der Reaktanz 20.0 JOhm Amateurfunkbänder ",
         forTwentyOhm},
        // The table takes the reactance entered.
        {{"1000", "1.82"},
         " Induktivität für 1000 JOhm bei 1.8   MHz ",
         "Die Induktivität beträgt 87.45 uH",
         " Induktivitätswerte der Reaktanz 1000.0 JOhm Amateurfunkbänder ",
         {"87.45  uH", "44.21  uH", "22.74  uH", "15.76  uH", "11.37  uH", "7.58   uH", "6.39   uH", "5.58   uH",
          "3.12   uH"}},
    };
    for (const Case& c : cases) ExpectBoxThenBandTable('a', c);
}

TEST(InductanceToReactancePage, BoxAndBandTable) {
    const std::array<const char*, 9> forTwentyMicroHenry = {"228.7 JOhm",  "452.4 JOhm",  "879.6 JOhm",
                                                            "1269.2 JOhm", "1759.3 JOhm", "2638.9 JOhm",
                                                            "3129.0 JOhm", "3581.4 JOhm", "6408.8 JOhm"};
    const Case cases[] = {
        {{"", ""},
         " Reaktanz (XL) für 20.00 uH bei 3.6   MHz ",
         "Der Blindwiderstand beträgt  452.39 Ohm",
         " Reaktanzwerte für 20.0 uH Amateurfunkbänder ",
         forTwentyMicroHenry},
        {{"", "100"},
         " Reaktanz (XL) für 20.00 uH bei 100.0 MHz ",
         "Der Blindwiderstand beträgt  12566.37 Ohm",
         " Reaktanzwerte für 20.0 uH Amateurfunkbänder ",
         forTwentyMicroHenry},
        // Two decimals of the inductance in the box, one in the table's heading.
        {{"0.5", ""},
         " Reaktanz (XL) für 0.50 uH bei 3.6   MHz ",
         "Der Blindwiderstand beträgt  11.31 Ohm",
         " Reaktanzwerte für 0.5 uH Amateurfunkbänder ",
         {"5.7   JOhm", "11.3  JOhm", "22.0  JOhm", "31.7  JOhm", "44.0  JOhm", "66.0  JOhm", "78.2  JOhm",
          "89.5  JOhm", "160.2 JOhm"}},
    };
    for (const Case& c : cases) ExpectBoxThenBandTable('k', c);
}

TEST(ConversionPages, TwoPromptsEach) {
    struct Prompts {
        char hotkey;
        const char* title;
        const char* caption;
        const char* label;
    };
    const Prompts pages[] = {
        {'a', "Reaktanz einer Spule in Induktivität umwandeln ", " Blindwiderstand (Reaktanz) in JOhm ",
         " Eingabe Reaktanz "},
        {'k', "Reaktanz einer Spule aus Induktivität ", "Induktivität in uH ", " Eingabe Induktivität "},
    };
    for (const Prompts& page : pages) {
        SCOPED_TRACE(page.title);
        Scenario scenario;
        const std::vector<Screen> prompts = PromptScreens(scenario, page.hotkey, 2);
        for (const Screen& prompt : prompts) ExpectTitle(prompt, page.title);
        ExpectPromptBox(prompts[0], page.caption, page.label, "20");
        ExpectPromptBox(prompts[1], " Gewünschte Frequenz in MHz ", " Eingabe Frequenz in MHz ", "3.6");
    }
}

TEST(ConversionPages, ValuesOutsideTheLimitsAreAskedAgain) {
    const std::string frequency = " Gewünschte Frequenz in MHz ";
    const std::string frequencyLabel = " Eingabe Frequenz in MHz ";
    const std::string reactance = " Blindwiderstand (Reaktanz) in JOhm ";
    const std::string inductance = "Induktivität in uH ";
    const Refusal refusals[] = {
        {'a', {}, "0", reactance, " Eingabe Reaktanz ", "20"},
        {'a', {}, "10001", reactance, " Eingabe Reaktanz ", "20"},
        {'a', {""}, "0.009", frequency, frequencyLabel, "3.6"},
        {'a', {""}, "10001", frequency, frequencyLabel, "3.6"},
        {'k', {}, "0", inductance, " Eingabe Induktivität ", "20"},
        {'k', {}, "1000000001", inductance, " Eingabe Induktivität ", "20"},
        {'k', {""}, "0.009", frequency, frequencyLabel, "3.6"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

}  // namespace
}  // namespace orben::test
