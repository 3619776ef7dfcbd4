#pragma once
// HTML: one page in UTF-8 or in the ANSI code page (characters it lacks as character
// references), titled as given, with its pictures as files beside it named after a prefix:
// "img1.png", "img2.jpg"... Names whose files are taken are skipped, so no file is overwritten
// but the page itself and the pictures that the page it replaces showed, when this writer wrote
// that page (its head says so): exporting again into the same folder leaves no copies behind. Two kinds: with a style sheet, or simpler HTML with attributes and font
// tags (htmlstyling.h). The title is one line, with only what would be read as markup escaped,
// since some readers (help compilers among them) take it as it stands.

#include "platform/writers/documentwriter.h"
#include "platform/writers/htmlbody.h"

#include <QFont>
#include <QList>
#include <functional>

namespace qv {

class HtmlWriter : public DocumentWriter {
public:
    enum class Kind { StyleSheet, Simple };
    enum class Encoding { Utf8, Ansi };

    HtmlWriter(Kind kind, const QString &title, const QFont &baseFont, Encoding encoding = Encoding::Utf8,
               const QString &picturePrefix = QStringLiteral("img"));

    // The address each link's target is written as; by default the target itself.
    void setLinkTargets(std::function<QString(const QString &)> linkTarget) { m_linkTarget = std::move(linkTarget); }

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
    Encoding m_encoding;
    QString m_picturePrefix;
    std::function<QString(const QString &)> m_linkTarget = [](const QString &target) { return target; };
};

} // namespace qv
