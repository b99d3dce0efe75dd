// What the label screens' controller tests share: the label fixture's server, prefs and session for
// each test, a label route opened in the host window, the templates of both generations, a recording
// print service, and the purchases and products the server answers.
#pragma once

#include "app/data/api/services/product_services.h"
#include "app/helpers/shared_pref.h"
#include "app/platform/installation_settings.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/lazy_card_grid.h"
#include "tests/app/modules/labels/kit/label_support.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/engine_fixtures.h"
#include "tests/app/templates/v2_fixtures.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>

namespace kemora::test::label_lines {

using test::ScriptedAnswer;
using test::pdfprobe::Probe;

// Records the jobs sent to system printers; lists the printers it was given; refuses when told to.
class LabelPrintService : public printing::SystemPrintService {
public:
    struct Job {
        QString printer;
        QByteArray pdf;
        QString jobName;
    };
    // Installed as the print service for as long as it lives, so a test declares it as a local
    // before it prints. Leaving the test function uninstalls it before cleanup runs.
    LabelPrintService() { install(this); }
    ~LabelPrintService() override { uninstall(this); }
    QCoro::Task<QList<printing::SystemPrinter>> listPrinters() override { co_return printers; }
    // The job is recorded before the answer is chosen, so a refused print is counted too:
    // printChecks expects one job and the ST2 toast from the same call.
    QCoro::Task<printing::TransportResult> printPdf(QString printerName, QByteArray pdf, QString jobName) override {
        jobs.append({printerName, pdf, jobName});
        co_return refuse ? printing::TransportResult::failure(QStringLiteral("paper jam"))
                         : printing::TransportResult::success();
    }
    QList<printing::SystemPrinter> printers;
    QList<Job> jobs;
    bool refuse = false;
};

// Prices and size M are fixed; the SKU, the quantity and the stock vary. The quantity is a
// QJsonValue so that a caller can pass a number, such as 2.7, or Undefined for a batch that has
// none.
inline QJsonObject batch(const QString& subSku, const QJsonValue& qty, double stock = 0) {
    QJsonObject b{{"subSku", subSku},
                  {"mrpInc", 150},
                  {"salePriceInc", 120},
                  {"purchasePriceExc", 90},
                  {"inStock", stock},
                  {"variation1", QJsonObject{{"id", QJsonObject{{"_id", "t1"}, {"name", "Size"}}}, {"value", "M"}}}};
    // Undefined leaves the key out instead of sending null or 0; purchaseLines expects such a
    // batch to give a line with 0 labels.
    if (!qty.isUndefined()) b.insert("purchaseQty", qty);
    return b;
}

// Three lines; the second has no batches.
inline QJsonObject purchase() {
    // The tea line buys 2.7, which purchaseLines expects to be cut to 2 labels; the last line has
    // no quantity and gives 0. With the line without batches refused, the screen holds two items
    // and 2 labels.
    const QJsonObject tea{{"_id", "p-tea"}, {"name", "Masala Tea"}, {"sku", "SKU-1002"}, {"isVariable", false}};
    const QJsonObject shirt{{"_id", "p-shirt"}, {"name", "Cotton Shirt"}, {"sku", "SKU-1001"}, {"isVariable", true}};
    return {
        {"_id", "pu-1"},
        {"itemLines", QJsonArray{QJsonObject{{"product", tea}, {"variations", QJsonArray{batch("SKU-1002-A", 2.7)}}},
                                 QJsonObject{{"product", shirt}, {"variations", QJsonArray{}}},
                                 QJsonObject{{"product", shirt},
                                             {"variations", QJsonArray{batch("SKU-1001-M", QJsonValue::Undefined)}}}}}};
}

// The SKU is the id in capitals, so "tea" gives "TEA". The batches go under variationLines, where
// a purchase line has them under variations.
inline QJsonObject product(const QString& id, const QString& name, QJsonArray batches) {
    return {{"_id", id},
            {"name", name},
            {"sku", id.toUpper()},
            {"isVariable", false},
            {"variationLines", batches},
            {"unit", QJsonObject{{"shortName", "Pcs"}}}};
}

inline int occurrences(const QStringList& list, const QString& text) {
    return int(list.count(text));
}

class LabelLinesTest : public test::EachTestFixture, public test::labels::LabelFixture {
protected:
    template <class C>
    C* open(const QString& route, const QVariant& argument = {}, QSize size = {1366, 768}) {
        return openPage<C>(route, size, argument);
    }

    QList<ProductModel> search() {
        const std::optional<QList<ProductModel>> found =
            test::await(ProductServices::searchProducts(QStringLiteral("t")));
        // A missing value becomes an empty list, so a failed search and one that finds nothing
        // look the same to the caller.
        return found.value_or(QList<ProductModel>());
    }

    // Needs the session that setUp signs in. Each template prints its own marker word before the
    // SKU, so the words of a printed PDF show which generation drew it: GENONE the first, GENTWO
    // the second.
    void templates() {
        using namespace test;
        TemplateModel first = engine::templ(QStringLiteral("Barcode"), QStringLiteral("A4"),
                                            {engine::text({}, QStringLiteral("GENONE $sku"))});
        first.id = QStringLiteral("t-first");
        first.title = QStringLiteral("Shelf labels");
        TemplateModel second =
            v2::templ(QStringLiteral("Barcode"), QStringLiteral("A4"), {v2::text({}, QStringLiteral("GENTWO $sku"))});
        second.id = QStringLiteral("t-second");
        second.title = QStringLiteral("New labels");
        session->barcodeTemplateList.assign({first, second});
        session->defaultBarcodeTemplate.set(first);
    }

    // Goes through the probe because text inside a PDF is usually compressed or encoded, and a
    // search of the raw bytes would miss it.
    static QStringList words(const QByteArray& pdf) {
        Probe probe;
        QStringList out;
        for (const auto& w : Probe::words(probe.write(pdf))) out << w.text;
        return out;
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        // On failure QVERIFY returns from here, which matters because begin() leaves the server
        // null when the prefs do not open.
        QVERIFY(begin());
        // The stocks cover a positive value (4), a negative one (-3.5), zero and a fraction below
        // one (0.4). The mug has no batches, and the cap's single batch has no SKU, stock or
        // quantity.
        server->on(
            "/product/search",
            ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", QJsonArray{product("tea", "Tea", {batch("TEA-1", 1, 4)}),
                                    product("shirt", "Shirt",
                                            {batch("SH-A", 1, -3.5), batch("SH-B", 1, 0), batch("SH-C", 1, 0.4)}),
                                    product("mug", "Mug", {}),
                                    product("cap", "Cap", {QJsonObject{{"mrpInc", 50}, {"salePriceInc", 40}}})}}}));
        // Comes before the location is set, since session is null until this registers it.
        signInAdmin();
        LocationModel here;
        here.id = QStringLiteral("L1");
        session->selectedLocation.set(here);
    }
    void tearDown() override { end(); }
};

}  // namespace kemora::test::label_lines
