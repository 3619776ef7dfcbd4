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
    if (name == m_name)
        return;
    m_name = name;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    Changed();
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
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TFont::SetCharset(int charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == m_pitch)
        return;
    m_pitch = pitch;
    Changed();
}

void TFont::SetPixelsPerInch(int ppi)
{
    if (ppi <= 0 || ppi == m_pixelsPerInch)
        return;
    m_pixelsPerInch = ppi;
    Changed();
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
