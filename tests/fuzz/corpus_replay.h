// The rows of a corpus replay test: every committed input of the named fuzz corpora, as columns
// "corpus" and "input". Files named "known_…" reproduce crashes not fixed yet: the fuzz script and the
// replay skip them until the fix lands and the file is renamed.
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

namespace kemora::fuzz {

inline void addCorpusRows(std::initializer_list<const char*> corpora) {
    QTest::addColumn<QString>("corpus");
    QTest::addColumn<QByteArray>("input");
    for (const char* corpus : corpora) {
        const QDir dir(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/") +
                       QLatin1String(corpus));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 3, qPrintable(QStringLiteral("corpus missing: ") + dir.path()));
        for (const QString& name : files) {
            if (name.startsWith(QLatin1String("known_"))) continue;
            QFile file(dir.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QTest::newRow(qPrintable(QLatin1String(corpus) + QLatin1Char('/') + name))
                << QString::fromLatin1(corpus) << file.readAll();
        }
    }
}

// One committed input of a corpus, for the rows that check a named seed's result (fatal when missing).
inline QByteArray corpusSeed(const char* corpus, const QString& name) {
    QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/") +
               QLatin1String(corpus) + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing seed %s/%s", corpus, qPrintable(name));
    return file.readAll();
}

}  // namespace kemora::fuzz
