#include "platform/core/json.h"

namespace qv {

JsonValue JsonValue::string(QString value)
{
    JsonValue v;
    v.kind = Kind::String;
    v.text = std::move(value);
    return v;
}

JsonValue JsonValue::array()
{
    JsonValue v;
    v.kind = Kind::Array;
    return v;
}

JsonValue JsonValue::object()
{
    JsonValue v;
    v.kind = Kind::Object;
    return v;
}

QString JsonValue::valueText() const
{
    switch (kind) {
    case Kind::String:
    case Kind::Number: return text;
    case Kind::True: return QStringLiteral("true");
    case Kind::False: return QStringLiteral("false");
    case Kind::Null: return QStringLiteral("null");
    case Kind::Array:
    case Kind::Object: break;
    }
    return {};
}

void appendJsonString(QString &out, const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    out += u'"';
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += u"\\\""; break;
        case u'\\': out += u"\\\\"; break;
        case u'\b': out += u"\\b"; break;
        case u'\f': out += u"\\f"; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        default:
            if (u < 0x20) {
                out += u"\\u00";
                out += QLatin1Char(hex[u >> 4]);
                out += QLatin1Char(hex[u & 0xF]);
            } else {
                out += c;
            }
        }
    }
    out += u'"';
}

static void appendJson(QString &out, const JsonValue &value)
{
    switch (value.kind) {
    case JsonValue::Kind::Null: out += u"null"; break;
    case JsonValue::Kind::False: out += u"false"; break;
    case JsonValue::Kind::True: out += u"true"; break;
    case JsonValue::Kind::Number: out += value.text; break;
    case JsonValue::Kind::String: appendJsonString(out, value.text); break;
    case JsonValue::Kind::Array:
        out += u'[';
        for (size_t i = 0; i < value.items.size(); ++i) {
            if (i)
                out += u',';
            appendJson(out, value.items[i]);
        }
        out += u']';
        break;
    case JsonValue::Kind::Object:
        out += u'{';
        for (size_t i = 0; i < value.members.size(); ++i) {
            if (i)
                out += u',';
            appendJsonString(out, value.members[i].key);
            out += u':';
            appendJson(out, value.members[i].value);
        }
        out += u'}';
        break;
    }
}

QString toJson(const JsonValue &value)
{
    QString out;
    appendJson(out, value);
    return out;
}

} // namespace qv
