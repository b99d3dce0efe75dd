// What the tax reports' tests share: a loopback server and a session for each test, files in a
// folder of their own, the sales the service files (local, interstate, two rates, taxed by kind) and
// the reports' answer around them.
#pragma once

#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/money.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/bench.h"
#include "tests/support/body_server.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/file_write.h"
#include "tests/support/host_window.h"
#include "tests/support/pause_watch.h"
#include "tests/support/report_gate.h"
#include "tests/support/session_at.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_server.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace kemora::test::tax_reports {

using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;

// A sale of 2 × 100 at 18 %, local (CGST and SGST lines), to a registered customer.
inline QJsonObject localSale() {
    // The figures are fixed and have to agree: 200 taxable plus 36 tax makes the finalTotal of
    // 236, and the two tax lines of 18 make the 36. There are no itemLines, so a test that needs
    // product lines takes twoRateSale or taxedSale.
    return {{"_id", "s1"},
            {"invoiceNo", "INV-1"},
            {"saleDate", "2026-12-18T10:00:00Z"},
            {"finalTotal", 236},
            {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha Traders"}, {"gstin", "32ABCDE1234F1Z5"}}},
            {"taxData", QJsonObject{{"totalTaxableAmount", 200},
                                    {"totalTaxAmount", 36},
                                    {"placeOfSupply", "Kerala"},
                                    {"stateCode", "32"},
                                    {"taxTreatment", "LGST"},
                                    {"customerTreatment", "B2B"},
                                    {"taxLines", QJsonArray{QJsonObject{{"title", "CGST"}, {"amount", 18}},
                                                            QJsonObject{{"title", "SGST"}, {"amount", 18}}}}}}};
}

// A sale of two rates as the service files it: one line per product, and per rate one tax line of
// each title (local: CGST and SGST halves; interstate: IGST).
inline QJsonObject twoRateSale(const QString& gstType, double rateA, double excA, double rateB, double excB) {
    auto product = [](const QString& id, const QString& hsn, double rate) {
        return QJsonObject{{"_id", id}, {"taxId", hsn}, {"type", "Goods"}, {"taxScheme", QJsonObject{{"value", rate}}}};
    };
    // Rates are percentages and nothing is rounded: 100 at 18 gives 18, and 200 at 5 gives 10.
    const double taxA = excA * rateA / 100, taxB = excB * rateB / 100;
    QJsonArray taxLines;
    // Only the exact text "IGST" gives interstate lines; every other value is split as local.
    if (gstType == QLatin1String("IGST")) {
        taxLines << QJsonObject{{"title", "IGST"}, {"amount", taxA}}
                 << QJsonObject{{"title", "IGST"}, {"amount", taxB}};
    } else {
        // Lines come out rate by rate, a CGST then an SGST: taxes of 18 and 10 give 9, 9, 5, 5.
        // The halves are plain divisions, so they are equal even where rounding to the fourth
        // place would set them apart.
        for (const double tax : {taxA, taxB})
            taxLines << QJsonObject{{"title", "CGST"}, {"amount", tax / 2}}
                     << QJsonObject{{"title", "SGST"}, {"amount", tax / 2}};
    }
    // Quantity is 1 on both lines, so each unit price is also the line's amount. With 100 at 18
    // and 200 at 5 the taxable total is 300, the tax 28 and finalTotal 328. gstType also fills
    // taxTreatment, so the two cannot differ here.
    return {{"_id", "two"},
            {"invoiceNo", "INV-2R"},
            {"gstType", gstType},
            {"finalTotal", excA + taxA + excB + taxB},
            {"itemLines", QJsonArray{QJsonObject{{"product", product("pa", "8471", rateA)},
                                                 {"quantity", 1},
                                                 {"unit_price_exc_tax", excA},
                                                 {"unit_price_inc_tax", excA + taxA}},
                                     QJsonObject{{"product", product("pb", "8528", rateB)},
                                                 {"quantity", 1},
                                                 {"unit_price_exc_tax", excB},
                                                 {"unit_price_inc_tax", excB + taxB}}}},
            {"taxData", QJsonObject{{"taxTreatment", gstType},
                                    {"taxMode", "GST"},
                                    {"totalTaxableAmount", excA + excB},
                                    {"totalTaxAmount", taxA + taxB},
                                    {"taxLines", taxLines}}}};
}

// A sale whose one line is 2 × 100 at 18 % (118 with tax), with its treatment and split.
inline QJsonObject taxedSale(const QString& id, const QString& treatment, const QString& mode, const QString& gstType) {
    // Each sale built here has the same product, code and rate, so counted sales share one summary
    // row: an LGST and an IGST sale together give quantity 4, taxable 400 and tax 72.
    const QJsonObject product{
        {"_id", "p1"}, {"taxId", "8471"}, {"type", "Goods"}, {"taxScheme", QJsonObject{{"value", 18}}}};
    // Treatment and gstType are separate so that they can disagree: "Domestic" with "LGST" makes
    // the sale that is loaded but not counted. taxData has no totals or tax lines, which leaves
    // the 36 of tax to be worked out from the item line.
    return {{"_id", id},
            {"invoiceNo", id.toUpper()},
            {"gstType", gstType},
            {"finalTotal", 236},
            {"itemLines",
             QJsonArray{QJsonObject{
                 {"product", product}, {"quantity", 2}, {"unit_price_exc_tax", 100}, {"unit_price_inc_tax", 118}}}},
            {"taxData", QJsonObject{{"taxTreatment", treatment}, {"taxMode", mode}}}};
}

// An empty array still gives a successful answer, which the reports show as "0 / 0 Sales".
inline QJsonObject answer(const QJsonArray& sales) {
    return {{"success", true}, {"data", sales}};
}

// The API address, session and clock are set globally, so a controller made inside a test needs no
// wiring to reach the server. A test only registers its answers on the server before it loads.
class TaxReportTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> server;
    std::unique_ptr<test::TempEnv> env;

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        // Made first and released last, so it outlives the server.
        env = std::make_unique<test::TempEnv>();
        server = std::make_unique<test::TestServer>();
        // Needs the server to exist already, as the address is read from it.
        installation::setApiBaseUrl(server->baseUrl().toString());
        test::sessionAtMainLocation();
        // Local time, on the same calendar day as localSale's saleDate, so results don't depend on
        // when the tests run.
        timing::setNowOverride([] { return QDateTime(QDate(2026, 12, 18), QTime(9, 30)); });
    }
    void tearDown() override {
        timing::setNowOverride({});
        Registry::instance().reset();
        // Also drops an address the test set itself, as the summary benchmark does for its own
        // body server.
        installation::reset();
        // Released by hand because the test object lives on across all its test functions.
        server.reset();
        env.reset();
    }
};

}  // namespace kemora::test::tax_reports
