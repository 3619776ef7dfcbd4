#pragma once
// A one-line label for a text of any length, such as a book's title: it asks for no width of its
// own, shows as much of the text as fits with "…" where it is cut, and the whole text in its tool
// tip. The text is shown as it is, never as markup.

#include <QLabel>

namespace qv {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QString fullText() const { return m_full; }
    void setFullText(const QString &text);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString m_full;
};

} // namespace qv
