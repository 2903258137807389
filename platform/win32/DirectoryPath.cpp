/*
 * Extracts the folder part of a Windows-form path, converts it to native form and creates it with
 * its missing parents.
 */
#include "platform/win32/DirectoryPath.h"

#include "platform/win32/Path.h"

#include <filesystem>
#include <string>
#include <system_error>

BOOL MakeSureDirectoryPathExists(LPCSTR dirPath) {
    if (dirPath == nullptr) {
        return FALSE;
    }
    std::string path = dirPath;
    std::size_t last = path.rfind('\\');
    if (last == std::string::npos) {
        return TRUE; // a bare file name: no folder to make
    }
    std::string folder = platform::ToNativePath(path.substr(0, last));
    if (folder.empty()) {
        return TRUE; // the root
    }
    std::error_code error;
    // The return value is ignored because it is also false when the folder already exists.
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error) ? TRUE : FALSE;
}
