#include "platform/editing/htmlpaste.h"

#include "platform/content/picture.h"
#include "platform/content/picturestore.h"
#include "platform/core/errors.h"
#include "platform/editing/listedit.h"
#include "platform/editing/pictureinsert.h"
#include "platform/ui/nestingguard.h"

#include <QDir>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <optional>
#include <set>
#include <vector>

namespace qv::editing {

namespace {

// The document the HTML is parsed against: whatever it names while it is parsed (style sheets,
// backgrounds) is read from nowhere.
class ReadsNothing : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant nothing = content::unreadResource(name);
        return nothing.isValid() ? nothing : QTextDocument::loadResource(type, name);
    }
};

QTextDocumentFragment parse(const QString &html)
{
    const ReadsNothing resources;
    return QTextDocumentFragment::fromHtml(html, &resources);
}

// Gives the block the paragraph format and list membership `source` has in its own document;
// a list item joins the pasted list that follows it when that list is of its kind.
void giveKindOf(const QTextBlock &source, const QTextBlock &block)
{
    QTextBlockFormat format = source.blockFormat();
    format.setObjectIndex(-1);
    QTextCursor(block).setBlockFormat(format);
    const QTextList *sourceList = source.textList();
    if (!sourceList)
        return;
    QTextList *next = block.next().isValid() ? block.next().textList() : nullptr;
    if (next && source.next().textList() == sourceList)
        next->add(block);
    else
        QTextCursor(block).createList(sourceList->format());
}

// Nested lists that came with the default numbering or bullet take that of their level.
void numberNestedListsByLevel(QTextDocument &document, int from, int to)
{
    std::set<QTextList *> lists;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        if (QTextList *list = block.textList())
            lists.insert(list);
    }
    for (QTextList *list : lists) {
        QTextListFormat format = list->format();
        if (format.indent() > 1 && format.style() == levelStyle(format.style(), 1)) {
            format.setStyle(levelStyle(format.style(), format.indent()));
            list->setFormat(format);
        }
    }
}

// The file a pasted picture names: a file: address or an absolute path. Empty for every other
// address: a web address is not fetched, and a relative one has nothing to be relative to.
QString localPicturePath(const QString &name)
{
    const QUrl url(name);
    if (url.isLocalFile())
        return url.toLocalFile();
    return QDir::isAbsolutePath(name) ? name : QString();
}

// The picture the file holds, kept in the document; nothing when the file is no picture we can
// read (pictureinsert.h).
std::optional<QTextImageFormat> keptPicture(QTextDocument &document, const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    try {
        const PictureFile read = readPictureFile(path);
        QTextImageFormat picture = addPicture(document, {read.format, read.body});
        picture.setWidth(read.size.width());
        picture.setHeight(read.size.height());
        return picture;
    } catch (const Error &) {
        return std::nullopt;
    }
}

// Pictures pasted by address become pictures of the document, each file read once; those no
// file gives lose their address and show as broken, as a chapter shows a picture it has no
// body for. Nothing is left to read an address later. Pictures carried in data: addresses
// stay as they came.
void keepPastedPictures(QTextDocument &document, int from, int to)
{
    std::vector<std::pair<int, QTextImageFormat>> named;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QString name = format.name();
            if (name.isEmpty() || content::isStoredPictureName(name)
                || QUrl(name).scheme() == QLatin1String("data"))
                continue;
            for (int i = 0; i < fragment.length(); ++i) {
                if (fragment.position() + i >= from && fragment.position() + i < to)
                    named.emplace_back(fragment.position() + i, format);
            }
        }
    }
    QHash<QString, std::optional<QTextImageFormat>> kept;  // by address
    for (auto &[position, format] : named) {
        auto picture = kept.constFind(format.name());
        if (picture == kept.cend())
            picture = kept.insert(format.name(), keptPicture(document, localPicturePath(format.name())));
        if (*picture) {
            format.setName((*picture)->name());
            // The size the HTML gave stays; a picture given none shows at its own.
            if (!format.hasProperty(QTextFormat::ImageWidth) && !format.hasProperty(QTextFormat::ImageHeight)) {
                format.setWidth((*picture)->width());
                format.setHeight((*picture)->height());
            }
        } else {
            format.setName(QString());
        }
        QTextCursor character(&document);
        character.setPosition(position);
        character.setPosition(position + 1, QTextCursor::KeepAnchor);
        character.setCharFormat(format);
    }
}

} // namespace

PastedHtml::PastedHtml(const QString &html, const QTextCursor &at)
    : m_fragment(parse(html)), m_outline(m_fragment)
{
    ensureNestingFitsAt(at, content::nestingLoad(m_outline));
}

void PastedHtml::insertAt(QTextCursor &cursor) const
{
    QTextDocument &document = *cursor.document();
    // A plain first paragraph is left to join the paragraph it lands in (words pasted into a
    // new list item become that item's text); a heading, or a list item pasted outside a list,
    // keeps its kind.
    const QTextBlock first = m_outline.firstBlock();
    const bool landsInList = cursor.block().textList() != nullptr;
    const bool firstStandsAlone = cursor.atBlockStart()
                                  && (cursor.block().length() == 1 || m_outline.blockCount() > 1)
                                  && (first.blockFormat().headingLevel() > 0 || (first.textList() && !landsInList));
    const bool firstHasText = first.length() > 1;
    const int start = cursor.position();
    cursor.beginEditBlock();
    cursor.insertFragment(m_fragment);
    if (firstStandsAlone && firstHasText && first.textList() && !landsInList && start != 0) {
        // Qt puts a list item landing outside a list into a paragraph of its own, after the one
        // it landed in, which is left empty: the item takes its place.
        QTextCursor(document.findBlock(start)).deleteChar();
    } else if (firstStandsAlone && !(firstHasText && start == 0)) {
        // At the document's start Qt gives the paragraph there the first one's kind itself.
        giveKindOf(first, document.findBlock(start));
    }
    const int end = cursor.position();
    keepPastedPictures(document, start, end);
    numberNestedListsByLevel(document, start, end);
    cursor.endEditBlock();
}

} // namespace qv::editing
