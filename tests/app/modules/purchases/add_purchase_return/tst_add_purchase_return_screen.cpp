// The purchase-return form in a real window on the stand-in: a purchase returned from its detail's
// action menu (a line removed, a variable product's batch typed, the save the stand-in keeps), then
// the small layout with its cart, sheets and the product search page. PNGs of each.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/purchase_services.h"
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/views/add_purchase_search_product_view.h"
#include "app/modules/purchases/kit/views/add_variation_lines_view.h"
#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchase_detail/views/purchase_detail_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace tst_add_purchase_return_screen {

using namespace kemora;
using namespace kemora::test;
using purchase_screens::shownChild;

namespace {

// The user state of a staff member holding `permissions`, at the Kochi store.
UserstateController* staffAtKochi(const QStringList& permissions) {
    auto* state = Registry::instance().putPermanent<UserstateController>();
    UserModel user = test::userWith(permissions);
    user.id = QStringLiteral("u-staff");
    state->user.set(user);
    LocationModel here;
    here.id = QStringLiteral("l-kochi");
    state->selectedLocation.set(here);
    return state;
}

}  // namespace

class TestAddPurchaseReturnScreen : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("purchase_return_"), name);
    }
    // Resized again until it holds: a form's minimum width drops once its small layout has taken over.
    static void resizeTo(QWidget* window, QSize size) { test::resizeUntilHeld(window, size); }
    static void pick(PickerCore* picker, const QString& text) { purchase_screens::pickFirstOption(picker, text); }
    // The shown page scrolled to its end (a detail's payments table), for its picture.
    static void scrollToEnd(QWidget* window) {
        for (QScrollArea* area : window->findChildren<QScrollArea*>())
            if (area->isVisible()) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    // The returns the stand-in kept, read back one by one until one is missing.
    static QList<PurchaseModel> keptReturns() {
        QList<PurchaseModel> out;
        for (int i = 1;; ++i) {
            const auto kept = test::await(
                PurchaseServices::getPurchaseData(QueryParams().add("id", QStringLiteral("prn-%1").arg(i))));
            if (!kept) return out;
            out << *kept;
        }
    }

private Q_SLOTS:
    // From the purchase detail's "Purchase Return": the purchase's lines, the second removed, a
    // variable product added through its batch entry, the total bar at three places, the save.
    void aPurchaseReturnedFromItsDetail() {
        purchase_screens::SignedInProgram program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        program.f.state->decimal.set(3);
        auto restore = qScopeGuard([&program] { program.f.state->decimal.set(2); });

        auto task =
            app.navigator()->pushNamed(QStringLiteral("/purchase-detail"), QVariantList{QStringLiteral("pl-1")});
        Q_UNUSED(task);
        auto* detail = Registry::instance().findIfRegistered<PurchaseDetailController>();
        QVERIFY(detail);
        // While the purchase loads its actions do nothing: a return opened now would start empty.
        QVERIFY(!detail->purchaseData.value().id.has_value());
        purchase_detail::runDetailAction(detail, QStringLiteral("Purchase Return"));
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/purchase-detail"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !detail->isLoading.value() && detail->purchaseData.value().id == QStringLiteral("pl-1"), 10000);
        QTRY_VERIFY(shownChild<CustomPopMenuButton>(window, QStringLiteral("actionMenu")));
        QMenu* menu = shownChild<CustomPopMenuButton>(window, QStringLiteral("actionMenu"))->menu();
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Purchase Return")) action = a;
        QVERIFY(action);
        action->trigger();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-purchase-return"));
        QTRY_VERIFY(shownChild<add_purchase_return::AddPurchaseReturnLargescreenView>(window));
        QPointer<AddPurchaseReturnController> c = Registry::instance().find<AddPurchaseReturnController>();
        QCOMPARE(shownChild<QLabel>(window, "returnTitle")->text(), QStringLiteral("Add Purchase Return"));
        QVERIFY(shownChild<QWidget>(window, "returnLocation"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "returnDate"));
        QCOMPARE(shownChild<QLineEdit>(window, "returnDate")->text(), QDate::currentDate().toString("dd-MM-yyyy"));
        QCOMPARE(c->cartItems.size(), 2);
        // The rows' buttons stand under a three-dot icon, as on the purchase form.
        QVERIFY(!shownChild<QLabel>(shownChild<QWidget>(window, "returnTableHeader"), "lineActionsTitle")
                     ->pixmap()
                     .isNull());
        QCOMPARE(shownChild<QLineEdit>(window, "0_sku")->text(), QStringLiteral("SKU-1001"));
        QCOMPARE(shownChild<PickerCore>(window, "1_item")->lineEdit()->text(), QStringLiteral("Masala Tea 250g"));
        QCOMPARE(shownChild<PickerCore>(window, "returnSupplier")->lineEdit()->text(),
                 QStringLiteral("Malabar Traders"));
        save(window, QStringLiteral("form"));
        // Enter in a line's selling price confirms it and goes on to the next line's item.
        QLineEdit* price0 = shownChild<QLineEdit>(window, "0_unitPrice");
        price0->setFocus();
        QTest::keyClick(price0, Qt::Key_Return);
        QTRY_VERIFY(shownChild<PickerCore>(window, "1_item") &&
                    QApplication::focusWidget() == shownChild<PickerCore>(window, "1_item")->lineEdit());
        QCOMPARE(c->cartItems.at(0).variations.value_or(QList<ProductVariationModel>{}).size(), 2);  // its batches kept

        // The second line goes; the first keeps its figures.
        const QString firstTotal = c->productDependencies.value("lineTotal", 0);
        QTest::mouseClick(shownChild<QAbstractButton>(window, "removeLine_1"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 1);
        QTRY_VERIFY(!shownChild<QWidget>(window, "returnLine_1"));
        QCOMPARE(shownChild<QLineEdit>(window, "0_lineTotal")->text(), firstTotal);

        // A variable product through the entry row: Enter in its selling price opens its batches.
        pick(shownChild<PickerCore>(window, "entry_item"), QStringLiteral("Kurta"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_quantity"));
        shownChild<QLineEdit>(window, "entry_quantity")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        for (const char* next :
             {"entry_unitCostBeforeTax", "entry_unitCostIncTax", "entry_unitMrp", "entry_unitPrice"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, QString::fromLatin1(next)));
            if (QLatin1String(next) == QLatin1String("entry_unitCostBeforeTax")) {
                shownChild<QLineEdit>(window, "entry_unitCostBeforeTax")->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        purchases_kit::SelectVariationPurchaseView* batches = nullptr;
        QTRY_VERIFY((batches = shownChild<purchases_kit::SelectVariationPurchaseView>(window)) != nullptr);
        // The return's table has no keys of its own, takes no first focus and selects nothing on a tap.
        QCoreApplication::processEvents();
        QVERIFY(!batches->isAncestorOf(QApplication::focusWidget()));
        // The batch starts from the line's quantity, 2.
        auto* batchQuantity = shownChild<QLineEdit>(batches, "batchQuantity");
        QCOMPARE(batchQuantity->text(), QStringLiteral("2"));
        QTest::mouseClick(batchQuantity, Qt::LeftButton, {}, batchQuantity->rect().center());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(batchQuantity));
        QCoreApplication::processEvents();
        QVERIFY(!batchQuantity->hasSelectedText());
        QTest::keyClick(batchQuantity, Qt::Key_Escape);
        QTest::keyClick(batchQuantity, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(batchQuantity));
        QVERIFY(shownChild<purchases_kit::SelectVariationPurchaseView>(window));
        auto* firstValue = shownChild<QLineEdit>(batches, "batchValue1");
        QTest::mouseClick(firstValue, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(firstValue));
        for (const char* typed : {"M", "Blue", "", "999", "899"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QWidget>(batches, "addBatchLine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->batchEntry.variationLines.size(), 1);
        // The line's values read as they will be saved; its figures stay editable.
        QTRY_VERIFY(shownChild<QLineEdit>(batches, "batch0_value1"));
        QVERIFY(shownChild<QLineEdit>(batches, "batch0_value1")->isReadOnly());
        QVERIFY(!shownChild<QLineEdit>(batches, "batch0_quantity")->isReadOnly());
        save(window, QStringLiteral("batch_view"));
        QTest::mouseClick(shownChild<QAbstractButton>(batches, "saveBatches"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<purchases_kit::SelectVariationPurchaseView>(window));
        QTRY_COMPARE(c->cartItems.size(), 2);
        QCOMPARE(c->cartItems.at(1).product->id, std::optional<QString>("p-kurta"));
        QCOMPARE(c->cartItems.at(1).variations.value_or(QList<ProductVariationModel>{}).size(), 1);
        QCOMPARE(c->productDependencies.value("quantity", 1), QStringLiteral("2"));
        QCOMPARE(c->cartItems.at(1).variations->at(0).purchaseQty, std::optional<double>(2));
        QTRY_VERIFY(shownChild<QWidget>(window, "returnLine_1"));

        // The total bar at three places: the grand total with three, tax and taxable value with two.
        auto* bar = shownChild<purchases_kit::PurchaseBottomTotalArea>(window);
        QVERIFY(bar);
        // A discount with three places: the grand total shows them, the taxable value rounds to two.
        QLineEdit* discount = shownChild<QLineEdit>(window, "discountAmount");
        discount->setFocus();
        discount->selectAll();
        QTest::keyClicks(discount, QStringLiteral("10.125"));
        QCOMPARE(c->discountController.text.value(), QStringLiteral("10.125"));
        QTRY_VERIFY2(bar->grandTotalText().contains(QString::number(c->grandTotal(), 'f', 3) + "/-"),
                     qPrintable(bar->grandTotalText()));
        QVERIFY(bar->grandTotalText().contains(QRegularExpression("\\.\\d\\d5/-$")));
        QVERIFY2(bar->taxText().contains(QString::number(c->totalTax(), 'f', 2) + "</b>"), qPrintable(bar->taxText()));
        // The taxable value is the lines before tax, discount and freight: the one the return sends.
        QVERIFY2(bar->taxableText().contains(QString::number(c->taxableValue(), 'f', 2) + "</b>"),
                 qPrintable(bar->taxableText()));
        QVERIFY(bar->grandTotalText().contains(QRegularExpression("\\.\\d{3}/-$")));
        QVERIFY(bar->taxText().contains(QRegularExpression("\\.\\d{2}</b>$")));
        save(window, QStringLiteral("lines"));

        const int before = static_cast<int>(keptReturns().size());
        test::ToastRecorder toasts;
        QTest::mouseClick(bar->saveButton(), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains("Purchase Return added successfully"),
                                  qPrintable(toasts.messages().join(" | ")), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/purchase-detail"));
        QTRY_VERIFY(!c);

        // What the stand-in keeps: the purchase's id, the two lines as they stood, paid.
        const QList<PurchaseModel> kept = keptReturns();
        QCOMPARE(kept.size(), before + 1);
        const PurchaseModel& sent = kept.last();
        QCOMPARE(sent.ogPurchaseId, std::optional<QString>("pl-1"));
        QCOMPARE(sent.isPurchaseReturn, std::optional<bool>(true));
        QCOMPARE(sent.itemLines->size(), 2);
        QCOMPARE(sent.itemLines->at(0).product->id, std::optional<QString>("p-shirt"));
        QCOMPARE(sent.itemLines->at(1).product->id, std::optional<QString>("p-kurta"));
        QCOMPARE(sent.supplier->id, std::optional<QString>("sup-1"));

        // The purchase, refreshed, shows what was returned against it; PV-100 was paid in full, so
        // the return was refunded and the purchase owes nothing.
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "refreshButton"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "refreshButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoading.value() &&
                                     qRound64(detail->purchaseData.value().purchaseReturnTotal.value_or(0) * 100) ==
                                         qRound64(sent.finalTotal.value_or(0) * 100),
                                 10000);
        QCOMPARE(detail->purchaseData.value().dueAmount.value_or(-1), 0.0);
        scrollToEnd(window);
        save(window, QStringLiteral("purchase_with_return"));
        // The return names its purchase and owes nothing: the supplier owes the business, not the
        // other way round.
        QCOMPARE(sent.paymentStatus, std::optional<QString>("paid"));
        QCOMPARE(sent.dueAmount.value_or(-1), 0.0);
        // The detail page shows the return (as from the returns list).
        test::await(detail->getData(sent.id.value_or(QString())));
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoading.value() && detail->purchaseData.value().id == sent.id, 10000);
        QCOMPARE(detail->purchaseData.value().paymentStatus, std::optional<QString>("paid"));
        QCOMPARE(detail->purchaseData.value().refNo.value_or(QString()).isEmpty(), false);
        scrollToEnd(window);
        save(window, QStringLiteral("return_detail"));
    }

    // The gate by the opening: adding needs "Add Purchase Return", editing "Edit Purchase Return";
    // an edit has its own title and keeps its location (no drop-down).
    void theGateAndTheEditTitle_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        QTest::newRow("adding, may add") << false << QStringList{"Add Purchase Return"} << true;
        QTest::newRow("editing, may only add") << true << QStringList{"Add Purchase Return"} << false;
        QTest::newRow("editing, may edit") << true << QStringList{"Edit Purchase Return"} << true;
    }
    void theGateAndTheEditTitle() {
        QFETCH(bool, edit);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        installation::setApiBaseUrl(m_standin.base());
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        staffAtKochi(permissions);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchase returns"), QSize(1366, 768), &AppPages::table()));
        QWidget* window = host.host();
        const QJsonObject stored{{"_id", "pr-7"},
                                 {"isPurchaseReturn", true},
                                 {"ogPurchaseId", "pl-1"},
                                 {"voucherNo", "PR-7"},
                                 {"purchaseDate", "2026-12-05T10:30:00Z"},
                                 {"itemLines", QJsonArray{}}};
        auto task = host.nav()->pushNamed(QStringLiteral("/add-purchase-return"),
                                          QVariantList{QStringLiteral("/add-purchase-return"), edit, stored});
        Q_UNUSED(task);
        PermissionCheckerView* gate = nullptr;
        QTRY_VERIFY((gate = shownChild<PermissionCheckerView>(window)) != nullptr);
        QCOMPARE(gate->isGranted(), granted);
        if (!granted) {
            QTRY_VERIFY(gate->deniedPage()->isVisible());
            QVERIFY(!shownChild<add_purchase_return::AddPurchaseReturnLargescreenView>(window));
            return;
        }
        QTRY_VERIFY(shownChild<add_purchase_return::AddPurchaseReturnLargescreenView>(window));
        QCOMPARE(shownChild<QLabel>(window, "returnTitle")->text(),
                 edit ? QStringLiteral("Edit Purchase Return") : QStringLiteral("Add Purchase Return"));
        QCOMPARE(shownChild<QWidget>(window, "returnLocation") != nullptr, !edit);
        // An edit keeps its own date.
        QCOMPARE(shownChild<QLineEdit>(window, "returnDate")->text(),
                 edit ? QDateTime::fromString("2026-12-05T10:30:00Z", Qt::ISODate).toLocalTime().toString("dd-MM-yyyy")
                      : QDate::currentDate().toString("dd-MM-yyyy"));
    }

    // Up and Down that no field takes move the focus along the large layout.
    void arrowKeysStepAlongTheLargeLayout() {
        installation::setApiBaseUrl(m_standin.base());
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        staffAtKochi(QStringList{"Add Purchase Return"});
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchase returns"), QSize(1366, 768), &AppPages::table()));
        QWidget* window = host.host();
        auto task = host.nav()->pushNamed(QStringLiteral("/add-purchase-return"));
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_purchase_return::AddPurchaseReturnLargescreenView>(window));
        // The header's fields (the lines scroll takes the arrows for itself): from the date, where the
        // form opens, to the reference and back.
        QLineEdit* date = shownChild<QLineEdit>(window, "returnDate");
        QLineEdit* refNo = shownChild<QLineEdit>(window, "refNo");
        QVERIFY(date && refNo);
        QTRY_COMPARE(QApplication::focusWidget(), date);
        QTest::keyClick(date, Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), refNo);
        QTest::keyClick(refNo, Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), date);
        // With a modifier the key is not a step.
        QTest::keyClick(date, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), date);
    }

    // The batch cards' add sheet of each form: the purchase form scans a typed value with a square
    // button beside the field and keeps its buttons at 200 by 45; the return form has the scan icon
    // inside the field and buttons that share the row.
    void theBatchSheetOfEachForm_data() {
        QTest::addColumn<bool>("purchaseForm");
        QTest::newRow("purchase") << true;
        QTest::newRow("return") << false;
    }
    void theBatchSheetOfEachForm() {
        QFETCH(bool, purchaseForm);
        PurchaseBatchEntry entry;
        entry.scanCode = []() -> QCoro::Task<QString> { co_return QStringLiteral("XL"); };
        entry.keyboardTable = purchaseForm;
        ProductModel product;
        product.id = QStringLiteral("p-kurta");
        product.isVariable = true;
        VariationModel size;
        size.name = QStringLiteral("Size");
        size.isFixed = false;
        product.variations = QList<VariationModel>{size};
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Batches"), QSize(600, 800)));
        QPointer<purchases_kit::AddVariationLinesView> cards;
        auto task = host.nav()->push([&entry, product, &cards] {
            cards = new purchases_kit::AddVariationLinesView(&entry, product, [](const QVariantList&) {});
            return cards.data();
        });
        Q_UNUSED(task);
        QTRY_VERIFY(cards && cards->isVisible());
        cards->openAddSheet();
        QLineEdit* value = nullptr;
        QTRY_VERIFY((value = shownChild<QLineEdit>(host.host(), "sheetValue1")) != nullptr);
        QAbstractButton* button = shownChild<QAbstractButton>(host.host(), "sheetScan1");
        QAction* inside = value->findChild<QAction*>(QStringLiteral("sheetScan1"));
        QCOMPARE(button != nullptr, purchaseForm);
        QCOMPARE(inside != nullptr, !purchaseForm);
        if (purchaseForm) {
            QVERIFY(button->text().isEmpty() && !button->icon().isNull());
            QCOMPARE(button->size(), QSize(40, 40));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            inside->trigger();
        }
        QTRY_COMPARE(value->text(), QStringLiteral("XL"));
        QAbstractButton* add = shownChild<QAbstractButton>(host.host(), "sheetAdd");
        QVERIFY(add);
        QTRY_VERIFY(purchaseForm ? add->width() <= 200 : add->width() > 200);
    }

    // A phone-sized window: the search page adds a product at once and steps it, the cart's line
    // sheet, the confirm sheet refusing a return without a supplier, then the save closing the form.
    void theSmallLayoutItsSheetsAndTheSearchPage() {
        installation::setApiBaseUrl(m_standin.base());
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        auto* state = purchase_screens::standinAdminSession(m_standin.base());
        QVERIFY(!state->token.value().isEmpty());
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchase returns"), QSize(400, 800), &AppPages::table()));
        QWidget* window = host.host();
        Navigator* nav = host.nav();
        auto task = nav->pushNamed(QStringLiteral("/add-purchase-return"));
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_purchase_return::AddPurchaseReturnMobileView>(window));
        QPointer<AddPurchaseReturnController> c = Registry::instance().find<AddPurchaseReturnController>();
        QCOMPARE(shownChild<QLabel>(window, "returnTitle")->text(), QStringLiteral("Add Purchase Return"));
        QCOMPARE(c->cartItems.size(), 0);

        // The search page: "Add" makes the line at once, no sheet; the stepper then counts it.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "returnSearchBar"), Qt::LeftButton);
        purchases_kit::AddPurchaseSearchProductView* page = nullptr;
        QTRY_VERIFY((page = shownChild<purchases_kit::AddPurchaseSearchProductView>(window)) != nullptr);
        QTRY_VERIFY(shownChild<QLineEdit>(page, "searchField"));
        shownChild<QLineEdit>(page, "searchField")->setFocus();
        QTest::keyClicks(shownChild<QLineEdit>(page, "searchField"), QStringLiteral("Masala"));
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.isSearching.value() && !c->productSearch.searchedProducts.isEmpty(),
                                 10000);
        QTRY_VERIFY(shownChild<QAbstractButton>(page, "addProduct"));
        QVERIFY(!shownChild<QWidget>(page, "searchBottomBar"));
        // The camera reads a code nothing has: said so, no line, the whole list searched again.
        c->batchEntry.scanCode = []() -> QCoro::Task<QString> { co_return QStringLiteral("NO-SUCH-CODE"); };
        {
            test::ToastRecorder toasts;
            QTest::mouseClick(shownChild<QAbstractButton>(page, "scanButton"), Qt::LeftButton);
            QTRY_COMPARE(toasts.messages(), QStringList{QStringLiteral("Product Not Found")});
            QTRY_VERIFY_WITH_TIMEOUT(
                !c->productSearch.isSearching.value() && c->productSearch.searchedProducts.size() > 1, 10000);
            QCOMPARE(c->cartItems.size(), 0);
        }
        // Pages of one product: the pager's arrows are icons and turn the page.
        {
            const auto pageNumber = [page] {
                auto* l = shownChild<QLabel>(page, "pageNumber");
                return l ? l->text() : QString();
            };
            const auto arrow = [page](const char* name) { return shownChild<QAbstractButton>(page, name); };
            c->productSearch.searchPageSize.set(1);
            c->productSearch.searchPageIndex.set(1);  // the page is drawn again at its new size
            QTRY_COMPARE(pageNumber(), QStringLiteral("2"));
            QTRY_VERIFY(arrow("prevPage") && arrow("nextPage"));
            QVERIFY(!arrow("prevPage")->icon().isNull() && arrow("prevPage")->text().isEmpty());
            QVERIFY(!arrow("nextPage")->icon().isNull() && arrow("nextPage")->text().isEmpty());
            QTest::mouseClick(arrow("prevPage"), Qt::LeftButton);
            QTRY_COMPARE(pageNumber(), QStringLiteral("1"));
            QTRY_VERIFY(arrow("nextPage"));
            QTest::mouseClick(arrow("nextPage"), Qt::LeftButton);
            QTRY_COMPARE(pageNumber(), QStringLiteral("2"));
            c->productSearch.searchPageSize.set(25);
            c->productSearch.searchPageIndex.set(0);
        }
        shownChild<QLineEdit>(page, "searchField")->setFocus();
        shownChild<QLineEdit>(page, "searchField")->selectAll();
        QTest::keyClicks(shownChild<QLineEdit>(page, "searchField"), QStringLiteral("Masala"));
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.isSearching.value() &&
                                     c->productSearch.searchedProducts.size() == 1 &&
                                     c->productSearch.searchedProducts.at(0).id == QStringLiteral("p-tea"),
                                 10000);
        QTRY_VERIFY(shownChild<QAbstractButton>(page, "addProduct"));
        QTest::mouseClick(shownChild<QAbstractButton>(page, "addProduct"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 1);
        QVERIFY(!shownChild<QLineEdit>(window, "confirm_quantity"));
        QTRY_VERIFY(shownChild<QAbstractButton>(page, "tilePlus"));
        // The price's arrow is an icon after the price, not a typed triangle.
        QAbstractButton* price = shownChild<QAbstractButton>(page, "priceToggle");
        const auto* arrow = price->findChild<QLabel*>(QStringLiteral("priceArrow"));
        QVERIFY(arrow && !arrow->pixmap().isNull() && !price->text().contains(QChar(0x25BC)));
        // The stepper's buttons are icons, not typed glyphs.
        for (const char* name : {"tileMinus", "tilePlus"}) {
            QAbstractButton* b = shownChild<QAbstractButton>(page, name);
            QVERIFY2(b->text().isEmpty() && !b->icon().isNull(), name);
        }
        QTRY_VERIFY(shownChild<QAbstractButton>(page, "searchBottomBar"));
        QVERIFY(shownChild<QLabel>(page, "searchBottomQuantity")->text() == QStringLiteral("1.0 Qty"));
        QTest::mouseClick(shownChild<QAbstractButton>(page, "tilePlus"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QLabel>(page, "searchBottomQuantity")->text() == QStringLiteral("2.0 Qty"));
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        save(window, QStringLiteral("search_page"));
        QTest::mouseClick(shownChild<QAbstractButton>(page, "searchBottomBar"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<purchases_kit::AddPurchaseSearchProductView>(window));

        // The cart: one tile; its line sheet works the line out as the quantity is typed.
        QTRY_VERIFY(shownChild<QWidget>(window, "returnTile_0"));
        QVERIFY(shownChild<QLabel>(window, "grandTotal")->text().endsWith(QString::number(c->grandTotal(), 'f', 2)));
        save(window, QStringLiteral("cart"));
        add_purchase_return::AddPurchaseReturnMobileView::openLineSheet(c, 0);
        QTRY_VERIFY(shownChild<QLineEdit>(window, "sheet_quantity"));
        const QString before = shownChild<QLineEdit>(window, "sheet_lineTotal")->text();
        shownChild<QLineEdit>(window, "sheet_quantity")->setFocus();
        shownChild<QLineEdit>(window, "sheet_quantity")->selectAll();
        QTest::keyClicks(shownChild<QLineEdit>(window, "sheet_quantity"), QStringLiteral("3"));
        QTRY_VERIFY(shownChild<QLineEdit>(window, "sheet_lineTotal")->text() != before);
        save(window, QStringLiteral("line_sheet"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "sheetCancel"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<QLineEdit>(window, "sheet_quantity"));

        // The confirm sheet: no return without a supplier, then the save closes the whole form.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "confirmReturn"));
        save(window, QStringLiteral("confirm_sheet"));
        test::ToastRecorder toasts;
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmReturn"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{QStringLiteral("Please select a supplier first")});
        QVERIFY(shownChild<QAbstractButton>(window, "confirmReturn"));
        pick(shownChild<PickerCore>(window, "confirmSupplier"), QStringLiteral("Cochin"));
        QTRY_VERIFY(c->selectedSupplier.value().id.has_value());
        const int kept = static_cast<int>(keptReturns().size());
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmReturn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Purchase Return added successfully"), 10000);
        QTRY_VERIFY(!c);
        QVERIFY(!nav->names().contains(QStringLiteral("/add-purchase-return")));
        QVERIFY(!shownChild<QAbstractButton>(window, "confirmReturn"));
        const QList<PurchaseModel> all = keptReturns();
        QCOMPARE(all.size(), kept + 1);
        QVERIFY(!all.last().ogPurchaseId.has_value() || all.last().ogPurchaseId->isEmpty());
        QCOMPARE(all.last().itemLines->size(), 1);
        QCOMPARE(all.last().itemLines->at(0).variations->at(0).purchaseQty, std::optional<double>(3));
    }
};

KEMORA_TEST_MAIN(TestAddPurchaseReturnScreen)
}  // namespace tst_add_purchase_return_screen
#include "tst_add_purchase_return_screen.moc"
