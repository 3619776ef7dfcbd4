#pragma once
// The ribbon's application menu: each entry shows its action's long hint (status tip) under the
// caption, so the author reads what a command does before choosing it.

#include <QMenu>

namespace qv {

class ApplicationMenu : public QMenu {
    Q_OBJECT
public:
    explicit ApplicationMenu(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};

} // namespace qv
