#pragma once
// Chapter contents and pictures made for tests, as the studio stores them.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace qv::test {

// A chapter's content stream holding one paragraph of text.
QByteArray chapterContent(const QString &text);

// A picture file of one colour, in `format` ("png", "jpeg", ...).
QByteArray solidPicture(QSize size, QColor colour, const char *format = "png");

} // namespace qv::test
