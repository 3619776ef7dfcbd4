#pragma once
// Text files the programs write themselves: the system's ANSI code page (ansicodepage.h), every
// line ended by CR LF. Written safely (safefilewriter.h): a failure leaves the old file as it was.

#include <QString>
#include <QStringList>

namespace qv {

// Creates or replaces the file with the lines; raises FileError.
void writeAnsiTextFile(const QString &path, const QStringList &lines);

// The text with each control character (line breaks, tabs and the rest) as a blank: for a value
// that must stay within its one line.
QString controlsAsBlanks(QString text);

} // namespace qv
