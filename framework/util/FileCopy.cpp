#include "framework/util/FileCopy.h"

#include "platform/win32/FileStatus.h"
#include "platform/win32/Path.h"

#include <algorithm>
#include <fstream>
#include <iterator>

bool IsNonRegularFile(const std::string& path) {
    struct _stat64i32 status {};
    return _stat64i32(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) != S_IFREG;
}

bool CopyFileByStreams(const std::string& source, const std::string& destination, std::string& error) {
    try {
        // A file that is not opened fails as one that cannot be opened, with the stream's own text.
        std::ifstream in;
        in.exceptions(std::ios::failbit | std::ios::badbit);
        if (IsNonRegularFile(source)) {
            in.setstate(std::ios::failbit);
        } else {
            in.open(platform::ToNativePath(source), std::ios::in | std::ios::binary);
        }
        std::ofstream out;
        out.exceptions(std::ios::failbit | std::ios::badbit);
        if (IsNonRegularFile(destination)) {
            out.setstate(std::ios::failbit);
        } else {
            out.open(platform::ToNativePath(destination), std::ios::out | std::ios::binary | std::ios::trunc);
        }
        // Through the stream buffers, so the file is never held whole; unlike inserting the source's buffer
        // into the stream, this also copies an empty file without a failure.
        auto written = std::copy(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                                 std::ostreambuf_iterator<char>(out));
        if (written.failed()) {
            out.setstate(std::ios::badbit);
        }
        out.close();
        return true;
    } catch (const std::ios_base::failure& failure) {
        error = failure.what();
        return false;
    }
}

bool CopyFileTimes(const std::string& destination, const std::string& source) {
    struct _stat64i32 status {};
    if (_stat64i32(source.c_str(), &status) != 0) {
        return false;
    }
    __utimbuf64 times{status.st_atime, status.st_mtime};
    return _utime64(destination.c_str(), &times) == 0;
}

bool CopyFileIfNewer(const std::string& source, const std::string& destination, std::string& error) {
    struct _stat64i32 sourceStatus {};
    if (_stat64i32(source.c_str(), &sourceStatus) != 0) {
        error = source;
        return false;
    }
    struct _stat64i32 destinationStatus {};
    // Only a regular file can be up to date: a folder or a pipe in its place is a copy that cannot be made.
    if (_stat64i32(destination.c_str(), &destinationStatus) == 0 &&
        (destinationStatus.st_mode & S_IFMT) == S_IFREG &&
        destinationStatus.st_mtime >= sourceStatus.st_mtime) {
        return true;
    }
    if (!CopyFileByStreams(source, destination, error)) {
        return false;
    }
    return CopyFileTimes(destination, source);
}
