// Copying files into an output folder. Paths are Windows-form texts; the file system is reached through
// the platform's path mapping. Nothing here shows or logs anything: callers report the error text.
#pragma once

#include <string>

// Whether the path names something that exists but is no regular file: a folder, a named pipe, a device.
// Such a file cannot be opened as a file on Windows, and here opening a pipe would block until a writer or
// reader comes, so every reader and writer of the plug-in refuses it first.
bool IsNonRegularFile(const std::string& path);

// Copies every byte of the source over the destination (created, or truncated when present). False when a
// file cannot be opened (a non-regular source or destination cannot) or reading or writing fails, with error
// set to the stream's failure text; error is left alone on success.
bool CopyFileByStreams(const std::string& source, const std::string& destination, std::string& error);

// Gives the destination the source's access and modification times. Note the order: destination first.
bool CopyFileTimes(const std::string& destination, const std::string& source);

// Copies the source, with its times, unless the destination's modification time is not earlier than the
// source's. True when the destination is up to date afterwards. A missing source gives false with error
// set to the source path.
bool CopyFileIfNewer(const std::string& source, const std::string& destination, std::string& error);
