/*
 * Converts between dot notation and a flat node list in tree order. Each leading dot adds one
 * level, the rest of the word is the title, and slots count from 0.
 */
#include "tests/support/outlineshape.h"

#include <QStringList>

namespace qv::test {

QList<ChapterNode> outlineOfShape(const QString &shape)
{
    QList<ChapterNode> outline;
    for (const QString &word : shape.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qint32 level = 0;
        while (level < word.size() && word[level] == QLatin1Char('.'))
            ++level;
        outline.append({level, qint32(outline.size()), word.mid(level)});
    }
    return outline;
}

QString shapeOfOutline(const QList<ChapterNode> &outline)
{
    QStringList words;
    for (const ChapterNode &node : outline)
        words << QString(node.level, QLatin1Char('.')) + node.title;
    return words.join(QLatin1Char(' '));
}

} // namespace qv::test
