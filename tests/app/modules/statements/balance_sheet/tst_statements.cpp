// The account statements: the trial balance's texts, totals and numbering; its loads against a real
// HTTP server (only the latest answer applied); its workbook read back by exceljs (texts, bold,
// borders, widths, the file's safe name) and its A4 print read back by poppler.
#include "app/data/models/trial_balance_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/balance_sheet/print/balance_sheet_a4.h"
#include "app/modules/statements/balance_sheet/views/balance_sheet_view.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/statements/profit_loss_2/print/print_profit_loss_v2_a4.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/statements/trial_balance/print/trial_balance_sheet_a4.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

namespace tst_statements {

using namespace kemora;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;

namespace {

// A null name leaves the key out instead of writing null, which is how the tests get a group that
// shows as N/A. The list of accounts is there even when empty.
QJsonObject group(const QJsonValue& name, double debit, double credit, QJsonArray accounts = {}) {
    QJsonObject g{{"debitBalance", debit}, {"creditBalance", credit}, {"subItems", accounts}};
    if (!name.isNull()) g.insert("groupName", name);
    return g;
}
// An account keeps its name under "name", where a group uses "groupName". A null name again means
// no key.
QJsonObject account(const QJsonValue& name, double debit, double credit) {
    QJsonObject a{{"debitBalance", debit}, {"creditBalance", credit}};
    if (!name.isNull()) a.insert("name", name);
    return a;
}
ProfitLossModel statementOf(const QJsonObject& json) {
    return ProfitLossModel::fromJson(json);
}
// A statement with `payments` expense lines and `incomes` income lines.
QJsonObject statementJson(int payments, int incomes, double gross = 1234.5) {
    // Line amounts equal their index, while the section totals are fixed and don't agree with
    // them: two payments add up to 3, yet the expenses' total says 999. A test can so tell a total
    // taken from the server from one summed out of the lines.
    QJsonArray paid, received;
    for (int i = 1; i <= payments; ++i)
        paid.append(QJsonObject{{"toAccount", QString("e%1").arg(i)},
                                {"toAccountName", QString("Expense %1").arg(i)},
                                {"totalPayments", i}});
    for (int i = 1; i <= incomes; ++i)
        received.append(QJsonObject{{"toAccount", QString("i%1").arg(i)},
                                    {"toAccountName", QString("Income %1").arg(i)},
                                    {"totalReceipts", i}});
    // Purchase returns, the freight of sales and the whole inventory section are left out, so the
    // tests can see absent figures turn into 0.00.
    return {{"sales", QJsonObject{{"totalSales", 5000}, {"totalSellReturn", 100}, {"totalDiscounts", 12.5}}},
            {"purchases",
             QJsonObject{{"totalPurchases", 3000}, {"totalFreightCharges", 40}, {"totalPurchaseCostFromSales", 2500}}},
            {"expenses", QJsonObject{{"total", 999},
                                     {"payments", QJsonObject{{"data", paid}}},
                                     {"expensePurchases", QJsonObject{{"totalExpensePurchases", 300}}}}},
            {"income", QJsonObject{{"totalReceived", 77}, {"data", received}}},
            {"grossProfit", gross},
            {"netProfit", -250}};
}

// Goes through serialised JSON text, so the groups pass the model's parser instead of being filled
// in field by field.
QList<TrialBalanceModel> groupsOf(const QJsonArray& list) {
    return trialBalanceModelFromJson(QJsonDocument(list).toJson());
}
// Three groups; the second holds three accounts whose sums differ from the group's own balances.
QJsonArray threeGroups() {
    // The groups give a debit of 0 + 100 + 50 = 150 and a credit of 5000 + 0 - 20.5 = 4979.5. The
    // accounts of the second group hold 60 and 999 in debit against the group's 100, so adding
    // them in by mistake would show. Two names are null, one for a group and one for an account.
    return {group("Capital Account", 0, 5000),
            group("Current Assets", 100, 0,
                  {account("Cash", 60, 0), account(QJsonValue::Null, 0, 0), account("Federal Bank", 999, 20.5)}),
            group(QJsonValue::Null, 50, -20.5)};
}

// One string for a line, name before amount, so a whole side compares as a list and a wrong order
// fails as well as a wrong figure.
QStringList sideTexts(const QList<BalanceSheetLine>& lines) {
    QStringList out;
    for (const BalanceSheetLine& l : lines) out << l.name + QLatin1Char('|') + l.amount;
    return out;
}

// Four parts joined by bars, so an empty amount keeps its place: "2 - 1|Cash|60.00|" has a debit
// and no credit, "2 - 2|N/A||" has neither.
QStringList lineTexts(const QList<TrialBalanceLine>& lines) {
    QStringList out;
    for (const TrialBalanceLine& l : lines)
        out << QStringList{l.number, l.name, l.debit, l.credit}.join(QLatin1Char('|'));
    return out;
}

// The first sheet of an xlsx file as exceljs reads it: cells {row, column, text, bold, bordered}, widths.
QJsonObject sheetStyles(const QString& path, QString* error) {
    // Runs a Node script on the file and parses the JSON it prints, so the workbook is judged by a
    // reader other than the code that wrote it. Trouble is reported through error together with an
    // empty object, and callers must test error before they look at the cells.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString peers = qEnvironmentVariable("KEMORA_PEERS_DIR");
    // Both the program and the package are checked up front, so a machine without them fails with
    // a hint on what to run and not with a script's stack trace.
    if (node.isEmpty() || !QFileInfo::exists(peers + QStringLiteral("/node_modules/exceljs/package.json"))) {
        *error = QStringLiteral("node or exceljs is missing: run scripts/setup");
        return {};
    }
    QProcess p;
    p.start(node, {peers + QStringLiteral("/xlsx_styles.js"), path});
    // The wait fails when the script doesn't start or takes over 60 seconds; a non-zero exit code
    // counts as failure too. What the script wrote to its error stream then becomes the message.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
// "text" of each cell of `row`, by column, with "*" after a bold one.
QStringList rowOf(const QJsonObject& sheet, int row) {
    // Relies on the cells of a row coming in column order. A gap is filled with empty strings up
    // to the next cell, so cells in columns 1 and 4 give four entries with two empty ones between.
    // Nothing is added after the last cell, so a row that ends early gives a shorter list, and a
    // row without cells an empty one.
    QStringList out;
    for (const QJsonValue& v : sheet.value("cells").toArray()) {
        const QJsonObject c = v.toObject();
        if (c.value("row").toInt() != row) continue;
        while (out.size() < c.value("column").toInt() - 1) out << QString();
        // An amount cell reads as the number it holds: shown with the two decimals of its format.
        const QString text = c.value("type") == QLatin1String("number")
                                 ? QString::number(c.value("text").toString().toDouble(), 'f', 2)
                                 : c.value("text").toString();
        // The star is added even to an empty text, so a bold cell with nothing in it reads as a
        // lone "*".
        out << text + (c.value("bold").toBool() ? QStringLiteral("*") : QString());
    }
    return out;
}

using test::pdfprobe::pageText;

}  // namespace

// Tests follow one path: JSON builders make the groups or the statement, a controller takes them
// by assignment or from the scripted server, and the outcome is read back as texts, as a workbook
// or as a PDF. The session supplies the business and location that head the exports, and init and
// cleanup renew all shared state around each test and data row.
class TestStatements : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Owns the folder the exports are written to, so it is released after everything that may
    // still use a file there.
    std::unique_ptr<test::TempEnv> env;
    // Owned by the registry, not by this class. The pointer is valid from init until cleanup
    // resets the registry, and init sets it anew for the next test.
    UserstateController* session = nullptr;
    // Local paths passed to the file opener, in order. It lets a test check that an export opened
    // its file once and which file that was.
    QStringList opened;
    QString tempFolder;

    // Replaces the whole business in the session. A null name leaves the field unset, which is the
    // case where the export falls back to Kemora in the file name. Needs session, so it can be
    // called only after init has put it in the registry.
    void setBusiness(const QString& name) {
        BusinessModel business;
        if (!name.isNull()) business.name = name;
        business.gstin = QStringLiteral("32ABCDE1234F1Z5");
        session->business.set(business);
    }

private Q_SLOTS:
    // The order matters: the environment comes first, the server before its address is used, and
    // the session before the location and business that are stored in it.
    void init() {
        env = std::make_unique<test::TempEnv>();
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        // These values appear in the printed header: the name as it stands, and the number as "Ph:
        // +9846000011".
        LocationModel here;
        here.id = QStringLiteral("loc1");
        here.name = QStringLiteral("Kochi Store");
        here.contactNo = QStringLiteral("9846000011");
        session->selectedLocation.set(here);
        setBusiness(QStringLiteral("Demo Traders"));
        opened.clear();
        // Stands in for opening the file on the desktop. Returning true reports success, so the
        // export goes on as if a spreadsheet program had started.
        setExportFileOpener([this](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        const QString folder = env->filePath(QStringLiteral("tmp"));
        // The folder must exist before an export writes to it. Tests pass it to their controllers
        // through temporaryFolder.
        QDir().mkpath(folder);
        tempFolder = folder;
    }
    // Runs even when a test stopped at a failed check, so a fixed clock or the opener, which
    // refers to this object, can't leak into the next test. The registry goes before the server
    // and the environment.
    void cleanup() {
        setExportFileOpener(nullptr);
        timing::setNowOverride({});
        Registry::instance().reset();
        installation::reset();
        server.reset();
        env.reset();
    }

    // The rows of the screen (" - ") and of the print ("."): zero as "", "N/A", numbering, signs.
    void trialBalanceLines_data() {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("rows");
        // The same three groups serve all the rows. Zero becomes an empty text, a negative credit
        // keeps its sign, and without expansion the accounts leave no trace in the numbering.
        QTest::newRow("groups only") << false << " - "
                                     << QStringList{"1|Capital Account||5000.00", "2|Current Assets|100.00|",
                                                    "3|N/A|50.00|-20.50"};
        QTest::newRow("expanded, screen")
            << true << " - "
            << QStringList{
                   "1|Capital Account||5000.00",      "2|Current Assets|100.00|", "2 - 1|Cash|60.00|", "2 - 2|N/A||",
                   "2 - 3|Federal Bank|999.00|20.50", "3|N/A|50.00|-20.50"};
        // The print differs from the screen in the separator alone: the second account of group 2
        // is "2.2" here and "2 - 2" there.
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
        // The namespace is needed: inside the class the plain name would find this test function
        // instead of the one under test.
        QCOMPARE(lineTexts(kemora::trialBalanceLines(groupsOf(threeGroups()), expanded, separator)), rows);
    }

    // The totals add the groups only (100 + 50), never their accounts; an empty list totals 0.00.
    void trialBalanceTotals() {
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.trialBalanceGroups.assign(groupsOf(threeGroups()));
        // With false, zero is written as 0.00; with true, as used for the last check, zero becomes
        // an empty text.
        QCOMPARE(statementAmount(c.totalDebitValue(), false), QStringLiteral("150.00"));
        QCOMPARE(statementAmount(c.totalCreditValue(), false), QStringLiteral("4979.50"));
        // Emptying the same controller shows that the totals are worked out from the groups it
        // holds now, not kept from before.
        c.trialBalanceGroups.assign({});
        QCOMPARE(statementAmount(c.totalDebitValue(), false), QStringLiteral("0.00"));
        QCOMPARE(statementAmount(c.totalCreditValue(), true), QString());
    }

    // The request carries nothing; a failed load keeps the groups with its toast; loading ends.
    void trialBalanceLoads() {
        // Counts the requests so that the second one alone fails, with status 500 and a false
        // success flag. One controller thus goes from a good load to a bad one.
        int calls = 0;
        server->on("/reports/v2/trial-balance", [&calls](const test::RecordedRequest&) {
            ++calls;
            if (calls == 2) return ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500);
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", threeGroups()}});
        });
        test::ToastRecorder toasts;
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        test::await(c.getData());
        QCOMPARE(server->requestsTo("/reports/v2/trial-balance").size(), 1);
        // The raw query is checked, so even a parameter with an empty value would be noticed.
        QVERIFY(server->requestsTo("/reports/v2/trial-balance").first().rawQuery.isEmpty());
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        QVERIFY(!c.isLoading.value());
        test::await(c.getData());
        QVERIFY(toasts.messages().contains(QStringLiteral("Trail Balance Fetching Failed")));
        // The three groups are still those of the first load: a failure must not empty the screen.
        // The loading mark has to drop on this path as well, or the page would stay busy.
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        QVERIFY(!c.isLoading.value());
    }

    // A late answer of an earlier load is dropped, and only the latest load ends the loading mark.
    void trialBalanceLatestAnswerOnly() {
        int calls = 0;
        server->on("/reports/v2/trial-balance", [&calls](const test::RecordedRequest&) {
            ++calls;
            const QJsonObject one{{"success", true}, {"data", QJsonArray{group("Old", 1, 0)}}};
            const QJsonObject two{{"success", true}, {"data", threeGroups()}};
            // The first answer is kept on the server until the test releases it. It carries one
            // group where the second has three, so the size of the list shows which one was taken.
            return calls == 1 ? ScriptedAnswer::heldBack(ScriptedAnswer::json(one)) : ScriptedAnswer::json(two);
        });
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        auto first = c.getData();
        // Makes sure that the first load's request is the one on hold before the second load
        // starts.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        auto second = c.getData();
        QVERIFY(c.isLoading.value());
        test::await(std::move(second));
        QCOMPARE(c.trialBalanceGroups.size(), 3);
        // The first load is still waiting here, yet loading has ended: the mark follows the newest
        // load, not the number of requests under way.
        QVERIFY(!c.isLoading.value());
        QCOMPARE(server->releaseHeld(), 1);
        // Awaiting the overtaken load lets its answer be dealt with completely before the groups
        // are checked a last time. The name is compared too, since the count alone wouldn't show
        // which group is on top.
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
        const QStringList head{"S.No*", "Item*", "Debit*", "Credit*"};
        // Without groups the sheet still has its header and a total row of zeros.
        QTest::newRow("empty, no business name") << QJsonArray() << false << QString() << "Kemora-Trial Balance.xlsx"
                                                 << QList<QStringList>{head, {"*", "Total*", "0.00*", "0.00*"}};
        // A slash in a business name would split the path into folders, so it becomes an
        // underscore: A/B gives A_B-Trial Balance.xlsx.
        QTest::newRow("groups only, A/B") << threeGroups() << false << "A/B"
                                          << "A_B-Trial Balance.xlsx"
                                          << QList<QStringList>{head,
                                                                {"1*", "Capital Account*", "*", "5000.00*"},
                                                                {"2*", "Current Assets*", "100.00*", "*"},
                                                                {"3*", "N/A*", "50.00*", "-20.50*"},
                                                                {"*", "Total*", "150.00*", "4979.50*"}};
        // Account rows carry no star, as only groups, header and total are bold. The workbook
        // numbers accounts as the screen does, "2 - 1", not as the print does.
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
        setBusiness(business);
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.trialBalanceGroups.assign(groupsOf(groups));
        c.isExpandedView.set(expanded);
        const QString path = test::await(c.exportExcel());
        QCOMPARE(path, QDir(tempFolder).filePath(file));
        // Compares the whole list, so a second opening of the file would fail as well as none.
        QCOMPARE(opened, QStringList{path});
        QString error;
        const QJsonObject sheet = sheetStyles(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // exceljs drops empty cells: pad them back to the four columns they were written in.
        for (int r = 0; r < rows.size(); ++r) {
            // Rows in the sheet count from 1 and the expected list from 0, hence r + 1.
            QStringList got = rowOf(sheet, r + 1);
            while (got.size() < 4) got << QString();
            // A lone star stands for a bold cell without text, which the reader may drop. Both
            // sides turn it into an empty string, so the first total cell matches whether or not
            // it was read back.
            QStringList want = rows.at(r);
            for (QString& w : want)
                if (w == u"*") w = QString();
            for (QString& g : got)
                if (g == u"*") g = QString();
            QCOMPARE(got, want);
        }
        // The total row must be the last one: for the expanded case that is row 8, so row 9 has to
        // be empty.
        QVERIFY(rowOf(sheet, int(rows.size()) + 1).isEmpty());
        // Debit and Credit are numbers a spreadsheet adds up; the rest is text.
        for (const QJsonValue& v : sheet.value("cells").toArray()) {
            const QJsonObject cell = v.toObject();
            QVERIFY(cell.value("bordered").toBool());
            // Debit and credit are columns 3 and 4. Their titles in row 1 are text, so the header
            // is left out.
            const bool amount = cell.value("row").toInt() > 1 && cell.value("column").toInt() >= 3;
            QCOMPARE(cell.value("type").toString(), amount ? QStringLiteral("number") : QStringLiteral("string"));
        }
        // The item column is as wide as its longest text and more; the number column narrower.
        const QJsonArray widths = sheet.value("widths").toArray();
        // The widths count from 0, so index 1 is the item column. Even with no groups it has to
        // hold its titles.
        QVERIFY(widths.at(1).toDouble() >= 7);
        if (!groups.isEmpty())
            QVERIFY(widths.at(1).toDouble() >= QStringLiteral("Capital Account").size() &&
                    widths.at(1).toDouble() > widths.at(0).toDouble());
    }

    // The print read back by poppler: header lines, title, numbering "2.1", totals, footer, font.
    void trialBalancePrint() {
        // Fixes the clock so the printed time can be compared: 15:07 on that date becomes "5
        // Friday April 2024 - 03:07 PM".
        timing::setNowOverride([] { return QDateTime(QDate(2024, 4, 5), QTime(15, 7)); });
        TrialBalanceController c;
        c.temporaryFolder = [this] { return tempFolder; };
        c.trialBalanceGroups.assign(groupsOf(threeGroups()));
        c.isExpandedView.set(true);
        QByteArray pdf;
        // Catches the bytes that would go to the preview. If the name is wrong, the comparison
        // leaves the callback early and pdf stays empty, which the check after printing reports.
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
        // A4 in points, 210 by 297 mm at 72 to the inch, with a small allowance for rounding in
        // the file.
        QVERIFY(qAbs(sizes.first().width() - 595.28) < 0.01 && qAbs(sizes.first().height() - 841.89) < 0.01);
        const QString text = Probe::text(path);
        for (const char* line : {"Demo Traders", "Kochi Store", "Ph: +9846000011", "GST/UIN:32ABCDE1234F1Z5",
                                 "Trial Balance", "S.No", "Account Name", "2.1", "2.3", "Federal Bank", "Total",
                                 "150.00", "4979.50", "Kemora", "Page No: 1", "5 Friday April 2024 - 03:07 PM"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // The screen's numbering must not slip into the print, although the view is expanded from
        // the same controller state.
        QVERIFY(!text.contains(QLatin1String("2 - 1")));
        QVERIFY(QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path})).contains(QLatin1String("Questrial")));
    }

    // A long statement flows onto more pages, each with its footer; an unreadable logo prints none.
    void trialBalancePrintFlows() {
        QJsonArray many;
        // Debits run from 1 to 80, so the total is 80 × 81 / 2 = 3240, and a group lost at a page
        // break would change it.
        for (int i = 1; i <= 80; ++i) many.append(group(QStringLiteral("Group %1").arg(i), i, 0));
        ExportLetterhead head;
        head.businessName = QStringLiteral("Demo Traders");
        // No file is created at this path. The print must carry on without a logo, so the error
        // has to stay empty.
        head.logoPath = env->filePath(QStringLiteral("missing-logo.png"));
        // The view is built directly with its own letterhead and time, so neither the session nor
        // the clock has a part in this test.
        const trial_balance::TrialBalanceSheetA4View print(
            {.groups = groupsOf(many), .letterhead = head, .printedAt = QDateTime(QDate(2024, 4, 5), QTime(9, 0))});
        const statements_kit::PrintResult result = test::await(print.generatePdf());
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        Probe probe;
        const QString path = probe.write(result.bytes);
        const int pages = int(Probe::pageSizes(path).size());
        QVERIFY(pages >= 2);
        const auto words = Probe::words(path);
        // The footer is looked for on its own page with its own number, so a footer that repeated
        // page 1 would fail from page 2 on.
        for (int p = 1; p <= pages; ++p) QVERIFY(pageText(words, p).contains(QStringLiteral("Page No: %1").arg(p)));
        // The last group and the grand total both belong on the final page, which shows that the
        // rows ran on to the end and the total came after them.
        QVERIFY(pageText(words, pages).contains(QLatin1String("Group 80")));
        QVERIFY(pageText(words, pages).contains(QLatin1String("3240.00")));
    }

    // The sides: debit 0 → Liabilities, credit 0 → Assets, both 0 → both at 0.00, both non-zero →
    // neither (yet in both totals); an account 0 on its side shows "", whatever its other balance.
    void balanceSheetSides_data() {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QStringList>("liabilities");
        QTest::addColumn<QStringList>("assets");
        QTest::addColumn<QStringList>("tableTotals");
        // The pair of totals is credit first, then debit: 5000 + 400 = 5400 and 300 + 200 = 500.
        // Expanding adds rows but leaves both totals alone.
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
        // The four groups cover the four cases: credit alone, debit alone, neither and both.
        // Within the first two, the second account has its balance on the opposite side from its
        // group, so its row is kept with an empty amount.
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
        // The flag picks the side as in balanceSheetSide: true for liabilities, false for assets.
        const QList<QStringList> left = balance_sheet::balanceSheetTableTexts(&c, true);
        const QList<QStringList> right = balance_sheet::balanceSheetTableTexts(&c, false);
        QCOMPARE(left.first(), (QStringList{"Liabilities", "Total"}));
        QCOMPARE(right.first(), (QStringList{"Assets", "Total"}));
        QCOMPARE(left.size(), liabilities.size() + 2);
        QCOMPARE(left.last(), (QStringList{"Total", tableTotals.at(0)}));
        QCOMPARE(right.last(), (QStringList{"Total", tableTotals.at(1)}));
    }

    // The request names the chosen locations in selection order (the current one first); none
    // asks with an empty "location". Only the latest answer is applied.
    void balanceSheetQuery() {
        // The request number decides the answer. The first request gets a single old group, held
        // back, and the later ones get two groups straight away.
        int calls = 0;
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
        // The second load may start only once the first request has reached the server, since
        // otherwise the numbering of the two could swap.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        c.selectedLocations.append(MultiSelectItem{.key = QStringLiteral("Calicut"), .value = QStringLiteral("loc2")});
        test::await(c.getData());
        QCOMPARE(c.balanceSheetGroups.size(), 2);
        QVERIFY(!c.isLoading.value());
        // Exactly one answer was waiting, so the second load's answer wasn't held. Its groups were
        // already in place before this release.
        QCOMPARE(server->releaseHeld(), 1);
        test::await(std::move(first));
        QCOMPARE(c.balanceSheetGroups.size(), 2);
        c.selectedLocations.assign({});
        test::await(c.getData());
        const auto sent = server->requestsTo("/reports/v2/balance-sheet");
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0).query.queryItemValue("location"), QStringLiteral("loc1"));
        // Decoded before comparing, because the comma may travel in its percent form. The new
        // location follows the default one.
        QCOMPARE(sent.at(1).query.queryItemValue("location", QUrl::FullyDecoded), QStringLiteral("loc1,loc2"));
        // Asking for the value alone couldn't tell an empty parameter from a missing one, since
        // both read as an empty string.
        QVERIFY(sent.at(2).query.hasQueryItem("location"));
        QCOMPARE(sent.at(2).query.queryItemValue("location"), QString());
    }

    // The workbook: each side down its own columns, its total after its own last row (3 groups →
    // row 5, 5 groups → row 7); a group of both balances 0 on both sides.
    void balanceSheetWorkbook() {
        // Liabilities add up to 100 + 50 + 0 = 150 and assets to 0 + 10 + 20 + 30 + 40 = 100. The
        // sides differ in length on purpose, so a total placed by the longer side would land in
        // the wrong row.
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
        QCOMPARE(rowOf(sheet, 2), (QStringList{"Capital*", "100.00*", "Both*", "0.00*"}));
        QCOMPARE(rowOf(sheet, 4), (QStringList{"Both*", "0.00*", "Asset 2*", "20.00*"}));
        // The liabilities' total stands beside an ordinary asset row here, both bold, as the sides
        // run independently.
        QCOMPARE(rowOf(sheet, 5), (QStringList{"Total*", "150.00*", "Asset 3*", "30.00*"}));
        // The first two entries belong to the finished liability columns, so they are skipped.
        QCOMPARE(rowOf(sheet, 6).mid(2), (QStringList{"Asset 4*", "40.00*"}));
        QCOMPARE(rowOf(sheet, 7).mid(2), (QStringList{"Total*", "100.00*"}));
        QVERIFY(rowOf(sheet, 8).isEmpty());
        // Each side's amounts are numbers; names and titles text.
        for (const QJsonValue& v : sheet.value("cells").toArray()) {
            const QJsonObject cell = v.toObject();
            // Even columns hold the amounts of the two sides, odd ones the names; the header row
            // counts as text in all four.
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
        // Owner and Till are accounts, so they reach the print only in the expanded view.
        c.isExpandedView.set(true);
        QByteArray pdf;
        c.openPreview = [&pdf](QByteArray bytes, QString name) {
            QCOMPARE(name, QStringLiteral("Balance Sheet"));
            pdf = bytes;
        };
        test::await(c.printPdf());
        QVERIFY(!pdf.isEmpty());
        Probe probe;
        const QString path = probe.write(pdf);
        // Two short tables have to fit on one sheet; a second page would mean that the layout had
        // pushed something over.
        QCOMPARE(Probe::pageSizes(path).size(), 1);
        const QString text = Probe::text(path);
        for (const char* line : {"Demo Traders", "Kochi Store", "GST/UIN:32ABCDE1234F1Z5", "Balance Sheet",
                                 "Liabilities", "Assets", "Owner", "Till", "5000.00", "300.00", "Page No: 1"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(text.indexOf(QLatin1String("Liabilities")) < text.indexOf(QLatin1String("Assets")));
        QVERIFY(QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path})).contains(QLatin1String("Questrial")));
    }

    // The amounts and the profit colours: 0 orange, 0.01 green, -250 orange, absent "0.00" orange.
    void profitLossColours_data() {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("green");
        QTest::newRow("0") << QJsonValue(0) << "0.00" << false;
        // The smallest amount above zero that two decimals can show already turns green, so the
        // colour changes right after 0 and not at some larger step.
        QTest::newRow("0.01") << QJsonValue(0.01) << "0.01" << true;
        QTest::newRow("-250") << QJsonValue(-250) << "-250.00" << false;
        // A JSON null reads as zero, so it gets the text and the colour of zero.
        QTest::newRow("absent") << QJsonValue() << "0.00" << false;
    }
    void profitLossColours() {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, text);
        QFETCH(bool, green);
        QJsonObject json;
        if (!amount.isUndefined()) json.insert("grossProfit", amount);
        ProfitLoss2Controller c;
        c.profitLossData.set(statementOf(json));
        QCOMPARE(statementAmount(c.grossProfit(), false), text);
        QCOMPARE(plProfitColour(c.grossProfit()), green ? pl_colours::green : pl_colours::orange);
    }

    // The sections: expense lines between "Total Expenses" and "Expense Purchases", income lines
    // after "Total Income Received", in the server's order; "N/A" for a line without a name; an
    // empty statement shows "0.00" everywhere.
    void profitLossSections() {
        QJsonObject json = statementJson(2, 1);
        // Taking an object or array out of a JSON value gives a copy, so the changed array has to
        // be put back level by level: data into payments, payments into expenses, expenses into
        // json.
        QJsonObject expenses = json.value("expenses").toObject();
        QJsonObject payments = expenses.value("payments").toObject();
        QJsonArray data = payments.value("data").toArray();
        // A payment without toAccountName; its account id is still there, so the row can be told
        // apart although it shows N/A.
        data.append(QJsonObject{{"toAccount", "e9"}, {"totalPayments", 5}});
        payments["data"] = data;
        expenses["payments"] = payments;
        json["expenses"] = expenses;
        // Rows that stand for an account get their id as a third part. Fixed rows have two parts,
        // so the expected texts also check isAccount.
        auto texts = [](const QList<PlRow>& rows) {
            QStringList out;
            for (const PlRow& r : rows)
                out << r.name + QLatin1Char('|') + r.amount +
                           (r.isAccount ? QStringLiteral("|") + r.accountId : QString());
            return out;
        };
        const ProfitLossModel s = statementOf(json);
        // The total is the server's 999 and not 1 + 2 + 5 = 8, which shows that the lines aren't
        // added up.
        QCOMPARE(texts(profitLossRows(s, PlSection::expenses)),
                 (QStringList{"Total Expenses|999.00", "Expense 1|1.00|e1", "Expense 2|2.00|e2", "N/A|5.00|e9",
                              "Expense Purchases|300.00"}));
        QCOMPARE(texts(profitLossRows(s, PlSection::income)),
                 (QStringList{"Total Income Received|77.00", "Income 1|1.00|i1"}));
        // The discount of 12.5 in the statement gets no row here.
        QCOMPARE(texts(profitLossRows(s, PlSection::sales)),
                 (QStringList{"Total Sales|5000.00", "Total Sale Return|100.00"}));
        // The purchases carry no return figure, so that row reads 0.00; the freight of 40 isn't
        // listed in this section.
        QCOMPARE(texts(profitLossRows(s, PlSection::purchases)),
                 (QStringList{"Total Purchases|3000.00", "Purchases Cost Against Sales|2500.00",
                              "Total Purchase Return|0.00"}));
        QCOMPARE(profitLossRows(s, PlSection::inventory).first().nameColor, pl_colours::orange);
        QCOMPARE(profitLossRows(s, PlSection::inventory).first().amountColor, pl_colours::green);
        for (PlSection section :
             {PlSection::purchases, PlSection::sales, PlSection::expenses, PlSection::income, PlSection::inventory})
            for (const PlRow& r : profitLossRows(ProfitLossModel(), section))
                QCOMPARE(r.amount, QStringLiteral("0.00"));
    }

    // Opening: the financial year of the location and its id; Reset empties the period and asks
    // again; a location without a readable year opens on this month with one warning.
    void profitLossPeriod() {
        server->on("/reports/pl", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", statementJson(1, 1)}}));
        // Works on a copy of the location: the financial year takes effect only when the copy is
        // set back into the session.
        LocationModel here = session->selectedLocation.value();
        location_model::FinancialYear year;
        year.startDate = QStringLiteral("01-04-2024");
        year.endDate = QStringLiteral("31-03-2025");
        here.financialYear = year;
        session->selectedLocation.set(here);
        test::ToastRecorder toasts;
        {
            // The inner block ends this controller's life before the location changes, so the
            // second controller below opens on its own.
            ProfitLoss2Controller c;
            c.onInit();
            QVERIFY(
                test::waitUntil([&] { return server->requestsTo("/reports/pl").size() == 1 && !c.isLoading.value(); }));
            // The raw text is compared, so the order of the parameters and the date form, day
            // first, are part of the check.
            QCOMPARE(QString::fromUtf8(server->requestsTo("/reports/pl").first().rawQuery),
                     QStringLiteral("from=01-04-2024&to=31-03-2025&location=loc1"));
            QCOMPARE(c.profitLossData.value().grossProfit, 1234.5);
            test::await(c.resetFilters());
            // Reset sends both dates empty but keeps the parameters and the chosen location.
            QCOMPARE(QString::fromUtf8(server->requestsTo("/reports/pl").last().rawQuery),
                     QStringLiteral("from=&to=&location=loc1"));
            c.selectedLocations.assign({});
            test::await(c.getReports());
            QVERIFY(server->requestsTo("/reports/pl").last().rawQuery.endsWith("&location="));
        }
        QVERIFY(toasts.messages().isEmpty());
        // An empty financial year has no dates to read, which is the case that falls back to the
        // current month.
        here.financialYear = {};
        session->selectedLocation.set(here);
        // February of a leap year tests the month's end: from the 10th the period runs from the
        // 1st to the 29th, so a fixed length of 28 or 30 days would show.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 2, 10), QTime(9, 0)); });
        ProfitLoss2Controller c;
        c.onInit();
        QCOMPARE(c.fromDateController.text.value(), QStringLiteral("01-02-2024"));
        QCOMPARE(c.toDateController.text.value(), QStringLiteral("29-02-2024"));
        QCOMPARE(toasts.toasts.size(), 1);
        QCOMPARE(toasts.toasts.first().type, AlertType::warning);
        // The load that onInit started is allowed to finish before the controller goes out of
        // scope.
        QVERIFY(test::waitUntil([&] { return !c.isLoading.value(); }));
    }

    // The print's expense tables: payment lines, "Expenses Purchases", "Total Expenses", cut in runs
    // of 26; the gap before them: 200 less 2 a line of income, never below 0.
    void profitLossPrintLayout_data() {
        QTest::addColumn<int>("payments");
        QTest::addColumn<int>("incomes");
        QTest::addColumn<QList<int>>("runs");
        QTest::addColumn<double>("gap");
        // The two closing lines are there even without payments, so the smallest table has two
        // lines.
        QTest::newRow("no payments, no income") << 0 << 0 << QList<int>{2} << 200.0;
        QTest::newRow("24 payments, 10 incomes") << 24 << 10 << QList<int>{26} << 180.0;
        // 25 payments and the two closing lines make 27, one more than a run holds, so the last
        // line stands alone in a second table.
        QTest::newRow("25 payments") << 25 << 0 << QList<int>{26, 1} << 200.0;
        // 200 - 2 × 150 would be -100, so the gap stops at 0.
        QTest::newRow("150 incomes") << 1 << 150 << QList<int>{3} << 0.0;
    }
    void profitLossPrintLayout() {
        QFETCH(int, payments);
        QFETCH(int, incomes);
        QFETCH(QList<int>, runs);
        QFETCH(double, gap);
        const ProfitLossModel s = statementOf(statementJson(payments, incomes));
        const QList<profit_loss_2::PlPrintLine> lines = profit_loss_2::expenseLines(s);
        QCOMPARE(lines.last().name, QStringLiteral("Total Expenses"));
        // The closing lines keep this order at the end whatever the number of payments, so cutting
        // into runs can never put the total ahead of them.
        QCOMPARE(lines.at(lines.size() - 2).name, QStringLiteral("Expenses Purchases"));
        QList<int> sizes;
        for (const auto& run : profit_loss_2::expenseRuns(lines)) sizes << int(run.size());
        QCOMPARE(sizes, runs);
        QCOMPARE(profit_loss_2::firstPageFreeSpace(s), gap);
    }

    // The print read back: header, period, sections, the sales' freight "0.00", the expense
    // tables each with its header, the profit rows; 150 income lines run onto further pages.
    void profitLossPrint() {
        ProfitLoss2Controller c;
        c.profitLossData.set(statementOf(statementJson(25, 2)));
        // The period is typed into the fields directly: no load runs in this test, so nothing else
        // would fill it.
        c.fromDateController.setText(QStringLiteral("01-04-2024"));
        c.toDateController.setText(QStringLiteral("31-03-2025"));
        QByteArray pdf;
        c.openPreview = [&pdf](QByteArray bytes, QString name) {
            QCOMPARE(name, QStringLiteral("Profit and Loss V2"));
            pdf = bytes;
        };
        test::await(c.printPdf());
        QVERIFY(!pdf.isEmpty());
        Probe probe;
        QString path = probe.write(pdf);
        // The default font sets "fi" as one ligature glyph.
        QString text = Probe::text(path).replace(QChar(0xFB01), QStringLiteral("fi"));
        for (const char* line : {"Demo Traders", "Kochi Store", "PROFIT AND LOSS REPORT", "Purchases / Direct Expenses",
                                 "Total Purchase Value", "Sales / Direct Income", "Indirect Income", "Inventory",
                                 "Expense 25", "Expenses Purchases", "Total Expenses", "999.00", "Profit Loss",
                                 "Gross Profit", "1234.50", "Net Profit", "-250.00", "Page No: 1"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // The space between label and date depends on how poppler spaces the columns, so a pattern
        // takes any run of white space.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("From:\\s+01-04-2024"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("To:\\s+31-03-2025"))));
        // Two expense tables: two "Name" headers more than the four sections have.
        QCOMPARE(text.count(QStringLiteral("Name")), 6);
        // The statement has freight of 40 for purchases and none for sales, so the zero here can
        // only be the sales' own line.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Total Freight Charges\\s+0\\.00"))));
        QVERIFY(QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path})).contains(QLatin1String("Questrial")));

        // The same controller prints again with other data. Its preview callback overwrites pdf,
        // and the second file has its own name so that it doesn't replace the first.
        c.profitLossData.set(statementOf(statementJson(0, 150)));
        test::await(c.printPdf());
        path = probe.write(pdf, QStringLiteral("long.pdf"));
        const int pages = int(Probe::pageSizes(path).size());
        QVERIFY(pages >= 2);
        const auto words = Probe::words(path);
        QVERIFY(pageText(words, pages).contains(QStringLiteral("Page No: %1").arg(pages)));
        text = Probe::text(path).replace(QChar(0xFB01), QStringLiteral("fi"));
        QVERIFY(text.contains(QLatin1String("Income 150")));
        // The profit rows must wait until the income lines have ended, even when those run over a
        // page break.
        QVERIFY(text.indexOf(QLatin1String("Income 150")) < text.indexOf(QLatin1String("Gross Profit")));
    }
};

KEMORA_TEST_MAIN(TestStatements)

}  // namespace tst_statements

#include "tst_statements.moc"
