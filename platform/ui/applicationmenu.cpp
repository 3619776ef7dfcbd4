/*
 * Shows each menu entry's status tip as a second line under its caption.
 * ApplicationMenu::initStyleOption appends a line break and the tip to the entry's text.
 * HintLineStyle, installed as the menu's own style, splits that text again at the last break. It
 * then makes the entry taller, and wider if needed, and draws the background, the caption line and
 * the hint line as separate passes. Sizing and drawing both take hintFont, so the measured band
 * matches the drawn one.
 */
#include "platform/ui/applicationmenu.h"

#include <QAction>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace qv {

namespace {

// The menu hands an entry's hint to its style after a line break at the end of the entry's
// text ("caption<TAB>shortcut<LF>hint"); the style draws the caption line as usual and the hint
// under it.
constexpr QChar kHintBreak = QLatin1Char('\n');
constexpr int kHintGap = 1;

struct Entry {
    QString text;  // caption and shortcut, as the style expects them
    QString hint;
};

Entry split(const QString &text)
{
    // Text without a break yields an empty hint, and the entry is measured and drawn as a plain
    // one.
    const qsizetype at = text.lastIndexOf(kHintBreak);
    return at < 0 ? Entry{text, QString()} : Entry{text.left(at), text.mid(at + 1)};
}

class HintLineStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuItem || !item)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        QStyleOptionMenuItem plain(*item);
        const Entry entry = split(item->text);
        plain.text = entry.text;
        QSize result = QProxyStyle::sizeFromContents(type, &plain, size, widget);
        if (entry.hint.isEmpty())
            return result;
        const QFontMetrics hint(ApplicationMenu::hintFont(item->font));
        result.rheight() += hint.height() + kHintGap;
        const QString caption = entry.text.section(QLatin1Char('\t'), 0, 0);
        // Only the caption, before the tab, is compared, and width is added just for the overhang:
        // a 200-pixel hint under a 120-pixel caption adds 80.
        const int wider = hint.horizontalAdvance(entry.hint) - item->fontMetrics.horizontalAdvance(caption);
        if (wider > 0)
            result.rwidth() += wider;
        return result;
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const Entry entry = split(item->text);
        if (entry.hint.isEmpty()) {
            QStyleOptionMenuItem plain(*item);
            plain.text = entry.text;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
        const int hintHeight = QFontMetrics(ApplicationMenu::hintFont(item->font)).height() + kHintGap;
        const QRect captionBand = item->rect.adjusted(0, 0, 0, -hintHeight);
        // Example: a rect from y 0 with height 40 and hintHeight 15 gives a caption band from 0 to
        // 24 and a hint band from 24 to 38.
        const QRect hintBand(item->rect.left(), captionBand.bottom() + 1 - kHintGap, item->rect.width(), hintHeight);

        // The whole entry: its highlight, icon, check and submenu arrow.
        QStyleOptionMenuItem back(*item);
        // With no text, this pass draws only the highlight, icon, check mark and arrow, once for
        // the whole entry.
        back.text.clear();
        QProxyStyle::drawControl(element, &back, painter, widget);

        // The caption line and the hint line, each drawn as an entry of its own without
        // anything the whole entry drew already; the clip keeps each band's own edge off.
        auto drawLine = [&](QStyleOptionMenuItem line, const QRect &band) {
            line.rect = band;
            line.icon = QIcon();
            line.checkType = QStyleOptionMenuItem::NotCheckable;
            // Clearing the icon and check and making the item Normal keeps each line pass from
            // repeating what the background pass drew, such as a second submenu arrow.
            line.menuItemType = QStyleOptionMenuItem::Normal;
            painter->save();
            painter->setClipRect(band.adjusted(1, 1, -1, -1));
            QProxyStyle::drawControl(element, &line, painter, widget);
            painter->restore();
        };
        QStyleOptionMenuItem caption(*item);
        caption.text = entry.text;
        drawLine(caption, captionBand);

        QStyleOptionMenuItem hint(*item);
        // Doubled ampersands show literally instead of being taken as mnemonic marks.
        hint.text = QString(entry.hint).replace(QLatin1Char('&'), QStringLiteral("&&"));
        hint.font = ApplicationMenu::hintFont(item->font);
        hint.fontMetrics = QFontMetrics(hint.font);
        const bool selected = item->state.testFlag(State_Selected);
        // Placeholder grey is used normally and highlighted text when selected, so the hint stays
        // readable on the highlight. It is set on every text role, so whichever role the style
        // reads gets it.
        const QColor grey = selected ? item->palette.color(QPalette::HighlightedText)
                                   : item->palette.color(QPalette::PlaceholderText);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                                              QPalette::HighlightedText})
            hint.palette.setColor(role, grey);
        drawLine(hint, hintBand);
    }
};

} // namespace

ApplicationMenu::ApplicationMenu(QWidget *parent) : QMenu(parent)
{
    auto *style = new HintLineStyle;
    // setStyle does not take ownership, so parenting the style to the menu deletes it with the
    // menu.
    style->setParent(this);
    setStyle(style);
}

QFont ApplicationMenu::hintFont(const QFont &caption)
{
    QFont font = caption;
    // A 10-point caption gives an 8.5-point hint; a pixel-sized font reports no point size and
    // gets 8 points.
    font.setPointSizeF(caption.pointSizeF() > 0 ? caption.pointSizeF() * 0.85 : 8);
    return font;
}

void ApplicationMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    const QString hint = action->statusTip();
    // Separators and entries without text never get a hint line.
    if (!hint.isEmpty() && !action->isSeparator() && !option->text.isEmpty())
        option->text += kHintBreak + hint;
}

} // namespace qv
