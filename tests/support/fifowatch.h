#pragma once
// Tells whether anyone sat waiting to read a FIFO nobody writes to, and lets them go on: a writer
// can open a FIFO without waiting only while a reader has it open, and that opening releases the
// reader (who then reads the FIFO's end). Made before the code under test runs; stop() after it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace qv::test {

class FifoWatch {
public:
    explicit FifoWatch(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_thread = std::thread([this] {
            while (!m_done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++m_readersReleased;
                    ::close(fd);
                }
            }
        });
    }
    ~FifoWatch() { stop(); }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    // How many times a reader was found waiting.
    int stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_readersReleased;
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_done = false;
    std::atomic<int> m_readersReleased = 0;
    std::thread m_thread;
};

} // namespace qv::test
