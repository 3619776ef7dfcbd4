#pragma once
// The body of an HTML page written from a document: paragraphs, lists as <ol>/<ul> (a list
// indented further than the one before it is written inside that list's item, so a browser
// indents it and the outer list counts on after it), tables with merged cells and their width,
// hyperlinks, bookmarks as named anchors and pictures as <img> of files written beside the
// page. The look of paragraphs and runs is the styling's to state.

#include "platform/writers/documentwalk.h"
#include "platform/writers/htmlstyling.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QTextDocument;
class QTextList;

namespace qv::writers {

struct HtmlPictureFile {
    QString fileName;  // in the page's folder
    QByteArray bytes;
};

class HtmlBody : private DocumentVisitor {
public:
    // Picture files are named `picturePrefix` + a number + their extension, with the first
    // numbers for which `taken` says no.
    // `linkTarget` gives the address a link's target is written as.
    HtmlBody(const QTextDocument &doc, HtmlStyling &styling, const QFont &baseFont, const QString &picturePrefix,
             const std::function<bool(const QString &)> &taken,
             const std::function<QString(const QString &)> &linkTarget);

    QString html() const { return m_html; }
    const QList<HtmlPictureFile> &pictures() const { return m_pictures; }

private:
    void paragraph(const QTextBlock &block) override;
    void table(const QTextTable &table) override;

    // Closes the open lists the paragraph's list is not inside of and opens its list when it is
    // not open yet, or ends the list's previous item.
    void enterList(const QTextBlock &block);
    void closeInnermostList();
    void closeLists();
    void runGroup(const RunGroup &group);
    void picture(const QTextImageFormat &format);
    void anchors(const QStringList &names);

    const QTextDocument &m_doc;
    HtmlStyling &m_styling;
    const QFont m_baseFont;
    const QString m_picturePrefix;
    const std::function<bool(const QString &)> m_taken;
    const std::function<QString(const QString &)> m_linkTarget;
    int m_nextPicture = 1;
    QList<const QTextList *> m_lists;  // the lists whose <ol>/<ul> is open, outermost first, each with an item open
    QString m_html;
    QList<HtmlPictureFile> m_pictures;
    QHash<QString, QString> m_pictureFiles;  // picture name -> its file
};

} // namespace qv::writers
