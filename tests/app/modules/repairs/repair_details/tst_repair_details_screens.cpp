// The job sheet detail page, the spare status dialog, the quality check, the add-spares form and
// Spare Orders in the program's own window, signed in against the stand-in service: a job sheet
// opened from its desk card, a note added and the status changed (both seen after the reload), a
// cancelled status change still reloading, a requested spare approved from the parts table, a
// quality check saved, the spares form opened from the detail page for a job sheet the desk does
// not show, "Generate Invoice" leading to "/pos" (wide) and "/pos-v2" (small), the small menu's
// print, and Spare Orders with its row buttons; PNGs at 1366 × 768, 900 × 700 and 400 × 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/controllers/spare_part_request_controller.h"
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repairs/repair_details/views/repair_details_view.h"
#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace tst_repair_details_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// Hidden buttons are passed over, so a page or dialog that keeps an invisible button with the same
// text does not catch the click. No match gives null, which the callers pass on unchecked, so each
// of them waits for its dialog before asking.
QAbstractButton* buttonText(QWidget* root, const QString& text) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == text) return b;
    return nullptr;
}

// The texts come in the order findChildren gives, so a comparison with a whole list checks order
// and count as well as content. With no visible label of that name the list is empty, which lets a
// waiting check simply try again.
QStringList shownTexts(QWidget* root, const QString& name) {
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>(name))
        if (l->isVisible()) out << l->text();
    return out;
}

// The features the detail page's optional cards follow, switched on for this session.
void enableRepairFeatures(UserstateController* state) {
    // The settings are copied, changed and set back whole, so whatever is not named here keeps its
    // value from the session.
    BusinessSettings settings = state->businessSettings.value();
    // A session without repair settings starts from a default set instead of reading an empty
    // optional.
    business_settings_model::RepairModuleSettings repair = settings.repairModuleSettings
                                                               ? *settings.repairModuleSettings
                                                               : business_settings_model::RepairModuleSettings{};
    // The map is created only when there is none, so features the session already has stay in it.
    if (!repair.features) repair.features = QMap<QString, business_settings_model::Feature>{};
    // The map's [] adds a default feature for a key not there yet. For one that exists, only
    // isEnabled changes and its other values stay.
    for (const char* key : {"preRepairCheckList", "postRepairCheckList", "attachments", "conditionOfTheProduct",
                            "commentByTechnician", "remarks", "estimatedCost", "expectedDeliveryDate", "password"})
        (*repair.features)[QString::fromLatin1(key)].isEnabled = true;
    // This object replaces the session's spare part settings altogether. The required approval is
    // what makes the spare added further down start as "Requested".
    business_settings_model::SpareParts spares;
    spares.isApprovalRequired = true;
    repair.spareParts = spares;
    settings.repairModuleSettings = repair;
    state->businessSettings.set(settings);
}

// The result is -1 when no controller is registered, so a missing controller is not mistaken for
// one that has loaded nothing. Callers compare two readings, so only the difference matters.
int detailLoads(StandinProcess&) {
    auto* c = Registry::instance().findIfRegistered<RepairDetailsController>();
    return c ? int(c->loadCount()) : -1;
}

}  // namespace

// One slot runs in one session because later sections rest on what earlier ones saved: the
// approved spare is looked for on its Spare Orders tab, the added cable makes three spares four,
// and the small window edits the quality check saved in the wide one. Moving or dropping a section
// changes the counts that follow.
class TestRepairDetailsScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("repair_details_") + name); }

private Q_SLOTS:
    // The QTRY checks keep the event loop running until their condition holds, which lets replies
    // and repaints arrive. Their usual limit is five seconds; loads from the service mostly get
    // ten. A plain QVERIFY or QCOMPARE looks once, so it stands only after a wait that has settled
    // what it reads.
    void detailInTheWindow() {
        SignedInProgram prog(m_standin.base());
        // A failed check inside a helper returns from that helper alone, so without this the test
        // would go on with a program that never signed in.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        // Done before the detail page is opened, so that the page finds its optional cards
        // switched on.
        enableRepairFeatures(prog.f.state);
        ToastRecorder toasts;  // over the window's own toasts
        Navigator* nav = prog.nav;

        // ---- the desk's card opens the job sheet ----
        QAbstractButton* repair = nullptr;
        // The pointer is assigned inside the waiting condition, so it holds the button found by
        // the try that succeeded.
        QTRY_VERIFY((repair = shown<QAbstractButton>(window, QStringLiteral("repairButton"))) != nullptr);
        QTest::mouseClick(repair, Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("menuJobSheets")), Qt::LeftButton);
        // The card as shown: looked up again on every try, since the list may be built more than
        // once while it loads, and a card found early may be one that is replaced.
        QWidget* card = nullptr;
        QLabel* customer = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Both are cleared on each try, so a failed try leaves no pointer to a card that
                // has since been replaced. The button and the customer label are found through
                // their common parent, which is the card.
                card = nullptr;
                customer = nullptr;
                for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("openJobSheet")))
                    if (b->accessibleName() == QLatin1String("Open JS-106")) {
                        QLabel* fact = b->parentWidget()->findChild<QLabel*>(QStringLiteral("fact Customer:"));
                        if (fact && fact->isVisible()) {
                            card = b->parentWidget();
                            customer = fact;
                        }
                    }
                return customer != nullptr;
            }(),
            10000);
        // A tap on the card's texts (not only its gaps) opens it: pressed in the window, where the
        // widget under the pointer takes the click.
        for (QWidget* up = card->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                // The click below is aimed at a point of the window, so the card must first be
                // scrolled into view; otherwise the point could lie outside the list and hit
                // something else. The walk upwards stops at the nearest scroll area.
                scroll->ensureWidgetVisible(card);
                break;
            }
        // The label's centre is mapped into the window's coordinates, because this form of
        // mouseClick takes a position in the window and not in the widget.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          customer->mapTo(window, customer->rect().center()));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-details"));
        auto* c = Registry::instance().find<RepairDetailsController>();
        QVERIFY(c);
        // Both halves are needed: a controller that has not begun loading also says it is not
        // loading, and the id alone could be there while a load still runs.
        QTRY_VERIFY_WITH_TIMEOUT(c->jobSheet.value().id == QStringLiteral("js-6") && !c->isLoading.value(), 10000);
        // While a dialog is open, currentWidget() is the dialog. The page is therefore kept here
        // for the clicks made before one opens, and read again after a reload.
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("RepairDetailsLargeScreenViewV2")));
        QTRY_VERIFY(shown(page, QStringLiteral("tablePartsUsed")));
        // The order counts later too: the first row, "Display panel", is the spare approved below
        // and then looked for in Spare Orders.
        QCOMPARE(shownTexts(page, QStringLiteral("spareName")),
                 (QStringList{"Display panel", "Battery", "Adhesive strip"}));
        QCOMPARE(shownTexts(page, QStringLiteral("customFieldValue")), (QStringList{"Yes", "N/A", "Blue"}));
        QVERIFY(shown(page, QStringLiteral("addReportButton")));
        QVERIFY(shownTexts(page, QStringLiteral("noteTitle")).contains(QStringLiteral("Back cover")));
        QVERIFY(shown(page, QStringLiteral("estimateAction")));
        // The author by name, beside its icon.
        QCOMPARE(shownTexts(page, QStringLiteral("addedBy")), QStringList{QStringLiteral("Asha (Admin)")});
        save(window, QStringLiteral("detail"));
        // Not invoiced yet: the note is whole, every wrapped line of it inside its card, on every
        // width of the layout.
        for (const QSize size : {QSize(1366, 768), QSize(1280, 720), QSize(1100, 768), QSize(1024, 700),
                                 QSize(900, 700), QSize(600, 800)}) {
            // The sizes include 900, where the page changes to its medium view, so the label and
            // its card are looked up again after each resize and not kept from the size before.
            resizeUntilHeld(window, size);
            QLabel* none = nullptr;
            QWidget* invoiceCard = nullptr;
            QTRY_VERIFY((none = shown<QLabel>(nav->currentWidget(), QStringLiteral("noInvoice"))) != nullptr &&
                        (invoiceCard = shown(nav->currentWidget(), QStringLiteral("invoiceInfo"))) != nullptr);
            // heightForWidth gives the height the wrapped text needs at the label's present width.
            // If the text needs 48 pixels at that width and the label has 32, the last line is cut
            // and the check fails; the message gives both numbers.
            QTRY_VERIFY2(none->height() >= none->heightForWidth(none->width()),
                         qPrintable(QStringLiteral("%1 wide: %2 high, needs %3")
                                        .arg(size.width())
                                        .arg(none->height())
                                        .arg(none->heightForWidth(none->width()))));
            // A label can be tall enough and still be pushed past the edge of its card. Its
            // rectangle is mapped into the card's coordinates and must lie wholly inside.
            QVERIFY(QRect(QPoint(0, 0), invoiceCard->size())
                        .contains(QRect(none->mapTo(invoiceCard, QPoint(0, 0)), none->size())));
            QVERIFY(invoiceCard->grab().save(screenshotDir() +
                                             QStringLiteral("/repair_details_no_invoice_%1.png").arg(size.width())));
        }
        resizeUntilHeld(window, {1366, 768});

        // ---- a note, then a status change: both there after the reloads ----
        QTest::mouseClick(shown(page, QStringLiteral("quickAddNote")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("noteDialog")));
        // The named field is a wrapper, so the keys go to the line edit inside it.
        QTest::keyClicks(shown(nav->currentWidget(), QStringLiteral("noteTitleField"))->findChild<QLineEdit*>(),
                         QStringLiteral("Display ordered"));
        save(window, QStringLiteral("note_dialog"));
        // The first "Save" has a title but no description and must be refused. The dialog stays
        // open, and the second "Save" below goes through with the same title.
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Save")), Qt::LeftButton);
        // With no toast yet the index is -1, for which value() returns an empty string where at()
        // would assert, so the check can wait for the first toast.
        QTRY_COMPARE(toasts.messages().value(toasts.messages().size() - 1),
                     QStringLiteral("Please Enter Required Fields"));
        auto* description = shown<QPlainTextEdit>(nav->currentWidget(), QStringLiteral("noteDescriptionField"));
        QVERIFY(description);
        QTest::keyClicks(description, QStringLiteral("Supplier says two days"));
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The closed dialog does not prove the save; the title must also appear among the notes on
        // the page.
        QTRY_VERIFY_WITH_TIMEOUT(
            shownTexts(nav->currentWidget(), QStringLiteral("noteTitle")).contains(QStringLiteral("Display ordered")),
            10000);
        page = nav->currentWidget();

        QTest::mouseClick(shown(page, QStringLiteral("quickStatus")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("changeStatusDialog")));
        auto* statuses = shown<CustomDropDownList>(nav->currentWidget(), QStringLiteral("statusList"));
        QVERIFY(statuses);
        const int ready = statuses->comboBox()->findText(QStringLiteral("Ready"));
        // findText gives -1 when the text is not in the list, and setting that index would clear
        // the choice.
        QVERIFY(ready >= 0);
        // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
        // user, so the signal is emitted by hand after it. The index is set first, so that a slot
        // reading the box already finds "Ready".
        statuses->comboBox()->setCurrentIndex(ready);
        Q_EMIT statuses->comboBox()->activated(ready);  // as a pick from its list
        save(window, QStringLiteral("change_status"));
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The status is read from the controller's job sheet, and only once loading has ended, so
        // the labels checked next belong to the reloaded page.
        QTRY_VERIFY_WITH_TIMEOUT(c->jobSheet.value().status == QStringLiteral("Ready") && !c->isLoading.value(), 10000);
        QTRY_VERIFY(
            shownTexts(nav->currentWidget(), QStringLiteral("noteTitle")).contains(QStringLiteral("Display ordered")));
        // Comparing the whole list also requires that just one status badge is visible.
        QTRY_COMPARE(shownTexts(nav->currentWidget(), QStringLiteral("currentStatusBadge")), QStringList{"Ready"});
        // The change is also the last entry of the status log, with the new status as its title.
        QCOMPARE(c->statusLogData.value().last().title.value_or(QString()), QStringLiteral("Ready"));

        // ---- "Cancel" in "Change Status" reloads all the same ----
        const int loadsBefore = detailLoads(m_standin);
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("quickStatus")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop());
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QTRY_COMPARE(detailLoads(m_standin), loadsBefore + 1);

        // ---- the requested spare approved from the parts table ----
        QTRY_VERIFY(!c->isLoading.value() && shown(nav->currentWidget(), QStringLiteral("tablePartsUsed")));
        QList<QAbstractButton*> actions;
        for (QAbstractButton* b : nav->currentWidget()->findChildren<QAbstractButton*>(QStringLiteral("spareAction")))
            if (b->isVisible()) actions << b;
        // There is one visible action for each of the three spares, so the first belongs to the
        // first row.
        QCOMPARE(actions.size(), 3);
        QTest::mouseClick(actions[0], Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("spareRequestPanel")));
        QCheckBox* approve = nullptr;
        // The dialog may be up before its ticks are, so the search is repeated until a visible
        // "Approved" is found.
        QTRY_VERIFY([&] {
            for (QCheckBox* b : nav->currentWidget()->findChildren<QCheckBox*>(QStringLiteral("statusTick")))
                if (b->isVisible() && b->text() == QLatin1String("Approved")) approve = b;
            return approve != nullptr;
        }());
        approve->click();
        // The tick is looked up anew instead of being read through the earlier pointer, since the
        // click may rebuild the row of ticks.
        QTRY_VERIFY([&] {
            for (QCheckBox* b : nav->currentWidget()->findChildren<QCheckBox*>(QStringLiteral("statusTick")))
                if (b->isVisible() && b->text() == QLatin1String("Approved")) return b->isChecked();
            return false;
        }());
        save(window, QStringLiteral("spare_dialog"));
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // sparesUsed is optional, so it is tested before its first entry is read. The new status
        // must come from the job sheet, not from the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && c->jobSheet.value().sparesUsed &&
                                     c->jobSheet.value().sparesUsed->at(0).currentStatus == QStringLiteral("Approved"),
                                 10000);
        // The request dialog's controller must not live on after it closes. Either it is no longer
        // registered, or only its registration is left with no object built.
        QVERIFY(!Registry::instance().isRegistered<SparePartRequestController>() ||
                !Registry::instance().isBuilt<SparePartRequestController>());

        // ---- a quality check saved, shown after the reload ----
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("addReportButton")));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("addReportButton")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("RepairQualityCheckLargeView")));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("qualityCheckLine")).size(),
                     1);  // the laptop check list's "Boots"
        save(window, QStringLiteral("quality_check"));
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The saved check must be in the job sheet itself. One entry matches the single line the
        // dialog showed.
        QTRY_VERIFY_WITH_TIMEOUT(c->jobSheet.value().qualityCheckList.size() == 1 && !c->isLoading.value(), 10000);
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("editQualityCheck")));
        // The toast is looked for anywhere in the record, since others may have come after it.
        QVERIFY(toasts.messages().contains(QStringLiteral("Quality Check Updated")));

        // ---- the spares form for the job sheet held here, wherever the desk's page is ----
        Registry::instance().find<RepairsController>()->jobSheetsList.assign({});
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("addSparesAction")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("AddSparesLargeView")));
        QCOMPARE(shownTexts(nav->currentWidget(), QStringLiteral("addSparesTitle")),
                 QStringList{"Add Spares - JS-106"});
        auto* removeHead = nav->currentWidget()->findChild<QLabel*>(QStringLiteral("removeHead"));
        // The column's heading is a picture: its text is empty and its pixmap is set.
        QVERIFY(removeHead && removeHead->text().isEmpty() && !removeHead->pixmap().isNull());
        // A line (the product and batch as the picker and chooser give them), saved: the detail
        // reloads with the new spare, first "Requested" (approval is required here).
        auto* spares = Registry::instance().find<AddSparesController>();
        QVERIFY(spares);
        // This only hands over the product and its batch; the line appears after the add button is
        // clicked. The purchase price of 80 and the sale price of 120 differ, so the total of
        // "120.00" shows that the sale price is used.
        spares->addProductHandler(
            ProductModel::fromJson({{"_id", "prd-cable"}, {"name", "Flex cable"}, {"inStock", 5}}),
            ProductVariationModel::fromJson({{"_id", "v-cable"}, {"purchasePriceExc", 80}, {"salePriceInc", 120}}));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("addLineButton")), Qt::LeftButton);
        QTRY_COMPARE(shownTexts(nav->currentWidget(), QStringLiteral("lineName")), QStringList{"Flex cable"});
        QCOMPARE(shownTexts(nav->currentWidget(), QStringLiteral("totalSalePrice")), QStringList{"120.00"});
        // The line's note button is the information sign.
        auto* noteButton = shown<RoundedIconButton>(nav->currentWidget(), QStringLiteral("lineNoteButton"));
        QVERIFY(noteButton && noteButton->iconKind() == IconKind::info);
        save(window, QStringLiteral("add_spares"));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("saveButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!nav->isDialogOnTop(), 10000);
        // The three spares from the start and the cable make four. The cable comes last, which the
        // status check below relies on.
        QTRY_VERIFY_WITH_TIMEOUT(
            !c->isLoading.value() && c->jobSheet.value().sparesUsed && c->jobSheet.value().sparesUsed->size() == 4,
            10000);
        QCOMPARE(c->jobSheet.value().sparesUsed->last().currentStatus.value_or(QString()), QStringLiteral("Requested"));
        QTRY_VERIFY(
            shownTexts(nav->currentWidget(), QStringLiteral("spareName")).contains(QStringLiteral("Flex cable")));
        QCOMPARE(spares->itemLines.size(), 0);  // the form closed empty

        // ---- "Generate Invoice" from the wide bar: the keyboard point of sale ----
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("generateInvoiceAction")), Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/pos"));
        // Going back must land on the same detail page, as the next section goes on from it.
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-details"));

        // ---- the medium layout ----
        resizeUntilHeld(window, {900, 700});
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("RepairDetailsMediumScreenViewV2")));
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("quickActions")));
        // One look is enough here, because the medium view is already known to be shown.
        QVERIFY(!shown(nav->currentWidget(), QStringLiteral("quickNotify")));
        save(window, QStringLiteral("detail"));
        // The spares form and the quality check in their 90 % dialogs of this window.
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("addSparesAction")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("AddSparesLargeView")));
        save(window, QStringLiteral("add_spares"));
        // Both dialogs are left with "Cancel", so the four spares and the one quality check stay
        // as they are for the sections below.
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("editQualityCheck")));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("editQualityCheck")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop() && shown(nav->currentWidget(), QStringLiteral("RepairQualityCheckLargeView")));
        save(window, QStringLiteral("quality_check"));
        QTest::mouseClick(buttonText(nav->currentWidget(), QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The window is widened before going back, because the next step uses the desk's side
        // menu.
        resizeUntilHeld(window, {1366, 768});
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- Spare Orders from the desk's side menu: the approved spare on its tab ----
        QTest::mouseClick(shown(window, QStringLiteral("menuSpareOrders")), Qt::LeftButton);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/spare-request-manage"));
        auto* orders = Registry::instance().find<SpareRequestManageController>();
        QVERIFY(orders);
        QTRY_VERIFY_WITH_TIMEOUT(!orders->isLoading.value(), 10000);
        QCOMPARE(orders->spareRequestList.size(), 1);  // the new spare: the seeded one was approved
        QCOMPARE(orders->spareRequestList.value().at(0).item->name.value_or(QString()), QStringLiteral("Flex cable"));
        orders->selectStatusTab(1);
        // The tab before this one held one request too, so the size alone does not show that the
        // list has changed; the name checked next does.
        QTRY_VERIFY_WITH_TIMEOUT(!orders->isLoading.value() && orders->spareRequestList.size() == 1, 10000);
        QCOMPARE(orders->spareRequestList.value().at(0).item->name.value_or(QString()),
                 QStringLiteral("Display panel"));
        // The buttons are worked out from the request alone by a static function, so they can be
        // checked without the grid. An approved request gets two, with "Allot" first.
        const auto buttons = SpareRequestManageController::getActionButtons(orders->spareRequestList.value().at(0));
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0].label, QStringLiteral("Allot"));
        orders->selectStatusTab(8);
        // Tab 8 is the last of the nine and lists four requests here, against one on tab 1, so the
        // size does show that the new list has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!orders->isLoading.value() && orders->spareRequestList.size() == 4, 10000);
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("spareOrdersGrid")));
        save(window, QStringLiteral("spare_orders"));
        // Refresh and "Filter" stand at the end of the page's top bar, beside its title.
        for (const char* name : {"refreshButton", "filterButton"}) {
            QWidget* button = shown(nav->currentWidget(), QString::fromLatin1(name));
            QVERIFY2(button, name);
            // The button's top edge is measured in the window's coordinates: 55 passes and 56
            // fails.
            QVERIFY2(button->mapTo(window, QPoint(0, 0)).y() < 56, name);
        }
        // Up to 1366 wide the status tabs are one scrolling row; wider (below 1950) they wrap as pills.
        QVERIFY(shown(nav->currentWidget(), QStringLiteral("statusTabsScroll")));
        // 1600 lies between the two limits of 1366 and 1950, so the tabs must change from the
        // scrolling row to pills.
        resizeUntilHeld(window, {1600, 800});
        orders->selectStatusTab(0);
        QTRY_VERIFY_WITH_TIMEOUT(!orders->isLoading.value(), 10000);
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("statusTabsScroll")));
        QWidget* pills = shown(nav->currentWidget(), QStringLiteral("spareStatusTabs"));
        QVERIFY(pills);
        // The nine tabs are indexed 0 to 8, which is why 8 is the highest index selected in this
        // test.
        QTRY_COMPARE(pills->findChildren<QWidget*>(QStringLiteral("statusTab")).size(), 9);
        save(window, QStringLiteral("spare_orders_wide"));
        resizeUntilHeld(window, {900, 700});
        save(window, QStringLiteral("spare_orders"));
        resizeUntilHeld(window, {1366, 768});
        QVERIFY(nav->back());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repairs"));

        // ---- small: the menu's print and "Generate Invoice" to the touch point of sale ----
        HostWindow narrow;
        // This second window has its own navigator over the same table of pages, while the
        // registry is shared with the first window. What was saved there is therefore seen here.
        QVERIFY(narrow.open({}, QSize(400, 800), &AppPages::table()));
        Navigator* small = narrow.nav();
        // The argument is the job sheet's id, "js-6", and not the number "JS-106" that the desk
        // shows. The push is not waited for here; the checks below wait for the page.
        fire(small->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-6")}));
        QTRY_COMPARE(small->currentName(), QStringLiteral("/repair-details"));
        // The wide window has left its detail page, so the controller is looked up again and the
        // old pointer is not trusted to be this page's.
        c = Registry::instance().find<RepairDetailsController>();
        QTRY_VERIFY_WITH_TIMEOUT(c && c->jobSheet.value().id == QStringLiteral("js-6") && !c->isLoading.value(), 10000);
        QTRY_VERIFY(shown(small->currentWidget(), QStringLiteral("RepairDetailsSmallScreenViewV2")));
        save(narrow.host(), QStringLiteral("detail"));
        // The first array starts with a text, so finding it empty later proves that the hook ran
        // and was given no ESC/POS bytes. An empty PDF array means that nothing has been sent yet.
        QByteArray sentEscpos("unset"), sentPdf;
        // The hook takes the place of real printing. It holds references to the two local arrays,
        // so it is cleared below once the print has been checked.
        repair_details::sendToReportPrinters = [&](const QByteArray& escpos, const QByteArray& pdf) {
            sentEscpos = escpos;
            sentPdf = pdf;
        };
        QTest::mouseClick(shown(small->currentWidget(), QStringLiteral("detailMenuButton")), Qt::LeftButton);
        QTRY_VERIFY(small->isDialogOnTop() && shown(small->currentWidget(), QStringLiteral("menuPrint")));
        QVERIFY(shown(small->currentWidget(), QStringLiteral("menuPreview")));
        // Each row: a round icon that runs it too, the title, and an arrow drawn as an icon.
        QVERIFY(shown(small->currentWidget(), QStringLiteral("menuPrintIcon")));
        QVERIFY(shown(small->currentWidget(), QStringLiteral("menuPrintArrow")));
        save(narrow.host(), QStringLiteral("menu"));
        QTest::mouseClick(shown(small->currentWidget(), QStringLiteral("menuPrint")), Qt::LeftButton);
        QTRY_VERIFY(!small->isDialogOnTop());
        // The session's job sheet template lays the PDF out, or the desk's refusal shows.
        QTRY_VERIFY_WITH_TIMEOUT(
            !sentPdf.isEmpty() || toasts.messages().contains(repairs_kit::PrintJobSheet::noTemplateMessage()), 15000);
        // When something was sent it must be the PDF alone, and "%PDF" is the signature with which
        // such a file begins.
        if (!sentPdf.isEmpty()) {
            QVERIFY(sentEscpos.isEmpty());
            QVERIFY(sentPdf.startsWith("%PDF"));
        }
        repair_details::sendToReportPrinters = {};
        // The print closed the menu, so it is opened again for its next row.
        QTest::mouseClick(shown(small->currentWidget(), QStringLiteral("detailMenuButton")), Qt::LeftButton);
        QTRY_VERIFY(small->isDialogOnTop() && shown(small->currentWidget(), QStringLiteral("menuGenerateInvoice")));
        QTest::mouseClick(shown(small->currentWidget(), QStringLiteral("menuGenerateInvoice")), Qt::LeftButton);
        QTRY_COMPARE(small->currentName(), QStringLiteral("/pos-v2"));
        QVERIFY(small->back());
        QTRY_COMPARE(small->currentName(), QStringLiteral("/repair-details"));
        // The small add-spares sheet and Spare Orders' cards.
        QTest::mouseClick(shown(small->currentWidget(), QStringLiteral("quickAddSpares")), Qt::LeftButton);
        QTRY_VERIFY(small->isDialogOnTop() && shown(small->currentWidget(), QStringLiteral("AddSparesSmallView")));
        save(narrow.host(), QStringLiteral("add_spares"));
        QTest::mouseClick(buttonText(small->currentWidget(), QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_VERIFY(!small->isDialogOnTop());
        fire(small->pushNamed(QStringLiteral("/spare-request-manage")));
        QTRY_COMPARE(small->currentName(), QStringLiteral("/spare-request-manage"));
        // The wide window's Spare Orders page was left too, so its controller is also looked up
        // again before a tab is chosen.
        orders = Registry::instance().find<SpareRequestManageController>();
        orders->selectStatusTab(8);
        QTRY_VERIFY_WITH_TIMEOUT(!orders->isLoading.value() && orders->spareRequestList.size() == 4, 10000);
        // The same four requests as in the wide grid, now each as a card.
        QTRY_COMPARE(small->currentWidget()->findChildren<QWidget*>(QStringLiteral("spareRequestCard")).size(), 4);
        save(narrow.host(), QStringLiteral("spare_orders"));
        QVERIFY(small->back());
        fire(small->pushNamed(QStringLiteral("/repair-details"), QVariantList{QStringLiteral("js-6")}));
        c = Registry::instance().find<RepairDetailsController>();
        QTRY_VERIFY_WITH_TIMEOUT(c && c->jobSheet.value().id == QStringLiteral("js-6") && !c->isLoading.value(), 10000);
        // The edit button appears without a new check being made, because the one saved in the
        // wide window comes with the job sheet.
        QTRY_VERIFY(shown(small->currentWidget(), QStringLiteral("editQualityCheck")));
        QTest::mouseClick(shown(small->currentWidget(), QStringLiteral("editQualityCheck")), Qt::LeftButton);
        QTRY_VERIFY(small->isDialogOnTop() &&
                    shown(small->currentWidget(), QStringLiteral("RepairQualityCheckSmallView")));
        save(narrow.host(), QStringLiteral("quality_check"));
        QTest::mouseClick(buttonText(small->currentWidget(), QStringLiteral("Cancel")), Qt::LeftButton);
        QTRY_VERIFY(!small->isDialogOnTop());
    }
};

// The class has Q_OBJECT and is declared in a .cpp, so moc's output for it has to be included
// after the class, at the end.
KEMORA_TEST_MAIN(TestRepairDetailsScreens)
}  // namespace tst_repair_details_screens
#include "tst_repair_details_screens.moc"
