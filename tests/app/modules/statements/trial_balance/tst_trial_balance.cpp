// The trial balance: its texts, totals and numbering; its loads against a real HTTP server (only
// the latest answer applied); its workbook read back by exceljs (texts, bold, borders, widths, the
// file's safe name) and its A4 print read back by poppler.
#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/statements/trial_balance/print/trial_balance_sheet_a4.h"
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

namespace tst_trial_balance {

using namespace kemora;
using namespace kemora::test::statements;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;
using test::pdfprobe::pageText;

namespace {

// Checks the trial balance from its line texts to its files. The shared groups of threeGroups are
// parsed into models and given to the line function, to a controller or to the print view; the
// load tests get them over HTTP instead. The workbook is written into the fixture's folder and
// read back through node, and the PDF is caught through openPreview or generatePdf and read back
// by poppler. lineTexts folds a line into one string, so a whole list can be compared at once.
QStringList lineTexts(const QList<TrialBalanceLine>& lines) {
    QStringList out;
    for (const TrialBalanceLine& l : lines)
        out << QStringList{l.number, l.name, l.debit, l.credit}.join(QLatin1Char('|'));
    return out;
}

}  // namespace

// The fixture's session supplies the business and location that end up in the file name and the
// print's header, and its file opener records exported files in "opened".
class TestTrialBalance : public test::statements::StatementTest {
    Q_OBJECT

private Q_SLOTS:
    // The rows of the screen (" - ") and of the print ("."): zero as "", "N/A", numbering, signs.
    void trialBalanceLines_data() {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("rows");
        // A zero leaves its column empty, while a negative credit stays in the credit column with
        // its sign and is not moved to debit.
        QTest::newRow("groups only") << false << " - "
                                     << QStringList{"1|Capital Account||5000.00", "2|Current Assets|100.00|",
                                                    "3|N/A|50.00|-20.50"};
        // Accounts are numbered within their group, and the group after them goes on with 3. The
        // accounts' debits add up to 1059 while their group shows 100.00, so a group's amounts are
        // its own and not a sum.
        QTest::newRow("expanded, screen")
            << true << " - "
            << QStringList{
                   "1|Capital Account||5000.00",      "2|Current Assets|100.00|", "2 - 1|Cash|60.00|", "2 - 2|N/A||",
                   "2 - 3|Federal Bank|999.00|20.50", "3|N/A|50.00|-20.50"};
        // The same rows as on the screen; only the separator in the account numbers differs.
        QTest::newRow("expanded, print") << true << "." << QStringList{"1|Capital Account||5000.00",
                                                                       "2|Current Assets|100.00|",
                                                                       "2.1|Cash|60.00|",
                                                                       "2.2|N/A||",
                                                                       "2.3|Federal Bank|999.00|20.50",
                                                                       "3|N/A|50.00|-20.50"};
    }
    void trialBalanceLines() {
        QFETCH(bool, expanded);
        QFETCH(QString, separator);
        QFETCH(QStringList, rows);
        // The kemora:: is needed: inside the class the plain name finds this test method first and
        // hides the free function.
        QCOMPARE(lineTexts(kemora::trialBalanceLines(groupsOf(threeGroups()), expanded, separator)), rows);
    }

    // The totals add the groups only (100 + 50), never their accounts; an empty list totals 0.00.
    void trialBalanceTotals() {
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.trialBalanceGroups.assign(groupsOf(threeGroups()));
        // 0 + 100 + 50 = 150; with the accounts' 60 and 999 added it would be 1209.
        QCOMPARE(statementAmount(c.totalDebitValue(), false), QStringLiteral("150.00"));
        // 5000 + 0 - 20.5 = 4979.50: the negative credit lowers the total.
        QCOMPARE(statementAmount(c.totalCreditValue(), false), QStringLiteral("4979.50"));
        c.trialBalanceGroups.assign({});
        QCOMPARE(statementAmount(c.totalDebitValue(), false), QStringLiteral("0.00"));
        // The second argument chooses how zero looks: true gives an empty text, false gives 0.00.
        QCOMPARE(statementAmount(c.totalCreditValue(), true), QString());
    }

    // The request carries nothing; a failed load keeps the groups with its toast; loading ends.
    void trialBalanceLoads() {
        int calls = 0;
        server->on("/reports/v2/trial-balance", [&calls](const test::RecordedRequest&) {
            ++calls;
            // Only the second call fails, with status 500 and success false together, so it meets
            // a controller that already holds groups.
            if (calls == 2) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500);
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", threeGroups()}});
        });
        test::ToastRecorder toasts;
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        // This load has to succeed first, or the later check that the groups are kept would have
        // nothing to keep.
        test::await(c.getData());
        QCOMPARE(server->requestsTo("/reports/v2/trial-balance").size(), 1);
        QVERIFY(server->requestsTo("/reports/v2/trial-balance").first().rawQuery.isEmpty());
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        QVERIFY(!c.isLoading.value());
        test::await(c.getData());
        QVERIFY(toasts.messages().contains(QStringLiteral("Trail Balance Fetching Failed")));
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        // The loading mark must be cleared on the failing path too, or the screen would stay in
        // its loading state.
        QVERIFY(!c.isLoading.value());
    }

    // A late answer of an earlier load is dropped, and only the latest load ends the loading mark.
    void trialBalanceLatestAnswerOnly() {
        int calls = 0;
        server->on("/reports/v2/trial-balance", [&calls](const test::RecordedRequest&) {
            ++calls;
            // One group against three: the size alone tells which answer was applied.
            const QJsonObject one{{"success", true}, {"data", QJsonArray{group("Old", 1, 0)}}};
            const QJsonObject two{{"success", true}, {"data", threeGroups()}};
            // The first answer is held on the server until releaseHeld, so the older one arrives
            // last without any timing.
            return calls == 1 ? ScriptedAnswer::heldBack(ScriptedAnswer::json(one)) : ScriptedAnswer::json(two);
        });
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        auto first = c.getData();
        // The second load may start only when the first request has reached the server. Otherwise
        // the two could arrive in the other order, and the newer one would be counted as call 1
        // and held.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        auto second = c.getData();
        QVERIFY(c.isLoading.value());
        test::await(std::move(second));
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        // The first load is still under way here, yet the mark is already off: it follows the
        // latest load, not the number of open requests.
        QVERIFY(!c.isLoading.value());
        // Returns how many answers it let go; 1 confirms that the old one was still waiting.
        QCOMPARE(server->releaseHeld(), 1);
        // Waits until the first load has dealt with its late answer. Without this the checks below
        // could pass before that answer arrived.
        test::await(std::move(first));
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        QCOMPARE(c.trialBalanceGroups.at(0).groupName, QStringLiteral("Capital Account"));
    }

    // The workbook as exceljs reads it: texts and amounts (numbers), bold rows, borders on every cell,
    // widths from the longest text, the total row after the last row; the file's safe name.
    void trialBalanceWorkbook_data() {
        QTest::addColumn<QJsonArray>("groups");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QStringList>>("rows");
        // Cells are written as rowOf returns them, with a "*" after a bold text; a lone "*" is an
        // empty bold cell.
        const QStringList head{"S.No*", "Item*", "Debit*", "Credit*"};
        // With no groups the file still has its head and a total row of zeros. A null name makes
        // setBusiness leave the name unset, and the file name then starts with "Kemora".
        QTest::newRow("empty, no business name") << QJsonArray() << false << QString() << "Kemora-Trial Balance.xlsx"
                                                 << QList<QStringList>{head, {"*", "Total*", "0.00*", "0.00*"}};
        // The slash of "A/B" would be read as a folder in a path, so the file name has an
        // underscore in its place.
        QTest::newRow("groups only, A/B") << threeGroups() << false << "A/B"
                                          << "A_B-Trial Balance.xlsx"
                                          << QList<QStringList>{head,
                                                                {"1*", "Capital Account*", "*", "5000.00*"},
                                                                {"2*", "Current Assets*", "100.00*", "*"},
                                                                {"3*", "N/A*", "50.00*", "-20.50*"},
                                                                {"*", "Total*", "150.00*", "4979.50*"}};
        // Group rows are bold and account rows are plain. The total is the same as in the
        // unexpanded case, as it leaves the accounts out.
        QTest::newRow("expanded") << threeGroups() << true << "Demo Traders"
                                  << "Demo Traders-Trial Balance.xlsx"
                                  << QList<QStringList>{head,
                                                        {"1*", "Capital Account*", "*", "5000.00*"},
                                                        {"2*", "Current Assets*", "100.00*", "*"},
                                                        {"2 - 1", "Cash", "60.00", ""},
                                                        {"2 - 2", "N/A", "", ""},
                                                        {"2 - 3", "Federal Bank", "999.00", "20.50"},
                                                        {"3*", "N/A*", "50.00*", "-20.50*"},
                                                        {"*", "Total*", "150.00*", "4979.50*"}};
    }
    void trialBalanceWorkbook() {
        QFETCH(QJsonArray, groups);
        QFETCH(bool, expanded);
        QFETCH(QString, business);
        QFETCH(QString, file);
        QFETCH(QList<QStringList>, rows);
        // Must come before the export, which builds the file name from the session's business
        // name.
        setBusiness(business);
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.trialBalanceGroups.assign(groupsOf(groups));
        c.isExpandedView.set(expanded);
        const QString path = test::await(c.exportExcel());
        QCOMPARE(path, QDir(tempFolder).filePath(file));
        // The export hands its file to the opener exactly once, with the path it returns.
        QCOMPARE(opened, QStringList{path});
        QString error;
        // sheetStyles reports a missing tool or a failed run through "error" and returns an empty
        // object, so the error is checked before the rows; otherwise the cause would be hidden
        // behind a row mismatch.
        const QJsonObject sheet = sheetStyles(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // exceljs drops empty cells: pad them back to the four columns they were written in.
        for (int r = 0; r < rows.size(); ++r) {
            // Rows in the sheet count from 1 and the expected list from 0.
            QStringList got = rowOf(sheet, r + 1);
            while (got.size() < 4) got << QString();
            // An empty bold cell reads as "*" if exceljs reports it and as "" if it was dropped
            // and padded. Both sides turn a lone "*" into "", so the two count as equal.
            QStringList want = rows.at(r);
            for (QString& w : want)
                if (w == u"*") w = QString();
            for (QString& g : got)
                if (g == u"*") g = QString();
            QCOMPARE(got, want);
        }
        // Nothing may follow the total row.
        QVERIFY(rowOf(sheet, int(rows.size()) + 1).isEmpty());
        // Debit and Credit are numbers a spreadsheet adds up; the rest is text.
        for (const QJsonValue& v : sheet.value("cells").toArray()) {
            const QJsonObject cell = v.toObject();
            QVERIFY(cell.value("bordered").toBool());
            // Columns 3 and 4 are Debit and Credit. Row 1 is left out because its cells there hold
            // the headings, which are text; the total row counts as amounts.
            const bool amount = cell.value("row").toInt() > 1 && cell.value("column").toInt() >= 3;
            QCOMPARE(cell.value("type").toString(), amount ? QStringLiteral("number") : QStringLiteral("string"));
        }
        // The item column is as wide as its longest text and more; the number column narrower.
        const QJsonArray widths = sheet.value("widths").toArray();
        // The widths count from 0 while the cells' columns count from 1, so index 1 is the item
        // column. This lower bound holds for the empty statement as well.
        QVERIFY(widths.at(1).toDouble() >= 7);
        if (!groups.isEmpty())
            QVERIFY(widths.at(1).toDouble() >= QStringLiteral("Capital Account").size() &&
                    widths.at(1).toDouble() > widths.at(0).toDouble());
    }

    // The print read back by poppler: header lines, title, numbering "2.1", totals, footer, font.
    void trialBalancePrint() {
        // An afternoon time shows that the footer uses the twelve-hour clock: 15:07 is printed as
        // 03:07 PM. tearDown takes the override away again.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 4, 5), QTime(15, 7)); });
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.trialBalanceGroups.assign(groupsOf(threeGroups()));
        // Without the expanded view the accounts, and with them "2.1" and "Federal Bank", would
        // not be printed.
        c.isExpandedView.set(true);
        QByteArray pdf;
        // Stands in for the preview window and keeps the bytes for the checks below.
        c.openPreview = [&pdf](QByteArray bytes, QString name) {
            QCOMPARE(name, QStringLiteral("Trial Balance"));
            pdf = bytes;
        };
        test::await(c.printPdf());
        QVERIFY(!pdf.isEmpty());
        Probe probe;
        const QString path = probe.write(pdf);
        const QList<QSizeF> sizes = Probe::pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        // A4 in points of 1/72 inch: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89.
        QVERIFY(qAbs(sizes.first().width() - 595.28) < 0.01 && qAbs(sizes.first().height() - 841.89) < 0.01);
        const QString text = Probe::text(path);
        for (const char* line : {"Demo Traders", "Kochi Store", "Ph: +9846000011", "GST/UIN:32ABCDE1234F1Z5",
                                 "Trial Balance", "S.No", "Account Name", "2.1", "2.3", "Federal Bank", "Total",
                                 "150.00", "4979.50", "Kemora", "Page No: 1", "5 Friday April 2024 - 03:07 PM"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // The print separates with "." even though the controller uses " - " for its workbook.
        QVERIFY(!text.contains(QLatin1String("2 - 1")));
        QVERIFY(QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path})).contains(QLatin1String("Questrial")));
    }

    // A long statement flows onto more pages, each with its footer; an unreadable logo prints none.
    void trialBalancePrintFlows() {
        QJsonArray many;
        // Group i has a debit of i, so the total is 80 * 81 / 2 = 3240, the sum looked for on the
        // last page.
        for (int i = 1; i <= 80; ++i) many.append(group(QStringLiteral("Group %1").arg(i), i, 0));
        ExportLetterhead head;
        head.businessName = QStringLiteral("Demo Traders");
        // No file is ever made at this path. The print must then leave the logo out and still
        // finish without an error.
        head.logoPath = env->filePath(QStringLiteral("missing-logo.png"));
        // The view is built directly, with its letterhead and print time passed in, so no
        // controller and no clock override are needed.
        const trial_balance::TrialBalanceSheetA4View print(
            {.groups = groupsOf(many), .letterhead = head, .printedAt = QDateTime(QDate(2024, 4, 5), QTime(9, 0))});
        const statements_kit::PrintResult result = test::await(print.generatePdf());
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        Probe probe;
        const QString path = probe.write(result.bytes);
        const int pages = int(Probe::pageSizes(path).size());
        QVERIFY(pages >= 2);
        const auto words = Probe::words(path);
        for (int p = 1; p <= pages; ++p) QVERIFY(pageText(words, p).contains(QStringLiteral("Page No: %1").arg(p)));
        // The last group and the total must both reach the last page, so no rows are lost at a
        // page break.
        QVERIFY(pageText(words, pages).contains(QLatin1String("Group 80")));
        QVERIFY(pageText(words, pages).contains(QLatin1String("3240.00")));
    }
};

KEMORA_TEST_MAIN(TestTrialBalance)
}  // namespace tst_trial_balance

#include "tst_trial_balance.moc"
