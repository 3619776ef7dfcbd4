/*
 * Turns the formats at a text edit's caret into section, name and value rows and shows them in a
 * dock window as a two-column list. inspectCaret does the reading as a plain function.
 * StyleInspector holds the watched editor, builds the window lazily in show(), and refills the
 * list through updateInfo whenever the editor's caret, current character format or text changes.
 * setControl works before or after the window exists: updateInfo does nothing until the list is
 * built, and show() fills it once on creation.
 */
#include "platform/editing/styleinspector.h"

#include "platform/editing/actionset.h"
#include "platform/editing/editingunits.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

namespace qv {

namespace {

constexpr int kWindowWidth = 340;

const QString kText = QStringLiteral("Текст");
const QString kParagraph = QStringLiteral("Абзац");

QString points(double pixels)
{
    // Converted to points and written in the user's locale with at most four significant digits,
    // e.g. 1.33333 shows as 1.333.
    return QStringLiteral("%1 пт").arg(QLocale().toString(editing::pixelsToPoints(pixels), 'g', 4));
}

QString colour(const QBrush &brush, const QString &none)
{
    // NoBrush means the format sets no colour, so the given fallback wording is shown; otherwise
    // the colour is given as an upper-case hex name like #FF0000.
    return brush.style() == Qt::NoBrush ? none : brush.color().name().toUpper();
}

QString fontStyle(const QTextCharFormat &format)
{
    QStringList flags;
    // Any weight at or above Bold counts, so heavier weights also show as bold.
    if (format.fontWeight() >= QFont::Bold)
        flags << QStringLiteral("полужирный");
    if (format.fontItalic())
        flags << QStringLiteral("курсив");
    if (format.fontUnderline())
        flags << QStringLiteral("подчёркнутый");
    if (format.fontStrikeOut())
        flags << QStringLiteral("зачёркнутый");
    return flags.isEmpty() ? QStringLiteral("обычный") : flags.join(QStringLiteral(", "));
}

QString position(QTextCharFormat::VerticalAlignment alignment)
{
    // Only superscript and subscript are named; every other vertical alignment reads as normal.
    switch (alignment) {
    case QTextCharFormat::AlignSuperScript: return QStringLiteral("надстрочный");
    case QTextCharFormat::AlignSubScript: return QStringLiteral("подстрочный");
    default: return QStringLiteral("обычный");
    }
}

QString alignment(Qt::Alignment alignment)
{
    // Centre is tested before right and justify; AlignLeft or no horizontal flag falls through to
    // left.
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("по центру");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("по правому краю");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("по ширине");
    return QStringLiteral("по левому краю");
}

QString lineSpacing(const QTextBlockFormat &format)
{
    // Only proportional heights are shown as a number, e.g. 150 as "150 %"; every other height
    // type reads as single spacing.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        return QStringLiteral("%1 %").arg(format.lineHeight());
    return QStringLiteral("одинарный");
}

} // namespace

QList<InspectedProperty> inspectCaret(const QTextCursor &caret)
{
    const QTextCharFormat text = caret.charFormat();
    const QTextBlockFormat paragraph = caret.blockFormat();
    const QFont base = caret.document()->defaultFont();
    const QStringList families = text.fontFamilies().toStringList();
    // Without a size of its own the text takes the document's default font size, as with the
    // family below.
    const double size = text.hasProperty(QTextFormat::FontPointSize) ? text.fontPointSize() : base.pointSizeF();
    // All text rows come before all paragraph rows; updateInfo starts a header whenever the
    // section changes, so each section must stay contiguous.
    return {
        {kText, QStringLiteral("Шрифт"), families.isEmpty() ? base.family() : families.constFirst()},
        {kText, QStringLiteral("Размер"), QStringLiteral("%1 пт").arg(QLocale().toString(size))},
        {kText, QStringLiteral("Начертание"), fontStyle(text)},
        {kText, QStringLiteral("Цвет"), colour(text.foreground(), QStringLiteral("цвет текста окна"))},
        {kText, QStringLiteral("Цвет фона"), colour(text.background(), QStringLiteral("нет"))},
        {kText, QStringLiteral("Положение"), position(text.verticalAlignment())},
        {kText, QStringLiteral("Гиперссылка"), text.isAnchor() ? text.anchorHref() : QStringLiteral("нет")},
        {kParagraph, QStringLiteral("Выравнивание"), alignment(paragraph.alignment())},
        {kParagraph, QStringLiteral("Отступ слева"), points(paragraph.leftMargin())},
        {kParagraph, QStringLiteral("Отступ справа"), points(paragraph.rightMargin())},
        {kParagraph, QStringLiteral("Первая строка"), points(paragraph.textIndent())},
        {kParagraph, QStringLiteral("Интервал перед"), points(paragraph.topMargin())},
        {kParagraph, QStringLiteral("Интервал после"), points(paragraph.bottomMargin())},
        {kParagraph, QStringLiteral("Междустрочный интервал"), lineSpacing(paragraph)},
    };
}

StyleInspector::StyleInspector(QWidget *windowParent, QObject *parent)
    : QObject(parent), m_windowParent(windowParent)
{
}

void StyleInspector::setControl(QTextEdit *control)
{
    // Drops the connections to the previous control, so an old editor no longer refreshes the
    // list.
    for (const QMetaObject::Connection &c : m_watch)
        disconnect(c);
    m_watch.clear();
    m_control = control;
    if (control) {
        // Caret moves, a format change at the caret, and edits that leave the caret in place are
        // each watched, since any of them can change what the caret sits on.
        m_watch << connect(control, &QTextEdit::cursorPositionChanged, this, &StyleInspector::updateInfo)
                << connect(control, &QTextEdit::currentCharFormatChanged, this, &StyleInspector::updateInfo)
                << connect(control, &QTextEdit::textChanged, this, &StyleInspector::updateInfo);
    }
    // Refreshes at once; with a null control this leaves the list empty.
    updateInfo();
}

void StyleInspector::show()
{
    // m_window is a QPointer, so if the dock has been destroyed it reads null and a new one is
    // made.
    if (!m_window) {
        m_window = new QDockWidget(kStyleInspectorTitle, m_windowParent);
        m_window->setObjectName(QStringLiteral("StyleInspectorForm"));
        m_list = new QTreeWidget(m_window);
        m_list->setColumnCount(2);
        m_list->setHeaderLabels({QStringLiteral("Свойство"), QStringLiteral("Значение")});
        m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        m_list->setRootIsDecorated(false);
        m_window->setWidget(m_list);
        m_window->resize(kWindowWidth, m_window->height());
        m_window->setFloating(true);
        updateInfo();
    }
    // Emitted on every call, before the window shows, so the receiver can dock it each time.
    emit showing(m_window);
    m_window->show();
    m_window->raise();
}

void StyleInspector::updateInfo()
{
    // Before the first show there is no list to fill.
    if (!m_list)
        return;
    m_list->clear();
    if (!m_control)
        return;
    QTreeWidgetItem *section = nullptr;
    for (const InspectedProperty &p : inspectCaret(m_control->textCursor())) {
        // Header and property rows are all top-level items with no root decoration, so the list
        // stays flat with bold section lines.
        if (!section || section->text(0) != p.section) {
            section = new QTreeWidgetItem(m_list, {p.section});
            section->setFirstColumnSpanned(true);
            QFont bold = section->font(0);
            bold.setBold(true);
            section->setFont(0, bold);
        }
        new QTreeWidgetItem(m_list, {p.name, p.value});
    }
}

namespace editing {
void addStyleInspectorAction(ActionSet &set, StyleInspector &inspector)
{
    set.add({.name = "rvActionStyleInspector1", .run = [&inspector] { inspector.show(); }, .changesDocument = false});
}
} // namespace editing

} // namespace qv
