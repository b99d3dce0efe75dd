// What the manufacturing area's controller tests share: a real HTTP server and a session for each
// test, and the products, batches, bills and vouchers the server answers.
#pragma once

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/add_bom/views/add_bom_view.h"
#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/manufacturing/add_production_voucher/widgets/items_tables.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_variation_controller.h"
#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/manufacturing/kit/widgets/bom_lines.h"
#include "app/modules/manufacturing/production_vouchers_details/views/production_vouchers_details_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/form_fields.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/host_window.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <cmath>

namespace kemora::test::manufacturing {

using production_voucher_model::EdLine;
using production_voucher_model::Variation;
using test::ScriptedAnswer;
using test::ToastRecorder;

// figures is taken by value, so the caller's object is not changed. The rows and the counts end up
// side by side under "data"; with no figures given, "data" holds "docs" alone.
inline ScriptedAnswer pageOf(const QJsonArray& docs, QJsonObject figures = {}) {
    figures.insert("docs", docs);
    return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", figures}});
}

// The sku is made from the id, "SKU-p1" for p1, so a test can tell from the id which text to
// expect.
inline QJsonObject product(const char* id, const char* name, bool combo = false) {
    return {{"_id", id},
            {"name", name},
            {"sku", QStringLiteral("SKU-%1").arg(QLatin1String(id))},
            {"isCombo", combo},
            {"isStockManaged", true},
            {"isEnabled", true},
            {"isVariable", false},
            {"isPriceFixed", false},
            {"stockManagementMethod", "Normal"},
            {"unit", QJsonObject{{"_id", "u1"}, {"name", "Kg"}}},
            {"mrp", 99}};
}

// A voucher with what every voucher carries (its locations, dates and bill) and `more`.
inline QJsonObject voucher(const char* id, const char* number, QJsonObject more = {}) {
    const QJsonObject location{{"_id", "l1"},
                               {"name", "Main"},
                               {"financialYear", QJsonObject{{"startDate", "01-04-2026"}, {"endDate", "31-03-2027"}}}};
    // These inserts come after the caller's `more` and overwrite equal keys in it: id, number,
    // locations, end date and bill are fixed. The start date is the one of these fields a caller
    // can set, as it is put in when absent.
    more.insert("_id", id);
    more.insert("voucherNo", number);
    more.insert("sourceLocation", location);
    more.insert("targetLocation", location);
    more.insert("endDate", "2026-12-14T13:00:00.000Z");
    if (!more.contains("startDate")) more.insert("startDate", "2026-12-14T09:30:00.000Z");
    more.insert("bom",
                QJsonObject{{"_id", "b1"}, {"name", "Tea"}, {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}}});
    return more;
}

inline ProductModel productModel(const char* id, const char* name, bool combo = false) {
    return ProductModel::fromJson(product(id, name, combo));
}

inline QJsonObject rawLine(const char* id, double quantity) {
    QJsonObject line{{"quantity", quantity}};
    // A null id leaves the "item" key out, which makes a raw material without a product. Otherwise
    // the id serves as the name too, so r1 is shown as "r1" with the sku "SKU-r1".
    if (id) line.insert("item", product(id, id));
    return line;
}

// A bill for `outQty` units of p-out of the given raw materials, with a by-product whose last
// variation line sells at 7.5.
inline BillOfMaterialModel bill(double outQty, QJsonArray raw, double expensesPerUnit = 0, bool byProduct = true) {
    // The two sale prices differ, 4 and 7.5, so that a rate taken from the first variation line
    // cannot be mistaken for one taken from the last.
    QJsonObject crumbs = product("p-crumbs", "Crumbs");
    crumbs.insert("variationLines", QJsonArray{QJsonObject{{"_id", "c1"}, {"salePriceInc", 4}},
                                               QJsonObject{{"_id", "c2"}, {"salePriceInc", 7.5}}});
    QJsonObject b{{"_id", "b1"},
                  {"name", "Bread"},
                  {"outQty", outQty},
                  {"outProduct", product("p-out", "Bread Loaf")},
                  {"outUnit", QJsonObject{{"_id", "u1"}, {"name", "Pcs"}}},
                  {"expensesPerUnit", expensesPerUnit},
                  {"rawMaterials", raw}};
    // Without a by-product the key is left out of the bill altogether, not sent as an empty list.
    if (byProduct) b.insert("byproducts", QJsonArray{QJsonObject{{"item", crumbs}, {"quantity", 1}}});
    return BillOfMaterialModel::fromJson(b);
}

inline LocationModel location(const char* id) {
    return LocationModel::fromJson({{"_id", id}, {"name", QStringLiteral("Store %1").arg(QLatin1String(id))}});
}

// A form with the bill and both locations chosen and `quantity` typed.
inline void prepare(AddProductionVoucherController& c, const BillOfMaterialModel& b, const QString& quantity) {
    // Nothing is generated here: the caller still has to call generateButtonHandler before the
    // voucher has lines.
    c.selectBom(b);
    c.selectSourceLocation(location("l1"));
    c.selectTargetLocation(location("l2"));
    c.outQtyController.setText(quantity);
}

inline QJsonObject batchJson(const char* id, double stock, double purchase) {
    // The price before tax, the tax and the sale price are three different figures; for a purchase
    // of 12.5 the sale price is 25. A rate worked out from the wrong one therefore shows in the
    // result.
    return {{"_id", id},
            {"subSku", QStringLiteral("S-%1").arg(QLatin1String(id))},
            {"batchId", id},
            {"inStock", stock},
            {"purchasePriceExc", purchase},
            {"purchasePriceTax", 1},
            {"salePriceInc", purchase * 2}};
}

// Line `index` taken whole from one batch bought at `rate`, as the batch dialog leaves it.
inline void takeFromOneBatch(AddProductionVoucherController& c, int index, double rate) {
    // The line must exist already, so "Generate" has to run first. Quantity, batch, flag and rate
    // change within one update, and the batch gets the line's whole quantity so that the two sums
    // agree.
    c.voucher.update([&](ProductionVoucherModel& v) {
        EdLine& line = v.consumedLines[index];
        Variation row;
        row.variation = ProductVariationModel::fromJson(batchJson("bt9", 100, rate));
        row.quantity = line.quantity;
        line.variations = {row};
        line.batchesPending = false;
        line.rate = rate;
    });
}

// Cells are found through their column's key, so a test does not depend on the order of the
// columns. QList::value gives a default value for an index outside the row, which reads as empty
// text.
inline QStringList cellsOf(const GridRow& row, const QList<GridColumn>& columns, const QStringList& keys) {
    QStringList out;
    for (const QString& key : keys) out << row.cells.value(columnIndex(columns, key)).toString();
    return out;
}

class ManufacturingTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> server;

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        // The server has to stand before its address can be set. Both lists answer with an empty
        // page from the start; a test that needs rows sets another answer for the same path.
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        server->on("/manufacturing/bom/get/all", pageOf({}), "GET");
        server->on("/manufacturing/voucher/get/all", pageOf({}), "GET");
    }
    void tearDown() override {
        // Taken down in the opposite order: the registry is emptied while the server still
        // answers, then the address is put back, and the server goes last.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }
};

}  // namespace kemora::test::manufacturing
