/*
 * Fills a set of hashes, lists and JSON arrays once, in the constructor, and then answers lookups
 * from them by id or phone. The records are nested by value: a business carries a copy of its
 * locations, and a user record carries its own copy too, so a change to one copy does not reach
 * the others. The constructor therefore builds in dependency order: locations, businesses, users,
 * then products and customers, and last the sales drawn from both. After that, registerBusiness
 * adds a business and rewrites the user it belongs to, while updateBusiness changes the business
 * record alone.
 */
#include "demo_business.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace standin {

namespace {
// The one currency record, used for each built-in location and as the fallback for a registered
// location that brings none, so both kinds carry the same currency id.
QJsonObject rupee() {
    return {{"_id", "637f47f6cfbb3b0941f21ca0"},
            {"name", "Rupee"},
            {"shortName", "INR"},
            {"symbol", "₹"},
            {"isDecimalsAllowed", true}};
}

// The financial year running today: April to March, as Indian businesses keep their books.
QJsonObject currentFinancialYear() {
    const QDate today = QDate::currentDate();
    // January to March belong to the year that began the previous April. On 15 February 2025 the
    // month is 2, so start is 2024 and the range runs 01-04-2024 to 31-03-2025; on 1 April 2025 it
    // moves to 01-04-2025 to 31-03-2026.
    const int start = today.month() >= 4 ? today.year() : today.year() - 1;
    return {{"startDate", QDate(start, 4, 1).toString("dd-MM-yyyy")},
            {"endDate", QDate(start + 1, 3, 31).toString("dd-MM-yyyy")}};
}

// Builds one location. The id must start with a two-character prefix such as "l-", because the
// mail name is the id with those two characters cut off: "l-kochi" gives "kochi". The PIN code
// comes in as text but is stored as a number, while the phone stays text. Tax number and state are
// the same for each location built here.
QJsonObject location(const QString& id, const QString& name, const QString& business, const QString& street,
                     const QString& city, const QString& pin, const QString& phone) {
    return {{"_id", id},
            {"name", name},
            {"business", business},
            {"currency", rupee()},
            {"state", "Kerala"},
            {"contactNo", phone},
            {"mailId", QString(id.mid(2) + "@demo-traders.invalid")},
            {"taxNo", "32ABCDE1234F1Z5"},
            {"address", QJsonObject{{"buildingNo", "12/4"},
                                    {"address1", street},
                                    {"address2", city},
                                    {"State", "Kerala"},
                                    {"Country", "India"},
                                    {"pincode", pin.toInt()},
                                    {"stateCode", "32"}}},
            {"financialYear", currentFinancialYear()}};
}

// The id is derived from the name, so "Manager" becomes "role-manager", and two users given the
// same role name share a role id even when their permission lists differ, as the two cashiers
// below do.
QJsonObject role(const QString& name, const QJsonArray& permissions) {
    return {{"_id", QString("role-" + name.toLower())}, {"name", name}, {"permissions", permissions}};
}
}  // namespace

DemoBusiness::DemoBusiness() {
    const QString shop = QStringLiteral("b-demo-traders");
    const QString cafe = QStringLiteral("b-demo-cafe");
    // Must come before the businesses and users, which copy this array as it stands at that
    // moment; a location added to it later would be missing from them.
    m_locations[shop] = {
        location("l-kochi", "Kochi Main Store", shop, "MG Road", "Kochi", "682016", "9000000101"),
        location("l-calicut", "Calicut Branch", shop, "SM Street", "Kozhikode", "673001", "9000000102")};
    m_locations[cafe] = {location("l-cafe", "Cafe Counter", cafe, "Marine Drive", "Kochi", "682031", "9000000103")};
    // "branches" is written by hand, not counted, so it has to be kept equal to the number of
    // locations given above.
    m_businesses[shop] = {
        {"_id", shop},   {"name", "Demo Traders"}, {"gstin", "32ABCDE1234F1Z5"},    {"contactNo", "9000000001"},
        {"branches", 2}, {"country", "India"},     {"locations", m_locations[shop]}};
    m_businesses[cafe] = {{"_id", cafe}, {"name", "Demo Cafe"}, {"branches", 1}, {"locations", m_locations[cafe]}};

    // Adds one back-office user of the shop. The phone is the sign-in key with its two-digit
    // dialling code; the record itself shows the number without it, hence mid(2). Leaving out the
    // last argument gives an approved device.
    const auto backOffice = [&](const QString& id, const QString& phone, const QString& name, bool admin,
                                const QJsonObject& userRole, bool approved = true) {
        QJsonObject u{{"_id", id},
                      {"userName", name},
                      {"name", name},
                      {"phone", phone.mid(2)},
                      {"admin", admin},
                      {"isProfileCompleted", true},
                      {"business", shop},
                      {"locations", m_locations[shop]},
                      {"isLoginAllowed", true}};
        // An empty role leaves the key out altogether instead of sending an empty object; the
        // administrator is the one built this way.
        if (!userRole.isEmpty()) u.insert("role", userRole);
        m_users.append({phone, "kemora_user", u, shop, approved});
    };
    backOffice("u-admin", "919000000001", "Asha (Admin)", true, {});
    backOffice("u-manager", "919000000002", "Manu (Manager)", false,
               role("Manager", {"Add Sales", "Edit Sales", "View Sales", "Add Product", "View Product"}));
    backOffice("u-cashier", "919000000003", "Chitra (Cashier)", false, role("Cashier", {"Add Sales", "View Sales"}));
    // The repairs' servicer: the spares' own moves (received, used, returned) are his.
    backOffice("u-ravi", "919000000004", "Ravi Kumar", false,
               role("Servicer", {"View Repair Dashboard", "View Own JobSheets", "JobSheet Status Update"}));
    // The only user whose device is not approved; the rest of the record has the same shape as the
    // other cashier's.
    backOffice("u-newdevice", "919000000009", "Nikhil (New device)", false, role("Cashier", {"View Sales"}), false);
    // A user before registration: no business, locations or name in the record, and an empty
    // businessId. registerBusiness fills these in when called with this id.
    m_users.append({"919000000050", "kemora_user",
                    QJsonObject{{"_id", "u-newcomer"}, {"phone", "9000000050"}, {"isProfileCompleted", false}}, "",
                    true});
    // Adds one staff user. Unlike the back-office record, the phone here is a number, not text, so
    // code reading it with toString() would get an empty string. The sign-in key beside the record
    // is still text.
    const auto hrm = [&](const QString& id, const QString& phone, const QString& name, const QString& first,
                         const QString& last, const QString& uId) {
        QJsonObject u{{"_id", id},
                      {"name", name},
                      {"phone", phone.mid(2).toLongLong()},
                      {"business", shop},
                      {"locations", m_locations[shop]},
                      {"isProfileCompleted", true},
                      {"firstName", first},
                      {"lastName", last},
                      {"uId", uId},
                      {"mailId", QString(first.toLower() + "@demo-traders.in")},
                      {"dob", "02-08-1996"},
                      {"isActive", true},
                      {"isVerified", true},
                      {"department", QJsonObject{{"_id", "hd-sales"}, {"name", "Sales"}, {"icon", "sale"}}},
                      {"salaryAccount", QJsonObject{{"_id", "acc-salaries"}, {"name", "Salaries"}, {"salary", 16500}}},
                      {"attachments", QJsonArray{QJsonObject{{"type", "Aadhar Card"}, {"isVerified", true}},
                                                 QJsonObject{{"type", "PAN Card"}, {"isVerified", false}}}}};
        m_users.append({phone, "kemora_hrm_user", u, shop, true});
    };
    hrm("h-staff1", "919000000011", "Hari (Staff)", "Hari", "Krishnan", "4411020311");
    hrm("h-staff2", "919000000012", "Hema (Staff)", "Hema", "Menon", "4411020312");

    const QList<std::tuple<QString, QString, double, QStringList>> items = {
        {"p-shirt", "Cotton Shirt", 799, {"S", "M", "L"}},  {"p-tea", "Masala Tea 250g", 120, {}},
        {"p-shoe", "Running Shoe", 2499, {"8", "9", "10"}}, {"p-rice", "Basmati Rice 5kg", 640, {}},
        {"p-mug", "Steel Mug", 199, {"Blue", "Red"}},
    };
    // Variation ids join the product id and the lower-cased variant, as in "p-shirt-s", and each
    // variation takes the product's own price. A product without variants still carries an empty
    // "variations" array, with "isVariation" false.
    for (const auto& [id, name, price, variants] : items) {
        QJsonArray variations;
        for (const QString& v : variants)
            variations.append(QJsonObject{{"_id", QString(id + "-" + v.toLower())}, {"name", v}, {"price", price}});
        m_products.append(QJsonObject{{"_id", id},
                                      {"name", name},
                                      {"price", price},
                                      {"taxPercentage", 5},
                                      {"isVariation", !variants.isEmpty()},
                                      {"variations", variations}});
    }
    const QStringList customers = {"Anil Kumar", "Beena Joseph", "Cyril Thomas", "Divya Nair"};
    for (int i = 0; i < customers.size(); ++i)
        m_customers.append(QJsonObject{{"_id", QString("c-%1").arg(i + 1)},
                                       {"name", customers.at(i)},
                                       {"phone", QString("98470000%1").arg(i + 10)},
                                       {"type", "Customer"}});
    // The dozen sales of the last twelve days, newest first, the two stores taking turns; each a
    // whole sale record as the sales list answers it (the customer inside).
    const QDateTime now = QDateTime::currentDateTime();
    // The index drives everything: i = 0 is today's sale, and each step goes back one day.
    // Products and customers must already be filled, since both are picked by the remainder of i
    // over their size, which wraps round when i passes the end.
    for (int i = 0; i < 12; ++i) {
        const QJsonObject product = m_products.at(i % m_products.size()).toObject();
        const int qty = 1 + i % 3;
        // For i = 1 the product is the tea at 120 and the quantity 2, so taxable is 240, tax 12
        // and the final total 252.
        const double taxable = product.value("price").toDouble() * qty;
        // The rate repeats the "taxPercentage" of 5 set on each product above; change the two
        // together.
        const double tax = taxable * 0.05;
        // The time is made up from the index, 10:15 for i = 0 up to 17:15 for i = 7, then from
        // 10:15 again, so today's sale may carry a time later than the present one.
        const QString when = QDateTime(now.date().addDays(-i), QTime(10 + i % 8, 15)).toString(Qt::ISODate);
        // Numbers count down as the dates go back, so the newest sale has the highest: s-12 with
        // INV-1012 for i = 0, down to s-1 with INV-1001 for i = 11.
        m_sales.append(QJsonObject{{"_id", QString("s-%1").arg(12 - i)},
                                   {"invoiceNo", QString("INV-%1").arg(1012 - i)},
                                   {"customer", m_customers.at(i % m_customers.size())},
                                   {"location", i % 2 ? "l-calicut" : "l-kochi"},
                                   {"business", shop},
                                   {"isSaleReturn", false},
                                   {"status", "final"},
                                   {"isQuotation", false},
                                   {"paymentStatus", "paid"},
                                   {"isPaid", true},
                                   {"saleType", "Sales"},
                                   {"taxableValue", taxable},
                                   {"taxValue", tax},
                                   {"discount", 0},
                                   {"subTotal", taxable},
                                   {"finalTotal", taxable + tax},
                                   {"dueAmount", 0},
                                   {"roundOffAmount", 0},
                                   {"saleDate", when},
                                   {"createdAt", when}});
    }
}

// Both phone and type must match, so the same number could be kept once for each type. The pointer
// leads into m_users, or is null when nothing matches; don't hold it across a change to the list,
// as registerBusiness may detach the list from a copy handed out by users().
const DemoUser* DemoBusiness::userByPhone(const QString& phone, const QString& userType) const {
    for (const DemoUser& u : m_users)
        if (u.phone == phone && u.userType == userType) return &u;
    return nullptr;
}

const DemoUser* DemoBusiness::userById(const QString& id) const {
    for (const DemoUser& u : m_users)
        if (u.user.value("_id").toString() == id) return &u;
    return nullptr;
}

// An unknown id gives an empty object and adds nothing to the hash, which value() leaves
// untouched.
QJsonObject DemoBusiness::business(const QString& id) const {
    return m_businesses.value(id);
}

QJsonArray DemoBusiness::businesses() const {
    // Named one by one because a QHash keeps no order. Businesses added by registerBusiness are
    // not in this list; they are reached by id through business().
    return {m_businesses.value("b-demo-traders"), m_businesses.value("b-demo-cafe")};
}

QJsonObject DemoBusiness::registerBusiness(const QString& userId, const QJsonObject& business,
                                           const QJsonObject& location, const QJsonObject& user) {
    // With the two built-in businesses, the first registration gets number 3. Ids stay unique
    // because nothing removes a business, and the location below gets the same number because
    // m_businesses does not grow until the record is stored.
    const QString id = QString("b-registered-%1").arg(m_businesses.size() + 1);
    QJsonObject place = location;
    place.insert("_id", QString("l-registered-%1").arg(m_businesses.size() + 1));
    place.insert("business", id);
    // Defaults apply only where the registration sent no usable value; a currency or financial
    // year that isn't an object counts as missing and is replaced.
    if (!place.value("currency").isObject()) place.insert("currency", rupee());
    if (!place.value("financialYear").isObject()) place.insert("financialYear", currentFinancialYear());
    if (place.value("name").toString().isEmpty())
        place.insert("name", QString(business.value("name").toString() + " Main"));
    // Stored before the business and user records are written, as both copy their locations from
    // this entry.
    m_locations[id] = {place};
    QJsonObject kept = business;
    kept.insert("_id", id);
    kept.insert("branches", 1);
    kept.insert("locations", m_locations[id]);
    m_businesses[id] = kept;
    // An id that matches no user changes none of them, yet the business stays registered.
    for (DemoUser& u : m_users) {
        if (u.user.value("_id").toString() != userId) continue;
        // The business is held in two places, here and under "business" in the record, and both
        // must change together.
        u.businessId = id;
        for (const QString& key : {QStringLiteral("name"), QStringLiteral("mailId")})
            if (user.contains(key)) u.user.insert(key, user.value(key));
        u.user.insert("userName", user.value("name"));
        u.user.insert("admin", true);
        u.user.insert("isProfileCompleted", true);
        u.user.insert("isLoginAllowed", true);
        u.user.insert("business", id);
        u.user.insert("locations", m_locations[id]);
    }
    return kept;
}

void DemoBusiness::updateBusiness(const QString& id, const QJsonObject& fields) {
    // Needed before the operator[] below, which would otherwise create an empty business for an
    // unknown id.
    if (!m_businesses.contains(id)) return;
    QJsonObject& business = m_businesses[id];
    // Fields not sent keep their values. The id and the nested locations can't be overwritten from
    // here, which keeps the record in step with its hash key and with m_locations.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it.key() != "_id" && it.key() != "locations" && it.key() != "folder" && it.key() != "hasLogo")
            business.insert(it.key(), it.value());
}

// Built afresh on each call and the same for each business. DemoBusinessSettings starts from this
// until a business saves its own, then merges saved keys one level deep, so a save that sends
// "features" replaces that whole map and must include the unchanged entries.
QJsonObject DemoBusiness::settings() {
    const QJsonObject noFields{{"additional", QJsonArray{}}, {"general", QJsonArray{}}};
    // The two flags are independent: the device model is shown but optional (true, false), the
    // estimated cost shown and required (true, true).
    const auto feature = [](bool enabled, bool required) {
        return QJsonObject{{"isEnabled", enabled}, {"isRequired", required}};
    };
    return {{"repairModuleSettings",
             // A new job sheet starts at a status of the status master; a new spare at the first step
             // of the spares' workflow. Every feature the screens read is in the map, so each can be
             // switched on in the form settings.
             QJsonObject{{"defaultStatus", "New"},
                         {"formFieldLines", noFields},
                         {"spareParts", QJsonObject{{"isApprovalRequired", false}, {"defaultStatus", "Requested"}}},
                         {"features", QJsonObject{{"deviceModel", feature(true, false)},
                                                  {"serialNumber", feature(true, false)},
                                                  {"password", feature(false, false)},
                                                  {"estimatedCost", feature(true, true)},
                                                  {"expectedDeliveryDate", feature(true, true)},
                                                  {"conditionOfTheProduct", feature(false, false)},
                                                  {"advice", feature(false, false)},
                                                  {"technician", feature(false, false)},
                                                  {"advisor", feature(false, false)},
                                                  {"commentByTechnician", feature(false, false)},
                                                  {"remarks", feature(false, false)},
                                                  {"preRepairCheckList", feature(false, false)},
                                                  {"postRepairCheckList", feature(false, false)},
                                                  {"attachments", feature(false, false)},
                                                  {"qualityCheck", feature(false, false)}}}}},
            {"crmModuleSettings", QJsonObject{{"contactFormLines", noFields},
                                              {"companyFormLines", noFields},
                                              {"leadSources", QJsonArray{"Walk-in", "Phone", "Website", "Referral"}}}}};
}

// Gives an empty array for an unknown business, the same as for one without locations.
QJsonArray DemoBusiness::locations(const QString& businessId) const {
    return m_locations.value(businessId);
}

}  // namespace standin
