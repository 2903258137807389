#include "framework/util/XmlFileWriter.h"

#include "framework/util/XmlFileCheck.h"
#include "framework/util/XmlFileText.h"
#include "platform/win32/Path.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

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

// Why the plug-in's own readers would refuse the text; empty when they take it.
std::string RefusalOf(std::string_view text) {
    if (const std::size_t at = FindDisallowedXmlByte(text); at != std::string_view::npos) {
        return "the text to save holds " + DisallowedXmlByteName(text[at]) + ", which XML does not allow";
    }
    if (text.size() > kXmlMaxFileSize) {
        return "the file would be larger than " + std::to_string(kXmlMaxFileSize / (1024u * 1024u)) +
               " MiB, which the plug-in does not read";
    }
    return std::string();
}

// The permissions of a new file, as the process would create it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool WriteXmlFile(const char* path, const boost::property_tree::ptree& tree, std::string& message) {
    // The whole text is made and checked before the file is touched.
    const std::string text = XmlFileText(tree);
    if (std::string refusal = RefusalOf(text); !refusal.empty()) {
        message = std::move(refusal);
        return false;
    }

    fs::path target = platform::ToNativePath(path != nullptr ? path : "");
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
            message = "cannot open file";
            return false;
        }
        ::close(probe);
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Named after the file, short enough for any file name to have one.
    std::string temporary = (folder / ("." + target.filename().string().substr(0, 64) + "~XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        message = "cannot open file";
        return false;
    }
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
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
        message = "write error";
        return false;
    }
    return true;
}
