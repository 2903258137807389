#include "platform/win32/FileContents.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions of a new file, as the process would create it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileRead ReadRegularFile(const std::string& nativePath, std::size_t limit, std::string& bytes) {
    FileDescriptor file(::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileRead::CannotOpen;
    }
    if (status.st_size > static_cast<off_t>(limit)) {
        return FileRead::TooLarge;
    }
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return FileRead::ReadError;
        }
        if (count == 0) {
            return FileRead::Read;
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(count) > limit) {
            return FileRead::TooLarge;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

FileReplace ReplaceFileContents(const std::string& nativePath, std::string_view bytes) {
    fs::path target = nativePath;
    std::error_code error;
    // Through a link the file it names is replaced, and the link stays.
    if (fs::is_symlink(target, error)) {
        fs::path resolved = fs::weakly_canonical(target, error);
        if (!error) {
            target = resolved;
        }
    }
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists) {
        // The file must be writable itself, as it would be to be written in place.
        const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        if (probe < 0) {
            return FileReplace::CannotOpen;
        }
        ::close(probe);
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Named after the file, short enough for any file name to have one.
    std::string temporary = (folder / ("." + target.filename().string().substr(0, 64) + "~XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return FileReplace::CannotOpen;
    }
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (written) {
        ::fchmod(fd, exists ? (status.st_mode & 07777) : NewFileMode());
        if (exists) {
            // Only a privileged process can give the file back its owner; others keep theirs.
            [[maybe_unused]] const int ignored = ::fchown(fd, status.st_uid, status.st_gid);
        }
    }
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return FileReplace::WriteError;
    }
    return FileReplace::Replaced;
}

} // namespace platform
