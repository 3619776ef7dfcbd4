/*
 * Implements the two HtmlStyling variants returned by the factory functions. StyleSheetStyling
 * turns paragraph and run formats into strings of CSS declarations and hands them to a ClassTable.
 * The table maps each distinct string to a class such as p1 or s1 and keeps its rule. head lists
 * the base rules and then these class rules, so it only holds them all when called after the body
 * is written. SimpleStyling keeps no state: it writes align attributes, font tags and emphasis
 * tags directly, and closeRun rebuilds the same tag list in reverse so the tags nest inside out.
 */
#include "platform/writers/htmlstyling.h"

#include "platform/writers/paragraphlayout.h"

#include <QTextBlockFormat>

namespace qv::writers {

namespace {

QString alignmentName(Qt::Alignment alignment)
{
    // Names by Alignment; left is what HTML does anyway.
    static const QString names[] = {QString(), QStringLiteral("center"), QStringLiteral("right"), QStringLiteral("justify")};
    // The array is indexed by the int value of alignmentOf's result, so its entries follow that
    // order. The empty string at index 0 is what callers treat as no alignment.
    return names[int(alignmentOf(alignment))];
}

// Rounds to whole pixels: 12.6 becomes "13px".
QString px(double value) { return QString::number(qRound(value)) + QStringLiteral("px"); }

// Classes made from the declarations they carry, each distinct set once: "p1", "p2"...
class ClassTable {
public:
    explicit ClassTable(QString prefix) : m_prefix(std::move(prefix)) {}

    QString classOf(const QString &declarations)
    {
        // Lookup is by the exact declaration text, so identical sets share one class. The callers
        // always build declarations in a fixed order.
        QString name = m_names.value(declarations);
        if (name.isEmpty()) {
            // Names are numbered by the count of rules so far, so the first distinct set gets the
            // prefix plus "1".
            name = m_prefix + QString::number(m_rules.size() + 1);
            m_names.insert(declarations, name);
            m_rules << QStringLiteral(".%1 { %2 }").arg(name, declarations);
        }
        return name;
    }
    QStringList rules() const { return m_rules; }

private:
    QString m_prefix;
    QHash<QString, QString> m_names;
    QStringList m_rules;
};

class StyleSheetStyling : public HtmlStyling {
public:
    explicit StyleSheetStyling(const QFont &baseFont) : m_baseFont(baseFont) {}

    QString head() const override
    {
        QStringList rules{
            QStringLiteral("body { font-family: '%1'; font-size: %2pt; }")
                .arg(m_baseFont.family().toHtmlEscaped())
                .arg(pointSizeOf(m_baseFont)),
            QStringLiteral("p { margin: 0; white-space: pre-wrap; }"),
            QStringLiteral("table { border-collapse: collapse; }"),
            QStringLiteral("td { vertical-align: top; }"),
        };
        // The class rules follow the base rules; a class selector outranks the p selector, so a
        // paragraph's margins replace "margin: 0".
        rules += m_paragraphs.rules();
        rules += m_runs.rules();
        return QStringLiteral("<style type=\"text/css\">\n") + rules.join(QLatin1Char('\n'))
               + QStringLiteral("\n</style>\n");
    }

    QString paragraphAttributes(const QTextBlockFormat &format) override
    {
        QStringList css;
        const QString alignment = alignmentName(format.alignment());
        if (!alignment.isEmpty())
            css << QStringLiteral("text-align: ") + alignment + QLatin1Char(';');
        if (format.topMargin() > 0)
            css << QStringLiteral("margin-top: ") + px(format.topMargin()) + QLatin1Char(';');
        if (format.bottomMargin() > 0)
            css << QStringLiteral("margin-bottom: ") + px(format.bottomMargin()) + QLatin1Char(';');
        // Each indent level adds 40 pixels to the left margin: indent 2 with leftMargin 10 gives
        // margin-left: 90px.
        const double left = format.indent() * 40 + format.leftMargin();
        if (left > 0)
            css << QStringLiteral("margin-left: ") + px(left) + QLatin1Char(';');
        // A negative textIndent gives a hanging first line, so any non-zero value is written.
        if (format.textIndent() != 0)
            css << QStringLiteral("text-indent: ") + px(format.textIndent()) + QLatin1Char(';');
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            css << QStringLiteral("page-break-before: always;");
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            css << QStringLiteral("page-break-after: always;");
        if (css.isEmpty())
            return QString();
        // The declarations, joined with blanks, form the class key; a paragraph with no
        // declarations gets no class attribute.
        return QStringLiteral(" class=\"%1\"").arg(m_paragraphs.classOf(css.join(QLatin1Char(' '))));
    }

    QString openRun(const RunStyle &style) override
    {
        // Family and size are always written, so every run gets a span and a class, even when it
        // only repeats the base font.
        QStringList css{QStringLiteral("font-family: '%1';").arg(style.family.toHtmlEscaped()),
                        QStringLiteral("font-size: %1pt;").arg(style.pointSize)};
        if (style.bold)
            css << QStringLiteral("font-weight: bold;");
        if (style.italic)
            css << QStringLiteral("font-style: italic;");
        // Underline and strike-out share one text-decoration declaration, since a second one would
        // replace the first; with both set it reads "text-decoration: underline line-through;".
        if (style.underline || style.strikeOut) {
            css << QStringLiteral("text-decoration:%1%2;")
                       .arg(style.underline ? QStringLiteral(" underline") : QString(),
                            style.strikeOut ? QStringLiteral(" line-through") : QString());
        }
        // No color declaration is written when the colour is invalid.
        if (style.colour.isValid())
            css << QStringLiteral("color: ") + style.colour.name() + QLatin1Char(';');
        if (style.position != RunStyle::Position::Normal)
            css << (style.position == RunStyle::Position::Superscript ? QStringLiteral("vertical-align: super;")
                                                                        : QStringLiteral("vertical-align: sub;"));
        return QStringLiteral("<span class=\"%1\">").arg(m_runs.classOf(css.join(QLatin1Char(' '))));
    }

    // Each openRun opens exactly one span, so one </span> closes it whatever the style.
    QString closeRun(const RunStyle &) const override { return QStringLiteral("</span>"); }

private:
    QFont m_baseFont;
    ClassTable m_paragraphs{QStringLiteral("p")};
    ClassTable m_runs{QStringLiteral("s")};
};

class SimpleStyling : public HtmlStyling {
public:
    QString head() const override { return QString(); }

    QString paragraphAttributes(const QTextBlockFormat &format) override
    {
        const QString alignment = alignmentName(format.alignment());
        return alignment.isEmpty() ? QString() : QStringLiteral(" align=\"%1\"").arg(alignment);
    }

    QString openRun(const RunStyle &style) override
    {
        // The size in points: the font tag's seven sizes put 16 and 20 points (second and first
        // level headings) on one step, and readers let that step win over a style.
        QString tags = QStringLiteral("<font face=\"%1\" style=\"font-size: %2pt\"")
                           .arg(style.family.toHtmlEscaped())
                           .arg(style.pointSize);
        if (style.colour.isValid())
            tags += QStringLiteral(" color=\"%1\"").arg(style.colour.name());
        tags += QLatin1Char('>');
        // Emphasis tags open inside the font tag in emphasis() order; closeRun closes them in
        // reverse before </font>.
        for (const QString &tag : emphasis(style))
            tags += QLatin1Char('<') + tag + QLatin1Char('>');
        return tags;
    }

    QString closeRun(const RunStyle &style) const override
    {
        QString tags;
        const QStringList opened = emphasis(style);
        for (auto it = opened.crbegin(); it != opened.crend(); ++it)
            tags += QStringLiteral("</") + *it + QLatin1Char('>');
        return tags + QStringLiteral("</font>");
    }

private:
    // Superscript and subscript exclude each other, so at most one of sup and sub is added.
    static QStringList emphasis(const RunStyle &style)
    {
        QStringList tags;
        if (style.bold)
            tags << QStringLiteral("b");
        if (style.italic)
            tags << QStringLiteral("i");
        if (style.underline)
            tags << QStringLiteral("u");
        if (style.strikeOut)
            tags << QStringLiteral("s");
        if (style.position == RunStyle::Position::Superscript)
            tags << QStringLiteral("sup");
        else if (style.position == RunStyle::Position::Subscript)
            tags << QStringLiteral("sub");
        return tags;
    }
};

} // namespace

std::unique_ptr<HtmlStyling> styleSheetStyling(const QFont &baseFont)
{
    return std::make_unique<StyleSheetStyling>(baseFont);
}

std::unique_ptr<HtmlStyling> simpleStyling()
{
    return std::make_unique<SimpleStyling>();
}

} // namespace qv::writers
