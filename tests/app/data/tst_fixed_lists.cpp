// The fixed value lists: the permission catalogue, the template placeholder lists, the constant
// lists and the theme presets, checked for size, order, exact texts and the lookups built on them.
#include "app/data/constant.h"
#include "app/data/pdf_studio.h"
#include "app/data/permissions.h"
#include "tests/support/test_main.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_fixed_lists {

using namespace kemora;

// Pins literal counts, positions and strings against what the list functions return, so an entry
// added, moved or reworded in those lists has to be matched here. Qt Test calls each private slot
// by itself; a slot with a `_data` partner runs once per row the partner adds, fetching the
// columns by name. The class has no fields and the slots only read the lists, so they depend on no
// order among themselves. Sizes are checked first where later slots lean on them: a list's length
// also serves to tell which list a template type was given.
class TestFixedLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Names must be unique: the set drops duplicates, so 114 names from 114 entries means none
    // repeats. Descriptions carry no such rule, only that none is empty.
    void permissionCatalogue() {
        const auto& list = permissionsList();
        QCOMPARE(list.size(), 114);
        QSet<QString> names;
        for (const auto& e : list) names.insert(e.permission);
        QCOMPARE(names.size(), 114);

        // 21 groups, each contiguous, in this order with these sizes.
        const QList<QPair<QString, int>> groups{
            {"DASHBOARD", 2},       {"REPORTS", 11},         {"USERS AND SETTINGS", 3},
            {"ACCOUNTS", 10},       {"SALES", 11},           {"SALES RETURN", 3},
            {"ORDERS / TABLES", 7}, {"REPAIR", 11},          {"PURCHASE", 4},
            {"PURCHASE RETURN", 4}, {"EXPENSE PURCHASE", 4}, {"EXPENSE PURCHASE RETURN", 4},
            {"STOCK TRANSFER", 4},  {"INVENTORY", 4},        {"PROJECT", 6},
            {"VOUCHERS", 4},        {"PAYMENTS", 5},         {"RECEIPTS", 5},
            {"JOURNAL", 5},         {"STOCK JOURNAL", 5},    {"HRM", 2}};
        // Run lengths of the group column: a new entry opens whenever the group differs from the
        // previous one, starting at 0 and counted up at once. The first two permissions give
        // {"DASHBOARD", 2}, the third opens "REPORTS".
        QList<QPair<QString, int>> seen;
        for (const auto& e : list) {
            if (seen.isEmpty() || seen.last().first != e.group) seen.append({e.group, 0});
            ++seen.last().second;
        }
        // One comparison covers names, order, sizes and contiguity. A permission placed away from
        // its group would open a second run of the same name and make the lists differ. The
        // expected sizes add up to 114.
        QCOMPARE(seen, groups);
        for (const auto& e : list) QVERIFY2(!e.description.isEmpty(), qPrintable(e.permission));
    }

    // Rows take their values in the order of the columns added here. The places follow from the
    // group sizes: 82 is the last of INVENTORY (the first fourteen groups hold 82) and 89 the
    // first of VOUCHERS, after the six of PROJECT.
    void permissionTexts_data() {
        QTest::addColumn<int>("index");  // place in the list, from 1
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("description");
        QTest::newRow("first") << 1 << "View Dashboard"
                               << "Allow View Dashboard";
        QTest::newRow("slash") << 9 << "View DSR/DSEP"
                               << "Allow View Daily Sales & Expense Report Page";
        QTest::newRow("ampersand") << 23 << "View Dr & Cr Accounts"
                                   << "Allow View All Customers and Suppliers";
        // This row and the next have different permission names but the same description, so a
        // description cannot serve as a key.
        QTest::newRow("orders twin 1") << 43 << "View Orders"
                                       << "Allow View All Orders";
        QTest::newRow("orders twin 2") << 44 << "View All Orders"
                                       << "Allow View All Orders";
        QTest::newRow("kot capitals") << 46 << "View Kot"
                                      << "Allow View All Kot";
        // The blank at the end of the description is part of the expected text; trimming the list
        // entry would fail this row.
        QTest::newRow("trailing blank") << 82 << "Add New Product"
                                        << "Allow Add New Products ";
        QTest::newRow("journel") << 89 << "View All Vouchers"
                                 << "Allow View Payment/Receipt/Journel Vouchers";
        QTest::newRow("last") << 114 << "Generate HRM QR"
                              << "Allow Generate Attendance QR";
    }
    void permissionTexts() {
        QFETCH(int, index);
        QFETCH(QString, permission);
        QFETCH(QString, description);
        // Places count from 1 while `at` counts from 0, so 114 reads entry 113, the last.
        const auto& e = permissionsList().at(index - 1);
        QCOMPARE(e.permission, permission);
        QCOMPARE(e.description, description);
    }

    void valueListSizes() {
        QCOMPARE(invoiceValueList().size(), 90);
        QCOMPARE(jobsheetValueList().size(), 47);
        QCOMPARE(purchaseValueList().size(), 38);
        QCOMPARE(kotValueList().size(), 27);
        QCOMPARE(barcodeValueList().size(), 24);
        QCOMPARE(voucherValueList().size(), 22);
        QCOMPARE(tableValueList().size(), 20);
        QCOMPARE(voucherTableValueList().size(), 5);
        QCOMPARE(kotTableList().size(), 3);
        QCOMPARE(printTypeList().size(), 2);
        QCOMPARE(challanTypes().size(), 5);
        // Placeholders are "$" + letters, digits and underscores ("<br>" lives only in the WhatsApp list).
        const QRegularExpression placeholder(QStringLiteral("^\\$[A-Za-z0-9_]+$"));
        // Taking the addresses avoids copying the lists, and works because the functions return
        // references. The nine lists must also share one type to stand in one braced list. The
        // print and challan types stay out: their entries are read through `printType`, not
        // `value`.
        for (const auto* list :
             {&invoiceValueList(), &jobsheetValueList(), &purchaseValueList(), &kotValueList(), &barcodeValueList(),
              &voucherValueList(), &tableValueList(), &voucherTableValueList(), &kotTableList()})
            for (const auto& e : *list) QVERIFY2(placeholder.match(e.value).hasMatch(), qPrintable(e.value));
    }

    // Entries 0 to 10 hold the same placeholders in the same order in four lists. Only `value` is
    // compared across them, so titles and descriptions may differ from list to list.
    void businessBlockIsShared() {
        const auto& kot = kotValueList();
        for (const auto* list : {&voucherValueList(), &purchaseValueList(), &jobsheetValueList()})
            for (int i = 0; i < 11; ++i) QCOMPARE(list->at(i).value, kot.at(i).value);
        // In the barcode list the block comes after 13 other entries and fills places 13 to 23,
        // the end of its 24. An entry inserted before it shifts the block and fails here.
        for (int i = 0; i < 11; ++i) QCOMPARE(barcodeValueList().at(13 + i).value, kot.at(i).value);
        QCOMPARE(kot.at(0).value, QStringLiteral("$businessName"));
        QCOMPARE(kot.at(6).description, QStringLiteral("Business Phone Number "));
        QCOMPARE(kot.at(10).value, QStringLiteral("$stateCode"));
    }

    void exactTitles_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("two blanks") << "$totalTaxAmount"
                                    << "Total  Tax Amount "
                                    << ".....";
        QTest::newRow("order table") << "$orderTable"
                                     << "Order Table  Name"
                                     << "Table name";
        QTest::newRow("neram") << "$invoiceNeram"
                               << "Invoice Date & Time"
                               << "Generate Invoice Date and Time";
        QTest::newRow("pincode invoice") << "$customerPincode"
                                         << "Customer Pin Code"
                                         << ".....";
        QTest::newRow("change") << "$changeAmount"
                                << "Change Amount"
                                << "Paid beyond the total";
        QTest::newRow("last") << "$jobSheetEDD"
                              << "Job Sheet Expected Delivery Date"
                              << "JobSheet Delivery Date";
    }
    // Entries are found by placeholder instead of by place, so reordering the invoice list does
    // not matter here. Only the first entry with the value is checked.
    void exactTitles() {
        QFETCH(QString, value);
        QFETCH(QString, title);
        QFETCH(QString, description);
        for (const auto& e : invoiceValueList()) {
            if (e.value != value) continue;
            QCOMPARE(e.title, title);
            QCOMPARE(e.description, description);
            return;
        }
        // Reached only when no entry matched. Without it a removed placeholder would pass, since
        // nothing would have been compared.
        QFAIL("placeholder not in the invoice list");
    }

    // The places are fixed: 17 to 19 are the last three of the 20 columns, 26 the last of the 27
    // KOT entries.
    void tableTitlesKeepBlanks() {
        QCOMPARE(tableValueList().at(17).title, QStringLiteral("Unit Price Exc "));
        QCOMPARE(tableValueList().at(18).title, QStringLiteral("Unit Price Without Footer "));
        QCOMPARE(tableValueList().at(19).title, QStringLiteral("Unit Price Before Discount "));
        QCOMPARE(kotValueList().at(26).title, QStringLiteral("Waiter Name"));
        QCOMPARE(kotValueList().at(26).value, QStringLiteral("$staffName"));
        // Place 11 is the first after the shared business block. A null QString equals an empty
        // one, so this accepts either.
        QCOMPARE(purchaseValueList().at(11).description, QString());
        QCOMPARE(challanTypes().last().printType, QStringLiteral("Stock Journal"));
        QCOMPARE(printTypeList().first().printType, QStringLiteral("Original for recipient"));
    }

    // The two designers differ in two rows: JobSheetLabel gets 47 values in one and 90 in the
    // other, Voucher 5 columns against 20. An unknown type gets the same sizes as Invoice.
    void listsByTemplateType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("studioSize");
        QTest::addColumn<int>("invoiceStudioSize");
        QTest::addColumn<int>("studioColumns");
        QTest::addColumn<int>("invoiceStudioColumns");
        QTest::newRow("Invoice") << "Invoice" << 90 << 90 << 20 << 20;
        QTest::newRow("InvoicePos") << "InvoicePos" << 90 << 90 << 20 << 20;
        QTest::newRow("JobSheet") << "JobSheet" << 47 << 47 << 20 << 20;
        QTest::newRow("JobSheetLabel") << "JobSheetLabel" << 47 << 90 << 20 << 20;
        QTest::newRow("Barcode") << "Barcode" << 24 << 24 << 20 << 20;
        QTest::newRow("PurchaseVoucher") << "PurchaseVoucher" << 38 << 38 << 20 << 20;
        QTest::newRow("Voucher") << "Voucher" << 22 << 22 << 5 << 20;
        QTest::newRow("KOT") << "KOT" << 27 << 27 << 3 << 3;
        QTest::newRow("KotPos") << "KotPos" << 27 << 27 << 3 << 3;
        QTest::newRow("other") << "Something" << 90 << 90 << 20 << 20;
    }
    void listsByTemplateType() {
        QFETCH(QString, type);
        QFETCH(int, studioSize);
        QFETCH(int, invoiceStudioSize);
        QFETCH(int, studioColumns);
        QFETCH(int, invoiceStudioColumns);
        // Size is enough to identify the list because the six value lists expected here have
        // different lengths (90, 47, 38, 27, 24, 22), as do the column lists (20, 5, 3). If two
        // became equally long, a mix-up between them would go unnoticed.
        QCOMPARE(documentValueList(type, TemplateDesigner::designStudio).size(), studioSize);
        QCOMPARE(documentValueList(type, TemplateDesigner::invoiceStudio).size(), invoiceStudioSize);
        QCOMPARE(tableColumnList(type, TemplateDesigner::designStudio).size(), studioColumns);
        QCOMPARE(tableColumnList(type, TemplateDesigner::invoiceStudio).size(), invoiceStudioColumns);
    }

    // Upper-case "STATE" finds titles written "State", so case is ignored, and the order of the
    // results counts. An empty search gives no entries, not the whole list.
    void pickerFilter() {
        QStringList titles;
        for (const auto& e : filterValueList(jobsheetValueList(), "STATE")) titles << e.title;
        // The parentheses around the braced list keep the macro from splitting its arguments at
        // the inner commas.
        QCOMPARE(titles, (QStringList{"State Name", "State Code", "Customer State Name", "Customer State Code"}));
        QVERIFY(filterValueList(jobsheetValueList(), QString()).isEmpty());
    }

    void constantLists() {
        QCOMPARE(deviceTypeList().size(), 10);
        QCOMPARE(accountTypes().size(), 17);
        QCOMPARE(accountTypes().at(6), QStringLiteral("sundry-debtors"));
        QCOMPARE(accountTypes().last(), QStringLiteral("Duties & Taxes"));
        QCOMPARE(repairStatusTypes().size(), 9);
        QCOMPARE(productionVoucherStatusList(), (QStringList{"Pending", "Processing", "Completed", "Rejected"}));
        QCOMPARE(projectPriorityList(), (QStringList{"Low", "Normal", "Medium", "High"}));
        QCOMPARE(projectStatusList(), (QStringList{"Pending", "Processing", "Completed"}));
        QCOMPARE(orderTypesList(), (QStringList{"Dine In", "Delivery", "Take Away"}));
        QCOMPARE(whatsappTemplateValue().size(), 18);
        QCOMPARE(whatsappTemplateValue().at(16).value, QStringLiteral("<br>"));
        QCOMPARE(colorList().size(), 6);
        // Stored as bare hex digits: QColor reads such a name only with a "#" in front.
        QCOMPARE(colorList().at(5).color, QStringLiteral("f01cff"));
    }

    // Codes are text, which keeps the zero of "01", and are not places in the list: the 39th entry
    // has code 97. The filter ignores case and "andhra p" finds both Andhra Pradesh entries, while
    // the code lookup needs the full name, since the two have different codes (28 and 37).
    void gstStates() {
        const auto& states = indianStateList();
        QCOMPARE(states.size(), 39);
        QCOMPARE(states.first(), (QPair<QString, QString>{"01", "Jammu And Kashmir"}));
        QCOMPARE(states.last(), (QPair<QString, QString>{"97", "Other Territory"}));
        QCOMPARE(filterStateNames("andhra p"), (QStringList{"Andhra Pradesh (Old)", "Andhra Pradesh"}));
        QCOMPARE(stateCodeOf("Andhra Pradesh"), QStringLiteral("37"));
        QCOMPARE(stateCodeOf("Andhra Pradesh (Old)"), QStringLiteral("28"));
        QCOMPARE(stateCodeOf("kerala"), QString());  // exact names only
        QCOMPARE(stateCodeOf("Kerala"), QStringLiteral("32"));
        QVERIFY(filterStateNames(QString()).isEmpty());
    }
};

// Stands inside the namespace so the class is found by its short name. The moc include at the end
// is needed because a class with Q_OBJECT is defined in a .cpp file.
KEMORA_TEST_MAIN(TestFixedLists)
}  // namespace tst_fixed_lists
#include "tst_fixed_lists.moc"
