/*
 * Sends one byte to a Linux parallel port through the ppdev character device. The index becomes a
 * device path, and the write then opens, claims, writes, releases and closes within one call, so
 * no port stays held between bytes. The entry point that takes an index drops the outcome, so its
 * callers learn nothing of a failed write.
 */
#include "platform/parallel_port.hpp"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orben {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string ParallelPortPath(unsigned index) {
    if (!NamesParallelPort(index)) return {};
    return "/dev/parport" + std::to_string(index);
}

bool WriteParallelPortDevice(const std::string& path, std::uint8_t value) {
    const FileDescriptor port(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (port.get() < 0) return false;
    // The ppdev requests mean other things to other drivers: only a
    // character device is asked, and a failed claim ends it.
    struct stat info {};
    if (::fstat(port.get(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    if (::ioctl(port.get(), PPCLAIM) != 0) return false;
    unsigned char data = value;
    // The outcome is kept until after the release, so a claimed port is given up whether or not
    // the write worked.
    const bool written = ::ioctl(port.get(), PPWDATA, &data) == 0;
    ::ioctl(port.get(), PPRELEASE);
    return written;
}

void WriteParallelPortData(unsigned index, std::uint8_t value) {
    const std::string path = ParallelPortPath(index);
    if (!path.empty()) WriteParallelPortDevice(path, value);
}

}  // namespace orben
