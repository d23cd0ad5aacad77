#include "platform/terminal/terminfo_keys.hpp"

#include <curses.h>
#include <term.h>

#include <cstring>
#include <string>

#include "platform/terminal/terminal_keys.hpp"

namespace orben {

std::vector<KeyString> TerminfoKeyStrings() {
    std::vector<KeyString> keys;
    const auto add = [&keys](const std::string& name, bool modified = false) {
        const char* value = tigetstr(name.c_str());
        if (value == reinterpret_cast<char*>(-1)) return;
        // Single bytes (a Backspace of ^H or ^?) are characters to the decoder.
        if (value == nullptr || value[0] != '\033' || value[1] == '\0') return;
        // A modified key without xterm's parameters ("\EOA" as rxvt's Ctrl+Shift+Up)
        // is what other terminals send for the plain key: the decoder's own forms decide.
        if (modified && std::strchr(value, ';') == nullptr) return;
        if (const auto key = PcKeyForCapability(name)) keys.push_back({value, *key});
    };
    for (const char* name : {"kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend", "kpp", "knp", "kich1", "kdch1",
                             "kri", "kind", "kLFT", "kRIT", "kHOM", "kEND", "kPRV", "kNXT", "kIC", "kDC", "ka1",
                             "ka3", "kb2", "kc1", "kc3", "kcbt", "kent"})
        add(name);
    for (int number = 1; number <= 63; ++number) add("kf" + std::to_string(number));
    for (const char* stem : {"kUP", "kDN", "kLFT", "kRIT", "kHOM", "kEND", "kPRV", "kNXT", "kIC", "kDC"})
        for (char digit = '2'; digit <= '8'; ++digit) add(stem + std::string(1, digit), true);
    return keys;
}

std::optional<std::vector<KeyString>> TerminfoKeyStringsOf(const char* term) {
    TERMINAL* const current = cur_term;
    int error = 0;
    if (setupterm(term, -1, &error) != OK) {
        set_curterm(current);
        return std::nullopt;
    }
    std::vector<KeyString> keys = TerminfoKeyStrings();
    del_curterm(set_curterm(current));
    return keys;
}

}  // namespace orben
