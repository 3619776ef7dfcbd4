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
    static FileError notFound();              // "File not found"
    // The error for a failed system call, by its errno: access denied (also a read-only file
    // system or a folder in place of a file), disk full (also a file that may not grow), not
    // found, else "I/O error" with the errno value.
    static FileError fromErrno(int errnoValue);
};

// A text that does not convert to an integer: "'%s' is not a valid integer value".
class ConvertError : public Error {
public:
    explicit ConvertError(const QString &value);
};

namespace text::core {
inline const QString fileAccessDenied = QStringLiteral("File access denied");
inline const QString diskFull = QStringLiteral("Disk full");
inline const QString readBeyondEnd = QStringLiteral("Read beyond end of file");
inline const QString ioErrorFormat = QStringLiteral("I/O error %1");
inline const QString fileNotFound = QStringLiteral("File not found");
inline const QString notRegularFile = QStringLiteral("Not a regular file");
inline const QString notValidIntegerFormat = QStringLiteral("'%1' is not a valid integer value");

// JSON syntax errors: "<what> в позиции <code unit offset>".
inline const QString jsonErrorFormat = QStringLiteral("%1 в позиции %2");
inline const QString jsonUnexpectedEnd = QStringLiteral("текст JSON обрывается");
inline const QString jsonUnexpectedCharacter = QStringLiteral("неожиданный символ");
inline const QString jsonBadEscape = QStringLiteral("недопустимая escape-последовательность");
inline const QString jsonTooDeep = QStringLiteral("слишком глубокая вложенность");
inline const QString jsonTrailingText = QStringLiteral("лишний текст после значения");
} // namespace text::core

} // namespace qv
