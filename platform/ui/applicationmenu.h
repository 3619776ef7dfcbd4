#pragma once
// The ribbon's application menu: an entry whose action has a long hint (its status tip) shows
// the hint on a second line under the caption, smaller and grey, so the author reads what a
// command does before choosing it. Keys, mnemonics and shortcuts work as in any menu.

#include <QMenu>

namespace qv {

class ApplicationMenu : public QMenu {
    Q_OBJECT
public:
    explicit ApplicationMenu(QWidget *parent = nullptr);

    // The font the hint line is drawn in.
    static QFont hintFont(const QFont &caption);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};

} // namespace qv
