// MFC's exceptions: thrown as pointers to heap objects, caught as CException*, reported and deleted by
// whoever catches them.
#pragma once

#include "platform/mfc/Object.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)

public:
    explicit CException(BOOL autoDelete = TRUE);
    ~CException() override;

    // The text that describes the exception; FALSE when it has none.
    virtual BOOL GetErrorMessage(LPSTR buffer, UINT bufferMax, UINT* helpContext = nullptr) const;
    // Shows the text in a message box of the given type (messageId's string when there is no text).
    virtual int ReportError(UINT type = 0, UINT messageId = 0);
    // Deletes the exception when it was made on the heap to be thrown.
    void Delete();

    BOOL m_bAutoDelete;
};

// An exception whose text is one fixed message.
class CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)

public:
    explicit CSimpleException(const char* message);
    ~CSimpleException() override;
    BOOL GetErrorMessage(LPSTR buffer, UINT bufferMax, UINT* helpContext = nullptr) const override;

private:
    const char* m_message;
};

class CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)

public:
    CInvalidArgException();
    ~CInvalidArgException() override;
};

class CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)

public:
    CNotSupportedException();
    ~CNotSupportedException() override;
};

[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowNotSupportedException();
