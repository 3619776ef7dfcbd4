#pragma once
// The run-time library's integer conversion of a text, with its acceptance rules: leading blanks
// (U+0020 only), an optional sign, then decimal digits, or hexadecimal digits after "$", "x",
// "X", "0x" or "0X"; nothing may follow. A decimal value must lie in the int32 range; a
// hexadecimal one may take up to 32 bits and is taken as their two's complement ("$FFFFFFFF" is
// -1), as the run-time library does.

#include <QString>
#include <optional>

namespace qv {

std::optional<qint32> tryStrToInt(QStringView text);

// Throws ConvertError("'<text>' is not a valid integer value").
qint32 StrToInt(const QString &text);

} // namespace qv
