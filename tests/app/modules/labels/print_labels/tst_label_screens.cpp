// The label screens in a window: the layout by width (767 small, 768 large), the first screen's
// "Print" (small: a tap prints, a long press opens the preview; large: a tap opens the print
// dialogue), the preview page with its bar, the options panel's fields kept at once, the denial page
// without "Print Label"; pictures of both screens and the options panel at 1366 x 768 and 400 x 800;
// and the second screen end to end in the program's window against the stand-in service: two products
// picked, counts set, printed on a PDF-file printer and the labels read back from the printed page;
// the first screen in a fresh demo, whose print dialogue fetches the barcode templates, and whose
// labels of two variants name each.
#include "tests/support/shown_sign_in.h"

#include "app/helpers/shared_pref.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/file_share.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/search_picker/picker_core.h"
#include "app/widgets/widget_style.h"
#include "tests/app/modules/labels/print_labels/label_support.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/barcode_read.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/json_call.h"
#include "tests/support/session_at.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shared_paths.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPrinter>
#include <QTest>

namespace tst_label_screens {
using namespace kemora;
using namespace kemora::test;
using test::pdfprobe::Probe;

namespace {

// Stands in for the system's print service for as long as it lives: the constructor installs it
// and the destructor takes it out again, so a test declares it as a local before it prints. Entry
// i of printers belongs to entry i of jobs.
class JobRecorder : public printing::SystemPrintService {
public:
    JobRecorder() { install(this); }
    ~JobRecorder() override { uninstall(this); }
    // Finishes without suspending and reports success, so the caller goes on as after a real
    // print. A job is recorded before the caller has its result; tests therefore wait for the job
    // and for the "Success" message separately. The last argument is ignored.
    QCoro::Task<printing::TransportResult> printPdf(QString printerName, QByteArray pdf, QString) override {
        printers << printerName;
        jobs << pdf;
        co_return printing::TransportResult::success();
    }
    QStringList printers;
    QList<QByteArray> jobs;
};

// A purchase in the form the label routes take as their argument. The quantities become the label
// counts, and the tests' totals rest on them: 3 + 2 gives "5 Labels from 2 items". The product
// names are looked for in printed text, so a change here must be carried into those checks.
QJsonObject purchase() {
    const QJsonObject tea{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}, {"sku", "SKU-1002"}, {"isVariable", false}};
    const QJsonObject shirt{{"_id", "p-shirt"}, {"name", "Cotton Shirt"}, {"sku", "SKU-1001"}, {"isVariable", false}};
    // Both batches carry the same sub-SKU and prices; the quantity alone tells them apart.
    const auto batch = [](double qty) {
        return QJsonObject{{"subSku", "B"}, {"purchaseQty", qty}, {"mrpInc", 150}, {"salePriceInc", 120}};
    };
    return {{"_id", "pu-1"},
            {"itemLines", QJsonArray{QJsonObject{{"product", tea}, {"variations", QJsonArray{batch(3)}}},
                                     QJsonObject{{"product", shirt}, {"variations", QJsonArray{batch(2)}}}}}};
}

// The widget's size is part of the file name, so one name can be used at several sizes in a test
// without overwriting: "first_screen" is saved at 400 x 800 and again at 1366 x 768. A failed save
// marks the test as failed but returns only from this helper; the calling test runs on.
void save(QWidget* w, const QString& name) {
    const QString file = screenshotDir() + QStringLiteral("/labels_") + name + QLatin1Char('_') +
                         QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height()) +
                         QStringLiteral(".png");
    QVERIFY2(grabSettled(w).save(file), qPrintable(file));
}

// A row for each label screen, by its route.
void bothScreens() {
    // Works on the table of the test being prepared, so it is to be called from a _data function.
    // The column's name must match the QFETCH of the test that uses it.
    QTest::addColumn<QString>("route");
    QTest::newRow("first screen") << "/print-labels";
    QTest::newRow("second screen") << "/print-labels-v2";
}

}  // namespace

class TestLabelScreens : public QObject, test::labels::LabelFixture {
    Q_OBJECT

    test::StandinProcess m_standin;

    // Opens the route in the fixture's window and hands back the page's controller, which the
    // callers check for null. Without an argument the page gets an invalid QVariant, as the layout
    // test does.
    template <class C>
    C* open(const QString& route, QSize size, const QVariant& argument = {}) {
        return openPage<C>(route, size, argument);
    }

    // Gives the session one template, both in its list and as the default. Tests call it before
    // they open a page. The template prints nothing but the item's name, so counting a product's
    // name in the printed text counts its labels.
    void labelTemplate() {
        TemplateModel t = test::engine::templ(QStringLiteral("Barcode"), QStringLiteral("A4"),
                                              {test::engine::text({}, QStringLiteral("$itemName"))});
        t.id = QStringLiteral("t-1");
        t.title = QStringLiteral("Shelf labels");
        session->barcodeTemplateList.assign({t});
        session->defaultBarcodeTemplate.set(t);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }
    void init() {
        QVERIFY(begin());
        // Any request a test has not scripted gets a success with an empty list, so by default
        // there are no products and no templates to fetch. A test that needs another answer adds
        // it with on().
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // The administrator passes the pages' permission check; denied() replaces this user before
        // it opens a page.
        signInAdmin();
    }
    void cleanup() { end(); }

    void layoutByWidth_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("layout");
        QTest::newRow("first, 767") << "/print-labels" << 767 << "printLabelsSmall";
        QTest::newRow("first, 768") << "/print-labels" << 768 << "printLabelsLarge";
        QTest::newRow("second, 767") << "/print-labels-v2" << 767 << "printLabelsV2Small";
        QTest::newRow("second, 768") << "/print-labels-v2" << 768 << "printLabelsV2Large";
    }
    void layoutByWidth() {
        QFETCH(QString, route);
        QFETCH(int, width);
        QFETCH(QString, layout);
        // The two controllers are different types, so the first is cast to QObject* to give both
        // branches of the conditional one type. Only whether the pointer is null matters here.
        QVERIFY(route == "/print-labels" ? static_cast<QObject*>(open<PrintLabelsController>(route, {width, 800}))
                                         : open<PrintLabelsV2Controller>(route, {width, 800}));
        QTRY_VERIFY(test::shown<QWidget>(window.host(), layout));
    }

    // Small: a tap prints at once, a long press opens the preview; large: a tap opens the dialogue.
    void firstScreenPrintButton() {
        JobRecorder jobs;
        ToastRecorder toasts;
        labelTemplate();
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), {400, 800}, QVariant(purchase()));
        QVERIFY(c);
        // A freshly opened controller has no printer, as previewWithoutAPrinter checks, so one is
        // set before the tap.
        c->setPrinter(QStringLiteral("Shelf"));
        QAbstractButton* print = nullptr;
        // The assignment is repeated at every poll, so the pointer holds the button once the wait
        // ends. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((print = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPrint"))));
        QTRY_VERIFY(test::shown<QLineEdit>(window.host(), QStringLiteral("labelCount")));
        // Typing a count on the small layout leaves the total; the print reads it back.
        QLineEdit* count = test::shown<QLineEdit>(window.host(), QStringLiteral("labelCount"));
        // Selecting first makes the typed digit replace the 3; otherwise it would be added to it.
        // Every line's field has the same object name, and the totals below show that this is the
        // first line's.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("1"));
        QCOMPARE(c->totalsText(), QStringLiteral("5 Labels from 2 items"));
        // Press and release follow each other at once, too quickly to count as a long press.
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_COMPARE(jobs.jobs.size(), 1);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Success")));
        Probe probe;
        // The tea was bought three times, so one label shows that the typed count was printed and
        // not the quantity. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(int(Probe::text(probe.write(jobs.jobs[0])).count(QStringLiteral("Masala Tea"))), 1);
        // After the print has read the field back the total is 1 + 2 = 3.
        QCOMPARE(c->totalsText(), QStringLiteral("3 Labels from 2 items"));
        save(window.host(), QStringLiteral("first_screen"));
        // The long press: the preview page, and no print.
        QTest::mousePress(print, Qt::LeftButton);
        QWidget* preview = nullptr;
        QTRY_VERIFY((preview = test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage"))));
        QTest::mouseRelease(print, Qt::LeftButton);
        QTRY_VERIFY(test::shown<PdfPreviewCommon>(window.host(), QStringLiteral("labelPreviewPdf")));
        // A preview that is not there yet reads as 0 pages, which keeps the wait going.
        QTRY_VERIFY(test::readShown<PdfPreviewCommon>(window.host(), {}, &PdfPreviewCommon::pageCount, 0) >= 1);
        QCOMPARE(jobs.jobs.size(), 1);
        save(window.host(), QStringLiteral("first_preview"));
        test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPreviewClose"))->click();
        QTRY_VERIFY(!test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage")));
        // Large: the dialogue, which the long press does not open.
        window.host()->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("printLabelsLarge")));
        QTRY_VERIFY((print = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPrint"))));
        save(window.host(), QStringLiteral("first_screen"));
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelPrintDialogue")));
        save(window.host(), QStringLiteral("first_dialogue"));
        // Opening the dialogue prints nothing by itself; a print would have made this 2.
        QCOMPARE(jobs.jobs.size(), 1);
    }

    // The options panel shows under "More Options"; a change of a field is stored at once.
    void secondScreenOptions() {
        // Neither a printer nor a template is set up, as this test prints nothing.
        auto* c = open<PrintLabelsV2Controller>(QStringLiteral("/print-labels-v2"), {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        QAbstractButton* more = nullptr;
        QTRY_VERIFY((more = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelMoreOptions"))));
        QVERIFY(!test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel")));
        save(window.host(), QStringLiteral("second_screen"));
        more->click();
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel")));
        // Each of the first five fields follows the icon of what it sets.
        const QList<QPair<QString, IconKind>> marks{{"labelFontSize", IconKind::textSize},
                                                    {"labelMaxLines", IconKind::alignLeft},
                                                    {"labelBarcodeHeight", IconKind::barcode},
                                                    {"labelHeight", IconKind::heightArrows},
                                                    {"labelWidth", IconKind::widthArrows}};
        for (const auto& [name, kind] : marks) {
            auto* mark = test::shown<QLabel>(window.host(), name + QStringLiteral("Icon"));
            // The mark must be a picture; a label that shows a character in its place fails here.
            QVERIFY2(mark && mark->text().isEmpty(), qPrintable(name));
            // The expected icon is drawn with the same call, so kind, colour and the size of 18
            // must all match to the pixel. They are compared as images because QPixmap has no
            // comparison of its own.
            QCOMPARE(mark->pixmap().toImage(), iconPixmap(kind, ThemeHelper::primaryColor(), 18).toImage());
        }
        auto* perRow = test::shown<QLineEdit>(window.host(), QStringLiteral("labelItemPerRow"));
        QVERIFY(perRow);
        perRow->selectAll();
        QTest::keyClicks(perRow, QStringLiteral("4"));
        // Compared without waiting: the value must be stored by the time the key press returns. A
        // missing key reads as an empty string and so fails the comparison instead of throwing.
        QCOMPARE(SharedPref::readString(QStringLiteral("itemPerRow")).value_or(QString()), QStringLiteral("4"));
        QCOMPARE(c->itemPerRowField.text.value(), QStringLiteral("4"));
        // Typing a count updates the total at once here.
        QLineEdit* count = test::shown<QLineEdit>(window.host(), QStringLiteral("labelCount"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("6"));
        // 6 + 2 = 8, with no print in between; on the first screen the same typing leaves the
        // total as it was.
        QTRY_COMPARE(test::shownText<QLabel>(window.host(), QStringLiteral("labelTotals")),
                     QStringLiteral("8 Labels from 2 items"));
        save(window.host(), QStringLiteral("second_options"));
        // The options panel alone at the small size.
        window.host()->resize(400, 800);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("printLabelsV2Small")));
        save(window.host(), QStringLiteral("second_screen"));
        // Going to the small layout and back must leave the panel open: it is awaited here without
        // another press of "More Options", and looked up afresh for the next step.
        window.host()->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel")));
        QWidget* panel = test::shown<QWidget>(window.host(), QStringLiteral("labelOptionsPanel"));
        // Without a parent the panel is a window of its own, so it can be given any size apart
        // from the page. It also has no owner left to delete it, which is why the unique_ptr takes
        // it over. Changing the parent hides a widget, hence the show() below.
        panel->setParent(nullptr);
        std::unique_ptr<QWidget> owner(panel);
        panel->resize(400, 800);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        save(panel, QStringLiteral("options_panel"));
        panel->resize(1366, 768);
        save(panel, QStringLiteral("options_panel"));
    }

    // The preview's share hands over "document.pdf"; the first screen's preview stays, the second
    // screen goes on to the point of sale through its route.
    void previewShare_data() {
        // An empty "after" means that the preview stays open once the file is shared; otherwise it
        // is the route that must be current.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("after");
        QTest::newRow("first screen") << "/print-labels"
                                      << "";
        QTest::newRow("second screen") << "/print-labels-v2"
                                       << "/pos-v2";
    }
    void previewShare() {
        QFETCH(QString, route);
        QFETCH(QString, after);
        test::SharedPaths share;
        labelTemplate();
        // Both controllers derive from LabelLinesController, and the cast to it gives the
        // conditional one type. From here on the test drives either screen through that base.
        LabelLinesController* c = route == "/print-labels"
                                      ? static_cast<LabelLinesController*>(
                                            open<PrintLabelsController>(route, {1366, 768}, QVariant(purchase())))
                                      : open<PrintLabelsV2Controller>(route, {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        c->setPrinter(QStringLiteral("Shelf"));
        // Leads to the preview page, not to a print.
        c->startPrint2();
        QAbstractButton* send = nullptr;
        // Being shown is not enough: click() does nothing on a disabled button, so the wait also
        // covers its being enabled. The null check comes first, as the lookup gives null until the
        // page is there.
        QTRY_VERIFY((send = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPreviewShare"))) &&
                    send->isEnabled());
        if (route == "/print-labels-v2") save(window.host(), QStringLiteral("second_preview"));
        send->click();
        // The share must be handed over within the click, as there is no wait. Only the file's
        // name is fixed; its folder may be any.
        QCOMPARE(share.shared.size(), 1);
        QVERIFY(share.shared[0].endsWith(QStringLiteral("/document.pdf")));
        QVERIFY(QFile::exists(share.shared[0]));
        if (after.isEmpty()) {
            QVERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage")));
        } else {
            QTRY_COMPARE(window.nav()->currentName(), after);
            // The registered controller shows that the point of sale's page was really built and
            // that more than the route's name has changed.
            QVERIFY(Registry::instance().isRegistered(QByteArrayLiteral("PosV2Controller")));
        }
    }

    void denied_data() { bothScreens(); }
    void denied() {
        QFETCH(QString, route);
        // Takes the place of the administrator signed in by init(). It has to happen before the
        // route is pushed, so that the gate judges this user.
        session->user.set(test::userWith({QStringLiteral("View Sales")}));
        QVERIFY(window.open(QStringLiteral("home"), {1366, 768}, &AppPages::table()));
        // The route is pushed by hand because open() is for pages whose controller the test wants,
        // and here the gate is what is awaited. The task is kept but not awaited; the checks poll
        // for the page instead.
        auto task = window.nav()->pushNamed(route);
        Q_UNUSED(task);
        PermissionCheckerView* gate = nullptr;
        QTRY_VERIFY((gate = test::shown<PermissionCheckerView>(window.host())));
        // Both the gate's decision and what the user sees are checked, since one could hold
        // without the other.
        QVERIFY(!gate->isGranted());
        QTRY_VERIFY(gate->deniedPage()->isVisible());
    }

    // Nothing stored and nothing to be had: the dialogue offers no template and says why (the
    // business has none of the kind, or the list could not be fetched).
    void dialogueWithNothingToOfferSaysWhy_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("why");
        QTest::newRow("none of the kind") << 200 << "No template for this document: add one in the Design Studio";
        QTest::newRow("not fetched") << 500 << "The templates could not be loaded. Check the connection and try again";
    }
    void dialogueWithNothingToOfferSaysWhy() {
        QFETCH(int, status);
        QFETCH(QString, why);
        // No template is put into the session, so the dialogue has to fetch its list. Both rows
        // end with nothing to offer and differ only in the status and the success flag, which is
        // what must select the message.
        server->on(QStringLiteral("/design-studio/template/designs"),
                   ScriptedAnswer::json(status == 200 ? QJsonObject{{"success", true}, {"data", QJsonArray{}}}
                                                      : QJsonObject{{"success", false}},
                                        status),
                   "GET");
        auto* c = open<PrintLabelsController>(QStringLiteral("/print-labels"), {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        QAbstractButton* print = nullptr;
        QTRY_VERIFY((print = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPrint"))));
        QTest::mouseClick(print, Qt::LeftButton);
        QLabel* notice = nullptr;
        QTRY_VERIFY((notice = test::shown<QLabel>(window.host(), QStringLiteral("labelTemplateNotice"))));
        QCOMPARE(notice->text(), why);
        QCOMPARE(test::shown<QComboBox>(window.host(), QStringLiteral("labelTemplateChoice"))->count(), 0);
        // The barcode list of the first generation was asked for.
        const auto asked = std::find_if(server->requests.begin(), server->requests.end(), [](const RecordedRequest& r) {
            return r.path.endsWith(QLatin1String("/design-studio/template/designs")) &&
                   r.query.queryItemValue("type") == QLatin1String("Barcode");
        });
        QVERIFY(asked != server->requests.end());
        QCOMPARE(asked->query.queryItemValue("version"), QStringLiteral("1"));
    }

    // Without any printer the preview shows the labels, on both screens, and saves their PDF: the
    // saved file reads back with the labels' names.
    void previewWithoutAPrinter_data() { bothScreens(); }
    void previewWithoutAPrinter() {
        QFETCH(QString, route);
        ToastRecorder toasts;
        test::SharedPaths files;
        labelTemplate();
        LabelLinesController* c = route == "/print-labels"
                                      ? static_cast<LabelLinesController*>(
                                            open<PrintLabelsController>(route, {1366, 768}, QVariant(purchase())))
                                      : open<PrintLabelsV2Controller>(route, {1366, 768}, QVariant(purchase()));
        QVERIFY(c);
        // Pins down the precondition: if a controller ever started with a printer, the rest would
        // no longer test what the name says.
        QVERIFY(c->printerUrl.isEmpty());
        c->startPrint2();
        QTRY_VERIFY(test::shown<QWidget>(window.host(), QStringLiteral("labelPreviewPage")));
        // Making and drawing the PDF is given 20 seconds in place of the usual five of
        // QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<PdfPreviewCommon>(window.host(), QStringLiteral("labelPreviewPdf")),
                                 20000);
        // Having no printer must not be reported as an error, so no message of any kind is
        // accepted.
        QVERIFY(toasts.messages().isEmpty());
        QAbstractButton* saveFile = nullptr;
        QTRY_VERIFY((saveFile = test::shown<QAbstractButton>(window.host(), QStringLiteral("labelPreviewSave"))) &&
                    saveFile->isEnabled());
        // Both rows run at the same window size, so the size in the file name cannot keep them
        // apart; the name has to.
        save(window.host(), route == "/print-labels" ? QStringLiteral("first_preview_no_printer")
                                                     : QStringLiteral("second_preview_no_printer"));
        saveFile->click();
        QCOMPARE(files.saved.size(), 1);
        QCOMPARE(files.savedNames, QStringList{QStringLiteral("document.pdf")});
        Probe probe;
        // Runs of white space and line breaks become single spaces, so a name that wraps inside
        // its label is still found.
        const QString text = Probe::text(probe.write(files.saved.first())).simplified();
        QVERIFY2(text.contains(QStringLiteral("Masala Tea 250g")) && text.contains(QStringLiteral("Cotton Shirt")),
                 qPrintable(text));
    }

    // The first screen in a fresh demo: nothing stored on this machine, so its print dialogue
    // fetches the business's barcode templates and offers them with the default chosen; the labels of
    // a purchase's two variants of one product name each variant.
    void firstScreenInAFreshDemo() {
        // Declared before the app and so destroyed after it. This test uses the app's own window
        // and the state in f, not the fixture's window and session.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        JobRecorder jobs;
        sale_screens::signInWide(app, f);
        // A failed check inside signInWide() returns only from that function, so the test has to
        // stop here itself.
        if (QTest::currentTestFailed()) return;
        QWidget* w = app.window();
        // The list is empty after the sign-in, so the templates offered below can only have come
        // from the dialogue's own fetch.
        QVERIFY(f.state->barcodeTemplateList.isEmpty());
        QNetworkAccessManager net;
        const QJsonObject bought =
            test::jsonCall(net, m_standin.base(), f.state->token.value(), QStringLiteral("purchase/single?id=pl-1"))
                .value("data")
                .toObject();
        QVERIFY(!bought.isEmpty());
        auto task = app.navigator()->pushNamed(QStringLiteral("/print-labels"), QVariant(bought));
        Q_UNUSED(task);
        PrintLabelsController* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PrintLabelsController>()));
        // Three labelled items: the two variants of the shirt and the tea, whose names are looked
        // for in the print below.
        QTRY_COMPARE(c->labelItems.size(), 3);
        QAbstractButton* print = nullptr;
        QTRY_VERIFY((print = test::shown<QAbstractButton>(w, QStringLiteral("labelPrint"))));
        QTest::mouseClick(print, Qt::LeftButton);
        QComboBox* choice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((choice = test::shown<QComboBox>(w, QStringLiteral("labelTemplateChoice"))), 10000);
        QStringList offered;
        // The entries are read with no further wait, so the choice has to be filled by the time it
        // is shown.
        for (int i = 0; i < choice->count(); ++i) offered << choice->itemText(i);
        // The order counts as well. The outer parentheses keep the comma inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(offered, (QStringList{QStringLiteral("Barcode Classic"), QStringLiteral("Barcode Compact")}));
        QCOMPARE(choice->currentText(), QStringLiteral("Barcode Classic"));
        QVERIFY(!test::shown<QLabel>(w, QStringLiteral("labelTemplateNotice")));
        save(w, QStringLiteral("first_fresh_demo_dialogue"));
        // The preview without a printer shows the labels; closed, the screen is back.
        test::shown<QAbstractButton>(w, QStringLiteral("labelPrintPreview"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<PdfPreviewCommon>(w, QStringLiteral("labelPreviewPdf")), 20000);
        // ST2 is the message of a print with no template chosen, so its absence shows that the
        // dialogue's default reached the preview.
        QVERIFY(!toasts.messages().contains(QStringLiteral("Something went wrong (ST2)")));
        save(w, QStringLiteral("first_fresh_demo_preview"));
        test::shown<QAbstractButton>(w, QStringLiteral("labelPreviewClose"))->click();
        QTRY_VERIFY(!test::shown<QWidget>(w, QStringLiteral("labelPreviewPage")));
        // With a printer, "Yes" prints through the default template: each variant named.
        c->setPrinter(QStringLiteral("Shelf"));
        // The first dialogue must be gone before the button is clicked again; otherwise the "Yes"
        // found below could be the old one's.
        QTRY_VERIFY(!test::shown<QWidget>(w, QStringLiteral("labelPrintDialogue")));
        QTest::mouseClick(print, Qt::LeftButton);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = test::shown<QAbstractButton>(w, QStringLiteral("labelPrintYes"))));
        yes->click();
        QTRY_COMPARE_WITH_TIMEOUT(jobs.jobs.size(), 1, 20000);
        Probe probe;
        const QString printed = Probe::text(probe.write(jobs.jobs[0])).simplified();
        QVERIFY2(printed.contains(QStringLiteral("Cotton Shirt Red M")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Cotton Shirt Red L")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Masala Tea 250g")), qPrintable(printed));
        // The demo's labels share one sheet, each with its code as a barcode that reads back.
        const QString path = probe.write(jobs.jobs[0]);
        // One entry per page, so all three items together fit one sheet.
        QCOMPARE(Probe::pageSizes(path).size(), 1);
        // An item without an SKU adds an empty string to the list. An unread barcode must
        // therefore be ruled out by itself below, or it could match such an entry.
        QStringList skus;
        for (const auto& item : c->labelItems) skus << item.sku.value_or(QString());
        // Rendered at 200 dots per inch, finer than the 72 used for the layout check in
        // endToEndAgainstTheStandin, so that narrow bars stay apart. One code read from the sheet
        // is enough, whichever item it belongs to.
        const QString read = test::readCode128(probe.render(path, 1, 200));
        QVERIFY2(!read.isEmpty() && skus.contains(read),
                 qPrintable(read + QStringLiteral(" of ") + skus.join(QLatin1Char(','))));
    }

    // The second screen in the program's window on the stand-in: two products picked through the
    // search, their counts set, printed on a PDF-file printer; the printed page has a label in the
    // first five cells and none after.
    void endToEndAgainstTheStandin() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        sale_screens::signInWide(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* w = app.window();
        // No argument is passed, so the screen starts without lines and both come from the search.
        auto task = app.navigator()->pushNamed(QStringLiteral("/print-labels-v2"));
        Q_UNUSED(task);
        PrintLabelsV2Controller* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<PrintLabelsV2Controller>()));
        PickerCore* picker = nullptr;
        QTRY_VERIFY((picker = test::shown<PickerCore>(w, QStringLiteral("labelProductSearch"))));
        for (const QString& text : {QStringLiteral("Masala"), QStringLiteral("Cotton")}) {
            picker->lineEdit()->setFocus();
            QTest::keyClicks(picker->lineEdit(), text);
            // choose(0) needs a finished search with at least one option. The emptied field after
            // it shows that the pick was taken; without that wait "Cotton" could be typed onto the
            // end of "Masala".
            QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
            picker->choose(0);
            QTRY_COMPARE(picker->lineEdit()->text(), QString());
        }
        QCOMPARE(c->labelItems.size(), 2);
        // The lines exist in the controller at once, but their fields are widgets that may follow
        // later, hence the wait before they are collected. Which field belongs to which product
        // does not matter: 3 + 2 is 5 either way, and the page check only asks which cells are
        // filled.
        QTRY_COMPARE(w->findChildren<QLineEdit*>(QStringLiteral("labelCount")).size(), 2);
        const QList<QLineEdit*> counts = w->findChildren<QLineEdit*>(QStringLiteral("labelCount"));
        counts[0]->selectAll();
        QTest::keyClicks(counts[0], QStringLiteral("3"));
        counts[1]->selectAll();
        QTest::keyClicks(counts[1], QStringLiteral("2"));
        QTRY_COMPARE(test::shownText<QLabel>(w, QStringLiteral("labelTotals")),
                     QStringLiteral("5 Labels from 2 items"));
        save(w, QStringLiteral("second_end_to_end"));
        // The printer: a PDF file.
        Probe probe;
        const QString printed = probe.path(QStringLiteral("printed.pdf"));
        printing::QtSystemPrintService service;
        // The real print service runs here, with only its printer replaced by one that writes a
        // PDF. The path is captured by value, and the printer's name is ignored, so the name set
        // below can be anything.
        service.printerFactory = [printed](const QString&) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(printed);
            return p;
        };
        printing::SystemPrintService::install(&service);
        c->setPrinter(QStringLiteral("PDF file"));
        // Earlier messages are dropped, so the "Success" awaited below is this print's.
        toasts.clear();
        test::shown<QAbstractButton>(w, QStringLiteral("labelPrint"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Success")), 20000);
        printing::SystemPrintService::uninstall(&service);
        QCOMPARE(Probe::pageSizes(printed).size(), 1);
        // The sheet is drawn into the page inside 2 cm margins, kept in proportion.
        const QImage page = probe.render(printed, 1, 72).convertToFormat(QImage::Format_Grayscale8);
        // 20 mm in points, about 56.7. The divisors below are A4 in points. A page of 595 x 842
        // pixels gives 481.6 / 595.28 = 0.809 across and 728.6 / 841.89 = 0.865 down; the smaller
        // is taken, since the sheet must fit both ways without being distorted.
        const double margin = 20 * 72 / 25.4;
        const double fit = std::min((page.width() - 2 * margin) / 595.2756, (page.height() - 2 * margin) / 841.8898);
        // Cells count along the rows, five to a row, so the whole-number division is wanted: cell
        // 7 is column 2 of row 1, at x = 14.17 + 2 * 113.39 = 240.9 and y = 28.35 + 60.40 = 88.7
        // points on the sheet. Scaled by 0.809 and moved by the margin and 5 pixels, its area
        // starts at pixel 256, 133.
        const auto inked = [&](int cell) {
            const double x = 14.1732 + (cell % 5) * 113.3858, y = 28.3465 + (cell / 5) * 60.3998;
            // Taking 5 pixels off each side keeps the ink of a neighbouring cell, or a small
            // rounding error, out of the count.
            const QRect r(int(margin + x * fit + 5), int(margin + y * fit + 5), int(113.3858 * fit - 10),
                          int(60.3998 * fit - 10));
            int dark = 0;
            // QRect's right and bottom are its last pixels inside, hence the <=. Each pixel darker
            // than mid-grey adds one.
            for (int yy = r.top(); yy <= r.bottom(); ++yy)
                for (int xx = r.left(); xx <= r.right(); ++xx) dark += qGray(page.pixel(xx, yy)) < 128;
            // More than 20 dark pixels are asked for, so a few stray ones do not make an empty
            // cell count as printed.
            return dark > 20;
        };
        // 3 + 2 labels fill the first row exactly. The next seven cells, all of the second row and
        // two of the third, must be empty, so both a missing label and an extra one fail, and the
        // message names the cell.
        for (int cell = 0; cell < 5; ++cell) QVERIFY2(inked(cell), qPrintable(QString::number(cell)));
        for (int cell = 5; cell < 12; ++cell) QVERIFY2(!inked(cell), qPrintable(QString::number(cell)));
    }
};

KEMORA_TEST_MAIN(TestLabelScreens)
}  // namespace tst_label_screens
#include "tst_label_screens.moc"
