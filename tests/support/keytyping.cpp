#include "keytyping.h"

#include <QTest>

namespace qv::test {

void typeInto(QWidget *widget, const QString &text)
{
    // Key events carrying each character, so letters outside ASCII are typed too.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace qv::test
