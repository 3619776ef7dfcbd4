#pragma once
// The print preview window: the pages of the print component in a preview control, with a
// print button, a zoom box, page navigation and a "page of pages" label. The caller binds it to
// the pages, sets `count`, shows it modally and, when `print` is true afterwards, prints.

#include <QDialog>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPrintPreviewWidget;
class QToolBar;
class QToolButton;

namespace qv {

class PageRenderer;

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget *parent = nullptr);

    // The pages the preview shows; they must outlive the window's use of them.
    void setPages(const PageRenderer *pages);

    int count = 0;       // pages of the previewed document, set by the caller before showing
    bool print = false;  // the user asked to print from the preview

    // Controls, top to bottom and left to right.
    QToolBar *ToolBar1 = nullptr;
    QToolButton *ToolButton6 = nullptr;  // print
    QComboBox *cmb = nullptr;            // zoom
    QToolButton *ToolButton1 = nullptr;  // first page
    QToolButton *ToolButton2 = nullptr;  // previous page
    QToolButton *ToolButton3 = nullptr;  // next page
    QToolButton *ToolButton4 = nullptr;  // last page
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;  // "page of pages"
    QPrintPreviewWidget *rvpp = nullptr;  // made with the first pages (or on showing)

    // Handlers.
    void FormShow();
    void cmbExit();
    // Enter applies the zoom typed and is swallowed (true); other keys are left to the box.
    bool cmbKeyDown(QKeyEvent *event);
    void UpdateZoom();
    void rvppAfterPaint();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton6Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createPreview();
    void connectSignals();
    QToolButton *addButton(const QIcon &icon, void (TfrmPreview::*handler)());
    void showPageLabel();

    const PageRenderer *m_pages = nullptr;
    QWidget *m_previewViewport = nullptr;
};

} // namespace qv
