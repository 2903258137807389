/*
 * Turns answers into the asker's form and reads askers' buffers back, with both number writers
 * handing string askers to WriteTextAnswer so that one place cuts and terminates text.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/ParameterAnswers.h"

#include "framework/host/ZELKpApp.h"

#include <algorithm>
#include <cstring>

void WriteNumberAnswer(int type, void* out, std::int32_t value) {
    if (type == ZELKP_PARAM_STRING) {
        WriteTextAnswer(type, out, std::to_string(value));
        return;
    }
    std::memcpy(out, &value, sizeof value);
}

// 0xFFFFFFFF becomes "4294967295" here, where WriteNumberAnswer would give "-1" for the same bits.
void WriteUnsignedAnswer(int type, void* out, std::uint32_t value) {
    if (type == ZELKP_PARAM_STRING) {
        WriteTextAnswer(type, out, std::to_string(value));
        return;
    }
    std::memcpy(out, &value, sizeof value);
}

void WriteTextAnswer(int type, void* out, std::string_view text) {
    if (type != ZELKP_PARAM_STRING) {
        return;
    }
    // With the 256-byte buffer, a 300-character text keeps 254 characters, its zero goes to index
    // 254 and the last byte stays untouched.
    const std::size_t length = std::min(text.size(), kMaxAnswerText);
    char* buffer = static_cast<char*>(out);
    // An empty view may hold no pointer at all, which memcpy must not be given.
    std::copy_n(text.data(), length, buffer);
    buffer[length] = '\0';
}

std::int32_t ReadNumberQuestion(const void* out) {
    std::int32_t value = 0;
    // Copied bytewise because a text buffer need not be aligned for an int.
    std::memcpy(&value, out, sizeof value);
    return value;
}

std::string ReadAnswerBuffer(const char* buffer) {
    // Without a zero byte, find returns the limit, so 255 characters are taken.
    const char* end = std::find(buffer, buffer + (ZELKP_PARAM_STRING_SIZE - 1), '\0');
    return std::string(buffer, end);
}

const void* OwnHostInterface() {
    return static_cast<const void*>(GetPluginApp());
}

LRESULT AskHost(UINT message, int kind, const void* record) {
    CZELKpApp* app = GetPluginApp();
    if (app == nullptr) {
        return 0;
    }
    // The record crosses as a bare address, so the compiler cannot check its type against message
    // and kind.
    return app->SendToHost(message, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(record));
}
