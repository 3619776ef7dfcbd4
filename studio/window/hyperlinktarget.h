#pragma once
// Following a link: its target goes to the desktop, which opens a web or mail address in the
// browser or mail program and a document in the program registered for it, without waiting.
// A link never starts a program: a target that is a program (judged by what the file is, links
// followed to their end, not by its name), or an address of a kind that hands itself to some
// program (anything but http, https, ftp, mailto and files), is refused with a message, because
// a book may come from anyone.

#include <QString>
#include <QUrl>

namespace qv {

// What the desktop is asked to open for the target: a web or mail address as it stands
// ("www." addresses as http), anything else as a file path, relative to the current folder.
// Throws qv::Error, naming the target, when the link would start a program.
QUrl hyperlinkUrl(const QString &target);

// Hands the target to the desktop (shellopen.h); an empty target opens nothing. Whether the
// desktop could open it is not looked at.
void openHyperlinkTarget(const QString &target);

} // namespace qv
