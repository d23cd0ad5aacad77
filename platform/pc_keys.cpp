#include "platform/pc_keys.hpp"

namespace orben {

PcKey PcFunctionKey(int number, PcShift shift) {
    // F1-F10 lie in one run per modifier, F11 and F12 elsewhere.
    struct Runs {
        std::uint8_t firstOfTen, eleven;
    };
    static constexpr Runs kRuns[] = {{59, 133}, {84, 135}, {94, 137}, {104, 139}};
    const Runs& runs = kRuns[static_cast<int>(shift)];
    return PcKey::Extended(number <= 10 ? static_cast<std::uint8_t>(runs.firstOfTen + number - 1)
                                        : static_cast<std::uint8_t>(runs.eleven + number - 11));
}

std::optional<PcKey> PcAltKey(char32_t character) {
    // Scan codes of the letter keys A to Z and of the digit row 1 to 0.
    static constexpr std::uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (character >= 'a' && character <= 'z') return PcKey::Extended(kLetters[character - 'a']);
    if (character >= 'A' && character <= 'Z') return PcKey::Extended(kLetters[character - 'A']);
    if (character >= '1' && character <= '9') return PcKey::Extended(static_cast<std::uint8_t>(120 + character - '1'));
    if (character == '0') return PcKey::Extended(129);
    if (character == '-') return PcKey::Extended(130);
    if (character == '=') return PcKey::Extended(131);
    return std::nullopt;
}

}  // namespace orben
