// The sale import's controller against a real HTTP server, on workbooks written by libxlsxwriter:
// the column letters, the row messages, the start checks, the prices and tax of the worked cases, the
// save run (failures kept, one run at a time, saved sales at the head of the session's list), and the
// screen leaving when there is no open register or no default sale series.
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/sales/import_sales_from_excel/bindings/import_sales_from_excel_binding.h"
#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/sales/import_sales_from_excel/views/import_sales_from_excel_view.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/spreadsheet/column_letters.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <xlsxwriter.h>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace tst_sale_import {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// A cell to write: a number, a text, or nothing.
using Cell = QVariant;
using Rows = QList<QList<Cell>>;

// Writes the sheets (a null cell is left empty; numbers as numbers, texts as strings) and returns the
// bytes; `names` as the sheets' names, the writer's own where none is given.
QByteArray writeWorkbook(const QList<Rows>& sheets, const QList<QByteArray>& names = {}) {
    // The directory and the workbook in it are deleted when this goes out of scope, so the bytes
    // are read into memory before returning. The QFile below is declared later and therefore
    // closes first.
    QTemporaryDir dir;
    // The writer takes the path as a plain char string, so it is encoded in the local 8-bit
    // encoding here and decoded the same way for QFile below.
    const QByteArray path = (dir.path() + QStringLiteral("/book.xlsx")).toLocal8Bit();
    lxw_workbook* book = workbook_new(path.constData());
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        const Rows& rows = sheets[s];
        // `names` may be shorter than `sheets`: a sheet past its end gets a null name, for which
        // libxlsxwriter makes up its default one.
        lxw_worksheet* sheet = workbook_add_worksheet(book, s < names.size() ? names[s].constData() : nullptr);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const Cell& v = rows[r][c];
                // Skipping the cell still advances `c`, so the gap stays in the sheet: in {"Id",
                // "Name", Cell(), "Qty"} the last text lands in column D, not C.
                if (!v.isValid()) continue;
                // The type of the literal decides the type of the cell: "5" becomes a text cell
                // and 5 a number cell. rowMessages relies on this for its quantity typed as text.
                if (v.typeId() == QMetaType::QString)
                    worksheet_write_string(sheet, r, c, v.toString().toUtf8().constData(), nullptr);
                else
                    worksheet_write_number(sheet, r, c, v.toDouble(), nullptr);
            }
    }
    // Closing is what writes the package to disk and frees the book, so the file cannot be read
    // earlier. An error gives empty bytes, which the callers that depend on a real package check
    // for.
    if (workbook_close(book) != LXW_NO_ERROR) return {};
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The package's end record, rewritten at `offset` (a 16-bit or 32-bit field) to `value`.
QByteArray withEndRecordField(QByteArray bytes, int offset, quint32 value, int width) {
    // The zip end record sits at the tail of the package, so its signature is searched from the
    // back; an earlier chance match in compressed data is not taken. Without a record the result
    // is empty.
    const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) return {};
    // Zip fields are little-endian, so the lowest byte goes first: 0x7FFFFFF0 over four bytes is
    // written as F0 FF FF 7F. `offset` counts from the first byte of the signature.
    for (int i = 0; i < width; ++i) bytes[end + offset + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The map has the shape the controller and the route take for a chosen file. The name ends in
// .xlsx whatever the bytes are, so a refusal in these tests comes from the content, not from the
// extension.
QVariantMap pickedFile(const QByteArray& bytes) {
    return {{QStringLiteral("name"), QStringLiteral("sales.xlsx")}, {QStringLiteral("bytes"), bytes}};
}

// The record's own id is derived from the custom id (C-001 gives ac-C-001), so the two cannot be
// mixed up unnoticed. The state is what workedCases expects back as the place of supply.
QJsonObject customerJson(const QString& customId) {
    const QString id = QStringLiteral("ac-") + customId;
    const QString name = QStringLiteral("Customer ") + customId;
    return QJsonObject{{"_id", id},
                       {"customId", customId},
                       {"name", name},
                       {"phone", ""},
                       {"address", QJsonObject{{"state", "Kerala"}, {"stateCode", "32"}}}};
}

// `price` goes into the inclusive price field even when `salePriceTaxType` is "Exclusive"; the tax
// type tells how it is to be read. With 18 %, 118 inclusive and 100 exclusive both come to 100
// before tax and 118 with it.
ProductModel productWith(double price, const QString& salePriceTaxType, double rate) {
    return ProductModel::fromJson(
        QJsonObject{{"_id", "p-tea"},
                    {"name", "Masala Tea"},
                    {"taxId", "0902"},
                    {"salePriceTaxType", salePriceTaxType},
                    {"taxScheme", QJsonObject{{"value", rate}}},
                    {"variationLines",
                     QJsonArray{QJsonObject{
                         {"_id", "v-tea"}, {"salePriceInc", price}, {"mrpInc", 130}, {"purchasePriceExc", 84}}}}});
}

}  // namespace

// Each test function, and each of its data rows, gets a fresh server, registry and signed-in
// session from init(), and cleanup() takes them down again, so nothing carries over from one to
// the next. The tests drive the controller directly, apart from the one about leaving, which opens
// the real route in a window.
class TestSaleImport : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Obtained from the registry, not owned here. Each registry reset must be followed by signIn()
    // before this is used again, since signIn() is what assigns it.
    UserstateController* session = nullptr;

    // Builds the session the import depends on: location, business, day register, tax settings and
    // the voucher series. It needs the server running and its address set, because the series are
    // fetched over HTTP, and it returns once the list has arrived and the replies are drained.
    void signIn(bool openRegister = true, bool defaultSeries = true, bool gst = true) {
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        here.name = QStringLiteral("Kochi Main Store");
        session->selectedLocation.set(here);
        BusinessModel business;
        business.id = QStringLiteral("b-1");
        session->business.set(business);
        DayRegisterModel day;
        // A closed register is a model without an id, not an absent model.
        if (openRegister) day.id = QStringLiteral("dr-1");
        session->dayRegister.set(day);
        session->settingsModel.set(
            SettingsModel::fromJson(QJsonObject{{"tax", QJsonObject{{"isGstEnable", gst}, {"isTaxFirst", true}}}}));
        // What the session's own controllers load at their start; the series as the test wants them.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // With `defaultSeries` false the series is still served, just not marked as default. The
        // list therefore has one entry in both cases, and the wait below holds for both.
        const QJsonObject series{
            {"_id", "vs-sale"}, {"type", "Sale Voucher"}, {"isDefault", defaultSeries}, {"name", "Sales"}};
        // This answer has to be in place before the series controller is created below, since that
        // controller asks for its list as it starts.
        server->on(QStringLiteral("/settings/voucherSeries/get/all"),
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{series}}}));
        auto* list = Registry::instance().putPermanent<VoucherSeriesController>();
        QVERIFY(test::waitUntil([list] { return list->voucherSeriesList.size() == 1; }));
        // Replies from the setup are finished before the test body runs, so the request counts and
        // toasts a test looks at are its own.
        QVERIFY(drain());
    }
    static bool drain() { return test::repliesDrained(); }

    // Answers the customer search from a fixed list, by the custom id asked.
    void serveCustomers(const QStringList& known) {
        // The handler holds its own copy of `known`, as it is called long after this function has
        // returned. An unknown id is answered with success and an empty list, not with an error,
        // which is the case behind "Customer Not Found".
        server->on(QStringLiteral("/accounts/search/v2"), [known](const test::RecordedRequest& r) {
            const QString id = r.query.queryItemValue(QStringLiteral("customId"), QUrl::FullyDecoded);
            QJsonArray docs;
            if (known.contains(id)) docs.append(customerJson(id));
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}});
        });
    }

    // Builds the controller through the same binding the screen uses and registers it, so that a
    // test can also take it away with Registry::remove. The pause between two posts is set to
    // zero, so a save run goes through its sales without waiting.
    ImportSalesFromExcelController* controller() {
        auto* c = ImportSalesFromExcelBinding::build();
        c->postPauseMs = [] { return 0; };
        Registry::instance().put<ImportSalesFromExcelController>([c] { return c; });
        return Registry::instance().find<ImportSalesFromExcelController>();
    }
    // The sheet `workbook` read, the product at 118 (18 % included) picked, the customers taken from
    // column A and the quantities from B: the sales generated.
    static void generateFrom(ImportSalesFromExcelController* c, const QByteArray& workbook) {
        // The workbook has to be read first, since the columns chosen below refer to it and the
        // sales are made from its rows.
        test::await(c->getHeadersFromExcel(pickedFile(workbook)));
        const ProductModel product = productWith(118, "Inclusive", 18);
        c->selectVariationCallback(product, product.variationLines->first());
        c->customerColumn.set(QStringLiteral("A"));
        c->quantityColumn.set(QStringLiteral("B"));
        // Called directly and not through genarateDataHandler, whose checks on product, date and
        // columns have a test of their own.
        test::await(c->generateSaleData());
    }

private Q_SLOTS:
    // Order matters: the server must exist before its address can be set, and the address must be
    // set before signIn() loads anything from it. Qt Test runs this before every test function and
    // every data row.
    void init() {
        timing::setScale(0);
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        signIn();
    }
    // Undone in the reverse order: replies still on their way are waited for while the server and
    // the controllers exist, and the controllers go before the server they talk to. The result of
    // the drain is not checked, so the rest of the teardown runs in any case.
    void cleanup() {
        drain();
        Registry::instance().reset();
        installation::reset();
        server.reset();
        timing::setScale(1);
    }

    // The rows sit on both sides of each change of length. There are 26 single letters (0 to 25)
    // and 26 x 26 = 676 pairs (26 to 701), so 702 is the first triple.
    void columnNames_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letters");
        QTest::newRow("first") << 0 << "A";
        QTest::newRow("last single") << 25 << "Z";
        QTest::newRow("first double") << 26 << "AA";
        QTest::newRow("next") << 27 << "AB";
        QTest::newRow("last double") << 701 << "ZZ";
        QTest::newRow("first triple") << 702 << "AAA";
    }
    // Checks both directions on each pair. Column letters have no zero digit: "AB" is 1 x 26 + 2 =
    // 28 counted from one, hence index 27.
    void columnNames() {
        QFETCH(int, index);
        QFETCH(QString, letters);
        QCOMPARE(ImportSalesFromExcelController::columnName(index), letters);
        QCOMPARE(ImportSalesFromExcelController::columnIndex(letters), index);
        // Named as the device-model import and every other workbook reader name them.
        QCOMPARE(ImportSalesFromExcelController::columnName(index), spreadsheetColumnName(index));
        // The shared helpers are compared as well, so a change to one naming without the other
        // fails here.
        QCOMPARE(ImportSalesFromExcelController::columnIndex(letters), spreadsheetColumnIndex(letters));
    }

    // Header cells in A, B, D of sheet 1, none on an empty sheet, A and E on sheet 3: A, B, D, E.
    void columnLettersOverEverySheet() {
        auto* c = controller();
        // C has no header cell on any sheet and stays out, while A has one on two sheets and is
        // listed once. The 2 under D is a data cell and plays no part in the expected letters.
        const QByteArray bytes = writeWorkbook({Rows{{"Id", "Name", Cell(), "Qty"}, {"C-001", "x", Cell(), 2}}, Rows{},
                                                Rows{{"Id", Cell(), Cell(), Cell(), "Extra"}}});
        QVERIFY(!bytes.isEmpty());
        test::await(c->getHeadersFromExcel(pickedFile(bytes)));
        QCOMPARE(c->columnLetters.value(), (QList<QString>{"A", "B", "D", "E"}));
        QVERIFY(c->workbook.has_value());
    }

    // Neither content starts with the zip signature PK 03 04. That is what separates these rows
    // from those of workbookOverACapNamesIt, which do start with it and get a specific reason.
    void notAWorkbookSaysSo_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("csv") << QByteArray("customId,quantity\nC-001,2\n");
        QTest::newRow("noise") << QByteArray(300, '\x07');
    }
    void notAWorkbookSaysSo() {
        QFETCH(QByteArray, bytes);
        test::ToastRecorder toasts;
        auto* c = controller();
        test::await(c->getHeadersFromExcel(pickedFile(bytes)));
        QCOMPARE(toasts.messages(), QStringList{QStringLiteral("Only .xlsx workbooks can be imported")});
        // A refused file leaves no half-read state: neither column letters to choose from nor a
        // workbook to generate from.
        QVERIFY(c->columnLetters.isEmpty());
        QVERIFY(!c->workbook.has_value());
    }

    // A package the reader refuses is told why, not that it is no workbook: over one of the caps
    // (the numbers as the user's locale writes them), zip64, damaged, a sheet name that is not UTF-8.
    void workbookOverACapNamesIt_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // A small valid package; the two rows built from it differ from it in one field of the end
        // record, so that field alone causes the refusal.
        const QByteArray plain = writeWorkbook({Rows{{"Customer", "Qty"}, {"C-001", 2}}});
        // Offset 10 is the total number of entries. In the zip format 0xFFFF there says that the
        // real count is in a zip64 record.
        QTest::newRow("zip64")
            << withEndRecordField(plain, 10, 0xFFFF, 2)
            << QStringLiteral("The workbook is a zip64 package, which cannot be imported; save it again as xlsx");
        // Offset 16 is where the central directory starts. The value points almost 2 GiB into a
        // file of a few kilobytes.
        QTest::newRow("directory past the end")
            << withEndRecordField(plain, 16, 0x7FFFFFF0, 4) << QStringLiteral("The workbook is damaged");
        // Starts like a zip but has no end record, so there is no directory to look into; the
        // expected message differs from the one for a damaged workbook.
        QTest::newRow("a zip that is no workbook")
            << QByteArray("PK\x03\x04 not really a package") << QStringLiteral("The file is not an xlsx workbook");
        // The bytes FF and FE cannot occur in UTF-8, so the part that lists the sheet names does
        // not decode. The expected text carries the reader's detail in brackets.
        QTest::newRow("sheet name not UTF-8")
            << writeWorkbook({Rows{{"Customer", "Qty"}}}, {QByteArray("Sales\xFF\xFE")})
            << QStringLiteral("The workbook is damaged (Encountered incorrectly encoded content.)");
        // 1024 empty cells put "far" at index 1024, the 1025th column and the first one over the
        // cap. The empty ones are not written, so the position of the cell counts, not the number
        // of cells filled.
        QList<Cell> wide(1024);
        wide.append("far");
        QTest::newRow("columns") << writeWorkbook({Rows{{"Customer", "Qty"}, wide}})
                                 << QStringLiteral("The sheet has more than %L1 columns").arg(1024);
        // One row more than the 200,000 allowed, with a single cell in each, so that neither the
        // column cap nor the cell cap is reached.
        const Rows tall(200001, QList<Cell>{1});
        QTest::newRow("rows")
            << writeWorkbook({tall})
            << QStringLiteral("The sheet has more than %L1 rows; split it into smaller files").arg(200000);
        // The one filled cell is at index 1023, so each row is 1024 columns wide, exactly the
        // column cap and not over it. 3907 rows x 1024 = 4,000,768 cells, just over 4,000,000;
        // 3906 rows would give 3,999,744 and pass. The rows are far below the row cap, so the cell
        // cap is the one that speaks.
        QList<Cell> farRight(1023);
        farRight.append(1);
        const Rows many(3907, farRight);
        QTest::newRow("cells") << writeWorkbook({many})
                               << QStringLiteral(
                                      "This sheet has more cells than can be read: %L1 at most, empty "
                                      "cells before a row's last one included; split it or remove the "
                                      "far-right cells")
                                      .arg(4'000'000);
    }
    void workbookOverACapNamesIt() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Guards the data itself: helpers that failed return empty bytes, and those would be
        // refused for another reason than the one under test.
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        test::ToastRecorder toasts;
        auto* c = controller();
        // A longer limit than the default, because the row and cell cases have the reader work
        // through a large sheet before the cap is met.
        test::await(c->getHeadersFromExcel(pickedFile(bytes)), 120000);
        QCOMPARE(toasts.messages(), QStringList{message});
        QVERIFY(c->columnLetters.isEmpty());
        QVERIFY(!c->workbook.has_value());
    }

    // Each row fills in what the earlier checks ask for and leaves the next thing out, so together
    // they fix the order: product, date, customer column, quantity column, then that the two
    // columns differ. In the first row everything is absent, and the product is the one message
    // shown.
    void startChecksInOrder_data() {
        QTest::addColumn<bool>("product");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("no product") << false << ""
                                    << ""
                                    << ""
                                    << "Please Select Product";
        // Two spaces, not an empty text: a date of blanks counts as no date.
        QTest::newRow("blank date") << true << "  "
                                    << ""
                                    << ""
                                    << "Please Select Date";
        QTest::newRow("no customer column") << true << "17-12-2026"
                                            << ""
                                            << "B"
                                            << "Please Select Customer Column";
        QTest::newRow("no quantity column") << true << "17-12-2026"
                                            << "A"
                                            << ""
                                            << "Please Select Quantity Column";
        QTest::newRow("same column") << true << "17-12-2026"
                                     << "A"
                                     << "A"
                                     << "Please Select Different Columns";
    }
    void startChecksInOrder() {
        QFETCH(bool, product);
        QFETCH(QString, date);
        QFETCH(QString, customer);
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        auto* c = controller();
        // An empty variation is enough here, since the start is refused before any price is
        // needed.
        if (product) c->selectVariationCallback(productWith(118, "Inclusive", 18), ProductVariationModel{});
        c->dateController.setText(date);
        c->customerColumn.set(customer);
        c->quantityColumn.set(quantity);
        // Counted just before the call, so the comparison below shows that a refused start sends
        // nothing to the server.
        const qsizetype before = server->requests.size();
        c->genarateDataHandler();
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(server->requests.size(), before);
    }

    // One sheet of every kind of row; the messages carry the sheet's row numbers.
    void rowMessages() {
        serveCustomers({"C-001", "C-002"});
        auto* c = controller();
        const QByteArray bytes = writeWorkbook({Rows{
            {"Customer", "Qty"},
            {"C-001", 2},    // 2: a sale
            {},              // 3: blank, passed over
            {"C-002"},       // 4: no quantity, passed over
            {Cell(), 3},     // 5: no customer
            {"C-404", 1},    // 6: nobody has that id
            {"C-001", "5"},  // 7: a quantity typed as text
            {"C-002", 0},    // 8: nothing to sell
            {"C-001", 1.5},  // 9: the same customer again: a second sale
        }});
        // The messages expected below count rows as the spreadsheet shows them, from 1 with the
        // header included, so the first data row is 2. Rows passed over still count, which keeps
        // the later numbers right.
        generateFrom(c, bytes);
        QCOMPARE(c->errorMessages.value(), (QList<QString>{"5:> Missing Data", "6:> Customer Not Found",
                                                           "7:> Missing Quantity", "8:> Error while processing"}));
        QCOMPARE(c->pendingSales.size(), 2);
        QCOMPARE(c->pendingSales.at(0).customer->customId.value_or(QString()), QStringLiteral("C-001"));
        // The second sale is the one of row 9: its quantity stays 1.5 and is neither rounded nor
        // added to the 2 that the same customer has in row 2.
        QCOMPARE(c->pendingSales.at(1).itemLines->first().quantity.value_or(0), 1.5);
        QVERIFY(!c->isLoading());
        // Each search asked for the custom id as a value, with the location and the account kinds.
        const auto searches = server->requestsTo(QStringLiteral("/accounts/search/v2"));
        // The sheet names just three different ids, so four searches mean that a repeated id is
        // asked for again and not remembered from an earlier row.
        QCOMPARE(searches.size(), 4);
        QCOMPARE(searches.first().query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{
                     {"location", "l-kochi"}, {"customId", "C-001"}, {"type", "sundry-debtors,sundry-creditors"}}));
    }

    // A custom id with query characters stays one value.
    void customIdCannotAddKeys() {
        // The server knows the id without outer spaces, while the search below is given it with
        // them; it is found because the handler trims it first.
        serveCustomers({"A&type=x #1"});
        auto* c = controller();
        const std::optional<AccountModel> found = test::await(c->handleCustomerSearch(QStringLiteral(" A&type=x #1 ")));
        QVERIFY(found.has_value());
        const auto r = server->requestsTo(QStringLiteral("/accounts/search/v2")).first();
        // Put into the query unescaped, the & would start a second key and the # would cut off the
        // rest as a fragment. The server would then see the customId "A" and two values for
        // `type`, which the next comparison would show.
        QCOMPARE(r.query.queryItemValue(QStringLiteral("customId"), QUrl::FullyDecoded), QStringLiteral("A&type=x #1"));
        QCOMPARE(r.query.allQueryItemValues(QStringLiteral("type"), QUrl::FullyDecoded),
                 QStringList{QStringLiteral("sundry-debtors,sundry-creditors")});
    }

    // The money columns follow from one another. For the first row: 118 / 1.18 = 100 before tax,
    // 18 tax a unit, 36 for two, 2 x 118 = 236 in all and 200 taxable. Local GST splits the 18 %
    // into two lines of 9 %, each 200 x 0.09 = 18.
    void workedCases_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("productTaxType");
        QTest::addColumn<QString>("priceTaxType");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("unitExc");
        QTest::addColumn<double>("itemTax");
        QTest::addColumn<double>("finalTotal");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<QStringList>("taxLines");  // "title amount @ percentage"
        QTest::newRow("118 inclusive, local GST, 2")
            << 118.0 << "Inclusive"
            << "Inclusive"
            << "LGST" << 2.0 << 118.0 << 100.0 << 36.0 << 236.0 << 200.0 << QStringList{"SGST 18 @ 9", "CGST 18 @ 9"};
        // Just the import's own price tax type differs from the row above, and every expected
        // figure is the same: for this product the choice does not change the amounts.
        QTest::newRow("the same, prices taken exclusive")
            << 118.0 << "Inclusive"
            << "Exclusive"
            << "LGST" << 2.0 << 118.0 << 100.0 << 36.0 << 236.0 << 200.0 << QStringList{"SGST 18 @ 9", "CGST 18 @ 9"};
        // The price is before tax, so the unit price is 100 + 18 = 118. Integrated GST is one line
        // at the full 18 %, not two halves.
        QTest::newRow("100 exclusive, integrated GST, 1")
            << 100.0 << "Exclusive"
            << "Exclusive"
            << "IGST" << 1.0 << 118.0 << 100.0 << 18.0 << 118.0 << 100.0 << QStringList{"IGST 18 @ 18"};
        // With an empty GST type no tax is taken out of the price: the price before tax stays 118,
        // and the taxable value equals the total, 2 x 118 = 236.
        QTest::newRow("no tax treatment") << 118.0 << "Inclusive"
                                          << "Inclusive"
                                          << "" << 2.0 << 118.0 << 118.0 << 0.0 << 236.0 << 236.0 << QStringList{};
    }
    void workedCases() {
        QFETCH(double, price);
        QFETCH(QString, productTaxType);
        QFETCH(QString, priceTaxType);
        QFETCH(QString, gstType);
        QFETCH(double, quantity);
        QFETCH(double, unitPrice);
        QFETCH(double, unitExc);
        QFETCH(double, itemTax);
        QFETCH(double, finalTotal);
        QFETCH(double, taxable);
        QFETCH(QStringList, taxLines);
        auto* c = controller();
        const ProductModel product = productWith(price, productTaxType, 18);
        // The selection, both tax types and the date are set before the line and the sale are
        // made, because getItemLine and getSaleModel take them from the controller and not as
        // arguments.
        c->selectVariationCallback(product, product.variationLines->first());
        c->priceTaxType.set(priceTaxType);
        c->gstType.set(gstType);
        c->dateController.setText(QStringLiteral("17-12-2026"));
        SaleModel draft;
        draft.customer = AccountModel::fromJson(customerJson(QStringLiteral("C-001")));
        // The line is priced first and then handed over in the draft; getSaleModel works out the
        // totals and the tax data and returns the finished sale, or nothing.
        draft.itemLines = QList<sale_model::ItemLine>{c->getItemLine(quantity)};
        const std::optional<SaleModel> sale = c->getSaleModel(draft, 1);
        QVERIFY(sale.has_value());
        const sale_model::ItemLine line = sale->itemLines->first();
        // The fallback of -1 here and below makes an absent value fail. With 0 as fallback, an
        // item tax that was not set would pass in the case without tax.
        QCOMPARE(line.unitPrice.value_or(-1), unitPrice);
        QCOMPARE(line.unitPriceExcTax.value_or(-1), unitExc);
        QCOMPARE(line.itemTax.value_or(-1), itemTax);
        QCOMPARE(sale->finalTotal.value_or(-1), finalTotal);
        QCOMPARE(sale->taxValue.value_or(-1), itemTax);
        QCOMPARE(sale->taxableValue.value_or(-1), taxable);
        QCOMPARE(sale->dueAmount.value_or(-1), 0.0);
        // The id of the default series that signIn() had the server deliver.
        QCOMPARE(sale->voucherSeries.value_or(QString()), QStringLiteral("vs-sale"));
        // The text is read as day-month-year: "17-12-2026" is 17 December.
        QCOMPARE(sale->saleDate->date(), QDate(2026, 12, 17));
        QStringList lines;
        // Each tax line is turned into one text, so order, title, amount and percentage are
        // compared at once. arg() writes whole doubles without decimals, which is why the expected
        // texts read "SGST 18 @ 9".
        for (const sale_model::TaxLine& t : sale->taxData->taxLines)
            lines << QStringLiteral("%1 %2 @ %3")
                         .arg(t.title.value_or(QString()))
                         .arg(t.amount.value_or(-1))
                         .arg(t.percentage.value_or(-1));
        QCOMPARE(lines, taxLines);
        // Without a tax treatment the summary by tax id stays empty, but the total taxable amount
        // is still filled in, with the final total.
        if (gstType.isEmpty()) {
            QVERIFY(sale->taxData->taxIdSummary.isEmpty());
            QCOMPARE(sale->taxData->totalTaxableAmount.value_or(-1), finalTotal);
        } else {
            // One line with one tax id makes one summary entry, which then has to carry the whole
            // taxable amount and the whole tax, both halves of a local GST included.
            QCOMPARE(sale->taxData->taxIdSummary.size(), 1);
            QCOMPARE(sale->taxData->taxIdSummary.first().taxableAmount.value_or(-1), taxable);
            QCOMPARE(sale->taxData->taxIdSummary.first().taxAmount.value_or(-1), itemTax);
            QCOMPARE(sale->taxData->placeOfSupply.value_or(QString()), QStringLiteral("Kerala"));
        }
    }

    // One of three posts fails: two sales leave the table and head the session's list, the failure
    // is told by its position, and the next Save posts only that one. A second press during the run
    // posts nothing more.
    void saveRun() {
        serveCustomers({"C-001", "C-002", "C-003"});
        // Counts the posts over both runs. It decides which one fails and gives each saved sale
        // its id, so the ids below tell the order of posting: saved-1 is C-001, saved-3 is C-003,
        // and the retry of C-002 is the fourth.
        int posts = 0;
        server->on(
            QStringLiteral("/sale"),
            [&posts](const test::RecordedRequest& r) {
                ++posts;
                // Decided by the count, not by the customer, so the same sale goes through when it
                // is posted again.
                if (posts == 2) return ScriptedAnswer::json(QJsonObject{{"response", "Stock is locked"}}, 500);
                QJsonObject sale = r.json().toObject();
                sale["_id"] = QStringLiteral("saved-%1").arg(posts);
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", sale}});
            },
            "POST");
        auto* sales = Registry::instance().putPermanent<SalesController>();
        // An entry from before the run, so that the checks below can tell a sale put at the head
        // from one added at the end.
        sales->sales.assign({SaleModel::fromJson(QJsonObject{{"_id", "older"}})});
        auto* c = controller();
        generateFrom(c, writeWorkbook({Rows{{"C", "Q"}, {"C-001", 1}, {"C-002", 2}, {"C-003", 3}}}));
        QCOMPARE(c->pendingSales.size(), 3);

        // The run is held and not awaited yet: the call has come back at its first wait with the
        // saving flag already set, which is what lets the second press below meet a run in
        // progress.
        auto run = c->saveSaleHandler();
        QVERIFY(c->isSaving());
        test::await(c->saveSaleHandler());  // pressed again while the run goes: nothing
        test::await(std::move(run));
        // Three posts, not four or more: the second press added none, and the failure of the
        // second sale did not keep the third from being posted.
        QCOMPARE(server->requestsTo(QStringLiteral("/sale")).size(), 3);
        QCOMPARE(c->pendingSales.size(), 1);
        QCOMPARE(c->pendingSales.at(0).customer->customId.value_or(QString()), QStringLiteral("C-002"));
        // The number is the sale's place in the pending list, counted from one, and not its sheet
        // row: C-002 stands in row 3 of the sheet, below the header and C-001.
        QCOMPARE(c->errorMessages.value(), QList<QString>{QStringLiteral("2:> Sale has not been saved")});
        QCOMPARE(c->savedSales.size(), 2);
        QCOMPARE(sales->sales.size(), 3);
        // Each saved sale goes in front of those before it, so the last one saved comes first:
        // saved-3, saved-1, older.
        QCOMPARE(sales->sales.at(0).id.value_or(QString()), QStringLiteral("saved-3"));
        QCOMPARE(sales->sales.at(1).id.value_or(QString()), QStringLiteral("saved-1"));
        QVERIFY(!c->isSaving());
        QVERIFY(!c->isLoading());

        // The failed sale is still pending, so a plain second Save retries it without generating
        // anything again. The total goes from three posts to four.
        test::await(c->saveSaleHandler());
        const auto all = server->requestsTo(QStringLiteral("/sale"));
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.last().json().toObject().value("customer").toObject().value("customId").toString(),
                 QStringLiteral("C-002"));
        QVERIFY(c->pendingSales.isEmpty());
        // The posted sale is the finished, unpaid sale of the row.
        const QJsonObject posted = all.first().json().toObject();
        QCOMPARE(posted.value("status").toString(), QStringLiteral("final"));
        QCOMPARE(posted.value("paymentStatus").toString(), QStringLiteral("due"));
        QCOMPARE(posted.value("voucherSeries").toString(), QStringLiteral("vs-sale"));
        QCOMPARE(posted.value("location").toString(), QStringLiteral("l-kochi"));
    }

    // Leaving the screen during a run stops it after the post in flight; that sale still heads the
    // session's list.
    void leavingStopsTheRunAfterThePostInFlight() {
        // Three sales are pending, so a run that did not stop would show as a second and a third
        // post.
        serveCustomers({"C-001", "C-002", "C-003"});
        server->on(
            QStringLiteral("/sale"),
            [](const test::RecordedRequest& r) {
                QJsonObject sale = r.json().toObject();
                sale["_id"] = QStringLiteral("in-flight");
                ScriptedAnswer answer = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", sale}});
                // Long enough for the test to see the request arrive and remove the controller
                // before the answer is sent.
                answer.delayMs = 1500;  // the screen goes while this answer is on its way
                return answer;
            },
            "POST");
        // Registered apart from the import's controller, so the session's list is still there to
        // receive the sale after that controller is gone.
        auto* sales = Registry::instance().putPermanent<SalesController>();
        auto* c = controller();
        generateFrom(c, writeWorkbook({Rows{{"C", "Q"}, {"C-001", 1}, {"C-002", 2}, {"C-003", 3}}}));
        QCOMPARE(c->pendingSales.size(), 3);
        auto run = c->saveSaleHandler();
        // The request has reached the server but its answer is held back by the delay, so the
        // removal below falls in the middle of the first post.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(QStringLiteral("/sale")).size() == 1; }));
        // `c` must not be used from here on, as the registry has let go of it; the checks below
        // look at the server and at the sales list instead.
        QVERIFY(Registry::instance().remove<ImportSalesFromExcelController>());
        // The run has to end by itself after its controller was removed. Waiting for it also makes
        // sure that no further post can follow the count below.
        test::await(std::move(run));  // the run has ended
        QCOMPARE(server->requestsTo(QStringLiteral("/sale")).size(), 1);
        QCOMPARE(sales->sales.size(), 1);
        QCOMPARE(sales->sales.at(0).id.value_or(QString()), QStringLiteral("in-flight"));
    }

    // Without an open register, or without a default sale series, the screen leaves at once.
    void leavesWithoutRegisterOrSeries_data() {
        // Each row breaks one condition and keeps the other, so the reaction belongs to that
        // condition: a closed register opens the register's dialog without a toast, and a lack of
        // a default series shows a toast without the dialog.
        QTest::addColumn<bool>("openRegister");
        QTest::addColumn<bool>("defaultSeries");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("registerDialog");
        QTest::newRow("no open register") << false << true << QStringList{} << true;
        QTest::newRow("no default series") << true << false << QStringList{"No default voucher series found"} << false;
    }
    void leavesWithoutRegisterOrSeries() {
        QFETCH(bool, openRegister);
        QFETCH(bool, defaultSeries);
        QFETCH(QStringList, toasts);
        QFETCH(bool, registerDialog);
        // init() has already signed in with an open register and a default series, so that session
        // is dropped and a new one is set up with the values of this row, on the same server.
        Registry::instance().reset();
        signIn(openRegister, defaultSeries);
        int dialogs = 0;
        // The page's controller, built by its route, opens this recorder for the register's dialog.
        Registry::instance().lazyPut<ImportSalesFromExcelController>(
            [&dialogs] {
                auto* c = ImportSalesFromExcelBinding::build();
                c->openDayRegister = [&dialogs] { ++dialogs; };
                return c;
            },
            Scope::Session);
        // Created before the window, so that a toast shown while the screen opens is recorded too.
        test::ToastRecorder recorder;
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("settings"), {1366, 768}, &AppPages::table()));
        // The file has no bytes, and the toasts are compared as a whole list below: a message
        // about the unreadable file would fail the test, so the screen must leave without
        // complaining about it.
        fire(window.nav()->pushNamed(QStringLiteral("/import-sales-from-excel"),
                                     QVariantList{QStringLiteral("/import-sales-from-excel"), pickedFile({})}));
        // The window starts on the settings page, which counts as one, so a depth of 1 means that
        // the import screen is gone again.
        QTRY_COMPARE(window.nav()->depth(), 1);
        // The dialog may open a moment after the screen has left, so it is waited for. The exact
        // count at the end then makes sure that it opened once, or not at all in the other case.
        if (registerDialog) QTRY_COMPARE(dialogs, 1);
        QCOMPARE(recorder.messages(), toasts);
        QCOMPARE(dialogs, registerDialog ? 1 : 0);
    }

    // A workbook of 100,000 rows is read within the reader's caps, on a worker thread: the window's
    // loop turns while it is read, and the columns arrive afterwards.
    void hundredThousandRowsOffTheWindowThread() {
        QTemporaryDir dir;
        const QByteArray path = (dir.path() + QStringLiteral("/long.xlsx")).toLocal8Bit();
        lxw_workbook_options options{};
        // In this mode libxlsxwriter writes out each row as the next one begins and keeps just the
        // current one in memory. Rows must therefore be written in ascending order, as the loop
        // below does.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(path.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 0, "Customer", nullptr);
        worksheet_write_string(sheet, 0, 1, "Qty", nullptr);
        // r % 7 + 1 runs through the quantities 1 to 7, so no row has a quantity of zero.
        for (int r = 1; r <= 100000; ++r) {
            worksheet_write_string(sheet, r, 0, "C-001", nullptr);
            worksheet_write_number(sheet, r, 1, r % 7 + 1, nullptr);
        }
        QCOMPARE(workbook_close(book), LXW_NO_ERROR);
        QFile file(QString::fromLocal8Bit(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A file over the size cap would be refused before its rows were read. The 100,001 rows
        // are also below the row cap of 200,000.
        QVERIFY(bytes.size() < SpreadsheetLimits{}.maxFileBytes);

        auto* c = controller();
        bool loopTurnedWhileReading = false;
        // The timer fires when this thread's event loop next turns. If the reading blocked the
        // thread, the workbook would already be there by then and the flag would stay false.
        QTimer::singleShot(0, this, [&] { loopTurnedWhileReading = !c->workbook.has_value(); });
        QElapsedTimer clock;
        clock.start();
        test::await(c->getHeadersFromExcel(pickedFile(bytes)));
        QVERIFY(loopTurnedWhileReading);
        QCOMPARE(c->columnLetters.value(), (QList<QString>{"A", "B"}));
        // The 100,000 data rows and the header.
        QCOMPARE(c->workbook->sheets.first().rows.size(), 100001);
        // The time is printed for information and not compared, so a slow machine does not fail
        // the test.
        qInfo("100,000-row workbook (%lld bytes) read in %lld ms", qint64(bytes.size()), qint64(clock.elapsed()));
    }

    // A finite amount is written with two decimals; the values that are no finite number have to
    // come out as fixed words and not as digits.
    void amountTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 236.0 << "236.00";
        QTest::newRow("not a number") << std::nan("") << "NaN";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "Infinity";
    }
    void amountTexts() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(import_sales_from_excel::importAmountText(value), text);
    }
};

KEMORA_TEST_MAIN(TestSaleImport)

}  // namespace tst_sale_import

#include "tst_sale_import.moc"
