// A small tmpfs mounted on a test's directory, to fill it up and see what
// the program does on a full disk. The mount lives in a mount namespace of
// the test process's own, so nothing outside sees it, and it is unmounted
// again when the object goes. Mounting needs the right to do so (root, or a
// user namespace); where it is missing, Reason() says why and the test skips.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace orben::test {

class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& dir) : dir_(dir) {
        static const std::string privateNamespace = EnterPrivateMountNamespace();
        reason_ = privateNamespace;
        if (!reason_.empty()) return;
        if (::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") != 0) {
            reason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Reason() const { return reason_; }

    // Writes a filler file until no byte more fits.
    void Fill() const {
        const int fd = ::open((dir_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return;
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    void Free() const { std::filesystem::remove(dir_ / kFiller); }

    static constexpr const char* kFiller = "filler";

private:
    static std::string EnterPrivateMountNamespace() {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace of its own for the test: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("cannot make the mounts private: ") + std::strerror(errno);
        return "";
    }

    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace orben::test
