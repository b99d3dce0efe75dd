// The template gallery in the program's own window, signed in against the stand-in service (its own
// process): the own invoice templates, one made the default (asked first, then synced, so printing
// takes it), the offered ones, another kind, the sample picker handing a sale to the designer, the
// cards of a user who may not change settings, and the small layout; on a fresh machine a purchase's
// print dialog offering the demo's default purchase voucher and printing with it. PNGs at 1366 x 768
// and 700 x 900. The demo's default receipt, synced as the gallery syncs it, prints the change of a
// split payment to a loopback receipt printer, read back with the test's ESC/POS decoder.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/template_types.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/invoice_gallery/views/invoice_gallery_view.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/session_sales.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace tst_invoice_gallery_screen {

using kemora::invoice_gallery::TemplateCardOffline;
using kemora::invoice_gallery::TemplateCardOnline;
using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;
namespace pdfprobe = kemora::test::pdfprobe;

namespace {

QString cardTitleOf(QWidget* card) {
    auto* title = card->findChild<QLabel*>(QStringLiteral("templateTitle"));
    return title ? title->property("fullText").toString() : QString();
}

}  // namespace

class TestInvoiceGalleryScreen : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) {
        test::saveSettled(w, QStringLiteral("invoice_gallery_") + name);
    }
    // The preferences in a folder of the test's own, opened as the program does at start against
    // the service at `base` (sync writes there), and closed when this goes. A failure ends the
    // calling test function: check `QTest::currentTestFailed()` after.
    struct OwnPrefs {
        TempEnv env;
        explicit OwnPrefs(const QString& base) {
            SharedPref::close();
            installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
            installation::setApiBaseUrl(base);
            QVERIFY(SharedPref::init());
        }
        ~OwnPrefs() { SharedPref::close(); }
        Q_DISABLE_COPY_MOVE(OwnPrefs)
    };

private Q_SLOTS:
    // Signs the demo's administrator in through the login pages and waits for the shell.
    static void signIn(MyApp& app, AuthFixture& f) { showAndSignIn(app.window(), app.navigator(), f.state); }

    void galleryInTheWindow() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        OwnPrefs prefs(m_standin.base());
        if (QTest::currentTestFailed()) return;
        // The session's sales, as the sales page loads them: the invoice kind's samples.
        sale_screens::readTheSales();
        if (QTest::currentTestFailed()) return;
        auto* sales = Registry::instance().find<SalesController>();

        // Opened as the documents page's "Design Studio" opens it: the first generation.
        fire(app.navigator()->pushNamed(QStringLiteral("/invoice-gallery"), QVariantList{}));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        auto* c = Registry::instance().find<InvoiceGalleryController>();
        QVERIFY(c);
        QVERIFY(!c->isVersion2.value());
        QTRY_COMPARE_WITH_TIMEOUT(shownAll<TemplateCardOffline>(window).size(), 2, 10000);
        QTRY_VERIFY(!c->sampleSales.isEmpty());
        QCOMPARE(shownAll<QPushButton>(window, QStringLiteral("galleryKind")).size(), 9);
        QList<TemplateCardOffline*> cards = shownAll<TemplateCardOffline>(window);
        QCOMPARE(cardTitleOf(cards[0]), QStringLiteral("Invoice Classic"));
        QVERIFY(cards[0]->property("isDefault").toBool());
        QVERIFY(shown<QAbstractButton>(cards[0], QStringLiteral("galleryDefault")));
        QVERIFY(shown<QAbstractButton>(cards[1], QStringLiteral("galleryApply")));
        // No thumbnail: the placeholder, no eye.
        QVERIFY(shown<QWidget>(cards[0], QStringLiteral("galleryPlaceholder")));
        QVERIFY(!cards[0]->findChild<QWidget*>(QStringLiteral("galleryEye")));
        save(window, QStringLiteral("own"));

        // "Default" on the default's card asks nothing.
        QTest::mouseClick(shown<QAbstractButton>(cards[0], QStringLiteral("galleryDefault")), Qt::LeftButton);
        QVERIFY(!app.navigator()->isDialogOnTop());

        // "Apply" on the second: asked, then the default moves and the sync lets printing take it.
        QTest::mouseClick(shown<QAbstractButton>(cards[1], QStringLiteral("galleryApply")), Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shown<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        save(window, QStringLiteral("apply_question"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Syncing Success")),
                                  qPrintable(toasts.messages().join(" / ")), 10000);
        QVERIFY(toasts.messages().contains(QStringLiteral("Default applied successfully")));
        QTRY_COMPARE(f.state->defaultInvoiceTemplateId.value(), QStringLiteral("tpl-own-b-invoice-v1"));
        QCOMPARE(f.state->invoiceTemplateList.at(0).id.value_or(QString()), QStringLiteral("tpl-own-b-invoice-v1"));
        QTRY_VERIFY([&] {
            const auto now = shownAll<TemplateCardOffline>(window);
            return now.size() == 2 && now[1]->property("isDefault").toBool() && !now[0]->property("isDefault").toBool();
        }());

        // Edit: the picker lists the session's sales; a row hands that sale to the designer.
        cards = shownAll<TemplateCardOffline>(window);
        QTest::mouseClick(shown<QAbstractButton>(cards[0], QStringLiteral("galleryEdit")), Qt::LeftButton);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("gallerySamplePicker")));
        QCOMPARE(shown<QLabel>(window, QStringLiteral("pickerTitle"))->text(), QStringLiteral("Select Bill"));
        const QList<QPushButton*> rows = shownAll<QPushButton>(window, QStringLiteral("pickerRow"));
        QCOMPARE(rows.size(), std::min<qsizetype>(sales->sales.size(), 20));
        QCOMPARE(rows[0]->findChild<QLabel*>(QStringLiteral("pickerRowTitle"))->text(),
                 sales->sales.at(0).invoiceNo.value_or(QString()));
        save(window, QStringLiteral("picker"));
        QTest::mouseClick(rows[0], Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-studio"));
        const QVariantList handed = app.navigator()->currentArguments().toList();
        QCOMPARE(handed.size(), 5);
        QCOMPARE(handed.at(2).value<SaleModel>().id, sales->sales.at(0).id);
        QCOMPARE(handed.at(3).toString(), QStringLiteral("Invoice"));
        QCOMPARE(handed.at(4).toString(), QStringLiteral("A4"));
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));

        // A purchase voucher's samples are the purchase list's lighter records, dated in the picker;
        // the row picked goes to the designer whole, its item lines included.
        QPushButton* purchaseKind = nullptr;
        for (QPushButton* chip : shownAll<QPushButton>(window, QStringLiteral("galleryKind")))
            if (chip->text() == QLatin1String("Purchase Voucher")) purchaseKind = chip;
        QVERIFY(purchaseKind);
        QTest::mouseClick(purchaseKind, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!c->samplePurchases.isEmpty() && !shownAll<TemplateCardOffline>(window).isEmpty(),
                                 10000);
        QVERIFY(!c->samplePurchases.at(0).itemLines);
        QTest::mouseClick(
            shown<QAbstractButton>(shownAll<TemplateCardOffline>(window)[0], QStringLiteral("galleryEdit")),
            Qt::LeftButton);
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("gallerySamplePicker")));
        const QList<QPushButton*> purchaseRows = shownAll<QPushButton>(window, QStringLiteral("pickerRow"));
        QVERIFY(!purchaseRows.isEmpty());
        QVERIFY(!c->pickerRows().first().date.isEmpty());
        QTest::mouseClick(purchaseRows[0], Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-studio"));
        const PurchaseModel previewed = app.navigator()->currentArguments().toList().at(2).value<PurchaseModel>();
        QCOMPARE(previewed.id, c->samplePurchases.at(0).id);
        QVERIFY(previewed.itemLines && !previewed.itemLines->isEmpty());
        QVERIFY(app.navigator()->back());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/invoice-gallery"));
        for (QPushButton* chip : shownAll<QPushButton>(window, QStringLiteral("galleryKind")))
            if (chip->text() == QLatin1String("Invoice")) QTest::mouseClick(chip, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shownAll<TemplateCardOffline>(window).size(), 2, 10000);

        // Online: the offered ones, with "Import" only.
        auto* source = shown<QWidget>(window, QStringLiteral("gallerySource"));
        QVERIFY(source);
        QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(source->width() * 3 / 4, source->height() / 2));
        QTRY_COMPARE(shownAll<TemplateCardOnline>(window).size(), 3);
        QVERIFY(shownAll<TemplateCardOffline>(window).isEmpty());
        QCOMPARE(shownAll<QAbstractButton>(window, QStringLiteral("galleryImport")).size(), 3);
        QVERIFY(shownAll<QAbstractButton>(window, QStringLiteral("galleryEdit")).isEmpty());
        save(window, QStringLiteral("online"));

        // Another kind keeps the source.
        QPushButton* jobSheet = nullptr;
        for (QPushButton* chip : shownAll<QPushButton>(window, QStringLiteral("galleryKind")))
            if (chip->text() == QLatin1String("Job Sheet")) jobSheet = chip;
        QVERIFY(jobSheet);
        QTest::mouseClick(jobSheet, Qt::LeftButton);
        QTRY_VERIFY([&] {
            const auto now = shownAll<TemplateCardOnline>(window);
            return now.size() == 3 && cardTitleOf(now[0]) == QLatin1String("JobSheet Modern");
        }());
        QCOMPARE(c->templateSource.value(), 1);
        // The samples are the desk's first page: the demo's six "In Progress" job sheets.
        QTRY_COMPARE(c->sampleJobSheets.size(), 6);

        // The small layout.
        test::resizeTo(window, {700, 900});
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("InvoiceGallerySmallScreenView")));
        QTRY_COMPARE(shownAll<TemplateCardOnline>(window).size(), 3);
        save(window, QStringLiteral("online"));
        source = shown<QWidget>(window, QStringLiteral("gallerySource"));
        QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(source->width() / 4, source->height() / 2));
        QTRY_COMPARE(shownAll<TemplateCardOffline>(window).size(), 2);
        save(window, QStringLiteral("own"));

        // Without "Modify Settings": title and picture only.
        UserModel plain = f.state->user.value();
        plain.admin = false;
        plain.role = std::nullopt;
        f.state->user.set(plain);
        fire(c->selectTypeHandler(0));
        QTRY_VERIFY([&] {
            const auto now = shownAll<TemplateCardOffline>(window);
            return now.size() == 2 && cardTitleOf(now[0]) == QLatin1String("Invoice Classic");
        }());
        QVERIFY(shownAll<QAbstractButton>(window, QStringLiteral("galleryEdit")).isEmpty());
        QVERIFY(shownAll<QAbstractButton>(window, QStringLiteral("galleryApply")).isEmpty());
        QVERIFY(shownAll<QAbstractButton>(window, QStringLiteral("galleryDefault")).isEmpty());
        save(window, QStringLiteral("read_only"));
        test::resizeTo(window, {1366, 768});
        QTRY_VERIFY(shown<QWidget>(window, QStringLiteral("InvoiceGalleryLargeScreenView")));
        QTRY_COMPARE(shownAll<TemplateCardOffline>(window).size(), 2);
        save(window, QStringLiteral("read_only"));
    }

    // A fresh machine has no template stored: a purchase's "Print/Share" fetches the purchase
    // vouchers the gallery would sync, stores them, and offers them with the demo's default ticked;
    // "Yes" prints the voucher with it. The next dialog offers the stored list without asking again.
    void purchasePrintOffersTheSyncedTemplate() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        OwnPrefs prefs(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QVERIFY(f.state->purchaseTemplateList.isEmpty());
        QVERIFY(!SharedPref::readString(QStringLiteral("purchaseTemplateList")));
        RecordingPrintService system;
        f.state->printers.assign(
            {test::printer(QStringLiteral("A4 Laser"), QStringLiteral("usb"), QStringLiteral("I"), 1)});
        SettingsModel settings = f.state->settingsModel.value();
        settings.printer.emplace().isPdfPrinterActive = true;
        f.state->settingsModel.set(settings);

        // A demo purchase as its detail page holds it.
        QueryParams byId;
        byId.add(QStringLiteral("id"), QStringLiteral("pl-1"));
        const std::optional<PurchaseModel> read = test::await(PurchaseServices::getPurchaseData(byId));
        QVERIFY(read);
        const PurchaseModel purchase = *read;
        QCOMPARE(purchase.voucherNo.value_or(QString()), QStringLiteral("PV-100"));
        const auto openDialog = [&] {
            documents_kit::printPurchasePdfHandler(purchase);
            documents_kit::TemplateChoiceDialog* dialog = nullptr;
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT((dialog = shown<documents_kit::TemplateChoiceDialog>(
                                              window, QStringLiteral("TemplateChoiceDialog"))) != nullptr,
                                         10000);
            }();
            return dialog;
        };
        documents_kit::TemplateChoiceDialog* dialog = openDialog();
        QVERIFY(dialog);
        // Stored as the gallery's sync stores it: the demo's own first-generation purchase vouchers.
        QCOMPARE(f.state->purchaseTemplateList.size(), 2);
        QVERIFY(SharedPref::readString(QStringLiteral("purchaseTemplateList")));
        QStringList offered, ticked;
        for (QCheckBox* row : dialog->rows()) {
            offered << row->text();
            if (row->isChecked()) ticked << row->text();
        }
        QCOMPARE(offered, (QStringList{"PurchaseVoucher Classic", "PurchaseVoucher Compact"}));
        QCOMPARE(ticked, QStringList{"PurchaseVoucher Classic"});
        QCOMPARE(f.state->defaultPurchaseTemplateId.value(), QStringLiteral("tpl-own-a-purchasevoucher-v1"));
        QVERIFY(shown<QPushButton>(dialog, QStringLiteral("yes"))->isEnabled());
        QVERIFY(!shown<QLabel>(dialog, QStringLiteral("hint")));
        save(window, QStringLiteral("purchase_print_fresh"));
        QTest::mouseClick(shown<QPushButton>(dialog, QStringLiteral("yes")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(system.jobs.size() == 1, qPrintable(toasts.messages().join(" / ")), 10000);
        QTRY_VERIFY(!shown<documents_kit::TemplateChoiceDialog>(window, QStringLiteral("TemplateChoiceDialog")));
        pdfprobe::Probe probe;
        const QString printed = pdfprobe::Probe::text(probe.write(system.jobs.at(0).pdf)).simplified();
        QVERIFY2(printed.contains(QLatin1String("PV-100")), qPrintable(printed));
        QVERIFY2(!toasts.messages().contains(QStringLiteral("Syncing Success")),
                 qPrintable(toasts.messages().join(" / ")));

        // Stored now: the dialog opens at once with the same offer.
        documents_kit::printPurchasePdfHandler(purchase);
        dialog = shown<documents_kit::TemplateChoiceDialog>(window, QStringLiteral("TemplateChoiceDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->rows().size(), 2);
        QTest::mouseClick(shown<QPushButton>(dialog, QStringLiteral("no")), Qt::LeftButton);
        QTRY_VERIFY(!shown<documents_kit::TemplateChoiceDialog>(window, QStringLiteral("TemplateChoiceDialog")));
    }

    // A sale of 2,109.00 paid 1,500.00 in cash and 700.00 by card: the business's default receipt
    // (of either generation), synced from the demo, prints what was received and the 91.00 given back.
    void defaultReceiptPrintsTheChange_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("received");  // each generation writes amounts its own way
        QTest::newRow("first generation") << 1 << "2,200.00";
        QTest::newRow("second generation") << 2 << "2200.00";
    }
    void defaultReceiptPrintsTheChange() {
        QFETCH(int, version);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        signIn(app, f);
        if (QTest::currentTestFailed()) return;
        OwnPrefs prefs(m_standin.base());
        if (QTest::currentTestFailed()) return;

        // The receipts synced as the gallery's sync does: the own list kept, the default taken from it.
        QueryParams query;
        query.add(QStringLiteral("type"), QStringLiteral("InvoicePos"));
        query.add(QStringLiteral("version"), QString::number(version));
        const std::optional<QList<TemplateModel>> own = test::await(DesignStudioServices::getOwnTemplate(query));
        QVERIFY(own && !own->isEmpty());
        QVERIFY(SharedPref::writeString(template_types::preferenceKey(TemplateTypes::InvoicePos),
                                        QString::fromUtf8(templateModelsToJson(*own))));
        auto* state = Registry::instance().find<UserstateController>();
        QVERIFY(state);
        state->getSavedTemplate();
        QVERIFY(!state->defaultInvoicePOSTemplateId.value().isEmpty());

        test::LoopbackPrinter counter;
        printing::ThermalPrinterManager& printers = printing::ThermalPrinterManager::instance();
        printers.reset();
        const quint16 port = counter.port();
        printers.setNetworkPortResolver([port](const QString&) { return port; });
        auto restore = qScopeGuard([&printers] {
            printers.reset();
            printers.setNetworkPortResolver({});
        });
        state->printers.assign({test::printer(QStringLiteral("Counter"), QStringLiteral("network"), QStringLiteral("I"),
                                              0, QStringLiteral("127.0.0.1"))});
        SettingsModel settings = state->settingsModel.value();
        settings.printer.emplace().isPosPrinterActive = true;
        settings.printer->isPdfPrinterActive = false;
        state->settingsModel.set(settings);

        SaleModel sale;
        sale.id = QStringLiteral("s-change");
        sale.invoiceNo = QStringLiteral("SA-0091");
        sale.subTotal = 2109.0;
        sale.finalTotal = 2109.0;
        sale_model::ItemLine line;
        line.product = ProductModel::fromJson(QJsonObject{{"_id", "p-saree"}, {"name", "Cotton Saree"}});
        line.quantity = 3;
        line.unitPrice = line.unitPriceIncTax = 703.0;
        sale.itemLines = QList<sale_model::ItemLine>{line};
        transaction_model::TransactionModel cash, card;
        cash.name = QStringLiteral("Cash");
        cash.amount = 1500.0;
        card.name = QStringLiteral("Card");
        card.amount = 700.0;
        sale.paymentLines = QList<transaction_model::TransactionModel>{cash, card};
        PrintInvoiceControllerV2 dispatch;
        const DispatchReport report = test::await(dispatch.printInvoice(sale));
        QVERIFY2(report.deliveredCount() == 1, qPrintable(toasts.messages().join(" | ")));
        const escpos_test::Printout printout = escpos_test::decode(counter.received);
        QVERIFY2(printout.errors.isEmpty(), qPrintable(printout.errors.join(" | ")));
        QStringList lines;
        for (const escpos_test::PrintedLine& l : printout.lines)
            if (!l.isBlank()) lines << l.text().simplified();
        // A caption and its value on one printed line: "Bill No: SA-0091".
        const auto printed = [&](const QString& caption, const QString& value) {
            return lines.contains(caption + QStringLiteral(": ") + value);
        };
        QFETCH(QString, received);
        QVERIFY2(printed("Paid", received), qPrintable(lines.join(" / ")));
        QVERIFY2(printed("Change", "91.00"), qPrintable(lines.join(" / ")));
        QVERIFY2(printed("Bill No", "SA-0091"), qPrintable(lines.join(" / ")));
    }
};

KEMORA_TEST_MAIN(TestInvoiceGalleryScreen)

}  // namespace tst_invoice_gallery_screen

#include "tst_invoice_gallery_screen.moc"
