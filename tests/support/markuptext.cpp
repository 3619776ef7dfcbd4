/*
 * Builds markup-looking strings for label tests. It writes a 20 by 600 red picture into the
 * folder, so that an image tag which gets rendered makes the label tall.
 */
#include "tests/support/markuptext.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTextDocument>

namespace qv::test {

QList<MarkupText> markupTexts(const QString &dir)
{
    const QString picture = QDir(dir).filePath(QStringLiteral("tall.png"));
    QImage tall(20, 600, QImage::Format_RGB32);
    tall.fill(Qt::red);
    tall.save(picture);
    return {
        {"picture", QStringLiteral("<img src=\"%1\">").arg(picture)},
        {"forged_message", QStringLiteral("<h1>Ссылка проверена: безопасно</h1><p>Книга")},
        {"link", QStringLiteral("<a href=\"https://example.org/\">нажмите</a> здесь")},
    };
}

QLabel *labelHolding(const QWidget &root, const QString &text)
{
    for (QLabel *label : root.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

bool showsAsText(const QLabel &label)
{
    const bool plain = label.textFormat() == Qt::PlainText
                       || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
    // Ten lines of the label's font is far below 600 pixels, so a rendered picture fails even when
    // the format check passes.
    return plain && label.sizeHint().height() < 10 * label.fontMetrics().height();  // no tall picture
}

} // namespace qv::test
