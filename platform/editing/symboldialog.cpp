/*
 * Lets the user pick one character from fixed Unicode ranges in a chosen font. The block combo
 * picks a range from kBlocks. fill() lays the range's assigned code points into a 16-column grid,
 * and the font combo sets the grid's font. choice() returns the current cell's code point with the
 * font family. Double-clicking a cell accepts the dialog, so that cell becomes the choice.
 */
#include "platform/editing/symboldialog.h"

#include "platform/editing/dialogbuttons.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace qv::editing {

namespace {
struct Block {
    const char16_t *name;
    // Both bounds are inclusive; fill() loops up to and including last.
    char32_t first;
    char32_t last;
};

const Block kBlocks[] = {
    {u"Основная латиница", 0x0021, 0x007E},
    {u"Латиница-1", 0x00A1, 0x00FF},
    {u"Греческий", 0x0391, 0x03C9},
    {u"Кириллица", 0x0400, 0x045F},
    {u"Знаки пунктуации", 0x2010, 0x205E},
    {u"Буквоподобные символы", 0x2100, 0x214F},
    {u"Стрелки", 0x2190, 0x21FF},
    {u"Математические операторы", 0x2200, 0x22FF},
    {u"Геометрические фигуры", 0x25A0, 0x25FF},
    {u"Разные символы", 0x2600, 0x26FF},
};
constexpr int kColumns = 16;
constexpr int kCellSize = 28;
} // namespace

SymbolDialog::SymbolDialog(const QFont &current, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Символ"));
    m_font = new QFontComboBox(this);
    m_font->setCurrentFont(current);
    m_block = new QComboBox(this);
    for (const Block &block : kBlocks)
        m_block->addItem(QString::fromUtf16(block.name));
    m_table = new QTableWidget(this);
    m_table->setColumnCount(kColumns);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setDefaultSectionSize(kCellSize);
    m_table->verticalHeader()->setDefaultSectionSize(kCellSize);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The minimum height shows eight rows of cells.
    m_table->setMinimumSize(kColumns * kCellSize + 24, 8 * kCellSize);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Шрифт:"), m_font);
    form->addRow(tr("Набор:"), m_block);
    form->addRow(m_table);
    addOkCancel(this, form);

    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        m_table->setFont(font);
    });
    // The combo holds one item per kBlocks entry in the same order, so its index selects the
    // range.
    connect(m_block, &QComboBox::currentIndexChanged, this, &SymbolDialog::fill);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    // The font was set before this signal was connected, so the grid takes it here.
    m_table->setFont(m_font->currentFont());
    fill();
}

void SymbolDialog::fill()
{
    const Block &block = kBlocks[m_block->currentIndex()];
    // A code point with no character assigned would show as an empty box.
    QList<char32_t> codes;
    for (char32_t code = block.first; code <= block.last; ++code) {
        // Which code points count as assigned depends on the Unicode tables of the Qt in use.
        if (QChar::category(code) != QChar::Other_NotAssigned)
            codes << code;
    }
    const int count = int(codes.size());
    m_table->clearContents();
    // Rounds up; Basic Latin has 94 code points, so (94 + 15) / 16 = 6 rows, the last holding 14
    // cells.
    m_table->setRowCount((count + kColumns - 1) / kColumns);
    for (int i = 0; i < count; ++i) {
        const char32_t code = codes[i];
        auto *item = new QTableWidgetItem(QString::fromUcs4(&code, 1));
        // The code point is kept apart from the text, which is a surrogate pair above U+FFFF, so
        // choice() reads it back directly.
        item->setData(Qt::UserRole, uint(code));
        item->setTextAlignment(Qt::AlignCenter);
        // Zero-padded to at least four hex digits and upper-cased, e.g. 0xa9 becomes U+00A9.
        item->setToolTip(QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper());
        m_table->setItem(i / kColumns, i % kColumns, item);
    }
    // Selects the first cell, so accepting without clicking returns the first character of the
    // range.
    m_table->setCurrentCell(0, 0);
}

SymbolChoice SymbolDialog::choice() const
{
    const QTableWidgetItem *item = m_table->currentItem();
    // An empty cell of the last row has no item, which gives code 0; the family comes from the
    // combo rather than the grid.
    return {item ? char32_t(item->data(Qt::UserRole).toUInt()) : 0, m_font->currentFont().family()};
}

} // namespace qv::editing
