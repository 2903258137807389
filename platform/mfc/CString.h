// MFC's 8-bit string: a thin wrapper over std::string.
#pragma once

#include "platform/win32/Types.h"

#include <cstdarg>
#include <string>
#include <string_view>

// The text is a counted run of bytes; lengths and indexes are int outside and std::size_t inside.
// A null text pointer given to a constructor, an assignment, a join, a comparison or a search
// counts as empty text.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text != nullptr ? text : "") {}
    // Takes exactly length bytes, zeros included, so text must hold that many and length must not
    // be negative. With null text the length is ignored.
    CString(const char* text, int length)
        : m_text(text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : "") {}
    // CString('-', 3) is "---"; repeat must not be negative.
    CString(char ch, int repeat = 1) : m_text(static_cast<std::size_t>(repeat), ch) {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    // Lets a CString stand where a C string is wanted; the pointer holds only until the text next
    // changes. Arguments behind an ellipsis, as in Format, are not converted, so pass GetString()
    // there.
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // at() throws std::out_of_range for an index equal to the length or beyond, and for a negative
    // one, which turns into a huge size.
    char GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch) { m_text.at(static_cast<std::size_t>(index)) = ch; }

    CString& operator=(const char* text) {
        m_text = text != nullptr ? text : "";
        return *this;
    }
    CString& operator=(const std::string& text) {
        m_text = text;
        return *this;
    }
    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* text) {
        m_text += text != nullptr ? text : "";
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) {
        return CString(a.m_text + (b != nullptr ? b : ""));
    }
    friend CString operator+(const char* a, const CString& b) {
        return CString((a != nullptr ? a : "") + b.m_text);
    }
    // An exact match for char: without it the conversion to const char* would also offer pointer
    // arithmetic for a + 'x'.
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b != nullptr ? b : ""); }
    // Orders by byte value, as Compare does, so case counts: "Z" comes before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

    // Only the sign of the answer has meaning: negative, zero or positive.
    int Compare(const char* text) const { return m_text.compare(text != nullptr ? text : ""); }
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& MakeUpper();
    CString& MakeLower();

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list arguments);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // A buffer of at least minLength characters that the caller fills; ReleaseBuffer takes its length
    // from the terminating zero (or the given length).
    char* GetBuffer(int minLength);
    // Call it after writing through GetBuffer, or the length stays that of the buffer. It can
    // shorten the text but not lengthen it.
    void ReleaseBuffer(int newLength = -1);

    // The string resource with this id, looked up as the resource functions do.
    BOOL LoadString(UINT id);

private:
    // May hold zero bytes: GetLength counts them, while a reader of GetString stops at the first.
    std::string m_text;
};
