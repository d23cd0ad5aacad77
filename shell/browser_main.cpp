// Program entry of the WebAssembly build: the page starts it with the
// command words of its address (and, for repeatable runs, "--clock" and a
// start time first), once the stored files are in /data.
#include <sys/stat.h>
#include <unistd.h>

#include <emscripten.h>

#include <string>
#include <vector>

#include "base/exit_codes.hpp"
#include "platform/browser_device.hpp"
#include "platform/wall_clock.hpp"
#include "shell/startup.hpp"

namespace {

EM_JS(void, PageEnded, (int code), { Module.orbenPage.ended(code); });

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<orben::WallClock> fixedStart;
    if (words.size() >= 2 && words[0] == "--clock") {
        fixedStart = orben::ParseClockStart(words[1]);
        words.erase(words.begin(), words.begin() + 2);
    }
    // The page keeps the four files in /data, stored in the browser. The
    // runtime starts with a umask that masks everything, which would leave
    // new files unreadable; a shell's usual one instead.
    ::umask(022);
    if (::chdir("/data") != 0) return orben::kExitFailure;
    int code = orben::kExitFailure;
    {
        orben::BrowserDevice device(fixedStart);
        code = orben::RunOrben(device, words);
    }
    PageEnded(code);
    return code;
}
