// Test kind: support
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "base/version.hpp"
#include "cli/command_line.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

struct Output {
    // Stays -1 when the shell could not be started, and is set to -1 when it was ended by a
    // signal, so it equals neither 0 nor 1.
    int exitCode = -1;
    std::string text;  // standard output and standard error together
};

// The braces make 2>&1 cover the whole command, a leading cd included; the shell needs the
// semicolon before the closing brace. A redirection inside the command still wins for its own
// stream: with >/dev/null in it, only standard error reaches the pipe.
Output RunShell(const std::string& command) {
    Output output;
    FILE* pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.text.append(buffer, n);
    const int status = pclose(pipe);
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// The program starts only if cd succeeds, so a relative file it wrote would land in dir. The
// arguments go to the shell unquoted: it splits them into words and also obeys redirections among
// them.
Output RunOrbenIn(const std::filesystem::path& dir, const std::string& arguments) {
    return RunShell("cd '" + dir.string() + "' && '" ORBEN_BINARY "' " + arguments);
}

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the usage and the manual page both have to tell.
const char* const kDocumented[] = {
    "LCD", "CFG", "--script", "--clock", "--no-mouse-driver", "--port-log", "--trace-files", "calc",
    "toroid", "unun", "standard", "line", "x2l", "l2x", "--json", "farben.col", "time.cfg", "ao40.cfg",
    "Rotor.cfg", "--help", "--version", "cores", "--core", "--svg", "--mode", "--duty", "--revision", "--rout",
    "--cs", "--srf", "--ambient", "--bands", "--minutes", "--maker", "Werkzeuge",
};

TEST(HelpAndVersion, PrintAndExitZeroWithoutTouchingAFile) {
    struct Case {
        const char* arguments;
        // True expects the usage, false the one version line.
        bool help;
    };
    // The options are tried before, between and after command words, and next to an unknown option
    // or a missing script, none of which may turn the answer into an error.
    const Case cases[] = {
        {"--help", true},
        {"lcd x --help", true},
        {"--script missing.txt --help", true},  // answers before any script is read
        {"--help --frobnicate", true},
        {"-h", true},
        {"lcd -h cfg", true},
        {"--version", false},
        {"cfg --version", false},
        {"-V", false},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        const Output output = RunOrbenIn(scenario.Dir(), c.arguments);
        EXPECT_EQ(output.exitCode, 0) << c.arguments << ": " << output.text;
        if (c.help) {
            // rfind with position 0 can match only at the very start, so this is a prefix test: a
            // warning printed ahead of the usage fails it.
            EXPECT_EQ(output.text.rfind("Aufruf: orben", 0), 0u) << c.arguments;
            for (const char* word : kDocumented)
                EXPECT_NE(output.text.find(word), std::string::npos) << c.arguments << ": " << word;
            EXPECT_NE(output.text.find("Befehlswörter"), std::string::npos);  // UTF-8 umlauts
            // A short usage: valid UTF-8 lines that fit an 80-column terminal.
            std::istringstream lines(output.text);
            for (std::string line; std::getline(lines, line);) {
                // Decoded so that the length counts characters: "ö" is two bytes but one column,
                // and a byte count would refuse lines that fit.
                const std::u32string decoded = DecodeUtf8(line);
                EXPECT_EQ(decoded.find(U'\uFFFD'), std::u32string::npos) << line;
                EXPECT_LE(decoded.size(), 80u) << line;
            }
        } else {
            // Compared whole, and since the text includes standard error, any extra message fails
            // it too.
            EXPECT_EQ(output.text, "orben " ORBEN_VERSION "\n") << c.arguments;
        }
        EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir())) << c.arguments;
    }
}

TEST(HelpAndVersion, WritingFailureIsNotSuccess) {
    // Every write to this Linux device fails as if the disk were full; systems without it skip the
    // test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Scenario scenario;
    for (const char* option : {"--help", "--version"}) {
        // Only standard output goes to /dev/full. Standard error still reaches the pipe, so the
        // complaint can be read below.
        const Output output = RunOrbenIn(scenario.Dir(), std::string(option) + " >/dev/full");
        EXPECT_EQ(output.exitCode, 1) << option;
        EXPECT_NE(output.text.find("kann nicht auf die Standardausgabe schreiben"), std::string::npos) << option;
    }
}

// Help and version are options only (-h and -V as well); after "--" they are words.
TEST(HelpAndVersion, OptionsLeaveCommandWordsAlone) {
    struct Case {
        std::vector<std::string> arguments;
        CommandLine::Mode mode;
        std::vector<std::string> words;
    };
    // Parsing stops caring after the first help or version option: --frobnicate behind --version
    // is neither refused nor kept as a word, while lcd before it is. An unknown option with one
    // dash, -x, is passed on as a word. Of two "--" the first ends the options and the second is a
    // word.
    const Case cases[] = {
        {{"--help"}, CommandLine::Mode::Help, {}},
        {{"lcd", "--version", "--frobnicate"}, CommandLine::Mode::Version, {"lcd"}},
        {{"cfg", "x", "lcd"}, CommandLine::Mode::Interactive, {"cfg", "x", "lcd"}},
        {{"-h", "cfg"}, CommandLine::Mode::Help, {}},
        {{"cfg", "-V"}, CommandLine::Mode::Version, {"cfg"}},
        {{"-x", "cfg"}, CommandLine::Mode::Interactive, {"-x", "cfg"}},
        {{"--", "-h"}, CommandLine::Mode::Interactive, {"-h"}},
        // After "--" every argument is a word, so cfg stays the first word.
        {{"--", "cfg", "--help"}, CommandLine::Mode::Interactive, {"cfg", "--help"}},
        {{"--", "--"}, CommandLine::Mode::Interactive, {"--"}},
    };
    for (const auto& c : cases) {
        const auto line = ParseCommandLine(c.arguments);
        // Has to hold before line-> is used below; failure() is read only when there is no value,
        // as the message is built only on a failed check.
        ASSERT_TRUE(line) << c.arguments.front() << ": " << line.failure().message;
        EXPECT_EQ(line->mode, c.mode) << c.arguments.front();
        EXPECT_EQ(line->words, c.words) << c.arguments.front();
    }
}

// `check` is the first word wherever the options stand; elsewhere it is
// an ordinary word.
TEST(CommandLine, CheckIsTheFirstWordWhereverTheOptionsStand) {
    struct Case {
        std::vector<std::string> arguments;
        StartPage start;
        std::vector<std::string> words;
    };
    // The word is matched in any case and taken out of words once it has chosen the start page. An
    // option's value does not count as a word: in "--script check" it names the script, so the
    // main menu stays. After lcd it is no longer first and remains in words.
    const Case cases[] = {
        {{"check"}, StartPage::CoreCheck, {}},
        {{"CHECK", "lcd"}, StartPage::CoreCheck, {"lcd"}},
        {{"--script", "s.txt", "check"}, StartPage::CoreCheck, {}},
        {{"--script", "s.txt", "check", "--clock", "2024-03-05T10:20:30", "x"}, StartPage::CoreCheck, {"x"}},
        {{"--no-mouse-driver", "--script", "s.txt", "Check", "cfg"}, StartPage::CoreCheck, {"cfg"}},
        {{"--script", "check"}, StartPage::MainMenu, {}},  // the script's name
        {{"lcd", "check"}, StartPage::MainMenu, {"lcd", "check"}},
        {{"--script", "s.txt", "lcd"}, StartPage::MainMenu, {"lcd"}},
    };
    for (const auto& c : cases) {
        const auto line = ParseCommandLine(c.arguments);
        ASSERT_TRUE(line) << line.failure().message;
        EXPECT_EQ(line->startPage, c.start) << c.arguments.size() << " arguments, last " << c.arguments.back();
        EXPECT_EQ(line->words, c.words) << c.arguments.back();
    }
}

// A manual page's text with roff's \- written as the plain minus it stands for.
std::string ManualPageText(const std::filesystem::path& page) {
    std::string text = Slurp(page);
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// Every option a text names (`--core`, `-h`), standing on its own; a German
// "-spannung" after a hyphenated word is none.
std::set<std::string> OptionsIn(const std::string& text) {
    std::set<std::string> options;
    // The character before an option is matched as well, since this regex dialect has no
    // lookbehind; group 1 holds the option alone. The long form takes all the letters it can, so
    // "--rin" never yields "--r". The lookahead refuses "-s" in "-spannung" because a letter
    // follows.
    const std::regex option(R"((?:^|[^A-Za-z0-9-])(--[A-Za-z][A-Za-z0-9-]*|-[A-Za-z](?![A-Za-z0-9-])))");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) options.insert((*it)[1]);
    return options;
}

// The search goes on one character after each hit, so overlapping hits would count separately; the
// requests counted below begin with a line feed and cannot overlap.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The German page and its English translation tell what the usage tells,
// each option as itself (`--r` is not found in `--rin`), and the same
// options in the same sections; both render without a warning.
TEST(ManualPage, BothLanguagesTellWhatTheUsageTellsAndRenderCleanly) {
    struct Page {
        const char* file;
        const char* description;  // the section heading that shows the language
    };
    const Page pages[] = {{"orben.1", ".SH BESCHREIBUNG"}, {"orben.en.1", ".SH DESCRIPTION"}};
    const std::set<std::string> usage = OptionsIn(RunShell("'" ORBEN_BINARY "' --help").text);
    // With an empty set the loop over the usage's options would pass without checking anything, so
    // a few known ones must be there first.
    for (const char* known : {"--script", "--core", "--r", "-h", "--version"})
        ASSERT_EQ(usage.count(known), 1u) << known << ": the usage was not read";
    // The German page is the yardstick for both rounds; its own round compares it with itself, and
    // the English round does the real comparison.
    const std::string german = ManualPageText(std::filesystem::path(ORBEN_BUILD_DIR) / "man" / pages[0].file);
    for (const Page& page : pages) {
        const std::filesystem::path path = std::filesystem::path(ORBEN_BUILD_DIR) / "man" / page.file;
        const std::string text = ManualPageText(path);
        ASSERT_FALSE(text.empty()) << path;
        // This tag tells groff's preprocessor the encoding, and it is looked for at the top of the
        // page, so nothing may stand before it.
        EXPECT_EQ(text.rfind(".\\\" -*- coding: UTF-8 -*-", 0), 0u) << page.file;
        EXPECT_NE(text.find(".TH ORBEN 1"), std::string::npos) << page.file;
        EXPECT_NE(text.find(page.description), std::string::npos) << page.file;
        EXPECT_NE(text.find(ORBEN_VERSION), std::string::npos) << page.file;
        for (const char* word : kDocumented) EXPECT_NE(text.find(word), std::string::npos) << page.file << ": " << word;
        // The language setting and the locale it falls back on.
        for (const char* word : {"--lang", "LC_ALL", "LC_MESSAGES"})
            EXPECT_NE(text.find(word), std::string::npos) << page.file << ": " << word;
        const std::set<std::string> options = OptionsIn(text);
        // One direction only: a page may name options the usage leaves out, but not the reverse.
        for (const std::string& option : usage) EXPECT_EQ(options.count(option), 1u) << page.file << ": " << option;
        // A translation keeps the original's options, sections and entries.
        EXPECT_EQ(options, OptionsIn(german)) << page.file;
        // The line feed ties each request to the start of a line, so one mentioned in running text
        // is not counted.
        for (const char* request : {"\n.SH ", "\n.SS ", "\n.TP", "\n.RS"})
            EXPECT_EQ(Count(text, request), Count(german, request)) << page.file << ": " << request;
    }
    // What lintian runs on a package's pages, and groff at its strictest.
    struct Renderer {
        const char* tool;
        const char* command;
    };
    // Locale and width are fixed so that the caller's settings cannot change the warnings. -Z and
    // -z leave out the finished page, as only the complaints matter; -ww turns on all of groff's
    // warnings.
    const Renderer renderers[] = {
        {"man", "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z"},
        {"groff", "groff -Tutf8 -man -K utf8 -ww -z"},
    };
    for (const Renderer& renderer : renderers) {
        // A machine without the tool skips that renderer instead of failing.
        if (std::system((std::string("command -v ") + renderer.tool + " >/dev/null 2>&1").c_str()) != 0) continue;
        for (const Page& page : pages) {
            const std::filesystem::path path = std::filesystem::path(ORBEN_BUILD_DIR) / "man" / page.file;
            // The page itself goes to /dev/null, so the captured text is standard error alone and
            // must be empty.
            const Output rendered = RunShell(std::string(renderer.command) + " '" + path.string() + "' >/dev/null");
            EXPECT_EQ(rendered.exitCode, 0) << renderer.tool << " " << page.file;
            EXPECT_EQ(rendered.text, "") << renderer.tool << " " << page.file;  // no warnings
        }
    }
}

// The English page is the untranslated one (man1), the German its translation.
TEST(Install, PutsTheProgramAndBothManualPagesUnderThePrefix) {
    // Serves only as an empty folder to install into, so the system's own folders stay untouched.
    Scenario prefix;
    const Output install = RunShell("'" ORBEN_CMAKE_COMMAND "' --install '" ORBEN_BUILD_DIR "' --prefix '" +
                                    prefix.Dir().string() + "'");
    ASSERT_EQ(install.exitCode, 0) << install.text;
    const std::filesystem::path program = prefix.Dir() / "bin" / "orben";
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    EXPECT_NE(std::filesystem::status(program).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
    // Both pages are installed under the same name, orben.1; the folder alone tells the languages
    // apart, which is how man picks a translation. The built names differ because they share one
    // folder there.
    const std::pair<const char*, const char*> pages[] = {{"man1", "orben.en.1"}, {"de/man1", "orben.1"}};
    for (const auto& [folder, built] : pages) {
        const std::filesystem::path page = prefix.Dir() / "share" / "man" / folder / "orben.1";
        ASSERT_TRUE(std::filesystem::is_regular_file(page)) << page;
        // Both paths must be read successfully to mean anything; the check above covers the
        // installed one.
        EXPECT_EQ(Slurp(page), Slurp(std::filesystem::path(ORBEN_BUILD_DIR) / "man" / built)) << page;
    }
    // Runs the installed copy rather than the built one, so a program that cannot start from its
    // new place fails here.
    EXPECT_EQ(RunShell("'" + program.string() + "' --version").text, "orben " ORBEN_VERSION "\n");
}

}  // namespace
}  // namespace orben::test
