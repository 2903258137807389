#include "platform/win32/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// Length of the well-formed UTF-8 sequence at the start of text, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Length of the code page 932 character at the start of text: lead bytes 0x81-0x9F and 0xE0-0xFC take a
// second byte.
std::size_t Cp932SequenceLength(std::string_view text) {
    auto lead = static_cast<unsigned char>(text[0]);
    bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    return doubleByte && text.size() >= 2 ? 2 : 1;
}

// One descriptor per direction for the whole process: opening one costs far more than most conversions.
// It is never closed, as windows may still convert texts while the process ends.
struct Direction {
    const char* from;
    const char* to;
    std::size_t (*sequenceLength)(std::string_view);
    iconv_t converter;
};

// The direction's descriptor is opened for the code sets it names.
Direction Opened(const char* from, const char* to, std::size_t (*sequenceLength)(std::string_view)) {
    return Direction{from, to, sequenceLength, iconv_open(to, from)};
}

Direction& Utf8ToCp932Direction() {
    static Direction direction = Opened("UTF-8", "CP932", Utf8SequenceLength);
    return direction;
}

Direction& Cp932ToUtf8Direction() {
    static Direction direction = Opened("CP932", "UTF-8", Cp932SequenceLength);
    return direction;
}

std::string Convert(std::string_view input, const Direction& direction) {
    iconv_t converter = direction.converter;
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + direction.from + " to " +
                                 direction.to);
    }
    // Each text starts in the initial state, whatever the one before left.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    // iconv only reads the input, through a pointer that is not const.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) {
            continue;
        }
        // EILSEQ or EINVAL: a character without a form in the target, or bytes that are no character.
        std::size_t skip = direction.sequenceLength(std::string_view(in, inLeft));
        if (skip == 0) {
            skip = 1;
        }
        output.push_back('?');
        in += skip;
        inLeft -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

} // namespace

namespace platform {

std::string Utf8ToCp932(std::string_view utf8) {
    return Convert(utf8, Utf8ToCp932Direction());
}

std::string Cp932ToUtf8(std::string_view cp932) {
    return Convert(cp932, Cp932ToUtf8Direction());
}

} // namespace platform
