#pragma once
// A ZIP archive built in memory through libzip, as the DOCX package needs it: entries in the
// order added, compressed with deflate.

#include <QByteArray>
#include <QList>
#include <QString>

namespace qv {

class ZipBuilder {
public:
    void add(const QString &name, const QByteArray &bytes);
    // The archive's bytes. Throws Error when libzip fails (it only does when out of memory).
    QByteArray finish() const;

private:
    struct Entry {
        QString name;
        QByteArray bytes;
    };
    QList<Entry> m_entries;
};

} // namespace qv
