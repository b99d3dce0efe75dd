// Every picture, sound and font the program names by its resource path ships in the program: a
// missing one is an empty square where a user expects an illustration, with only a warning behind it.
#include "tests/support/test_main.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

namespace tst_bundled_assets {

class TestBundledAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyNamedAssetShips() {
        const QString appDir = qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/app");
        QVERIFY2(QFileInfo(appDir).isDir(), qPrintable(appDir));
        // Keys, not files: the export buttons draw these two icons themselves (buttons.cpp).
        const QSet<QString> drawnInPlace{QStringLiteral("assets/icons/excel.png"),
                                         QStringLiteral("assets/icons/pdf.png")};
        static const QRegularExpression named(
            QStringLiteral(R"re("(?::/)?(assets/[A-Za-z0-9_]+/[A-Za-z0-9_./-]+\.(?:svg|png|jpg|gif|wav|ttf))")re"));
        QStringList missing;
        int found = 0;
        for (QDirIterator it(appDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            int lineNo = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNo;
                const QString code =
                    line.section(QStringLiteral("//"), 0, 0);  // a comment may name a file that does not ship
                for (auto m = named.globalMatch(code); m.hasNext();) {
                    const QString path = m.next().captured(1);
                    ++found;
                    if (drawnInPlace.contains(path)) continue;
                    // Keys, not files: the designers' font and icon choices carry these paths as
                    // stored values; the engines draw template text in their bundled fonts and an
                    // icon by its name.
                    if (it.fileName() == QLatin1String("pdf_config.cpp")) continue;
                    const QString resource = QStringLiteral(":/") + path;
                    bool readable = QFile::exists(resource);
                    if (readable && path.endsWith(QLatin1String(".svg")))
                        readable = QSvgRenderer(resource).isValid();
                    else if (readable && !path.endsWith(QLatin1String(".wav")) && !path.endsWith(QLatin1String(".ttf")))
                        readable = QImageReader(resource).canRead();
                    if (!readable) missing << QStringLiteral("%1:%2 %3").arg(it.fileName()).arg(lineNo).arg(path);
                }
            }
        }
        QVERIFY2(found > 20, "the sources name their assets some other way now: this test reads nothing");
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

KEMORA_TEST_MAIN(TestBundledAssets)
}  // namespace tst_bundled_assets
#include "tst_bundled_assets.moc"
