/*
 * Builds the preview window's tool bar (a print button, an editable zoom box, first, previous,
 * next and last page buttons, and a page label) and, below it, a QPrintPreviewWidget that is made
 * only once pages are bound or the window is shown. The preview gets its pages through
 * paintRequested, which has the bound PageRenderer render onto the preview's printer. Typed zoom
 * is applied on Enter or when the box loses focus, and a picked list item is applied at once. The
 * event filter catches every paint of the preview's viewport to re-enable the page buttons. The
 * caller reads `print` after the window closes.
 */
#include "studio/print/tfrmpreview.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/messagebox.h"
#include "studio/wholebook/pagerenderer.h"
#include "studio/print/printtexts.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qv {

namespace {

// UpdateZoom accepts both bounds, so 10 % and 500 % are valid and 9 or 501 bring up the message.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 500;
// This is the scroll step in pixels, given to both scroll bars of the preview's inner view.
constexpr int kWheelStep = 20;
constexpr int kIconSide = 16;

// The images of the tool bar, in the order the buttons use them: first, previous, next and last
// page, print.
enum class Image { First, Previous, Next, Last, Print };

// Draws a 16 × 16 icon on a transparent pixmap. First and Last reuse the arrow triangles, shifted
// one pixel, and add a bar at the outer edge.
QIcon toolIcon(Image image)
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 55, 65));
    const QPolygonF left{{11, 3}, {11, 13}, {4, 8}};
    const QPolygonF right{{5, 3}, {5, 13}, {12, 8}};
    switch (image) {
    case Image::First: p.drawPolygon(left.translated(1, 0)); p.drawRect(QRectF(2, 3, 2, 10)); break;
    case Image::Previous: p.drawPolygon(left); break;
    case Image::Next: p.drawPolygon(right); break;
    case Image::Last: p.drawPolygon(right.translated(-1, 0)); p.drawRect(QRectF(12, 3, 2, 10)); break;
    case Image::Print:
        p.setPen(QColor(50, 55, 65));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));    // paper going in
        p.setBrush(QColor(120, 125, 135));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));   // the printer
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));   // the printed sheet
        break;
    }
    return QIcon(pixmap);
}

// The zoom typed as a whole decimal number, a sign allowed; 0 for any other text.
int typedPercent(const QString &text)
{
    // The sign is dropped only for the digit check, and toInt still reads the whole text. For
    // example "-20" passes the check and gives -20, which UpdateZoom then rejects, while "1e3",
    // "+" and "" give 0.
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? QStringView(text).mid(1) : text;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    // A number too large for int makes ok false, so it also gives 0.
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

} // namespace

TfrmPreview::TfrmPreview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(text::print::previewCaption);
    resize(635, 445);
    createControls();
    connectSignals();
}

// Each call appends to the tool bar, so the order of calls is the order of the buttons.
QToolButton *TfrmPreview::addButton(const QIcon &icon, void (TfrmPreview::*handler)())
{
    auto *button = new QToolButton;
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedWidth(33);
    ToolBar1->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, handler] { runHandler(this, [this, handler] { (this->*handler)(); }); });
    return button;
}

void TfrmPreview::createControls()
{
    ToolBar1 = new QToolBar;
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(25);

    ToolButton6 = addButton(toolIcon(Image::Print), &TfrmPreview::ToolButton6Click);
    ToolBar1->addSeparator();
    cmb = new QComboBox;
    cmb->setObjectName(QStringLiteral("cmb"));
    cmb->setEditable(true);
    cmb->setInsertPolicy(QComboBox::NoInsert);  // typing a zoom never adds an item
    cmb->setCompleter(nullptr);                 // "10" stays 10, not the item "100%"
    cmb->setFixedWidth(132);
    cmb->setMaxVisibleItems(20);
    cmb->addItems(text::print::previewZoomItems);
    // Starts on "Full page", matching the FitInView mode that createPreview gives the preview.
    cmb->setCurrentIndex(int(text::print::previewZoomItems.indexOf(text::print::fullPageZoom)));
    ToolBar1->addWidget(cmb);
    ToolBar1->addSeparator();
    ToolButton1 = addButton(toolIcon(Image::First), &TfrmPreview::ToolButton1Click);
    ToolButton2 = addButton(toolIcon(Image::Previous), &TfrmPreview::ToolButton2Click);
    ToolButton3 = addButton(toolIcon(Image::Next), &TfrmPreview::ToolButton3Click);
    ToolButton4 = addButton(toolIcon(Image::Last), &TfrmPreview::ToolButton4Click);
    ToolBar1->addSeparator();

    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(50, 22);
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setBackgroundRole(QPalette::Window);
    Panel1->setAutoFillBackground(true);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Label1);
    ToolBar1->addWidget(Panel1);

    // Only the tool bar goes in here. createPreview adds the preview below it with stretch 1, so
    // the preview takes the remaining height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
}

// The preview control asks the print system for a printer when it is made, so it is made only
// for a window that shows pages, not for the one created at start-up and never shown.
void TfrmPreview::createPreview()
{
    rvpp = new QPrintPreviewWidget;
    rvpp->setObjectName(QStringLiteral("rvpp"));
    rvpp->setZoomMode(QPrintPreviewWidget::FitInView);  // opens on the full page
    // Without the inner view no filter is installed, so rvppAfterPaint never runs and the page
    // buttons keep their state.
    if (auto *view = rvpp->findChild<QGraphicsView *>()) {
        view->setFrameShape(QFrame::Box);
        view->verticalScrollBar()->setSingleStep(kWheelStep);
        view->horizontalScrollBar()->setSingleStep(kWheelStep);
        m_previewViewport = view->viewport();
        // The buttons follow the page shown whenever the preview is drawn, scrolled there or not.
        m_previewViewport->installEventFilter(this);
    }
    connect(rvpp, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        // With no pages bound, nothing is painted and the preview stays empty.
        if (m_pages)
            runHandler(this, [this, printer] { m_pages->render(*printer); });
    });
    // This relies on layout() being the QVBoxLayout made in createControls.
    static_cast<QVBoxLayout *>(layout())->addWidget(rvpp, 1);
}

void TfrmPreview::connectSignals()
{
    connect(cmb, &QComboBox::activated, this, [this] { runHandler(this, [this] { cmbExit(); }); });
    // The filter catches Enter and focus loss in the box, which `activated` does not report.
    cmb->installEventFilter(this);
}

void TfrmPreview::setPages(const PageRenderer *pages)
{
    m_pages = pages;
    // Only the first call makes the preview. Later calls repaint a visible preview; a hidden one
    // is not asked to repaint here.
    if (!rvpp)
        createPreview();
    else if (rvpp->isVisible())
        rvpp->updatePreview();
}

bool TfrmPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmb && event->type() == QEvent::KeyPress) {
        bool swallowed = false;
        runHandler(this, [this, event, &swallowed] { swallowed = cmbKeyDown(static_cast<QKeyEvent *>(event)); });
        // Returning true keeps Enter from reaching the box.
        return swallowed;
    }
    // Opening the box's own list, or another window coming forward (the "Scale" message itself),
    // takes the focus for a while: that is not leaving the box.
    if (watched == cmb && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            runHandler(this, [this] { cmbExit(); });
    }
    // The paint event still goes on to default handling, so the viewport is drawn as usual.
    if (watched == m_previewViewport && event->type() == QEvent::Paint)
        runHandler(this, [this] { rvppAfterPaint(); });
    return QDialog::eventFilter(watched, event);
}

void TfrmPreview::showEvent(QShowEvent *event)
{
    if (!rvpp)
        createPreview();  // shown without pages: an empty preview
    QDialog::showEvent(event);
    // FormShow runs after the base showEvent.
    runHandler(this, [this] { FormShow(); });
}

void TfrmPreview::showPageLabel()
{
    // The second number comes from `count`, which the caller sets, not from the preview's own page
    // count. For example, page 3 of 12 shows "3 of 12".
    Label1->setText(text::print::previewPageFormat.arg(rvpp->currentPage()).arg(count));
}

void TfrmPreview::FormShow()
{
    showPageLabel();
    // This is reset on every showing, so a print request from an earlier showing does not carry
    // over.
    print = false;
}

void TfrmPreview::cmbExit() { UpdateZoom(); }

bool TfrmPreview::cmbKeyDown(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    UpdateZoom();
    return true;
}

// The fit modes are matched exactly after trimming. Otherwise one trailing "%" is dropped and the
// rest parsed: "150%" becomes 150 and a factor of 1.5, while "5", "abc" or "page width" bring up
// the message and leave the zoom unchanged.
void TfrmPreview::UpdateZoom()
{
    QString t = cmb->currentText().trimmed();
    if (t == text::print::pageWidthZoom) {
        rvpp->setZoomMode(QPrintPreviewWidget::FitToWidth);
        return;
    }
    if (t == text::print::fullPageZoom) {
        rvpp->setZoomMode(QPrintPreviewWidget::FitInView);
        return;
    }
    if (t.endsWith(u'%'))
        t.chop(1);
    const int n = typedPercent(t);
    if (n < kMinZoom || n > kMaxZoom) {
        messageBox(this,
                   {text::print::zoomOutOfRange, text::print::zoomCaption, QMessageBox::Critical, QMessageBox::Ok});
        return;
    }
    rvpp->setZoomFactor(n / 100.0);
}

void TfrmPreview::rvppAfterPaint()
{
    // All four buttons are enabled first and then disabled by position, so a one-page document
    // (page 1, count 1) disables all four. If `count` was left 0, next and last stay enabled.
    const int page = rvpp->currentPage();
    for (QToolButton *button : {ToolButton1, ToolButton2, ToolButton3, ToolButton4})
        button->setEnabled(true);
    if (page == 1) {
        ToolButton1->setEnabled(false);
        ToolButton2->setEnabled(false);
    }
    if (page == count) {
        ToolButton3->setEnabled(false);
        ToolButton4->setEnabled(false);
    }
}

void TfrmPreview::ToolButton1Click()
{
    rvpp->setCurrentPage(1);
    showPageLabel();
}

void TfrmPreview::ToolButton2Click()
{
    // rvppAfterPaint disables this button on page 1.
    rvpp->setCurrentPage(rvpp->currentPage() - 1);
    showPageLabel();
}

void TfrmPreview::ToolButton3Click()
{
    rvpp->setCurrentPage(rvpp->currentPage() + 1);
    showPageLabel();
}

void TfrmPreview::ToolButton4Click()
{
    // This uses the preview's page count, not `count`.
    rvpp->setCurrentPage(rvpp->pageCount());
    showPageLabel();
}

void TfrmPreview::ToolButton6Click()
{
    // Closing ends the modal showing, after which the caller checks `print`.
    print = true;
    close();
}

} // namespace qv
