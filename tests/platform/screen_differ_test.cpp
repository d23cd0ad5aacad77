// Test kind: unit
#include "platform/screen_differ.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orben {
namespace {

// Drives a screen differ with pairs of frames and checks which cell runs and flags it reports as
// changed. A scene owns the image, cursor, bright flag and pointer and lends them out as a frame;
// a test takes it once to set the baseline, alters the scene and takes it again. Taking a frame
// that has an image replaces the baseline, so the same frame again reports nothing.
struct Scene {
    ScreenImage image{};
    CursorState cursor{};
    bool bright = false;
    PointerOverlay pointer{};

    Scene() {
        // The attribute 1Eh has bit 7 clear, so a change of the bright flag alone touches none of
        // these cells.
        for (int row = 1; row <= kScreenRows; ++row)
            for (int column = 1; column <= kScreenColumns; ++column) Put(column, row, ' ', 0x1E);
    }
    void Put(int column, int row, std::uint8_t character, std::uint8_t attribute) {
        image[CellOffset(column, row)] = character;
        image[CellOffset(column, row) + 1] = attribute;
    }
    // The frame points at this scene's image instead of copying it, so the scene must outlive the
    // frame.
    Frame AsFrame() const { return Frame{&image, cursor, bright, pointer}; }
};

// Writes each run as row:column+length, for example 1:1+3 for the first three cells of row 1, so
// that a failed comparison can be read.
std::string Show(const std::vector<CellRun>& runs) {
    std::string text;
    for (const CellRun& run : runs)
        text += " " + std::to_string(run.row) + ":" + std::to_string(run.column) + "+" + std::to_string(run.length);
    return text;
}

TEST(ScreenDiffer, TheFirstFrameAndTheFirstAfterForgetChangeEverything) {
    ScreenDiffer differ;
    Scene scene;
    for (int pass = 0; pass < 2; ++pass) {
        const ScreenChanges changes = differ.Take(scene.AsFrame());
        ASSERT_EQ(changes.runs.size(), static_cast<std::size_t>(kScreenRows)) << pass;
        // Runs end with their row even when the whole screen changed, so there is one per row, in
        // row order.
        for (int row = 1; row <= kScreenRows; ++row)
            EXPECT_EQ(changes.runs[static_cast<std::size_t>(row - 1)], (CellRun{row, 1, kScreenColumns}));
        EXPECT_TRUE(changes.cursorMoved && changes.cursorShapeChanged && changes.brightChanged);
        EXPECT_FALSE(differ.Take(scene.AsFrame()).Any()) << "the same frame again";
        // Without its baseline the differ must report the full screen in the second pass, although
        // the scene is still the same.
        differ.Forget();
    }
}

TEST(ScreenDiffer, ReportsWhatChangedAgainstTheFrameBefore) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<CellRun> runs;
        bool cursorMoved, cursorShapeChanged, brightChanged;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {}, false, false, false},
        {"one character", [](Scene& s) { s.Put(7, 3, 'x', 0x1E); }, {{3, 7, 1}}, false, false, false},
        {"one attribute", [](Scene& s) { s.Put(80, 25, ' ', 0x4F); }, {{25, 80, 1}}, false, false, false},
        {"a cell rewritten as it was", [](Scene& s) { s.Put(7, 3, ' ', 0x1E); }, {}, false, false, false},
        {"neighbours make one run, a gap two",
         [](Scene& s) {
             // Columns 1 to 3 touch and give 1:1+3, while column 5 stands apart and gives 1:5+1.
             for (const int column : {1, 2, 3, 5}) s.Put(column, 1, '#', 0x1E);
             s.Put(1, 2, '#', 0x1E);
         },
         {{1, 1, 3}, {1, 5, 1}, {2, 1, 1}}, false, false, false},
        {"the cursor moves", [](Scene& s) { s.cursor.column = 9; }, {}, true, false, false},
        {"the cursor hides", [](Scene& s) { s.cursor.startLine = 0x20; }, {}, false, true, false},
        {"the pointer appears over a cell",
         [](Scene& s) { s.pointer = {true, 4, 2, 0xFE00, 0xFE3F}; }, {{2, 4, 1}}, false, false, false},
        {"bit 7 changes its meaning: the cells with it set", [](Scene& s) { s.bright = true; }, {{5, 10, 1}},
         false, false, true},
    };
    for (const Case& c : cases) {
        ScreenDiffer differ;
        Scene scene;
        // The one cell with bit 7 set, so the case that switches the bright flag expects the run
        // 5:10+1 and no other.
        scene.Put(10, 5, 'a', 0x9E);  // blinks, or shows a bright background
        differ.Take(scene.AsFrame());
        c.change(scene);
        const ScreenChanges changes = differ.Take(scene.AsFrame());
        EXPECT_EQ(Show(changes.runs), Show(c.runs)) << c.what;
        EXPECT_EQ(changes.cursorMoved, c.cursorMoved) << c.what;
        EXPECT_EQ(changes.cursorShapeChanged, c.cursorShapeChanged) << c.what;
        EXPECT_EQ(changes.brightChanged, c.brightChanged) << c.what;
        EXPECT_FALSE(differ.Take(scene.AsFrame()).Any()) << c.what << ": taken twice";
    }
}

TEST(ScreenDiffer, TheCellsShowThePointerAndMovingItChangesBothCells) {
    ScreenDiffer differ;
    Scene scene;
    scene.Put(4, 2, 'a', 0x1E);
    scene.pointer = {true, 4, 2, 0xFE00, 0xFE3F};
    differ.Take(scene.AsFrame());
    // The masks work on the cell as a word with the attribute in the high byte: 1E61h AND FE00h is
    // 1E00h, XOR FE3Fh is E03Fh, which is '?' in attribute E0h.
    EXPECT_EQ(differ.Cell(4, 2), (ShownCell{'?', 0xE0}));
    scene.pointer.column = 6;
    const ScreenChanges changes = differ.Take(scene.AsFrame());
    EXPECT_EQ(Show(changes.runs), Show({{2, 4, 1}, {2, 6, 1}}));
    EXPECT_EQ(differ.Cell(4, 2), (ShownCell{'a', 0x1E}));
    // The blank here ends up as the same '?', because the AND mask clears the character byte
    // first.
    EXPECT_EQ(differ.Cell(6, 2), (ShownCell{'?', 0xE0}));
}

TEST(ScreenDiffer, BrightBackgroundsAloneChangeNoCellWithoutBit7) {
    ScreenDiffer differ;
    Scene scene;
    differ.Take(scene.AsFrame());
    scene.bright = true;
    const ScreenChanges changes = differ.Take(scene.AsFrame());
    EXPECT_TRUE(changes.brightChanged);
    EXPECT_TRUE(changes.runs.empty()) << Show(changes.runs);
}

TEST(ScreenDiffer, AFrameWithoutAnImageChangesNothing) {
    ScreenDiffer differ;
    EXPECT_FALSE(differ.Take(Frame{}).Any());
    Scene scene;
    EXPECT_EQ(differ.Take(scene.AsFrame()).runs.size(), static_cast<std::size_t>(kScreenRows));
    // A frame without an image neither becomes the baseline nor clears it, so the scene taken
    // before still matches afterwards.
    EXPECT_FALSE(differ.Take(Frame{}).Any());
    EXPECT_FALSE(differ.Take(scene.AsFrame()).Any());
}

}  // namespace
}  // namespace orben
