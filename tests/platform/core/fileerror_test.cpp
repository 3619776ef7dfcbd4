/*
 * Checks that FileError::fromErrno maps each errno value to its message. The access, space and
 * missing-file groups each share one text, and EIO, outside those groups, is shown with its number
 * as I/O error 5.
 */
#include "platform/core/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace qv;

TEST(FileError, SystemErrorsGetTheRunTimeLibraryTexts)
{
    struct Case { int errnoValue; const char *message; };
    const Case cases[] = {
        {EACCES, "File access denied"}, {EPERM, "File access denied"}, {EROFS, "File access denied"},
        {EISDIR, "File access denied"}, {ENOSPC, "Disk full"}, {EDQUOT, "Disk full"},
        {EFBIG, "Disk full"}, {ENOENT, "File not found"}, {ENOTDIR, "File not found"},
        {EIO, "I/O error 5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.errnoValue);
        EXPECT_EQ(FileError::fromErrno(c.errnoValue).message(), QString::fromLatin1(c.message));
    }
}
