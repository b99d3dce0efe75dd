// What the label screens' window tests share: the stand-in service for the test class, the label
// fixture's server, prefs and session for each test, a label route opened in the host window at a
// size, a template, a recording print service, a purchase, and pictures named for the labels.
#pragma once

#include "tests/support/shown_sign_in.h"

#include "app/helpers/shared_pref.h"
#include "app/helpers/theme_helper.h"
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
#include "tests/app/modules/labels/kit/label_support.h"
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
#include "tests/support/standin_test.h"
#include "tests/support/temp_env.h"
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

namespace kemora::test::label_screens {

using test::pdfprobe::Probe;

// Takes every print as a success and keeps what it was sent. The two lists grow together, so
// printers[i] is the printer that got jobs[i]; the job's name is dropped.
class JobRecorder : public printing::SystemPrintService {
public:
    JobRecorder() { install(this); }
    ~JobRecorder() override { uninstall(this); }
    QCoro::Task<printing::TransportResult> printPdf(QString printerName, QByteArray pdf, QString) override {
        printers << printerName;
        jobs << pdf;
        co_return printing::TransportResult::success();
    }
    QStringList printers;
    QList<QByteArray> jobs;
};

// Quantities of 3 and 2, so the two lines stand for 5 labels. The names are what labelTemplate
// puts on a label through $itemName, and previewWithoutAPrinter looks for both in the saved PDF.
inline QJsonObject purchase() {
    const QJsonObject tea{{"_id", "p-tea"}, {"name", "Masala Tea 250g"}, {"sku", "SKU-1002"}, {"isVariable", false}};
    const QJsonObject shirt{{"_id", "p-shirt"}, {"name", "Cotton Shirt"}, {"sku", "SKU-1001"}, {"isVariable", false}};
    const auto batch = [](double qty) {
        return QJsonObject{{"subSku", "B"}, {"purchaseQty", qty}, {"mrpInc", 150}, {"salePriceInc", 120}};
    };
    return {{"_id", "pu-1"},
            {"itemLines", QJsonArray{QJsonObject{{"product", tea}, {"variations", QJsonArray{batch(3)}}},
                                     QJsonObject{{"product", shirt}, {"variations", QJsonArray{batch(2)}}}}}};
}

// The widget's own size goes in the name, so one picture taken at two sizes gives two files:
// "second_preview" at 1366 x 768 becomes labels_second_preview_1366x768.png. A failed save marks
// the test failed, but QVERIFY2 returns only from this function and the caller runs on.
inline void save(QWidget* w, const QString& name) {
    const QString file = screenshotDir() + QStringLiteral("/labels_") + name + QLatin1Char('_') +
                         QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height()) +
                         QStringLiteral(".png");
    QVERIFY2(grabSettled(w).save(file), qPrintable(file));
}

// A row for each label screen, by its route.
inline void bothScreens() {
    // The column's name must match the QFETCH in the test, and the tests compare the route with
    // these exact strings to pick the controller's type.
    QTest::addColumn<QString>("route");
    QTest::newRow("first screen") << "/print-labels";
    QTest::newRow("second screen") << "/print-labels-v2";
}

class LabelScreensTest : public test::StandinTest, public test::labels::LabelFixture {
protected:
    // Null when the host window or the controller does not come, so callers check the pointer
    // before using it.
    template <class C>
    C* open(const QString& route, QSize size, const QVariant& argument = {}) {
        return openPage<C>(route, size, argument);
    }

    // Call it after setUp, which creates the session, and before the preview is started. The one
    // template is both in the list and the default.
    void labelTemplate() {
        TemplateModel t = test::engine::templ(QStringLiteral("Barcode"), QStringLiteral("A4"),
                                              {test::engine::text({}, QStringLiteral("$itemName"))});
        t.id = QStringLiteral("t-1");
        t.title = QStringLiteral("Shelf labels");
        session->barcodeTemplateList.assign({t});
        session->defaultBarcodeTemplate.set(t);
    }

    // From a test class's `init` and `cleanup`.
    void setUp() {
        // A failed check returns at once: the server is still null then, and the next line would
        // use it.
        QVERIFY(begin());
        // A path that a test has not scripted gets a success with an empty list, so a screen's
        // side requests are still answered; previewShare goes on to the point of sale with nothing
        // more scripted.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        signInAdmin();
    }
    void tearDown() { end(); }
};

}  // namespace kemora::test::label_screens
