#include "platform/canvas/tfont.h"

#include "platform/canvas/muldiv.h"

namespace qv {

void TFont::Changed()
{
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
    return -MulDiv(m_height, 72, m_pixelsPerInch);
}

void TFont::SetSize(int points)
{
    SetHeight(-MulDiv(points, m_pixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles style)
{
    Update(m_style, style);
}

void TFont::SetCharset(int charset)
{
    Update(m_charset, charset);
}

void TFont::SetPitch(TFontPitch pitch)
{
    Update(m_pitch, pitch);
}

void TFont::SetPixelsPerInch(int ppi)
{
    if (ppi > 0)
        Update(m_pixelsPerInch, ppi);
}

bool TFont::SameAttributes(const TFont &o) const
{
    return m_name == o.m_name && m_height == o.m_height && m_style == o.m_style
        && m_charset == o.m_charset && m_pitch == o.m_pitch && m_pixelsPerInch == o.m_pixelsPerInch;
}

bool TFont::Assign(const TFont &o)
{
    if (SameAttributes(o))
        return false;
    m_name = o.m_name;
    m_height = o.m_height;
    m_style = o.m_style;
    m_charset = o.m_charset;
    m_pitch = o.m_pitch;
    m_pixelsPerInch = o.m_pixelsPerInch;
    return true;
}

LogFont TFont::ToLogFont() const
{
    LogFont lf;
    lf.faceName = m_name;
    lf.height = m_height;
    lf.weight = (m_style & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.italic = (m_style & fsItalic) != 0;
    lf.underline = (m_style & fsUnderline) != 0;
    lf.strikeOut = (m_style & fsStrikeOut) != 0;
    lf.charSet = m_charset;
    lf.pitchAndFamily = m_pitch == TFontPitch::fpVariable ? 2 : m_pitch == TFontPitch::fpFixed ? 1 : 0;
    return lf;
}

} // namespace qv
