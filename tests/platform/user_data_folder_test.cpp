// Test kind: unit
// Where the user's own data goes, by the environment, and the folder calls
// its files take: folders made the owner's alone, listings of regular files
// only, errors as error numbers.
#include "platform/user_data_folder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "scoped_variable.hpp"

namespace orben {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;

// An absolute XDG_DATA_HOME wins over HOME, a trailing slash on either is not doubled, and with
// neither usable the answer is an empty string.
TEST(UserDataFolder, FromTheEnvironment) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/srv/data", "/home/dl1abc", "/srv/data/orben"},
        {"/srv/data/", "/home/dl1abc", "/srv/data/orben"},
        // A relative XDG_DATA_HOME counts as none.
        {"data", "/home/dl1abc", "/home/dl1abc/.local/share/orben"},
        {"", "/home/dl1abc/", "/home/dl1abc/.local/share/orben"},
        {nullptr, "/home/dl1abc", "/home/dl1abc/.local/share/orben"},
        {nullptr, nullptr, ""},
        {"data", "", ""},
    };
    for (const Case& c : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        // Streaming a null char pointer is undefined, so unset variables are spelled out.
        EXPECT_EQ(UserDataFolder(), c.folder)
            << (c.dataHome ? c.dataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

TEST(UserDataFolder, FoldersFilesAndTheirErrors) {
    // The process id keeps runs at the same time apart; what an earlier process with the same id
    // left is cleared first.
    const fs::path root = fs::temp_directory_path() / ("orben-user-data-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string folder = (root / "a" / "b").string();
    // The root does not exist yet, so this one call has to make three levels.
    ASSERT_EQ(MakeFolders(folder), 0);
    EXPECT_EQ(MakeFolders(folder), 0);  // there already
    // The levels made on the way count too: a plain mkdir with mode 0777 under umask 022 would
    // leave them 0755. The mask 0777 drops the file type bits from st_mode.
    for (const fs::path& made : {root / "a" / "b", root / "a", root}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    // Each temporary stream closes at the end of its statement, so the bytes are on file before
    // sizes are read below.
    std::ofstream(root / "a" / "b" / "z.core") << "z";
    std::ofstream(root / "a" / "b" / "m.core") << "mm";
    fs::create_directory(root / "a" / "b" / "folder.core");
    // The relative target resolves from the link's own folder, so the link leads to a regular file
    // and is listed, while folder.core is not.
    fs::create_symlink("m.core", root / "a" / "b" / "link.core");
    const FolderListing listing = FilesIn(folder);
    EXPECT_EQ(listing.error, 0);
    // Sorted by name: z.core was written first but comes last.
    EXPECT_EQ(listing.files, (std::vector<std::string>{"link.core", "m.core", "z.core"}));
    EXPECT_EQ(FilesIn((root / "none").string()).error, ENOENT);
    EXPECT_EQ(FilesIn((root / "a" / "b" / "z.core").string()).error, ENOTDIR);
    EXPECT_EQ(RegularFileSize((root / "a" / "b" / "m.core").string()), 2u);
    EXPECT_EQ(RegularFileSize((root / "a" / "b" / "folder.core").string()), std::nullopt);
    EXPECT_EQ(RegularFileSize((root / "none").string()), std::nullopt);
    // A file where a folder belongs.
    EXPECT_EQ(MakeFolders((root / "a" / "b" / "z.core" / "c").string()), ENOTDIR);
    // z.core has to last until here, as the ENOTDIR checks above use it as a file in a folder's
    // place.
    EXPECT_EQ(RemoveFile((root / "a" / "b" / "z.core").string()), 0);
    EXPECT_EQ(RemoveFile((root / "a" / "b" / "z.core").string()), ENOENT);
    EXPECT_EQ(InFolder("/x/", "y"), "/x/y");
    EXPECT_EQ(InFolder("/x", "y"), "/x/y");
    // The "." drops out and "y/.." cancels, though the test never creates /x.
    EXPECT_EQ(AbsolutePath("/x/./y/../z"), "/x/z");
    fs::remove_all(root);
}

}  // namespace
}  // namespace orben
