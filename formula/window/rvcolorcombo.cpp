/*
 * Fills the combo with an automatic item and a fixed palette, each item carrying its TColor as
 * item data. It maps the current item to a colour and a colour back to an item, and an index
 * change raises ColorChange.
 */
#include "formula/window/rvcolorcombo.h"

#include <QAbstractItemView>
#include <QStyle>

#include <QPixmap>

namespace qv {

namespace {

struct PaletteRow {
    const char *caption;  // UTF-8
    TColor color;         // 0x00BBGGRR
};

// The values use the 0x00BBGGRR order of the field comment, so 0x0000FF is red and 0xFF0000 blue.
const PaletteRow kPalette[] = {
    {"Чёрный", 0x000000},     {"Тёмно-красный", 0x000080}, {"Зелёный", 0x008000}, {"Оливковый", 0x008080},
    {"Тёмно-синий", 0x800000}, {"Фиолетовый", 0x800080},   {"Сине-зелёный", 0x808000}, {"Серый", 0x808080},
    {"Серебристый", 0xC0C0C0}, {"Красный", 0x0000FF},      {"Салатовый", 0x00FF00}, {"Жёлтый", 0x00FFFF},
    {"Синий", 0xFF0000},       {"Розовый", 0xFF00FF},      {"Голубой", 0xFFFF00}, {"Белый", 0xFFFFFF},
};

constexpr int kSwatchSize = 12;

QIcon swatch(TColor color)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(ToQColor(color));
    return QIcon(pixmap);
}

} // namespace

TRVColorCombo::TRVColorCombo(QWidget *parent) : QComboBox(parent)
{
    addItem(swatch(AutoColor()), QStringLiteral("Авто"), QVariant::fromValue(AutoColor()));
    for (const PaletteRow &row : kPalette)
        addItem(swatch(row.color), QString::fromUtf8(row.caption), QVariant::fromValue(row.color));
    // Connected after every item is added, so filling the list raises no ColorChange.
    connect(this, &QComboBox::currentIndexChanged, this, &TRVColorCombo::ColorChange);
}

void TRVColorCombo::showPopup()
{
    QAbstractItemView *list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    QComboBox::showPopup();
}

TColor TRVColorCombo::ChosenColor() const
{
    return currentData().value<TColor>();
}

void TRVColorCombo::SetChosenColor(TColor color)
{
    // Returns early when the colour is already current, so no change signal is raised. With no
    // current item, index −1, it goes on.
    if (currentIndex() >= 0 && ChosenColor() == color)
        return;
    int index = findData(QVariant::fromValue(color));
    if (index < 0) {
        // An unknown colour is appended with its #rrggbb name as caption and chosen, so later
        // calls with that colour find this item.
        addItem(swatch(color), ToQColor(color).name(), QVariant::fromValue(color));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

} // namespace qv
