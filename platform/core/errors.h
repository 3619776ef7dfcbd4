#pragma once
// Failures inside the system are exceptions carrying the message the user sees.
// The texts of the run-time library's file routines live here, so tests compare them exactly.

#include <QString>
#include <exception>

namespace qv {

// Base of every error the user is shown; message() is exactly what the message box says.
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Input/output failures of files, worded as the run-time library words them.
class FileError : public Error {
public:
    using Error::Error;
    static FileError accessDenied();          // "File access denied"
    static FileError diskFull();              // "Disk full"
    static FileError readBeyondEnd();         // "Read beyond end of file"
    static FileError io(int code);            // "I/O error %d"
};

// A text that does not convert to an integer: "'%s' is not a valid integer value".
class ConvertError : public Error {
public:
    explicit ConvertError(const QString &value);
};

namespace text {
inline const QString fileAccessDenied = QStringLiteral("File access denied");
inline const QString diskFull = QStringLiteral("Disk full");
inline const QString readBeyondEnd = QStringLiteral("Read beyond end of file");
inline const QString ioErrorFormat = QStringLiteral("I/O error %1");
inline const QString notValidIntegerFormat = QStringLiteral("'%1' is not a valid integer value");
} // namespace text

} // namespace qv
