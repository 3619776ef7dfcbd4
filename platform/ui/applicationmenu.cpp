#include "platform/ui/applicationmenu.h"

#include <QAction>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace qv {

namespace {

// Makes room for the hint line: the menu measures an entry by its caption alone.
class HintLineStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuItem || !item)
            return result;
        const QStringList lines = item->text.section(QLatin1Char('\t'), 0, 0).split(QLatin1Char('\n'));
        if (lines.size() < 2)
            return result;
        const QFontMetrics &fm = item->fontMetrics;
        result.rheight() += fm.height() * int(lines.size() - 1);
        const int extra = fm.horizontalAdvance(lines.last()) - fm.horizontalAdvance(lines.first());
        if (extra > 0)
            result.rwidth() += extra;
        return result;
    }
};

} // namespace

ApplicationMenu::ApplicationMenu(QWidget *parent) : QMenu(parent)
{
    auto *style = new HintLineStyle;
    style->setParent(this);
    setStyle(style);
}

void ApplicationMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    const QString hint = action->statusTip();
    if (hint.isEmpty() || action->isSeparator() || option->text.isEmpty())
        return;
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    option->text.insert(tab < 0 ? option->text.size() : tab, QLatin1Char('\n') + hint);
}

} // namespace qv
