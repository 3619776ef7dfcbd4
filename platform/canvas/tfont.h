#pragma once
// A font object with a change notification, as the formula objects own and pass on.
// Setters notify only when a value really changes; Assign copies silently and leaves the
// notification to the caller, so passing a font down a tree costs one pass, not one per copy.

#include "platform/canvas/logfont.h"

#include <QString>
#include <functional>

namespace qv {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

class TFont {
public:
    TFont() = default;
    // A copy takes the attributes, never the listener.
    TFont(const TFont &other) { Assign(other); }
    TFont &operator=(const TFont &other)
    {
        Assign(other);
        return *this;
    }

    const QString &Name() const { return m_name; }
    void SetName(const QString &name);

    // The platform font height: negative for the character height in pixels, positive for the
    // cell height.
    int Height() const { return m_height; }
    void SetHeight(int height);

    // Size in points at 96 pixels per inch: -MulDiv(Height, 72, 96).
    int Size() const;
    void SetSize(int points);

    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);

    // Copies every attribute without notifying; returns whether anything differed.
    bool Assign(const TFont &other);

    // Called after every real change made through a setter.
    void SetOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    // The description a canvas selects.
    LogFont ToLogFont() const;

    bool SameAttributes(const TFont &other) const;

private:
    void Changed();
    template <class T>
    void Update(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        Changed();
    }

    static constexpr int kPixelsPerInch = 96;
    QString m_name = QStringLiteral("Tahoma");
    int m_height = -11; // 8 points at 96 pixels per inch
    TFontStyles m_style = 0;
    std::function<void()> m_onChange;
};

} // namespace qv
