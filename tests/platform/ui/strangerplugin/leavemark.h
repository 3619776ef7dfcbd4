#pragma once
// A stranger's plugin as the tests plant it: it does nothing but leave a mark when its library
// is loaded, before Qt asks it for anything, as a harmful one would act. The mark is a line with
// its kind, appended to the file named by QV_TEST_PLUGIN_MARK.

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

inline void leaveMark(const char *kind)
{
    const char *file = std::getenv("QV_TEST_PLUGIN_MARK");
    if (!file)
        return;
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, kind, std::strlen(kind));
    ::close(fd);
}
