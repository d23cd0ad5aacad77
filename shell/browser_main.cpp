// Program entry of the WebAssembly build: the page starts it with the
// words of its address ("check" first for the check page, then the command
// words; for repeatable runs "--clock" and a start time before them; then
// "--browser-lang" with the browser's language and "--lang" with the
// address's), once the stored files are in /data.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/exit_codes.hpp"
#include "cli/command_line.hpp"
#include "cli/language_option.hpp"
#include "cli/measured_core_store.hpp"
#include "platform/browser/browser_device.hpp"
#include "platform/wall_clock.hpp"
#include "shell/startup.hpp"
#include "texts/cli_texts.hpp"

namespace {

EM_JS(void, PageEnded, (int code), { Module.orbenPage.ended(code); });

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<orben::WallClock> fixedStart;
    if (arguments.size() >= 2 && arguments[0] == "--clock") {
        fixedStart = orben::ParseClockStart(arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    // The browser's language stands where a locale would: below --lang and the words.
    std::optional<orben::Language> browserLanguage;
    if (arguments.size() >= 2 && arguments[0] == "--browser-lang") {
        browserLanguage = orben::LanguageNamed(arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    orben::SetLanguage(browserLanguage.value_or(orben::Language::German));
    const auto language = orben::TakeLanguageOption(arguments);
    if (language && *language) orben::SetLanguage(**language);
    auto line = language ? orben::ParseCommandLine(arguments) : orben::Result<orben::CommandLine>(language.failure());
    if (line && !(language && *language))
        if (const auto word = orben::LanguageOfCommandWords(line->words)) orben::SetLanguage(*word);
    // The page keeps the four files in /data, stored in the browser. The
    // runtime starts with a umask that masks everything, which would leave
    // new files unreadable; a shell's usual one instead.
    ::umask(022);
    int code = orben::kExitFailure;
    if (!line || line->mode != orben::CommandLine::Mode::Interactive) {
        std::fputs(("orben: " + (line ? TrString(orben::cli_texts::kBrowserWordsOnly) : line.failure().message) + "\n")
                       .c_str(),
                   stderr);
        code = orben::kExitBadUse;
    } else if (::chdir("/data") == 0) {
        orben::LoadMeasuredCores();  // from /data/orben, stored with the four files
        orben::BrowserDevice device(fixedStart);
        try {
            code = orben::RunOrben(device, line->words, line->startPage);
        } catch (const std::bad_alloc&) {
            std::fputs(TrString(orben::cli_texts::kOutOfMemory).c_str(), stderr);  // the page shows it
            code = orben::kExitFailure;
        }
    }
    PageEnded(code);
    return code;
}
