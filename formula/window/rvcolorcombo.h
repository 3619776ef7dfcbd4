#pragma once
// A colour combo box: an automatic colour first, then a short palette, each item with a swatch.
// Choosing an item changes the chosen colour and raises ColorChange.

#include "platform/canvas/color.h"

#include <QComboBox>

namespace qv {

class TRVColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TRVColorCombo(QWidget *parent = nullptr);

    // The list opens wide enough for every colour's whole name, however narrow the box is.
    void showPopup() override;

    TColor AutoColor() const { return clBlack; }
    TColor ChosenColor() const;
    // Chooses the item of this colour, adding one when the palette lacks it.
    void SetChosenColor(TColor color);

signals:
    void ColorChange();
};

} // namespace qv
