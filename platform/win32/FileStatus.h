// The C runtime's file status and file time functions with 64-bit times, over the path mapping: the
// paths are Windows-form texts.
#pragma once

#include <cstdint>
#include <sys/stat.h>
#include <sys/types.h>

// The C library names three fields of its own status record through macros of these names; they would
// rewrite the fields below. Code of ours reads the native record through st_atim, st_mtim and st_ctim.
#undef st_atime
#undef st_mtime
#undef st_ctime

using __time64_t = std::int64_t;

// The widths of the Windows record: 64-bit times, a 32-bit size.
struct _stat64i32 {
    unsigned int st_dev;
    unsigned short st_ino;
    unsigned short st_mode;
    short st_nlink;
    short st_uid;
    short st_gid;
    unsigned int st_rdev;
    std::int32_t st_size;
    __time64_t st_atime;
    __time64_t st_mtime;
    __time64_t st_ctime;
};

struct __utimbuf64 {
    __time64_t actime;
    __time64_t modtime;
};

// 0 with the record filled, or -1 with errno set. A size beyond 32 bits reads as the largest 32-bit size;
// the times are whole seconds.
int _stat64i32(const char* path, struct _stat64i32* buffer);

// Sets the access and modification times (NULL: both to now); 0, or -1 with errno set.
int _utime64(const char* path, struct __utimbuf64* times);

// Mode 0: the path exists; 2: it is writable; 4: readable; 6: both. 0 when it is so, else -1 with errno.
int _access(const char* path, int mode);
