/*
 * Answers Windows-style status, time and access calls with their POSIX counterparts. Each function
 * checks its arguments first, turns the path into a native one with ToNativePath and then makes
 * one system call. Refused arguments give -1 with EINVAL; when the system call fails, the result
 * is -1 and errno comes from that call.
 */
#include "platform/win32/FileStatus.h"

#include "platform/win32/Path.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWindowsModeMask = 6; // read 4, write 2; execute does not exist there

} // namespace

int _stat64i32(const char* path, struct _stat64i32* buffer) {
    if (path == nullptr || buffer == nullptr) {
        errno = EINVAL;
        return -1;
    }
    struct stat native {};
    if (stat(platform::ToNativePath(path).c_str(), &native) != 0) {
        return -1;
    }
    // st_size is a signed 32-bit field, so a file of 3,000,000,000 bytes is reported as 2147483647
    // instead of turning negative in the cast.
    constexpr std::int32_t kLargestSize = std::numeric_limits<std::int32_t>::max();
    buffer->st_dev = static_cast<unsigned int>(native.st_dev);
    buffer->st_ino = static_cast<unsigned short>(native.st_ino);
    buffer->st_mode = static_cast<unsigned short>(native.st_mode);
    buffer->st_nlink = static_cast<short>(native.st_nlink);
    buffer->st_uid = static_cast<short>(native.st_uid);
    buffer->st_gid = static_cast<short>(native.st_gid);
    buffer->st_rdev = static_cast<unsigned int>(native.st_rdev);
    buffer->st_size =
        native.st_size > kLargestSize ? kLargestSize : static_cast<std::int32_t>(native.st_size);
    buffer->st_atime = native.st_atim.tv_sec;
    buffer->st_mtime = native.st_mtim.tv_sec;
    buffer->st_ctime = native.st_ctim.tv_sec;
    return 0;
}

int _utime64(const char* path, struct __utimbuf64* times) {
    if (path == nullptr) {
        errno = EINVAL;
        return -1;
    }
    std::string native = platform::ToNativePath(path);
    if (times == nullptr) {
        return utimensat(AT_FDCWD, native.c_str(), nullptr, 0) == 0 ? 0 : -1;
    }
    // utimensat expects the access time first and the modification time second.
    const timespec set[2] = {{times->actime, 0}, {times->modtime, 0}};
    return utimensat(AT_FDCWD, native.c_str(), set, 0) == 0 ? 0 : -1;
}

int _access(const char* path, int mode) {
    // A bit outside 6 is refused before the path is looked at, so mode 1 gives EINVAL.
    if (path == nullptr || (mode & ~kWindowsModeMask) != 0) {
        errno = EINVAL;
        return -1;
    }
    // 4, 2 and 0 are also the values of R_OK, W_OK and F_OK, so mode passes through unchanged.
    return access(platform::ToNativePath(path).c_str(), mode) == 0 ? 0 : -1;
}
