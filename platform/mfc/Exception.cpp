/*
 * Implements exceptions that describe themselves in text and free themselves on request. The
 * AfxThrow functions allocate the object; the catcher asks ReportError or GetErrorMessage for the
 * text and finishes with Delete. The virtual GetErrorMessage links the classes: the base reports
 * no text, CSimpleException copies its message, and ReportError picks the text or a fallback by
 * the result.
 */
#include "platform/mfc/Exception.h"

#include "platform/mfc/Extension.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}
CException::~CException() = default;

BOOL CException::GetErrorMessage(LPSTR buffer, UINT bufferMax, UINT* helpContext) const {
    if (helpContext != nullptr) {
        *helpContext = 0;
    }
    // The caller gets an empty string even though the result is FALSE.
    if (buffer != nullptr && bufferMax > 0) {
        buffer[0] = '\0';
    }
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) {
    char text[512];
    if (GetErrorMessage(text, sizeof text)) {
        return AfxMessageBox(text, type);
    }
    return messageId != 0 ? AfxMessageBox(messageId, type)
                          : AfxMessageBox("No error message is available.", type);
}

void CException::Delete() {
    // An exception built with autoDelete FALSE is left to its owner; otherwise the pointer is dead
    // after this call.
    if (m_bAutoDelete) {
        delete this;
    }
}

// Keeps the pointer and not a copy, so the text must outlive the exception; the derived classes
// pass string literals.
CSimpleException::CSimpleException(const char* message) : m_message(message) {}
CSimpleException::~CSimpleException() = default;

BOOL CSimpleException::GetErrorMessage(LPSTR buffer, UINT bufferMax, UINT* helpContext) const {
    if (helpContext != nullptr) {
        *helpContext = 0;
    }
    if (buffer == nullptr || bufferMax == 0) {
        return FALSE;
    }
    // One byte is kept for the terminator: with bufferMax 5, "An unsupported..." is cut to the
    // four characters "An u".
    std::size_t length = std::min<std::size_t>(std::strlen(m_message), bufferMax - 1);
    std::memcpy(buffer, m_message, length);
    buffer[length] = '\0';
    return TRUE;
}

CInvalidArgException::CInvalidArgException() : CSimpleException("Encountered an improper argument.") {}
CInvalidArgException::~CInvalidArgException() = default;

CNotSupportedException::CNotSupportedException()
    : CSimpleException("An unsupported operation was attempted.") {}
CNotSupportedException::~CNotSupportedException() = default;

void AfxThrowInvalidArgException() {
    throw new CInvalidArgException;
}

void AfxThrowNotSupportedException() {
    throw new CNotSupportedException;
}
