#pragma once
// The system's ANSI code page, Windows-1251 (Cyrillic), through our own table: text files the
// programs write "in the ANSI code page" and names kept as ANSI bytes go through here.
// Characters the code page lacks become "?" (one per character, a surrogate pair included).

#include <QByteArray>
#include <QString>

namespace qv {

QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

// HTML text with every character the code page lacks as a numeric character reference ("&#35486;"),
// so that it goes through toAnsi whole.
QString withCharacterReferences(const QString &html);

} // namespace qv
