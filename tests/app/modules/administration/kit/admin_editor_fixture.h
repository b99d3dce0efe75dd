// What the role editor's, the location editor's and the activity log's tests share: a loopback
// server under "/api/v1" for each test and what it was asked, a save left unanswered, a full stored
// location and the arguments a location editor opens with, and a log entry.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/permissions.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/app/modules/administration/kit/unanswered_saves.h"
#include "tests/support/coro.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/service_answer.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace kemora::test::admin_editors {

using kemora::test::ok;
using test::HeldServer;
using test::ScriptedAnswer;

// Gives a test its own loopback server and points the program's API base URL at it before the test
// body runs, so that what the program sends can be read back through requestsTo. The free
// functions build the stored documents and route arguments that tests hand to the editors, and
// valueAt picks single values out of a body by path. The server and the base URL are state for the
// length of one test: setUp creates the server first, and tearDown empties the registry before it
// ends the server and resets the settings.
inline const QString kApi = QStringLiteral("/api/v1/");

// The ten counters run from 11 to 20 without a repeat, so a comparison notices two that were
// swapped. contactNo is a number, too big for 32 bits and hence LL, while contactNo2 is text.
inline QJsonObject fullLocation() {
    return {{"_id", "l-a"},
            {"name", "Kochi Main Store"},
            {"business", "b-1"},
            {"contactNo", 9847000001LL},
            {"contactNo2", "0484 222"},
            {"mailId", "kochi@shop.in"},
            {"website", "shop.in"},
            {"taxNo", "32AAACK1234F1Z5"},
            {"createdAt", "2024-01-02T03:04:05.000Z"},
            {"updatedAt", "2024-02-03T04:05:06.000Z"},
            {"__v", 0},
            {"address", QJsonObject{{"buildingNo", "12A"},
                                    {"address1", "MG Road"},
                                    {"address2", "Ernakulam"},
                                    {"landmark", "Near Metro"},
                                    {"State", "Kerala"},
                                    {"Country", "India"},
                                    {"pincode", 682016},
                                    {"stateCode", "32"}}},
            {"invoiceNoSeq", 11},
            {"skuSeq", 12},
            {"rInvoiceNoSeq", 13},
            {"purchaseNoSeq", 14},
            {"rPurchaseNoSeq", 15},
            {"transactionNoSeq", 16},
            {"paymentNoSeq", 17},
            {"receiptNoSeq", 18},
            {"journalNoSeq", 19},
            {"jobSheetSeq", 20},
            {"currency", QJsonObject{{"_id", "cur-inr"},
                                     {"name", "Rupee"},
                                     {"shortName", "INR"},
                                     {"symbol", "₹"},
                                     {"smallestUnitName", "Paise"},
                                     {"isDecimalsAllowed", true}}},
            {"financialYear", QJsonObject{{"endDate", "2025-03-31"}, {"startDate", "2024-04-01"}}}};
}

inline LocationModel locationOf(const QJsonObject& json) {
    return LocationModel::fromJson(json);
}

// The list is positional, so the order must stay. An empty callback is replaced by one that does
// nothing, so the receiver gets something it can call.
inline QVariant locationArguments(const LocationModel& l, RouteCallback callback = {}) {
    return QVariantList{true, QVariant::fromValue(l), QVariant::fromValue(callback ? callback : RouteCallback([] {}))};
}

// "address/pincode" → the value under "address", then "pincode".
inline QJsonValue valueAt(const QJsonObject& body, const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    QJsonValue v = body;
    // toObject() on a non-object gives an empty object, so a wrong path ends as Undefined instead
    // of failing: "name/x" on fullLocation yields Undefined, "address/pincode" yields 682016.
    for (const QString& p : parts) v = v.toObject().value(p);
    return v;
}

inline QJsonObject logDoc(const QString& date, const QString& description) {
    QJsonObject d{{"description", description}, {"oldAmount", 10}, {"newAmount", 20}};
    // An empty date leaves the key out altogether, which makes an undated entry.
    if (!date.isEmpty()) d.insert("date", date);
    return d;
}

class AdminEditorTest : public test::EachTestFixture {
protected:
    std::unique_ptr<test::TestServer> m_server;
    test::admin_screens::UnansweredSaves m_unanswered;

    QList<test::RecordedRequest> requestsTo(const QString& path, const QByteArray& method = {}) const {
        return m_server->requestsTo(kApi + path, method);
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        m_server = std::make_unique<test::TestServer>();
        // The base URL ends without a slash while kApi has one, so requestsTo takes "location",
        // not "/location".
        installation::setApiBaseUrl(m_server->baseUrl().toString() + "/api/v1");
    }
    void tearDown() override {
        // The registry is emptied while the server still stands, and the settings that name the
        // server go last.
        Registry::instance().reset();
        m_unanswered.endServer(m_server);
        installation::reset();
    }
};

}  // namespace kemora::test::admin_editors
