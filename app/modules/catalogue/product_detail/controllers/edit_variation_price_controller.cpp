/*
 * Holds the price form of one product variation and sends it on save. setData fills the form,
 * choosePriceGroup and addPriceGroupHandler add price-group lines one at a time, and prices()
 * gathers the result for saveHandler. Line amounts become numbers when they are added, while the
 * two main prices stay text up to the request, which is why saveHandler checks them first.
 */
#include "app/modules/catalogue/product_detail/controllers/edit_variation_price_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

// A number as the price fields and the amount field take it: digits with at most one point, and at
// least one digit.
std::optional<double> readVariationPrice(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    // The C locale fixes the point as the decimal mark whatever the system's language. The finite
    // test below is needed because "inf" and "nan" parse without an error.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || t.isEmpty() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

QString getPriceGroupNameFromId(const QString& id) {
    Registry& r = Registry::instance();
    // Tested first, so that looking up a name never asks the registry for a controller that is not
    // registered.
    if (r.isRegistered<PriceGroupsController>())
        for (const PriceGroupModel& g : r.find<PriceGroupsController>()->priceGroups.value())
            if (g.id && *g.id == id) return g.title.value_or(QStringLiteral("N/A"));
    return QStringLiteral("N/A");
}

// An empty text passes, as a price may be left out: "" and "12.5" are accepted, "." is not.
bool isPriceText(const QString& text) {
    return text.isEmpty() || readVariationPrice(text).has_value();
}

EditVariationPriceController::EditVariationPriceController(QObject* parent) : Controller(parent) {}

void EditVariationPriceController::setData(const ProductVariationModel& line) {
    variation = line;
    // An absent price becomes an empty field, not "0", so the form keeps the two apart.
    mrpController.setText(line.mrpInc ? shortestDecimalText(*line.mrpInc) : QString());
    salePriceController.setText(line.salePriceInc ? shortestDecimalText(*line.salePriceInc) : QString());
    priceGroupLines.assign(line.priceGroupLines.value_or(QList<PriceGroupLine>()));
}

void EditVariationPriceController::choosePriceGroup(const PriceGroupModel& group) {
    selectedPriceGroup.set(group);
    priceGroupSearchController.setText(group.title.value_or(QString()));
    amountFocusNode.requestFocus();
}

// Refuses a missing group or amount, then a group that already has a line, then an unreadable
// amount. Each refusal returns before anything is changed, so the user's input stays for
// correction.
void EditVariationPriceController::addPriceGroupHandler() {
    const PriceGroupModel group = selectedPriceGroup.value();
    if (!group.id || amountController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select Price Group And Enter Amount"));
        return;
    }
    for (const PriceGroupLine& l : priceGroupLines)
        if (l.group == group.id) {
            snackbarV2(AlertType::error, QStringLiteral("Price Group Already Added"));
            return;
        }
    const std::optional<double> amount = readVariationPrice(amountController.text.value());
    if (!amount) {
        snackbarV2(AlertType::error, QStringLiteral("Error Adding Price Group Data"));
        return;
    }
    PriceGroupLine line;
    line.group = group.id;
    line.price = amount;
    priceGroupLines.append(line);
    amountController.clear();
    // An empty model has no id, so the check at the top treats it as no selection.
    selectedPriceGroup.set(PriceGroupModel());
    priceGroupSearchController.clear();
}

void EditVariationPriceController::removePriceGroupLine(int index) {
    if (index >= 0 && index < priceGroupLines.size()) priceGroupLines.removeAt(index);
}

VariationPriceUpdate EditVariationPriceController::prices() const {
    return {.mrpInc = mrpController.text.value(),
            .salePriceInc = salePriceController.text.value(),
            .priceGroupLines = priceGroupLines.value()};
}

QCoro::Task<> EditVariationPriceController::saveHandler() {
    // A second call during a running save returns at once, so one form does not send two updates
    // together.
    if (isSaving.value()) co_return;
    const SessionState* s = SessionState::current();
    if (!s || !s->handlePermissionCheck({QStringLiteral("Inventory Management")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    // The fields let "." and "1.2.3" through; the server must never receive such a price.
    for (const auto& [field, name] : {std::pair{&mrpController, "MRP"}, {&salePriceController, "Sale Price"}})
        if (!isPriceText(field->text.value().trimmed())) {
            snackbarV2(AlertType::error, QStringLiteral("Enter a valid %1").arg(QString::fromLatin1(name)));
            co_return;
        }
    // The controller can be destroyed while the request is pending. After the wait, this pointer
    // is tested before any member is touched.
    QPointer<EditVariationPriceController> self(this);
    isSaving.set(true);
    const std::optional<bool> saved =
        co_await ProductServices::updateVariationItem(variation.id.value_or(QString()), prices());
    if (!self) co_return;
    // Reset before the result is examined, so that a failed save can be tried again.
    isSaving.set(false);
    // No answer and a refusal are treated alike: the dialog stays open.
    if (!saved.value_or(false)) co_return;
    snackbarV2(AlertType::success, QStringLiteral("Variation updated successfully"));
    if (closeDialog) closeDialog();
}

}  // namespace kemora
