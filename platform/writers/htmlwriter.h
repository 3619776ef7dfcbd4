#pragma once
// HTML: one page in UTF-8, titled as given, with its pictures as files beside it named
// "img1.png", "img2.jpg"... (numbers already taken in the folder are skipped, so no file is
// overwritten but the page itself). Two kinds: with a style sheet, or simpler HTML with
// attributes and font tags (htmlstyling.h).

#include "platform/writers/documentwriter.h"
#include "platform/writers/htmlbody.h"

#include <QFont>
#include <QList>
#include <functional>

namespace qv {

class HtmlWriter : public DocumentWriter {
public:
    enum class Kind { StyleSheet, Simple };

    HtmlWriter(Kind kind, const QString &title, const QFont &baseFont);

    void save(const QTextDocument &doc, const QString &fileName) const override;

    struct Page {
        QByteArray html;
        QList<writers::HtmlPictureFile> pictures;
    };
    // The page and its picture files; `taken` says which picture file names are in use.
    Page page(const QTextDocument &doc, const std::function<bool(const QString &)> &taken) const;

private:
    Kind m_kind;
    QString m_title;
    QFont m_baseFont;
};

} // namespace qv
