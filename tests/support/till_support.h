// What the till tests without a window share: the counter's session (an admin or a staff member at
// the Kochi store with the day's register open), the rights of its user and its tax switches (the
// purchase forms' tests set theirs here too), and the session ended with the server stopped.
#pragma once

#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/test_server.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace kemora::test::till {

// The session at location "l-kochi" ("Kochi Main Store"), figures to two places, the day's register
// "r-open" open; its user and tax switches are the test's.
inline UserstateController* openCounter() {
    UserstateController* session = Registry::instance().putPermanent<UserstateController>();
    LocationModel here;
    here.id = QStringLiteral("l-kochi");
    here.name = QStringLiteral("Kochi Main Store");
    session->selectedLocation.set(here);
    session->decimal.set(2);
    DayRegisterModel day;
    day.id = QStringLiteral("r-open");
    session->dayRegister.set(day);
    return session;
}

// The session's user holds `permissions` (and is an admin when `admin`); its id only when given.
inline void grant(UserstateController* session, const QStringList& permissions, bool admin, const QString& id = {}) {
    UserModel user;
    if (!id.isEmpty()) user.id = id;
    user.admin = admin;
    UserRoleModel role;
    role.permissions = permissions;
    user.role = role;
    session->user.set(user);
}

// GST and VAT on or off; the tax-first switch only when given.
inline void setTaxSwitches(UserstateController* session, bool gst, bool vat,
                           std::optional<bool> taxFirst = std::nullopt) {
    SettingsModel s = session->settingsModel.value();
    settings_model::Tax tax;
    tax.isGstEnable = gst;
    tax.isVatEnable = vat;
    tax.isTaxFirst = taxFirst;
    s.tax = tax;
    session->settingsModel.set(s);
}

// A product of one variation sold at `price` (tax included), as the till's search hands it over.
inline ProductModel productAt(const QString& id, const QString& name, const QString& variationId, double price) {
    ProductModel p;
    p.id = id;
    p.name = name;
    ProductVariationModel v;
    v.id = variationId;
    v.salePriceInc = price;
    p.variationLines = QList<ProductVariationModel>{v};
    return p;
}

// Every controller gone, the service's address forgotten, the server stopped.
inline void closeCounter(std::unique_ptr<TestServer>& server) {
    Registry::instance().reset();
    installation::reset();
    server.reset();
}

}  // namespace kemora::test::till
