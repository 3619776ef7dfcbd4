#pragma once
// A readable dump of everything a document holds that the content stream carries: document
// properties, root frame, blocks with their formats and lists, text runs, pictures with their
// bodies, tables with their cells, frames. Two documents with equal dumps hold the same content.

#include <QString>

class QTextDocument;

QString dumpStructure(const QTextDocument &doc);
