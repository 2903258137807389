// A whole regular file read in one go and a file's contents replaced at once, by native paths: what the
// readers and the saves above the platform need of the system, beside the C runtime's file status
// functions (FileStatus.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class FileRead { Read, CannotOpen, TooLarge, ReadError };

// The bytes of the regular file into bytes. The open does not wait (a named pipe would wait for a writer
// that never comes); a path that is missing, cannot be opened or is not a regular file is CannotOpen. A file
// of more than limit bytes is TooLarge, with bytes untouched when its size says so at the open and holding
// what was read when it grows past the limit while it is read. ReadError when a read fails.
FileRead ReadRegularFile(const std::string& nativePath, std::size_t limit, std::string& bytes);

enum class FileReplace { Replaced, CannotOpen, WriteError };

// Replaces the file (through a symbolic link, the file it names) by one holding bytes, so that it is never
// left half-written: the bytes go to a temporary file in the same folder, flushed to the disk, which takes
// the file's permissions (and its owner, where the process may give it) or those of a new file, then
// replaces the file by a rename. CannotOpen when the file exists and cannot be opened for writing or no file
// can be made beside it; WriteError when writing, flushing or the rename fails. On either the file stays
// exactly as it was and no temporary file is left.
FileReplace ReplaceFileContents(const std::string& nativePath, std::string_view bytes);

} // namespace platform
