// The line kit of the entry forms: the per-line lists stay index-aligned through appends and
// removals, a new line starts with the entry row's texts, and a handle survives the removal of an
// earlier line.
#include "app/helpers/document_lines/document_lines.h"
#include "tests/support/test_main.h"

#include <QTest>

namespace tst_document_lines {

using namespace kemora;
using document_lines::EntryRow;
using document_lines::LineFields;

namespace {
const QStringList kTexts{"quantity", "productName", "unitPrice", "subTotal"};
const QStringList kFocus{"skuFocusNode", "qtyFocusNode", "priceFocusNode"};
}  // namespace

class TestDocumentLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryRowSnapshotStartsANewLine() {
        EntryRow entry(kTexts, kFocus);
        entry.set("quantity", "2");
        entry.set("productName", "Tea");
        LineFields lines(kTexts, kFocus);
        lines.append(entry.snapshot());
        entry.set("quantity", "0");  // the entry row is reset after an add; the line keeps its text
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.value("quantity", 0), QString("2"));
        QCOMPARE(lines.value("productName", 0), QString("Tea"));
        QCOMPARE(lines.value("unitPrice", 0), QString());
    }

    void removalKeepsEveryListAligned_data() {
        QTest::addColumn<int>("remove");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first of three") << 0 << QStringList{"B", "C"};
        QTest::newRow("middle") << 1 << QStringList{"A", "C"};
        QTest::newRow("last") << 2 << QStringList{"A", "B"};
        QTest::newRow("out of range") << 3 << QStringList{"A", "B", "C"};
        QTest::newRow("negative") << -1 << QStringList{"A", "B", "C"};
    }
    void removalKeepsEveryListAligned() {
        QFETCH(int, remove);
        QFETCH(QStringList, left);
        LineFields lines(kTexts, kFocus);
        for (const QString& name : {"A", "B", "C"})
            lines.append({{"productName", name}, {"quantity", name + "q"}, {"subTotal", name + "s"}});
        FocusNode* lastFocus = &lines.focus("priceFocusNode", 2);
        TextController* lastName = &lines.text("productName", 2);
        lines.removeAt(remove);
        QCOMPARE(lines.size(), left.size());
        const QHash<QString, int> lengths = lines.listLengths();
        QCOMPARE(lengths.size(), kTexts.size() + kFocus.size());
        for (auto it = lengths.begin(); it != lengths.end(); ++it) QCOMPARE(it.value(), int(left.size()));
        for (int i = 0; i < left.size(); ++i) {
            QCOMPARE(lines.value("productName", i), left[i]);
            QCOMPARE(lines.value("quantity", i), left[i] + "q");
            QCOMPARE(lines.value("subTotal", i), left[i] + "s");
        }
        if (remove != 2) {
            // The last line's handles moved with it: a view bound to them still edits that line.
            QCOMPARE(&lines.focus("priceFocusNode", int(left.size()) - 1), lastFocus);
            QCOMPARE(&lines.text("productName", int(left.size()) - 1), lastName);
        }
    }

    void everyLineHasItsOwnFocusNodes() {
        LineFields lines(kTexts, kFocus);
        lines.append({});
        lines.append({});
        QVERIFY(&lines.focus("qtyFocusNode", 0) != &lines.focus("qtyFocusNode", 1));
        lines.clear();
        QCOMPARE(lines.size(), 0);
        for (int n : lines.listLengths()) QCOMPARE(n, 0);
    }
};

KEMORA_TEST_MAIN(TestDocumentLines)
}  // namespace tst_document_lines
#include "tst_document_lines.moc"
