/*
 * Replays a test script in German and in English and compares the captured screens cell by cell.
 * Prepare has to come before the scenario's own run, since Check starts both replays from the copy
 * it takes. Check derives the English script from the German one, gives both runs the same files
 * and clock, and turns each captured screen into a mask, a flat list in which one index means the
 * same cell in both languages.
 */
#include "english_layout.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "scenario.hpp"

namespace orben::test {
namespace {

bool IsFrame(char32_t c) { return c >= U'\u2500' && c <= U'\u257F'; }
bool IsHorizontalLine(char32_t c) { return c == U'─' || c == U'═' || c == U'━'; }

// The script with an `attrs` line after each `screen` line, so that every
// screen has its attributes beside it; the screens' names in order.
std::string WithAttributes(const std::string& script, std::vector<std::string>& screens) {
    std::string out;
    for (const std::string& line : Lines(script)) {
        out += line + '\n';
        if (line.rfind("screen ", 0) == 0) {
            screens.push_back(line.substr(7));
            out += "attrs " + line.substr(7) + ".attrs\n";
        }
    }
    return out;
}

// The swap is its own inverse and keeps the case; any other character, digits included, comes back
// unchanged.
char SwappedKey(char c) {
    switch (c) {
        case 'k': return 'c';
        case 'c': return 'k';
        case 'K': return 'C';
        case 'C': return 'K';
        case 'h': return 'p';
        case 'p': return 'h';
        case 'H': return 'P';
        case 'P': return 'H';
        default: return c;
    }
}

std::string Cell(const Screen& screen, int column, int row) {
    return EncodeUtf8(std::u32string(1, screen.Cell(column, row)));
}

}  // namespace

std::vector<std::string> LayoutMask(const Screen& screen, const Attributes& attributes) {
    std::vector<std::string> mask;
    // Cells are pushed row by row, 80 to a row and 2000 in all. Check turns an index back into row
    // and column by this order, so each cell must add exactly one entry.
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            const char32_t c = screen.Cell(column, row);
            const unsigned attribute = attributes.At(column, row);
            // Tested before the title band, so that a side character standing in row 2 is still
            // compared with its attribute.
            if (IsFrame(c) && !IsHorizontalLine(c)) {
                mask.push_back(Cell(screen, column, row) + "/" + std::to_string(attribute));
            } else if (row == 2 && column > 1 && column < 80) {
                mask.emplace_back("title");
            } else {
                // Only the bits above the low four count: 0x1F and 0x1E both give "bg 1", so a
                // change of foreground does not show.
                mask.push_back("bg " + std::to_string(attribute >> 4));
            }
        }
    return mask;
}

std::string EnglishScript(const std::string& germanScript) {
    std::string out;
    for (std::string line : Lines(germanScript)) {
        if (line.rfind("type ", 0) == 0) {
            for (std::size_t i = 5; i < line.size(); ++i) line[i] = SwappedKey(line[i]);
        } else if (line.rfind("key ", 0) == 0) {
            const std::string code = line.substr(4);
            // stoi would throw on an empty code or a key's name, so only one to three digits reach
            // it; other codes pass unchanged. "key 107" is k and becomes "key 99", c.
            if (code.size() <= 3 && code.find_first_not_of("0123456789") == std::string::npos && !code.empty()) {
                const int value = std::stoi(code);
                if (value >= 32 && value < 127) line = "key " + std::to_string(SwappedKey(static_cast<char>(value)));
            }
        }
        out += line + '\n';
    }
    return out;
}

std::unique_ptr<EnglishLayoutReplay> EnglishLayoutReplay::Prepare(const std::filesystem::path& dir,
                                                                  const std::vector<std::string>& arguments) {
    const char* wanted = std::getenv("ORBEN_ENGLISH_LAYOUT");
    if (wanted == nullptr || *wanted == '\0') return nullptr;
    for (const std::string& argument : arguments)
        if (argument.rfind("--lang", 0) == 0) return nullptr;
    std::string pattern = (std::filesystem::temp_directory_path() / "orben-layout-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so pattern names the new
    // directory from here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    std::filesystem::copy(dir, pattern, std::filesystem::copy_options::recursive);
    return std::unique_ptr<EnglishLayoutReplay>(new EnglishLayoutReplay(pattern, arguments));
}

EnglishLayoutReplay::EnglishLayoutReplay(std::filesystem::path before, std::vector<std::string> arguments)
    : before_(std::move(before)), arguments_(std::move(arguments)) {}

EnglishLayoutReplay::~EnglishLayoutReplay() {
    std::error_code ignored;
    // The copy belongs to this object. The error_code overload is used because an exception
    // leaving a destructor would end the test program.
    std::filesystem::remove_all(before_, ignored);
}

void EnglishLayoutReplay::Check(const std::string& script, const std::string& clock) {
    std::vector<std::string> screens;
    const std::string german = WithAttributes(script, screens);
    std::vector<std::string> unused;
    // Only type and key lines change in translation, so this list would equal screens and is
    // dropped.
    const std::string english = WithAttributes(EnglishScript(script), unused);
    Scenario germanRun;
    Scenario englishRun;
    for (Scenario* run : {&germanRun, &englishRun})
        std::filesystem::copy(
            before_, run->Dir(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Both name their language, so neither is replayed again.
    std::vector<std::string> arguments = arguments_;
    arguments.insert(arguments.begin(), {"--lang", "de"});
    const RunResult inGerman = germanRun.Run(german, arguments, clock);
    // The insertion put the language at index 1, right behind --lang, so only that entry differs
    // between the runs.
    arguments[1] = "en";
    const RunResult inEnglish = englishRun.Run(english, arguments, clock);
    EXPECT_EQ(inGerman.exitCode, inEnglish.exitCode) << "the English replay ended otherwise: " << inEnglish.errors;
    for (const std::string& name : screens) {
        const auto reached = [&](const Scenario& run) {
            return std::filesystem::exists(run.Dir() / name) && std::filesystem::exists(run.Dir() / (name + ".attrs"));
        };
        if (!reached(germanRun)) continue;  // a screen the scenario never reaches
        EXPECT_TRUE(reached(englishRun)) << "the English replay wrote no screen " << name;
        // EXPECT_TRUE does not leave the function, so a missing screen is skipped here before its
        // files are read.
        if (!reached(englishRun)) continue;
        const Screen germanScreen = germanRun.ScreenFile(name);
        const Screen englishScreen = englishRun.ScreenFile(name);
        const auto germanMask = LayoutMask(germanScreen, germanRun.AttrsFile(name + ".attrs"));
        const auto englishMask = LayoutMask(englishScreen, englishRun.AttrsFile(name + ".attrs"));
        int reported = 0;
        // At most three differences are reported for a screen, as one shifted box alters many
        // cells.
        for (std::size_t i = 0; i < germanMask.size() && reported < 3; ++i) {
            if (germanMask[i] == englishMask[i]) continue;
            // Index 165 is row 3, column 6: 165 / 80 is 2 with remainder 5, and both count from
            // one.
            const int row = static_cast<int>(i / 80) + 1;
            const int column = static_cast<int>(i % 80) + 1;
            ADD_FAILURE() << "English layout of " << name << " differs at column " << column << ", row " << row
                          << ": German " << germanMask[i] << ", English " << englishMask[i]
                          << "\n  German:  " << germanScreen.Row(row) << "\n  English: " << englishScreen.Row(row);
            ++reported;
        }
    }
}

}  // namespace orben::test
