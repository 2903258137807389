// Creating the folders of a path, as the image-help library of the system does it: everything up to the
// last backslash is a folder; what follows it names a file and is not created.
#pragma once

#include "platform/win32/Types.h"

// Creates every missing folder of the path up to its last backslash (a Windows-form text): "Z:\a\b\"
// creates /a and /a/b, "Z:\a\b" only /a. TRUE when all of them exist afterwards; FALSE, with nothing more
// created, when one cannot be made (a file in the way, no right to write).
BOOL MakeSureDirectoryPathExists(LPCSTR dirPath);
