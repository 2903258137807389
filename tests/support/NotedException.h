// An MFC exception of one fixed message that notes its deletion: whoever catches it must delete it once it
// has been read.
#pragma once

#include "platform/mfc/Exception.h"

namespace testsupport {

class NotedException : public CSimpleException {
public:
    // message: a text that outlives the exception, as a literal does.
    NotedException(const char* message, bool& deleted) : CSimpleException(message), deleted(deleted) {}
    ~NotedException() override { deleted = true; }
    bool& deleted;
};

} // namespace testsupport
