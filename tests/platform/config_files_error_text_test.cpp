// Test kind: unit
// The reasons a message gives for a file that could not be read or
// written: each error a user may meet in words of its own, any other by
// its number.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>

#include "platform/config_files.hpp"

namespace orben {
namespace {

TEST(FileErrorText, EachKnownErrorHasItsOwnWords) {
    const int known[] = {ENOENT, ENOTDIR, EISDIR,       EACCES, EPERM, ENOSPC, EDQUOT, EFBIG,
                         EROFS,  EIO,     ENAMETOOLONG, EINVAL, EPIPE, ELOOP,  EBUSY,  EMFILE};
    std::map<std::string, int> seen;
    for (const int error : known) {
        const std::string text = FileErrorText(error);
        EXPECT_EQ(text.find("Systemfehler"), std::string::npos) << error << ": " << text;
        const auto [at, added] = seen.emplace(text, error);
        EXPECT_TRUE(added) << error << " and " << at->second << " both say " << text;
    }
    // Too many open files, in the process or in the system: one reason.
    EXPECT_EQ(FileErrorText(ENFILE), FileErrorText(EMFILE));
    EXPECT_EQ(FileErrorText(EXDEV), "Systemfehler " + std::to_string(EXDEV));
}

}  // namespace
}  // namespace orben
