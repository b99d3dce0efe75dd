// Replays the label lines fuzz corpus through its body as an ordinary test: a purchase makes one line
// per batch, counts and prices typed are taken only as numbers, and no line asks for more labels than
// the cap.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_labels_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_labels_corpus {

using namespace kemora;

class TestLabelsCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { fuzz::addCorpusRows({"labels"}); }
    void replay() {
        QFETCH(QByteArray, input);
        fuzz::feedLabelLines(input);
    }

    // The stand-in's purchase, handed over as a record or as a list of one: its three batches.
    void standinPurchase_data() {
        QTest::addColumn<QString>("seed");
        QTest::newRow("record") << "purchase_record.json";
        QTest::newRow("list") << "purchase_list.json";
    }
    void standinPurchase() {
        QFETCH(QString, seed);
        const QJsonValue argument = seedObject(seed).value(QLatin1String("argument"));
        const auto purchase = label_lines::purchaseOfArgument(argument.toVariant());
        QVERIFY(purchase);
        QList<BarcodeItemModel> lines;
        for (const purchase_model::ItemLine& line : purchase->itemLines.value_or(QList<purchase_model::ItemLine>()))
            lines += label_lines::purchaseLineLabels(line);
        QCOMPARE(lines.size(), 3);
    }

    void typedPrices_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("decimal") << "12.5" << true;
        QTest::newRow("negative zero") << "-0" << true;
        QTest::newRow("word") << "abc" << false;
        QTest::newRow("beyond a double") << "1e400" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("-inf") << "-inf" << false;
    }
    void typedPrices() {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QCOMPARE(label_lines::typedPrice(text).has_value(), taken);
    }

    void batchStock_data() {
        QTest::addColumn<double>("stock");
        QTest::addColumn<qint64>("labels");
        QTest::newRow("whole part") << 4.9 << qint64(4);
        QTest::newRow("negative stock counts its size") << -42.9 << qint64(42);
        QTest::newRow("held to the cap") << 1e12 << barcode_item_model::kMaxLabelCount;
    }
    void batchStock() {
        QFETCH(double, stock);
        QFETCH(qint64, labels);
        ProductVariationModel batch;
        batch.inStock = stock;
        QCOMPARE(label_lines::labelsFromStock(batch), labels);
    }

private:
    static QJsonObject seedObject(const QString& name) {
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/labels/") + name);
        if (!file.open(QIODevice::ReadOnly)) qFatal("seed missing: %s", qPrintable(file.fileName()));
        return QJsonDocument::fromJson(file.readAll()).object();
    }
};

KEMORA_TEST_MAIN(TestLabelsCorpus)
}  // namespace tst_labels_corpus
#include "tst_labels_corpus.moc"
