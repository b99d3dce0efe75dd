// The balance sheet: its two sides' texts, the query it sends against a real HTTP server, its
// workbook read back by exceljs and its A4 print read back by poppler.
#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/balance_sheet/print/balance_sheet_a4.h"
#include "app/modules/statements/balance_sheet/views/balance_sheet_view.h"
#include "tests/app/modules/statements/kit/statement_fixture.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace tst_balance_sheet {

using namespace kemora;
using namespace kemora::test::statements;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;
using test::pdfprobe::pageText;

namespace {

// Joins name and amount with a bar so that one list comparison covers both and a failure shows the
// row. An empty amount stays visible as a trailing bar, as in "N/A|".
QStringList sideTexts(const QList<BalanceSheetLine>& lines) {
    QStringList out;
    for (const BalanceSheetLine& l : lines) out << l.name + QLatin1Char('|') + l.amount;
    return out;
}

}  // namespace

// The tests assign groups to a controller directly, or load them from the scripted server, and
// then read the result at its far end: table texts, query, workbook or PDF. The server, the
// temporary folder and the builders such as group and account come from the fixture base and its
// namespace.
class TestBalanceSheet : public test::statements::StatementTest {
    Q_OBJECT

private Q_SLOTS:
    // The sides: debit 0 → Liabilities, credit 0 → Assets, both 0 → both at 0.00, both non-zero →
    // neither (yet in both totals); an account 0 on its side shows "", whatever its other balance.
    void balanceSheetSides_data() {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QStringList>("liabilities");
        QTest::addColumn<QStringList>("assets");
        QTest::addColumn<QStringList>("tableTotals");
        // The first total is the credit sum, 5000 + 400 = 5400; the second is the debit sum, 300 +
        // 200 = 500. The 400 and 200 belong to Suspense, which has no row on either side.
        QTest::newRow("groups") << false << QStringList{"Capital|5000.00", "Nothing|0.00"}
                                << QStringList{"Cash|300.00", "Nothing|0.00"} << QStringList{"5400.00", "500.00"};
        QTest::newRow("expanded") << true << QStringList{"Capital|5000.00", "Owner|5000.00", "N/A|", "Nothing|0.00"}
                                  << QStringList{"Cash|300.00", "Till|300.00", "Drawer|", "Nothing|0.00"}
                                  << QStringList{"5400.00", "500.00"};
    }
    void balanceSheetSides() {
        QFETCH(bool, expanded);
        QFETCH(QStringList, liabilities);
        QFETCH(QStringList, assets);
        QFETCH(QStringList, tableTotals);
        // The unnamed account has 75 in debit but sits under a liability, where credit is read, so
        // its amount is empty. Drawer is the mirror case: 40 in credit under an asset, where debit
        // is read.
        const QJsonArray list{group("Capital", 0, 5000, {account("Owner", 0, 5000), account(QJsonValue::Null, 75, 0)}),
                              group("Cash", 300, 0, {account("Till", 300, 0), account("Drawer", 0, 40)}),
                              group("Nothing", 0, 0), group("Suspense", 200, 400)};
        QCOMPARE(sideTexts(balanceSheetSide(groupsOf(list), true, expanded)), liabilities);
        QCOMPARE(sideTexts(balanceSheetSide(groupsOf(list), false, expanded)), assets);
        // The screen's tables: header, the side's rows, and the totals over every group.
        BalanceSheetController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.balanceSheetGroups.assign(groupsOf(list));
        c.isExpandedView.set(expanded);
        const QList<QStringList> left = balance_sheet::balanceSheetTableTexts(&c, true);
        const QList<QStringList> right = balance_sheet::balanceSheetTableTexts(&c, false);
        QCOMPARE(left.first(), (QStringList{"Liabilities", "Total"}));
        QCOMPARE(right.first(), (QStringList{"Assets", "Total"}));
        // Two more than the side's lines: the header row and the total row.
        QCOMPARE(left.size(), liabilities.size() + 2);
        QCOMPARE(left.last(), (QStringList{"Total", tableTotals.at(0)}));
        QCOMPARE(right.last(), (QStringList{"Total", tableTotals.at(1)}));
    }

    // The request names the chosen locations in selection order (the current one first); none
    // asks with an empty "location". Only the latest answer is applied.
    void balanceSheetQuery() {
        int calls = 0;
        // The answer depends on the order of arrival: the first request is held back with one
        // group, and later ones get two groups at once. The group count therefore tells which
        // answer was applied.
        server->on("/reports/v2/balance-sheet", [&calls](const test::RecordedRequest&) {
            ++calls;
            const QJsonObject one{{"success", true}, {"data", QJsonArray{group("Old", 1, 0)}}};
            const QJsonObject next{{"success", true},
                                   {"data", QJsonArray{group("Capital", 0, 10), group("Cash", 10, 0)}}};
            return calls == 1 ? ScriptedAnswer::heldBack(ScriptedAnswer::json(one)) : ScriptedAnswer::json(next);
        });
        BalanceSheetController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.setDefaultLocation();
        auto first = c.getData();
        // Waiting until the first request is held fixes the order. Without it the second load
        // could arrive first and be the one held back.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        // The value, not the key, is what goes into the query: the second request asks for loc2.
        c.selectedLocations.append(MultiSelectItem{.key = QStringLiteral("Calicut"), .value = QStringLiteral("loc2")});
        test::await(c.getData());
        QCOMPARE(c.balanceSheetGroups.size(), 2);
        QVERIFY(!c.isLoading.value());
        QCOMPARE(server->releaseHeld(), 1);
        // The first load is awaited to its end before the groups are counted again, so its late
        // answer has had its chance to do harm. Had it been applied, one group would remain.
        test::await(std::move(first));
        QCOMPARE(c.balanceSheetGroups.size(), 2);
        c.selectedLocations.assign({});
        test::await(c.getData());
        const auto sent = server->requestsTo("/reports/v2/balance-sheet");
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0).query.queryItemValue("location"), QStringLiteral("loc1"));
        QCOMPARE(sent.at(1).query.queryItemValue("location", QUrl::FullyDecoded), QStringLiteral("loc1,loc2"));
        // The value of an absent item also reads as an empty string, so the presence of the
        // parameter needs its own check.
        QVERIFY(sent.at(2).query.hasQueryItem("location"));
        QCOMPARE(sent.at(2).query.queryItemValue("location"), QString());
    }

    // The workbook: each side down its own columns, its total after its own last row (3 groups →
    // row 5, 5 groups → row 7); a group of both balances 0 on both sides.
    void balanceSheetWorkbook() {
        // Both has zero balances and so counts twice: the liabilities are Capital, Loans and Both,
        // the assets Both and the four added below. With the header in row 1, the totals land in
        // rows 5 and 7.
        QJsonArray list{group("Capital", 0, 100), group("Loans", 0, 50), group("Both", 0, 0)};
        for (int i = 1; i <= 4; ++i) list.append(group(QStringLiteral("Asset %1").arg(i), 10 * i, 0));
        setBusiness(QStringLiteral("Demo Traders"));
        BalanceSheetController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.balanceSheetGroups.assign(groupsOf(list));
        const QString path = test::await(c.exportExcel());
        QVERIFY(path.endsWith(QLatin1String("/Demo Traders-Balance Sheet.xlsx")));
        QString error;
        const QJsonObject sheet = sheetStyles(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rowOf(sheet, 1), (QStringList{"Liabilities*", "Total*", "Assets*", "Total*"}));
        // Both comes before the assets in the input, so it leads the asset side. The sides share
        // rows but not records: row 2 pairs Capital with Both.
        QCOMPARE(rowOf(sheet, 2), (QStringList{"Capital*", "100.00*", "Both*", "0.00*"}));
        QCOMPARE(rowOf(sheet, 4), (QStringList{"Both*", "0.00*", "Asset 2*", "20.00*"}));
        QCOMPARE(rowOf(sheet, 5), (QStringList{"Total*", "150.00*", "Asset 3*", "30.00*"}));
        // The liabilities ended in row 5, so just the two asset columns are compared from here on.
        QCOMPARE(rowOf(sheet, 6).mid(2), (QStringList{"Asset 4*", "40.00*"}));
        QCOMPARE(rowOf(sheet, 7).mid(2), (QStringList{"Total*", "100.00*"}));
        QVERIFY(rowOf(sheet, 8).isEmpty());
        // Each side's amounts are numbers; names and titles text.
        for (const QJsonValue& v : sheet.value("cells").toArray()) {
            const QJsonObject cell = v.toObject();
            // Amounts stand in columns 2 and 4, below the header row, which is text throughout.
            const bool amount = cell.value("row").toInt() > 1 && cell.value("column").toInt() % 2 == 0;
            QCOMPARE(cell.value("type").toString(), amount ? QStringLiteral("number") : QStringLiteral("string"));
        }
    }

    // The print read back: header, title, both tables with their totals, the footer, the font.
    void balanceSheetPrint() {
        const QJsonArray list{group("Capital", 0, 5000, {account("Owner", 0, 5000)}),
                              group("Cash", 300, 0, {account("Till", 300, 0)})};
        BalanceSheetController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.balanceSheetGroups.assign(groupsOf(list));
        c.isExpandedView.set(true);
        QByteArray pdf;
        // Takes the bytes in place of a preview window. A failed comparison returns from the
        // callback before pdf is set, so the check for an empty PDF fails too.
        c.openPreview = [&pdf](QByteArray bytes, QString name) {
            QCOMPARE(name, QStringLiteral("Balance Sheet"));
            pdf = bytes;
        };
        test::await(c.printPdf());
        QVERIFY(!pdf.isEmpty());
        Probe probe;
        const QString path = probe.write(pdf);
        QCOMPARE(Probe::pageSizes(path).size(), 1);
        const QString text = Probe::text(path);
        for (const char* line : {"Demo Traders", "Kochi Store", "GST/UIN:32ABCDE1234F1Z5", "Balance Sheet",
                                 "Liabilities", "Assets", "Owner", "Till", "5000.00", "300.00", "Page No: 1"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // Poppler's text follows the page, so the position of the two titles shows that the
        // liabilities are laid out before the assets.
        QVERIFY(text.indexOf(QLatin1String("Liabilities")) < text.indexOf(QLatin1String("Assets")));
        // pdffonts lists the fonts the file uses; a silent fallback to another font would leave
        // this name out.
        QVERIFY(QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path})).contains(QLatin1String("Questrial")));
    }
};

KEMORA_TEST_MAIN(TestBalanceSheet)
}  // namespace tst_balance_sheet

#include "tst_balance_sheet.moc"
