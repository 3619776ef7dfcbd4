/*
 * Builds and runs the formula dialog: a line edit for the formula text, a scrolled preview, format
 * controls, groups of token buttons and a one-line help strip. createControls makes the widgets,
 * FormCreate resets the colour and fills the help catalogue, and connectSignals wires them. Every
 * edit, format change or token click renders again through createFormula, which keeps the last
 * rendering error; Button1 accepts only while there is none. Each show that is not spontaneous
 * runs FormShow, which reads the global FormulaEditMode.
 */
#include "formula/window/tfrmformuls.h"

#include "formula/language/folding.h"
#include "formula/window/formulaimage.h"
#include "formula/language/formularendering.h"
#include "formula/window/formulatokens.h"
#include "formula/window/rvcolorcombo.h"
#include "formula/window/tokenspeedbutton.h"

#include <algorithm>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace qv {

// 1 means an existing formula is being changed: FormShow then keeps the text and labels Button1
// for changing. Any other value clears the text.
quint8 FormulaEditMode = 0;
// The colour that look passes to rendering. FormCreate resets it to black and the colour combo's
// handler sets it.
TColor FormulaColor = clBlack;

namespace {

// The designed client size. resizeEvent measures growth against it, so kScrollBox and the two
// button rects are positions within this size.
constexpr QSize kClientSize(726, 442);
constexpr int kHelpLineHeight = 25;
// The preview box keeps its distance to the right and bottom edges as the window grows, and the
// two buttons theirs to the bottom right corner.
constexpr QRect kScrollBox(256, 78, 457, 296);
constexpr QRect kButton1(549, 380, 81, 31);
constexpr QRect kButton2(643, 380, 75, 31);
constexpr QSize kImageStartSize(105, 105);

// Buttons are 20 pixels wide but placed 19 apart, so neighbouring buttons overlap by one pixel.
constexpr int kTokenSize = 20;
constexpr int kTokenStep = 19;
constexpr int kTokenLeft = 3;
constexpr int kTokenTop = 15;

const char *const kFontSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};
// An index into kFontSizes, not a point size.
constexpr int kStartFontSize = 2;  // "10"
// Two characters hold every size in the list, the largest being 72.
constexpr int kFontSizeLength = 2;

QLabel *label(const QString &caption, QPoint at, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->move(at);
    l->adjustSize();
    return l;
}

// Shifts a rect by how far the client has grown from the designed size: with a client of 800×500,
// kButton1 moves by (74, 58), to (623, 438).
QRect anchoredToBottomRight(const QRect &designed, QSize client)
{
    return designed.translated(client.width() - kClientSize.width(), client.height() - kClientSize.height());
}

} // namespace

TfrmFormuls::TfrmFormuls(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormuls"));
    setWindowTitle(QStringLiteral("Создание формул"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    createControls();
    FormCreate();
    connectSignals();
    // Resizing comes last because resizeEvent places the preview, the two buttons and the help
    // strip and needs them made.
    resize(kClientSize);
}

TfrmFormuls::~TfrmFormuls() = default;

void TfrmFormuls::createControls()
{
    Label1 = label(QStringLiteral("Поле ввода формулы"), {258, 8}, this);
    editInsert = new QLineEdit(this);
    editInsert->setObjectName(QStringLiteral("editInsert"));
    editInsert->setGeometry(258, 27, 455, 21);
    Label2 = label(QStringLiteral("Поле вывода результата"), {256, 59}, this);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    // Not resizable: the image keeps the rendered bitmap's size and the scroll area scrolls it
    // instead of stretching it.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Made without a parent; setWidget reparents it into the scroll area.
    Image = new TImage;
    Image->setObjectName(QStringLiteral("Image"));
    Image->resize(kImageStartSize);
    ScrollBox1->setWidget(Image);

    Button1 = new QPushButton(QStringLiteral("Вставить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // With no default button, Enter in the line edit presses neither button.
    for (QPushButton *b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(false);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setBackgroundRole(QPalette::Button);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    // Setting the base colour to the button colour gives the memo the window's button background
    // instead of an input field's.
    Memo1->setPalette(memoPalette);
    Memo1->installEventFilter(this);

    createFormatGroup();
    createTokenGroups();
}

void TfrmFormuls::createFormatGroup()
{
    GroupBox7 = new QGroupBox(QStringLiteral("Формат текста"), this);
    GroupBox7->setGeometry(0, -1, 241, 57);
    cbFontSize = new QComboBox(GroupBox7);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    cbFontSize->setEditable(true);
    cbFontSize->setInsertPolicy(QComboBox::NoInsert);
    for (const char *size : kFontSizes)
        cbFontSize->addItem(QString::fromLatin1(size));
    cbFontSize->lineEdit()->setMaxLength(kFontSizeLength);
    // Set before connectSignals, so choosing the starting size renders nothing yet.
    cbFontSize->setCurrentIndex(kStartFontSize);
    cbFontSize->setGeometry(3, 16, 57, 22);

    RVColorCombo1 = new TRVColorCombo(GroupBox7);
    RVColorCombo1->setObjectName(QStringLiteral("RVColorCombo1"));
    RVColorCombo1->setGeometry(66, 16, 73, 26);

    struct StyleButton {
        QToolButton **button;
        const char *name;
        const char *caption;
        int left;
    };
    // Each row's pointer names the member that the loop fills, so one loop makes and stores all
    // three buttons.
    const StyleButton styleButtons[] = {{&SpeedButton1, "SpeedButton1", "B", 150},
                                        {&SpeedButton2, "SpeedButton2", "I", 179},
                                        {&SpeedButton3, "SpeedButton3", "U", 208}};
    for (const StyleButton &row : styleButtons) {
        auto *b = new QToolButton(GroupBox7);
        b->setObjectName(QString::fromLatin1(row.name));
        b->setText(QString::fromLatin1(row.caption));
        b->setCheckable(true);
        // NoFocus keeps the keyboard in the formula field when a style button is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(row.left, 16, 23, 22);
        *row.button = b;
    }
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QFont italic = SpeedButton2->font();
    italic.setItalic(true);
    SpeedButton2->setFont(italic);
    QFont underline = SpeedButton3->font();
    underline.setUnderline(true);
    SpeedButton3->setFont(underline);
}

void TfrmFormuls::createTokenGroups()
{
    for (const TokenGroup &row : formulaTokenGroups()) {
        auto *group = new QGroupBox(row.caption, this);
        group->setObjectName(QString::fromLatin1(row.name));
        group->setGeometry(row.geometry);
        for (size_t i = 0; i < row.buttons.size(); ++i) {
            const TokenButton &face = row.buttons[i];
            auto *b = new TTokenSpeedButton(face.token, group);
            if (face.picture.empty())
                b->setText(face.face);
            else
                b->setIcon(QPixmap::fromImage(tokenPicture(face.picture)));
            const int column = int(i) % row.perRow;
            const int line = int(i) / row.perRow;
            b->setGeometry(kTokenLeft + column * kTokenStep, kTokenTop + line * kTokenStep, kTokenSize, kTokenSize);
            switch (row.kind) {
            case TokenKind::Insert:
                connect(b, &QToolButton::clicked, this, [this, b] { btnMainClick(b); });
                connect(b, &TTokenSpeedButton::MouseEnter, this, [this, b] { btnMainMouseEnter(b); });
                connect(b, &TTokenSpeedButton::MouseLeave, this, &TfrmFormuls::btnMainMouseLeave);
                break;
            case TokenKind::Wrap:
                connect(b, &QToolButton::clicked, this, [this, b] { btnMainScClick(b); });
                connect(b, &TTokenSpeedButton::MouseEnter, this, [this, b] { btnMainScMouseEnter(b); });
                connect(b, &TTokenSpeedButton::MouseLeave, this, &TfrmFormuls::btnMainScMouseLeave);
                break;
            // Template buttons get no hover handlers, so they show no help line.
            case TokenKind::Template:
                connect(b, &QToolButton::clicked, this, [this, b] { btnFunctClick(b); });
                break;
            }
            // Kept so that tokenButton can find a button by its token.
            m_tokenButtons << b;
        }
    }
}

void TfrmFormuls::connectSignals()
{
    connect(editInsert, &QLineEdit::textChanged, this, &TfrmFormuls::editInsertChange);
    connect(cbFontSize, &QComboBox::currentTextChanged, this, &TfrmFormuls::cbFontSizeChange);
    connect(RVColorCombo1, &TRVColorCombo::ColorChange, this, &TfrmFormuls::RVColorCombo1ColorChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfrmFormuls::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfrmFormuls::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfrmFormuls::SpeedButton3Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmFormuls::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TTokenSpeedButton *TfrmFormuls::tokenButton(const QString &token) const
{
    for (TTokenSpeedButton *b : m_tokenButtons) {
        // Returns the first button whose Hint equals the token, or nullptr when none does.
        if (b->Hint == token)
            return b;
    }
    return nullptr;
}

void TfrmFormuls::FormCreate()
{
    FormulaColor = clBlack;
    RVColorCombo1->SetChosenColor(RVColorCombo1->AutoColor());
    // Starts from an empty catalogue because fill appends.
    help = FormulaHelp();
    help.fill();
}

void TfrmFormuls::FormShow()
{
    if (FormulaEditMode == 1) {
        Button1->setText(QStringLiteral("Изменить"));
    } else {
        editInsert->clear();
        Button1->setText(QStringLiteral("Вставить"));
    }
    // The keyboard goes to the formula text, whichever control had it when the window last
    // closed: a pressed button keeps the focus and would take the first keys.
    editInsert->setFocus(Qt::OtherFocusReason);
    // Rendering here sets the preview and the error state for the text the window opens with, kept
    // or cleared.
    createFormula();
}

void TfrmFormuls::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing a dialog gives its focus widget a focus-in as if tabbed to, which selects all of a
    // line edit's text: a formula opened to be changed would go with the first key. The caret
    // goes after the text instead, nothing selected.
    if (visible)
        editInsert->end(false);
}

// Collects the current format: the size is passed as the combo's text, typed or chosen, and each
// checked style button adds its style flag.
FormulaLook TfrmFormuls::look() const
{
    FormulaLook look;
    look.fontSizeText = cbFontSize->currentText();
    look.color = FormulaColor;
    if (SpeedButton1->isChecked())
        look.style |= fsBold;
    if (SpeedButton2->isChecked())
        look.style |= fsItalic;
    if (SpeedButton3->isChecked())
        look.style |= fsUnderline;
    return look;
}

void TfrmFormuls::createFormula()
{
    const FormulaRendering rendering = renderFormula(editInsert->text(), look());
    Image->SetPicture(rendering.bitmap);
    // A failed rendering keeps the size of the last good one: the preview shows blank.
    if (rendering.rendered)
        Image->resize(rendering.bitmap.size());
    // Button1Click accepts only while this error is empty.
    m_renderError = rendering.error;
    m_renderErrorPosition = rendering.errorPosition;
}

void TfrmFormuls::editInsertChange() { createFormula(); }

void TfrmFormuls::cbFontSizeChange() { createFormula(); }

void TfrmFormuls::RVColorCombo1ColorChange()
{
    // The global is set before rendering because look reads FormulaColor, not the combo.
    FormulaColor = RVColorCombo1->ChosenColor();
    createFormula();
}

// The style buttons need no handling of their own: look reads their checked state when it renders.
void TfrmFormuls::SpeedButton1Click() { createFormula(); }

void TfrmFormuls::SpeedButton2Click() { createFormula(); }

void TfrmFormuls::SpeedButton3Click() { createFormula(); }

TextSelection TfrmFormuls::selection() const
{
    // With no selection the result is an empty span at the caret; otherwise it is the selected
    // span's start and length.
    if (!editInsert->hasSelectedText())
        return {editInsert->text(), editInsert->cursorPosition(), 0};
    return {editInsert->text(), editInsert->selectionStart(), editInsert->selectionLength()};
}

void TfrmFormuls::applyEdit(const TextEdit &edit)
{
    // setText raises textChanged, so the preview renders again. It also moves the caret to the
    // end, which is why the caret is set after it.
    editInsert->setText(edit.text);
    editInsert->setFocus();
    editInsert->setCursorPosition(edit.caret);
}

void TfrmFormuls::btnMainClick(TTokenSpeedButton *button) { applyEdit(insertToken(selection(), button->Hint)); }

void TfrmFormuls::btnMainScClick(TTokenSpeedButton *button) { applyEdit(wrapInPair(selection(), button->Hint)); }

void TfrmFormuls::btnFunctClick(TTokenSpeedButton *button)
{
    // A function name with no catalogue entry leaves the text unchanged.
    if (const FunctEntry *entry = help.function(button->Hint))
        applyEdit(insertTemplate(selection(), entry->functionTemplate));
}

void TfrmFormuls::setHelpLines(const QStringList &lines)
{
    // The lines are joined with newlines; an empty list empties the strip.
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmFormuls::btnMainMouseEnter(TTokenSpeedButton *button) { setHelpLines(help.symbolHelp(button->Hint)); }

void TfrmFormuls::btnMainScMouseEnter(TTokenSpeedButton *button) { setHelpLines(help.bracketHelp(button->Hint)); }

void TfrmFormuls::btnMainMouseLeave() { Memo1->clear(); }

void TfrmFormuls::btnMainScMouseLeave() { Memo1->clear(); }

void TfrmFormuls::Button1Click()
{
    // An empty error accepts. With an error, an empty text is refused with kNoFormulaText; any
    // other text refuses with the rendering error.
    if (m_renderError.isEmpty())
        accept();
    else if (editInsert->text().isEmpty())
        emit AcceptRefused(kNoFormulaText);
    else
        refuseAt(m_renderError, m_renderErrorPosition);
}

void TfrmFormuls::refuseAt(const QString &message, int foldedPosition)
{
    // A positive position is mapped by TypedOffset, with the current text, to a caret position in
    // the field. Zero or less leaves the caret where it is and only raises AcceptRefused.
    if (foldedPosition > 0) {
        editInsert->setFocus();
        editInsert->setCursorPosition(TypedOffset(editInsert->text(), foldedPosition));
    }
    emit AcceptRefused(message);
}

void TfrmFormuls::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only shows asked for by the program run FormShow, so a restore does not clear the text.
    if (!event->spontaneous())
        FormShow();
}

void TfrmFormuls::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QSize client = size();
    // The growth is negative when the window is smaller than designed; the preview then shrinks
    // and the buttons move up and to the left.
    const QSize grown = client - kClientSize;
    ScrollBox1->setGeometry(QRect(kScrollBox.topLeft(), kScrollBox.size() + grown));
    Button1->setGeometry(anchoredToBottomRight(kButton1, client));
    Button2->setGeometry(anchoredToBottomRight(kButton2, client));
    // The help strip spans the whole width along the bottom edge, kHelpLineHeight high.
    Memo1->setGeometry(0, client.height() - kHelpLineHeight, client.width(), kHelpLineHeight);
    // The margin pushes a wrapped description's second line out of sight: the first line alone
    // shows, whole. The memo's inside is taken from its new geometry: its viewport is resized
    // only later, when the memo gets its own resize event.
    const int lineSpacing = Memo1->fontMetrics().lineSpacing();
    // Example: a contents height of 21 and a line spacing of 13 give a margin of 8; the margin
    // never drops below 2.
    Memo1->document()->setDocumentMargin(std::max(2, Memo1->contentsRect().height() - lineSpacing));
}

void TfrmFormuls::keyPressEvent(QKeyEvent *event)
{
    // No button is the default or the cancel button: Enter and Esc close nothing.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event stops it here, so QDialog's own handling, which rejects on Esc,
        // never sees it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmFormuls::eventFilter(QObject *watched, QEvent *event)
{
    // The help line takes Tab but not Return: it stays one line.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true drops the key before the memo gets it; other keys, Tab among them, go on
        // to the memo.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qv
