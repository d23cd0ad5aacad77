// Test kind: unit
#include "platform/parallel_port.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "working_dir.hpp"

namespace orben::test {
namespace {

// Checks how an index maps to a parallel port's device path, and that a write to a path that is no
// claimable port fails and leaves an existing file alone.
TEST(ParallelPort, OnlyIndexesZeroToThreeNameAPort) {
    struct Case {
        unsigned index;
        const char* path;  // empty: no port
    };
    const Case cases[] = {
        {0, "/dev/parport0"}, {1, "/dev/parport1"}, {3, "/dev/parport3"},
        {4, ""},              {9, ""},              {65535, ""},
        {0xFFFFFFFFu, ""},
    };
    for (const auto& c : cases) {
        // Predicate and path have to agree: index 4 gives false and an empty path.
        EXPECT_EQ(NamesParallelPort(c.index), *c.path != '\0') << c.index;
        EXPECT_EQ(ParallelPortPath(c.index), c.path) << c.index;
    }
}

TEST(ParallelPort, WhatIsNoClaimablePortIsNotWritten) {
    ScopedWorkingDirectory dir;
    ScopedWorkingDirectory::Write("plain", "keep");
    std::filesystem::create_directory("folder");
    for (const char* path : {"missing", "plain", "folder", "/dev/null"})
        EXPECT_FALSE(WriteParallelPortDevice(path, 0)) << path;
    // A false result alone is not enough: the file must not have been truncated or written on the
    // way.
    EXPECT_EQ(ScopedWorkingDirectory::Read("plain"), "keep");
}

}  // namespace
}  // namespace orben::test
