/*
 * Holds a font's name, height and style bits. Each setter calls the listener only when its value
 * changes. ToLogFont turns the attributes into a LogFont for a canvas, and Size and SetSize
 * convert the height to and from points through MulDiv at 96 pixels per inch.
 */
#include "platform/canvas/tfont.h"

#include "platform/canvas/muldiv.h"

namespace qv {

void TFont::Changed()
{
    // With no listener set, a change just updates the field.
    if (m_onChange)
        m_onChange();
}

void TFont::SetName(const QString &name)
{
    Update(m_name, name);
}

void TFont::SetHeight(int height)
{
    Update(m_height, height);
}

int TFont::Size() const
{
    return -MulDiv(m_height, 72, kPixelsPerInch);
}

void TFont::SetSize(int points)
{
    // The result is negated because a point size is a character height, which this height
    // convention stores as a negative number.
    SetHeight(-MulDiv(points, kPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles style)
{
    Update(m_style, style);
}

bool TFont::SameAttributes(const TFont &o) const
{
    return m_name == o.m_name && m_height == o.m_height && m_style == o.m_style;
}

bool TFont::Assign(const TFont &o)
{
    if (SameAttributes(o))
        return false;
    m_name = o.m_name;
    m_height = o.m_height;
    m_style = o.m_style;
    return true;
}

LogFont TFont::ToLogFont() const
{
    LogFont lf;
    lf.faceName = m_name;
    lf.height = m_height;
    // Each style bit maps to its own field on its own; bold only chooses between the two weights.
    lf.weight = (m_style & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.italic = (m_style & fsItalic) != 0;
    lf.underline = (m_style & fsUnderline) != 0;
    lf.strikeOut = (m_style & fsStrikeOut) != 0;
    return lf;
}

} // namespace qv
