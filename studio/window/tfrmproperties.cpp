/*
 * Builds the book properties dialog in code from three tabs (main data, page parameters,
 * page-break settings) and moves values between its controls and a BookSettings. fillFrom copies
 * each setting into its control and remembers the description both as given and as shown; readInto
 * copies the controls back, keeping that description verbatim when the memo was not edited.
 * Combo-box and radio-button indices are the stored values themselves, so the order of items is
 * the encoding and no translation happens in between.
 */
#include "studio/window/tfrmproperties.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// Sets the Qt object name from a Latin-1 C string and returns the same pointer with its own type,
// so creation, naming and assignment to a member fit one expression.
template <class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The position of each item is the value fillFrom and readInto exchange with the settings: for
// cbFormat, index 0 is A4 and 2 is Letter.
QComboBox *dropDownList(const char *name, const QStringList &items)
{
    auto *box = named(new QComboBox, name);
    box->addItems(items);
    return box;
}

// A margin accepts any integer.
QSpinBox *marginEdit(const char *name)
{
    auto *edit = named(new QSpinBox, name);
    // A QSpinBox defaults to 0..99, so a stored margin of 120 would show 99 and be written back as
    // 99; the full int range keeps any stored value intact.
    edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return edit;
}

// Texts keep CR LF between lines; the memo shows plain line breaks.
QString fromMemo(const QString &text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
// toMemo turns each CR LF into LF and leaves a lone CR as it is; fromMemo turns every LF into CR
// LF, so a description stored with bare LFs would come back changed, which is why readInto keeps
// the original when the memo is untouched.
QString toMemo(const QString &text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

TfrmProperties::TfrmProperties(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("Свойства книги"));
    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->addTab(createMainTab(), QStringLiteral("Основные"));
    PageControl1->addTab(createPageTab(), QStringLiteral("Параметры страницы"));
    PageControl1->addTab(createSettingsTab(), QStringLiteral("Настройки"));
    // Opens on index 1, the page-parameters tab, the second one added.
    PageControl1->setCurrentIndex(1);

    BitBtn1 = named(new QPushButton(QStringLiteral("ОК")), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("Отмена")), "BitBtn2");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
}

QWidget *TfrmProperties::createMainTab()
{
    eTitle = named(new QLineEdit, "eTitle");
    eAuthor = named(new QLineEdit, "eAuthor");
    eKeyWord = named(new QLineEdit, "eKeyWord");
    eTheme = named(new QLineEdit, "eTheme");
    mOpis = named(new QPlainTextEdit, "mOpis");
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Заголовок"), eTitle);
    form->addRow(QStringLiteral("Автор"), eAuthor);
    form->addRow(QStringLiteral("Ключевые слова"), eKeyWord);
    form->addRow(QStringLiteral("Тема"), eTheme);
    form->addRow(QStringLiteral("Описание"), mOpis);
    return page;
}

QWidget *TfrmProperties::createPageTab()
{
    cbFormat = dropDownList("cbFormat", {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Letter")});
    cbOrientation = dropDownList("cbOrientation", {QStringLiteral("Книжная"), QStringLiteral("Альбомная")});
    auto *basics = new QGroupBox(QStringLiteral("Основные"));
    auto *basicsForm = new QFormLayout(basics);
    basicsForm->addRow(QStringLiteral("Размер страницы"), cbFormat);
    basicsForm->addRow(QStringLiteral("Ориентация:"), cbOrientation);

    seMrgTop = marginEdit("seMrgTop");
    seMrgLeft = marginEdit("seMrgLeft");
    seMrgBottom = marginEdit("seMrgBottom");
    seMrgRight = marginEdit("seMrgRight");
    auto *margins = new QGroupBox(QStringLiteral("Отступы"));
    auto *marginsForm = new QFormLayout(margins);
    marginsForm->addRow(QStringLiteral("Сверху:"), seMrgTop);
    marginsForm->addRow(QStringLiteral("Слева:"), seMrgLeft);
    marginsForm->addRow(QStringLiteral("Снизу:"), seMrgBottom);
    marginsForm->addRow(QStringLiteral("Справа:"), seMrgRight);

    chbNumb = named(new QCheckBox(QStringLiteral("Нумеровать страницы")), "chbNumb");
    chbMirror = named(new QCheckBox(QStringLiteral("Зеркально")), "chbMirror");
    cbValign = dropDownList("cbValign", {QStringLiteral("Сверху"), QStringLiteral("Снизу")});
    cbAlign = dropDownList("cbAlign", {QStringLiteral("Слева"), QStringLiteral("По центру"), QStringLiteral("Справа")});
    seStartPage = named(new QDoubleSpinBox, "seStartPage");
    seStartPage->setDecimals(0);
    // A stored start page outside 1..1000 is clamped when shown, so 0 shows as 1 and is read back
    // as 1.
    seStartPage->setRange(1, 1000);
    seStartPage->setSingleStep(1);
    seStartPage->setValue(1);
    auto *numbering = new QGroupBox(QStringLiteral("Нумерация страниц"));
    auto *numberingForm = new QFormLayout(numbering);
    numberingForm->addRow(chbNumb);
    numberingForm->addRow(chbMirror);
    numberingForm->addRow(QStringLiteral("Положение"), cbValign);
    numberingForm->addRow(QStringLiteral("Позиция"), cbAlign);
    numberingForm->addRow(QStringLiteral("Со страницы"), seStartPage);

    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    left->addWidget(basics);
    left->addWidget(margins);
    layout->addLayout(left);
    layout->addWidget(numbering, 0, Qt::AlignTop);
    return page;
}

QWidget *TfrmProperties::createSettingsTab()
{
    auto *box = named(new QGroupBox(QStringLiteral("Перенос разделов на новую страницу")), "rgBreakBox");
    auto *layout = new QVBoxLayout(box);
    // A button group is not a widget, so the dialog is set as its parent to own it; each button's
    // id is its place in items, 0 to 2, which is the stored numbPageBreak value.
    rgBreak = new QButtonGroup(this);
    rgBreak->setObjectName(QStringLiteral("rgBreak"));
    const QStringList items = {QStringLiteral("Не переносить"), QStringLiteral("Только разделы верхнего уровеня"),
                               QStringLiteral("Все разделы и подразделы")};
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i]);
        rgBreak->addButton(button, i);
        layout->addWidget(button);
    }
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(box);
    pageLayout->addStretch();
    return page;
}

void TfrmProperties::fillFrom(const BookSettings &s)
{
    seMrgTop->setValue(s.mrgTop);
    seMrgLeft->setValue(s.mrgLeft);
    seMrgRight->setValue(s.mrgRight);
    seMrgBottom->setValue(s.mrgBottom);
    cbOrientation->setCurrentIndex(s.numbOrientation);  // a value outside the items shows none
    eTitle->setText(s.infTitle);
    eAuthor->setText(s.infAuthor);
    mOpis->setPlainText(toMemo(s.infOpis));
    m_filledOpis = s.infOpis;
    // Taken from the memo after it was filled rather than from toMemo's result, so whatever the
    // widget does to the text on its own still compares equal when nothing was typed.
    m_shownOpis = mOpis->toPlainText();
    chbNumb->setChecked(s.blNumb);
    chbMirror->setChecked(s.blMirror);
    seStartPage->setValue(s.numbStartPage);
    // As with the orientation, an index outside the items leaves the combo box with no current
    // item and readInto then writes -1; the same goes for cbAlign and cbFormat.
    cbValign->setCurrentIndex(s.numbValign);
    cbAlign->setCurrentIndex(s.numbAlign);
    eTheme->setText(s.infTheme);
    eKeyWord->setText(s.infKeyWord);
    // An exclusive group keeps one button checked; lift that to show none for a foreign value.
    rgBreak->setExclusive(false);
    // With exclusivity lifted, each button is checked only if its id equals the setting, so a
    // value of 5 leaves all three unchecked and readInto's checkedId then gives -1.
    for (QAbstractButton *button : rgBreak->buttons())
        button->setChecked(rgBreak->id(button) == s.numbPageBreak);
    rgBreak->setExclusive(true);
    cbFormat->setCurrentIndex(s.numbFormat);
}

void TfrmProperties::readInto(BookSettings &s) const
{
    s.mrgTop = seMrgTop->value();
    s.mrgLeft = seMrgLeft->value();
    s.mrgRight = seMrgRight->value();
    s.mrgBottom = seMrgBottom->value();
    s.numbOrientation = cbOrientation->currentIndex();
    s.infTitle = eTitle->text();
    s.infAuthor = eAuthor->text();
    const QString opis = mOpis->toPlainText();
    // Example: a description "a", LF, "b" is shown unchanged; if left alone it is stored again
    // with the bare LF, and if edited it is stored with CR LF between its lines.
    s.infOpis = opis == m_shownOpis ? m_filledOpis : fromMemo(opis);
    s.blNumb = chbNumb->isChecked();
    s.blMirror = chbMirror->isChecked();
    // The spin box holds whole numbers from 1 to 1000, which always fit a qint32.
    s.numbStartPage = qint32(std::nearbyint(seStartPage->value()));  // halves to the even one
    s.numbValign = cbValign->currentIndex();
    s.numbAlign = cbAlign->currentIndex();
    s.infTheme = eTheme->text();
    s.infKeyWord = eKeyWord->text();
    s.numbPageBreak = rgBreak->checkedId();
    s.numbFormat = cbFormat->currentIndex();
}

} // namespace qv
