#include "framework/util/XmlFileWriter.h"

#include "framework/util/XmlFileCheck.h"
#include "platform/win32/Path.h"

#include <boost/property_tree/xml_parser.hpp>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Takes the writer's text for a file the plug-in's own readers must read again: it keeps the text in memory
// up to the readers' size limit and refuses a byte XML does not allow, and once it has refused it takes
// nothing more, so that a tree far beyond the limit is never written out whole.
class ReadableXmlText : public std::streambuf {
public:
    explicit ReadableXmlText(std::string& text) : text(text), buffer(64u * 1024u) { Reset(); }

    // Takes what is still in the buffer; false once the text is refused.
    bool Finish() { return Take(); }

    // Why the text was refused; empty while it is not.
    const std::string& Refusal() const { return refusal; }

protected:
    int_type overflow(int_type c) override {
        if (!Take()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return Take() ? 0 : -1; }

private:
    void Reset() { setp(buffer.data(), buffer.data() + buffer.size()); }

    bool Take() {
        const std::string_view chunk(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        Reset();
        if (!refusal.empty()) {
            return false;
        }
        if (const std::size_t at = FindDisallowedXmlByte(chunk); at != std::string_view::npos) {
            refusal =
                "the text to save holds " + DisallowedXmlByteName(chunk[at]) + ", which XML does not allow";
            return false;
        }
        if (chunk.size() > kXmlMaxFileSize - text.size()) {
            refusal = "the file would be larger than " + std::to_string(kXmlMaxFileSize / (1024u * 1024u)) +
                      " MiB, which the plug-in does not read";
            return false;
        }
        text.append(chunk);
        return true;
    }

    std::string& text;
    std::vector<char> buffer;
    std::string refusal;
};

// The permissions of a new file, as the process would create it.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool WriteXmlFile(const char* path, const boost::property_tree::ptree& tree, std::string& message) {
    namespace xml = boost::property_tree::xml_parser;
    // The whole text is made and checked before the file is touched.
    std::string text;
    ReadableXmlText checked(text);
    bool made = true;
    try {
        std::ostream stream(&checked);
        // The writer stops at the refusal instead of walking the rest of the tree for nothing.
        stream.exceptions(std::ios::badbit);
        xml::write_xml(stream, tree, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const xml::xml_parser_error&) {
        made = false;
    } catch (const std::ios::failure&) {
        made = false;
    }
    if (!checked.Finish() || !made) {
        message = checked.Refusal().empty() ? "write error" : checked.Refusal();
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
