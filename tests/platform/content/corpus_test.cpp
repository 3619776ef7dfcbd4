// The committed streams: the fuzzer's seeds are valid chapters that load completely and save to
// the same bytes; every hostile stream kept in data/hostile (each named after the day it was
// found and what it broke) loads without harm, and what it left saves and loads back unchanged.
#include "platform/content/contentstream.h"
#include "streamexercise.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QList<QByteArray> filesIn(const QString &folder)
{
    QList<QByteArray> contents;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            contents.append(file.readAll());
    }
    return contents;
}

TEST(ContentCorpus, SeedsLoadCompletelyAndSaveUnchanged)
{
    const QList<QByteArray> seeds
        = filesIn(QStringLiteral(QV_TEST_DATA "/../corpus/fuzz_contentstream"));
    ASSERT_FALSE(seeds.isEmpty());
    for (const QByteArray &seed : seeds) {
        QTextDocument doc;
        EXPECT_TRUE(qv::LoadRVFFromStream(doc, seed));
        EXPECT_EQ(qv::SaveRVFToStream(doc), seed);
    }
}

TEST(ContentCorpus, HostileStreamsLoadWithoutHarm)
{
    const QList<QByteArray> streams = filesIn(QStringLiteral(QV_TEST_DATA "/hostile"));
    ASSERT_FALSE(streams.isEmpty());
    for (const QByteArray &stream : streams)
        EXPECT_TRUE(exerciseStream(stream));
}

} // namespace
