#include "tests/support/pdftext.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace qv::test {

namespace {
QString pdftotext() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }
} // namespace

bool canReadPdfText() { return !pdftotext().isEmpty(); }

QString pdfText(const QString &file, const QStringList &options)
{
    QProcess process;
    process.start(pdftotext(), options + QStringList{file, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << file.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfPages(const QString &file, const QStringList &options)
{
    // Every page ends in a form feed: the text after the last one is no page.
    QStringList pages = pdfText(file, options).split(QLatin1Char('\f'));
    if (pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace qv::test
