// The English layout check of the script scenarios: with
// ORBEN_ENGLISH_LAYOUT set, each Scenario::Run is replayed twice from the
// directory as it was before the run, in German and with --lang en, each
// screen it names written with its attributes, and every screen's layout
// mask compared (LayoutMask). The scenario's own run is left as it is.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orben::test {

class Screen;
class Attributes;

// What must not move between the languages: the frames' sides and corners
// (each character with its attribute), and the background of every other
// cell, which shows the boxes, the fields and the buttons. Horizontal
// lines count as the cells beside them, since a caption stands on them,
// and so does the title band of line 2, whose length follows its words.
std::vector<std::string> LayoutMask(const Screen& screen, const Attributes& attributes);

// German keys of the classic program in English: two hotkeys differ, that
// of "Reaktanz aus L" (K, in English C) and that of "Hellgrau" (H, in
// English P); each pair is swapped in `type` and `key` lines.
std::string EnglishScript(const std::string& germanScript);

class EnglishLayoutReplay {
public:
    // Null unless ORBEN_ENGLISH_LAYOUT is set and the arguments choose no
    // language of their own; else a copy of the directory before the run.
    static std::unique_ptr<EnglishLayoutReplay> Prepare(const std::filesystem::path& dir,
                                                        const std::vector<std::string>& arguments);
    ~EnglishLayoutReplay();
    EnglishLayoutReplay(const EnglishLayoutReplay&) = delete;
    EnglishLayoutReplay& operator=(const EnglishLayoutReplay&) = delete;

    // Runs the script in both languages and reports each difference of the
    // masks as a test failure.
    void Check(const std::string& script, const std::string& clock);

private:
    EnglishLayoutReplay(std::filesystem::path before, std::vector<std::string> arguments);
    std::filesystem::path before_;
    std::vector<std::string> arguments_;
};

}  // namespace orben::test
