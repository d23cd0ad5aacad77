// Test kind: unit
// Where the settings files go on Windows, from the folder the program was
// started in, the folder of orben.exe and what can be written.
#include "platform/windows/windows_start_folder.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orben::windows_start_folder {
namespace {

TEST(WindowsStartFolder, AFolderIsWithinItselfAndTheFoldersBelowIt) {
    struct Case {
        const char* folder;
        const char* parent;
        bool within;
    };
    const Case cases[] = {
        {"C:\\Windows", "C:\\Windows", true},
        {"c:\\windows\\System32", "C:\\Windows", true},
        {"C:/Windows/System32/drivers/", "C:\\WINDOWS\\", true},
        {"C:\\WindowsApps", "C:\\Windows", false},
        {"C:\\Windows2\\x", "C:\\Windows", false},
        {"C:\\", "C:\\Windows", false},
        {"D:\\Windows", "C:\\Windows", false},
        {"C:\\Program Files (x86)\\ORBEN", "C:\\Program Files", false},
        {"C:\\Program Files (x86)\\ORBEN", "C:\\Program Files (x86)", true},
        {"C:\\Users\\Ham", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWithin(c.folder, c.parent), c.within) << c.folder << " in " << c.parent;
}

// A Windows machine as far as the choice sees it: which folders can be
// written, and which hold the four files already.
class StartFolderTest : public ::testing::Test {
protected:
    FilesFolder Choose(const std::string& start, const std::string& program) const {
        const StartFolders folders{start, program, appData, {"C:\\Windows", "C:\\Program Files",
                                                             "C:\\Program Files (x86)"}};
        return ChooseFilesFolder(folders, {[this](const std::string& folder) {
                                               probed.insert(folder);
                                               return writable.count(folder) > 0;
                                           },
                                           [this](const std::string& folder) { return holding.count(folder) > 0; }});
    }

    std::string appData = "C:\\Users\\Ham\\AppData\\Roaming";
    std::set<std::string> writable = {"C:\\Users\\Ham\\Funk", "C:\\Users\\Ham\\ORBEN",
                                      "C:\\Users\\Ham\\AppData\\Roaming\\ORBEN", "C:\\Windows\\System32"};
    std::set<std::string> holding;
    mutable std::set<std::string> probed;  // the folders a file was made in to see whether it can be
};

TEST_F(StartFolderTest, TheStartFolderIsKeptUnlessTheProgramMustNotWriteThere) {
    struct Case {
        const char* what;
        const char* start;
        const char* program;
        const char* folder;
        Reason reason;
    };
    const char* roaming = "C:\\Users\\Ham\\AppData\\Roaming\\ORBEN";
    const Case cases[] = {
        {"a chosen folder, the program elsewhere", "C:\\Users\\Ham\\Funk", "C:\\Users\\Ham\\ORBEN",
         "C:\\Users\\Ham\\Funk", Reason::None},
        {"a chosen folder, the program in Program Files", "C:\\Users\\Ham\\Funk", "C:\\Program Files\\ORBEN",
         "C:\\Users\\Ham\\Funk", Reason::None},
        // A shortcut without "Start in" starts a program in System32, which
        // an administrator may write: it is a system folder all the same.
        {"System32, the program in a folder of the user's", "C:\\Windows\\System32", "C:\\Users\\Ham\\ORBEN",
         "C:\\Users\\Ham\\ORBEN", Reason::SystemFolder},
        {"System32 in other letters", "c:\\WINDOWS\\system32\\", "C:\\Users\\Ham\\ORBEN", "C:\\Users\\Ham\\ORBEN",
         Reason::SystemFolder},
        {"System32, the program in Program Files", "C:\\Windows\\System32", "C:\\Program Files\\ORBEN", roaming,
         Reason::SystemFolder},
        {"the program's own folder in Program Files (x86)", "C:\\Program Files (x86)\\ORBEN",
         "C:\\Program Files (x86)\\ORBEN", roaming, Reason::SystemFolder},
        {"a read-only folder, the program in a folder of the user's", "D:\\CD", "C:\\Users\\Ham\\ORBEN",
         "C:\\Users\\Ham\\ORBEN", Reason::NotWritable},
        {"a read-only folder, the program on the same", "D:\\CD", "D:\\CD", roaming, Reason::NotWritable},
    };
    for (const Case& c : cases) {
        const FilesFolder files = Choose(c.start, c.program);
        EXPECT_EQ(files.folder, c.folder) << c.what;
        EXPECT_EQ(files.reason, c.reason) << c.what;
        EXPECT_FALSE(files.nowhere) << c.what;
    }
}

// A folder that holds the files is used without a file made in it: an
// ordinary start writes nothing to find out, and a read-only one is read.
TEST_F(StartFolderTest, AFolderThatHoldsTheFilesIsUsedAsItIs) {
    holding = {"D:\\CD", "C:\\Users\\Ham\\Funk", "C:\\Windows\\System32"};
    for (const char* start : {"D:\\CD", "C:\\Users\\Ham\\Funk"}) {
        const FilesFolder files = Choose(start, "C:\\Users\\Ham\\ORBEN");
        EXPECT_EQ(files.folder, start);
        EXPECT_EQ(files.reason, Reason::None) << start;
    }
    EXPECT_TRUE(probed.empty());
    // Files in a system folder are still not used from there.
    EXPECT_EQ(Choose("C:\\Windows\\System32", "C:\\Users\\Ham\\ORBEN").folder, "C:\\Users\\Ham\\ORBEN");
}

TEST_F(StartFolderTest, WhereNothingCanBeWrittenTheFilesStayAndTheNoteSaysSo) {
    writable.clear();
    appData.clear();
    const FilesFolder files = Choose("D:\\CD", "D:\\CD");
    EXPECT_EQ(files.folder, "D:\\CD");
    EXPECT_EQ(files.reason, Reason::NotWritable);
    EXPECT_TRUE(files.nowhere);
    EXPECT_EQ(MovedFilesNote("D:\\CD", files),
              "ORBEN wurde im Ordner\r\n    D:\\CD\r\ngestartet und kann dort keine Dateien anlegen.\r\n"
              "Auch sonst findet es keinen Ordner, in dem es Dateien anlegen kann.\r\nWeiter mit einer Taste.\r\n");
}

TEST(WindowsStartFolder, TheNoteNamesBothFoldersAndWhy) {
    EXPECT_EQ(MovedFilesNote("C:\\Users\\Ham", {"C:\\Users\\Ham", Reason::None, false}), "");
    EXPECT_EQ(MovedFilesNote("C:\\Windows\\System32", {"C:\\Users\\Ham\\ORBEN", Reason::SystemFolder, false}),
              "ORBEN wurde im Systemordner\r\n"
              "    C:\\Windows\\System32\r\n"
              "gestartet und legt dort keine Dateien an.\r\n"
              "Die vier Einstellungsdateien (farben.col, time.cfg, ao40.cfg, Rotor.cfg)\r\n"
              "liegen in\r\n"
              "    C:\\Users\\Ham\\ORBEN\r\n"
              "Weiter mit einer Taste.\r\n");
    const std::string readOnly = MovedFilesNote("D:\\CD", {"C:\\Users\\Ham\\ORBEN", Reason::NotWritable, false});
    EXPECT_NE(readOnly.find("im Ordner\r\n    D:\\CD\r\ngestartet und kann dort keine Dateien anlegen."),
              std::string::npos)
        << readOnly;
}

}  // namespace
}  // namespace orben::windows_start_folder
