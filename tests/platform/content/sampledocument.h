#pragma once
// Documents and picture files the content stream tests are built from.

#include <QByteArray>
#include <QColor>
#include <QSize>

class QTextDocument;

// A picture file of the given format ("png", "jpeg", "bmp") showing a small pattern.
QByteArray pictureFile(const char *format, QSize size, QColor colour);

// A document that uses everything the editor can put into a chapter: character and paragraph
// formats, hyperlinks, lists, tables with merged cells and a nested table, a frame, horizontal
// rules, page breaks, pictures (PNG, JPEG, a formula picture, two equal pictures side by side),
// document properties and a background colour.
void buildEveryFeature(QTextDocument &doc);
