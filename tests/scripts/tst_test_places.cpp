// scripts/check-test-places on small trees of its own: a module test in the folder of the module it
// includes most passes; one in another area's or family's folder, or one that includes no module,
// fails with the folder where it belongs.
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_test_places {

namespace {

QString placesScript() {
    return qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/scripts/check-test-places");
}

bool writeTreeFile(const QString& root, const QString& path, const QByteArray& text) {
    const QString full = root + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(full).absolutePath())) return false;
    QFile f(full);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

const QByteArray purchaseFormTest =
    "#include \"app/modules/purchases/add_purchase/views/add_purchase_view.h\"\n"
    "#include \"app/modules/purchases/kit/controllers/payment_state.h\"\n"
    "#include \"app/modules/catalogue/kit/widgets/inventory_pickers.h\"\n"
    "#include \"app/modules/shell/layout/views/layout_view.h\"\n";

}  // namespace

using TreeFiles = QList<QPair<QString, QByteArray>>;

class TestTestPlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesEachTestBesideWhatItTests_data() {
        QTest::addColumn<TreeFiles>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reported");

        QTest::newRow("in place") << TreeFiles{{QStringLiteral(
                                                    "tests/app/modules/purchases/add_purchase/tst_add_purchase.cpp"),
                                                purchaseFormTest}}
                                  << 0 << QString();
        // The old grouping: a purchase test among the sales tests.
        QTest::newRow("in another area's folder")
            << TreeFiles{{QStringLiteral("tests/app/modules/sales/tst_add_purchase.cpp"), purchaseFormTest}} << 1
            << QStringLiteral(
                   "tests/app/modules/sales/tst_add_purchase.cpp: tests purchases/add_purchase most: "
                   "belongs in tests/app/modules/purchases/add_purchase/");
        // The window every test through the program opens is not what it tests.
        QTest::newRow("in the shell's folder")
            << TreeFiles{{QStringLiteral("tests/app/modules/shell/layout/tst_add_purchase.cpp"), purchaseFormTest}} << 1
            << QStringLiteral("belongs in tests/app/modules/purchases/add_purchase/");
        // What a support header includes counts too, at half weight.
        QTest::newRow("through its support header")
            << TreeFiles{{QStringLiteral("tests/app/modules/purchases/kit/tst_purchase_totals.cpp"),
                          "#include \"tests/app/modules/purchases/kit/purchase_support.h\"\n"},
                         {QStringLiteral("tests/app/modules/purchases/kit/purchase_support.h"),
                          "#include \"app/modules/purchases/kit/controllers/payment_state.h\"\n"}}
            << 0 << QString();
        QTest::newRow("includes no module")
            << TreeFiles{{QStringLiteral("tests/app/modules/sales/tst_buttons.cpp"),
                          "#include \"app/widgets/buttons.h\"\n"}}
            << 1 << QStringLiteral("tests/app/modules/sales/tst_buttons.cpp: includes no module");
    }

    void placesEachTestBesideWhatItTests() {
        QFETCH(TreeFiles, files);
        QFETCH(int, exitCode);
        QFETCH(QString, reported);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        for (const auto& [path, text] : files) QVERIFY(writeTreeFile(tree.path(), path, text));
        QProcess check;
        check.start(QStringLiteral("python3"), {placesScript(), tree.path()});
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(check.exitCode() == exitCode, qPrintable(out));
        if (!reported.isEmpty()) QVERIFY2(out.contains(reported), qPrintable(out));
    }
};

KEMORA_TEST_MAIN(TestTestPlaces)
}  // namespace tst_test_places
#include "tst_test_places.moc"
