// Active Accessibility as far as windows answer its queries for themselves and their child windows: the
// result codes, the VARIANT that names a child (CHILDID_SELF or a child's number from 1) and BSTR texts.
// No window has an accessible object of its own here.
#pragma once

#include "platform/win32/Types.h"

#include <string_view>

using HRESULT = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// Texts of the automation interfaces: UTF-16, with their length kept before the first character.
using OLECHAR = char16_t;
using BSTR = OLECHAR*;
BSTR SysAllocString(const OLECHAR* text);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

using VARTYPE = USHORT;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_DISPATCH = 9;

struct IDispatch;

struct VARIANT {
    VARTYPE vt;
    union {
        LONG lVal;
        IDispatch* pdispVal;
    };
};

inline constexpr LONG CHILDID_SELF = 0;

namespace platform {

// A code page 932 text as a new BSTR.
BSTR Cp932ToBstr(std::string_view cp932);

} // namespace platform
