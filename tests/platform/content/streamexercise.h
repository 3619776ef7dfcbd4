#pragma once
// What the fuzz target and the replay of kept hostile streams do with every stream: load it,
// lay it out (unless its tables are large) and write it as HTML, save and load what was loaded,
// and insert the stream into a chapter. Returns false when what was loaded does not save and load back completely, or does
// not save to the same bytes a second time; crashes and hangs are the caller's to notice.

#include <QByteArray>

bool exerciseStream(const QByteArray &stream);
