/*
 * Implements CString's searching, slicing, trimming, case changes and formatting on its one
 * std::string. Positions and counts arrive as int and go through Clamp, so one out of range is
 * pulled to the nearest end instead of failing. A search that finds nothing gives -1. Formatted
 * text is measured first and written second, in FormatV.
 */
#include "platform/mfc/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The sign is tested before the cast, since -1 as a size would become huge and clamp to the end.
// With size 5: -1 gives 0, 3 gives 3, 9 gives 5.
std::size_t Clamp(int value, std::size_t size) {
    return value < 0 ? 0 : std::min(static_cast<std::size_t>(value), size);
}

} // namespace

int CString::Find(char ch, int start) const {
    std::size_t position = m_text.find(ch, Clamp(start, m_text.size()));
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

// Null is searched as empty text, which is found at the clamped start: on "abc" a start of 9 gives
// 3.
int CString::Find(const char* text, int start) const {
    std::size_t position = m_text.find(text != nullptr ? text : "", Clamp(start, m_text.size()));
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

int CString::ReverseFind(char ch) const {
    std::size_t position = m_text.rfind(ch);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, Clamp(count, m_text.size())));
}

CString CString::Right(int count) const {
    std::size_t n = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::Mid(int first) const {
    return CString(m_text.substr(Clamp(first, m_text.size())));
}

CString CString::Mid(int first, int count) const {
    std::size_t start = Clamp(first, m_text.size());
    // The count is limited to what is left after start: Mid(3, 9) of "abcde" takes 2 characters,
    // "de".
    return CString(m_text.substr(start, Clamp(count, m_text.size() - start)));
}

CString& CString::TrimLeft() {
    auto first = std::find_if_not(m_text.begin(), m_text.end(), IsBlank);
    m_text.erase(m_text.begin(), first);
    return *this;
}

CString& CString::TrimRight() {
    auto last = std::find_if_not(m_text.rbegin(), m_text.rend(), IsBlank);
    // base() points just past the last non-blank, so that character stays; in an all-blank text it
    // is begin() and everything goes.
    m_text.erase(last.base(), m_text.end());
    return *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::MakeUpper() {
    for (char& ch : m_text) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return *this;
}

CString& CString::MakeLower() {
    for (char& ch : m_text) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return *this;
}

void CString::FormatV(const char* format, va_list arguments) {
    va_list measure;
    // vsnprintf uses up its va_list, so the measuring pass runs on a copy and the writing pass
    // still has the arguments.
    va_copy(measure, arguments);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        m_text.clear();
        return;
    }
    // One byte more for the terminating zero, which is not taken into m_text. Since m_text is
    // untouched until the assign, the arguments may point into this string's own text.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    m_text.assign(buffer.data(), static_cast<std::size_t>(length));
}

void CString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::AppendFormat(const char* format, ...) {
    CString more;
    va_list arguments;
    va_start(arguments, format);
    more.FormatV(format, arguments);
    va_end(arguments);
    m_text += more.m_text;
}

char* CString::GetBuffer(int minLength) {
    // Only grows, filling with zeros; until ReleaseBuffer the length counts that padding.
    if (minLength > GetLength()) {
        m_text.resize(static_cast<std::size_t>(minLength));
    }
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        newLength = static_cast<int>(std::strlen(m_text.c_str()));
    }
    m_text.resize(Clamp(newLength, m_text.size()));
}
