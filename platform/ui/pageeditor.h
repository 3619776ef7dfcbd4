#pragma once
// The page editor: a rich-text editor that shows its document on paper of the page size, with
// the page's margins, at a zoom. The document is one chapter; the editor raises `changed()`
// after every edit of it and never while content is loaded, cleared or formatted.
//
// Its presentation is a PageView: in page view the document is laid out on pages of the text
// height, as printing lays it out (a line or table row that does not fit goes to the next page,
// a paragraph that asks for a page break gets one), and each page is drawn as a sheet on the
// desk; otherwise it is one continuous document as wide as the page or the window. A small
// tool bar beside the horizontal scroll bar may carry buttons that choose it.
//
// Zoom lays the document out for a finer or coarser screen, so text, pictures, tables and the
// page grow and shrink together.
//
// In page view each sheet shows its page number and, with mirror margins, every second sheet
// has its margins swapped, as print has them (pagenumber.h, pageframe.h).
//
// What this stand-in does not do: lines are laid out in whole screen pixels, so at other zooms
// than 100 % a page may break a line earlier or later than print does.

#include "platform/core/pageproperties.h"
#include "platform/pages/pageview.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QTextEdit>
#include <functional>

class QButtonGroup;
class QIcon;
class QToolButton;

namespace qv {

// The scroll hint: the number of the page at the top of the view.
inline const QString kScrollHintFormat = QStringLiteral("Страница %1");

class PageEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit PageEditor(QWidget *parent = nullptr);
    ~PageEditor() override;

    const PageProperties &pageProperties() const { return m_page; }
    void setPageProperties(const PageProperties &page);

    const PageView &pageView() const { return m_view; }
    void setPageView(const PageView &view);

    // While false, changes of the page and the view are kept without laying the document out
    // or painting; true brings the display up to date with all of them at once.
    bool canUpdate() const { return m_canUpdate; }
    void setCanUpdate(bool canUpdate);

    // The buttons of the tool bar beside the horizontal scroll bar, in the order added (their
    // index). They form one group: exactly one is down, and the editor keeps that itself.
    QToolButton *addMenuHButton(const QString &caption, const QIcon &icon);
    QList<QToolButton *> menuHButtons() const;

    // Zoom in percent (100 = paper size on screen).
    float zoomPercent() const { return m_zoom; }
    void setZoomPercent(float percent);

    // The font of text without a font of its own, at 100 %.
    QFont baseFont() const { return m_baseFont; }
    void setBaseFont(const QFont &font);

    void setVisible(bool visible) override;
    // What Qt's own paste (the middle button) and drops insert: the editing commands' paste, so
    // that every way in takes the same checks. Without one only plain text goes in, as Qt would
    // read rich text's pictures from the files they name.
    using MimeInserter = std::function<void(QTextCursor &cursor, const QMimeData *source)>;
    void setMimeInserter(MimeInserter inserter) { m_insertMime = std::move(inserter); }
    // An address the document names and does not hold (a pasted or dropped picture, a style
    // sheet) is read from nowhere, as unreadResource() says; its pictures show as broken.
    QVariant loadResource(int type, const QUrl &name) override;

    // Replaces the document with a content stream; the caret goes to the start and the undo
    // history is cleared. Returns false when the stream was damaged (what could be read stays).
    // Loading the stream the shown document equals reads and decodes nothing.
    bool loadContent(const QByteArray &stream);
    // Shows `next`, a document made elsewhere, in place of the document shown, and takes it
    // over; the caret goes to the start. Nothing of it is laid out until the layout is asked for.
    void replaceContent(QTextDocument *next);
    // The whole document as a content stream.
    QByteArray saveContent() const;
    // Empties the document and its undo history.
    void clearContent();
    // Brings the layout of the whole document up to date with the page.
    void formatContent();

    // The layout's pixels per millimetre at the current zoom.
    double pixelsPerMillimetre() const;
    // Where the paper and the text column stand, in the editor's coordinates, for the top of the
    // document (in page view: the first sheet).
    PageGeometry pageLayout() const;
    // In page view: the number of pages (at least 1); the page (0 is the first) that holds the
    // point `documentY` of the document, or the text at `position`. Otherwise 1 and 0.
    int pageCount() const;
    int pageAt(int documentY) const;
    int pageOf(int position) const;

    // While an object of this class lives, document changes raise no `changed()`.
    class Silence {
    public:
        explicit Silence(PageEditor &editor) : m_editor(editor) { ++m_editor.m_silent; }
        ~Silence() { --m_editor.m_silent; }
        Silence(const Silence &) = delete;
        Silence &operator=(const Silence &) = delete;

    private:
        PageEditor &m_editor;
    };

signals:
    // After every edit of the document: typing, deleting, pasting, formatting, undo, redo.
    void changed();
    // Before the editor handles a key press.
    void keyDown(QKeyEvent *event);
    // A button of the tool bar beside the horizontal scroll bar was clicked.
    void hMenuClickButton(int index);
    // The paper or the text column moved or changed size: page, view, zoom or window changed.
    void pageGeometryChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Drops and Qt's own paste go in through the mime inserter. Rich text dropped that would
    // nest tables beyond what a chapter keeps is refused with a message (nestingguard.h) before
    // anything moves.
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool paged() const;
    // Throws when the rich text of `source` would not fit at `at` (nestingguard.h).
    static void ensureRichTextFits(const QMimeData *source, const QTextCursor &at);
    void showDocument(QTextDocument *next);
    void updatePageGeometry();
    void preparePaging(QTextDocument &doc);
    void keepPagesInLayout();
    // The page height the document is laid out with: the sheet's pitch in page view, else none.
    qreal pageHeight() const;
    void scrollToLastSheet();
    void paintSheets(QPainter &painter, const QPoint &origin) const;
    void showScrollHint(int value);

    // The stream the shown document was read from or last written to, while it is unchanged.
    mutable QByteArray m_shownStream;

    PageProperties m_page;
    PageView m_view;
    bool m_canUpdate = true;
    QButtonGroup *m_menuH = nullptr;
    float m_zoom = 100.0f;
    QImage m_layoutDevice;  // the resolution the document is laid out for: the screen's at the zoom
    QFont m_baseFont;
    int m_silent = 0;
    bool m_loading = false;  // within loadContent()
    MimeInserter m_insertMime;
};

} // namespace qv
