#pragma once
// The body of an HTML page written from a document: paragraphs, lists as <ol>/<ul>, tables
// with merged cells, hyperlinks, bookmarks as named anchors and pictures as <img> of files
// written beside the page. The look of paragraphs and runs is the styling's to state.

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
    HtmlBody(const QTextDocument &doc, HtmlStyling &styling, const QFont &baseFont, const QString &picturePrefix,
             const std::function<bool(const QString &)> &taken);

    QString html() const { return m_html; }
    const QList<HtmlPictureFile> &pictures() const { return m_pictures; }

private:
    void paragraph(const QTextBlock &block) override;
    void table(const QTextTable &table) override;

    void enterList(const QTextList *list);
    void runGroup(const RunGroup &group);
    void picture(const QTextImageFormat &format);
    void anchors(const QStringList &names);

    const QTextDocument &m_doc;
    HtmlStyling &m_styling;
    const QFont m_baseFont;
    const QString m_picturePrefix;
    const std::function<bool(const QString &)> m_taken;
    int m_nextPicture = 1;
    const QTextList *m_list = nullptr;  // the list whose <ol>/<ul> is open
    QString m_html;
    QList<HtmlPictureFile> m_pictures;
    QHash<QString, QString> m_pictureFiles;  // picture name -> its file
};

} // namespace qv::writers
