/*
 * Backs the form for one variation type, from loading it to sending it. setArguments fills the
 * fields, nameError and valuesError judge them, variation packs them into a model, and saveHandler
 * ties these together: it checks first, then sends that model as an update or a new record, one
 * request at a time.
 */
#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"

#include "app/data/api/services/product_services.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

namespace {
const QString kEmptyField = QStringLiteral("This field can't be empty");
}

void AddVariationController::setArguments(const QVariant& arguments) {
    const QVariantList args = arguments.toList();
    // Arguments that are not a list of at least two, with a VariationModel second, leave an empty
    // form in add mode.
    if (args.size() < 2 || !args.at(1).canConvert<VariationModel>()) {
        isEdit.set(false);
        variationId.clear();
        isFixed.set(false);
        nameController.clear();
        valuesController.clear();
        return;
    }
    const VariationModel v = args.at(1).value<VariationModel>();
    isEdit.set(args.at(0).toBool());
    variationId = v.id.value_or(QString());
    isFixed.set(v.isFixed.value_or(false));
    nameController.setText(v.name.value_or(QString()));
    valuesController.setText(v.itemLines.join(QLatin1Char(',')));
}

QStringList AddVariationController::splitValues(const QString& text) {
    QStringList values;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString value = piece.trimmed();
        // Pieces are trimmed before this test, so "Blue, ,Red" gives Blue and Red.
        if (!value.isEmpty()) values << value;
    }
    return values;
}

VariationModel AddVariationController::variation() const {
    VariationModel v;
    v.id = variationId;
    v.name = nameController.text.value();
    // A type that is not fixed allows any value, so it keeps no list (whatever the hidden field holds).
    if (isFixed.value()) v.itemLines = splitValues(valuesController.text.value());
    v.isFixed = isFixed.value();
    return v;
}

QString AddVariationController::nameError() const {
    return nameController.text.value().isEmpty() ? kEmptyField : QString();
}

QString AddVariationController::valuesError() const {
    return isFixed.value() && valuesController.text.value().isEmpty() ? kEmptyField : QString();
}

QCoro::Task<bool> AddVariationController::saveHandler() {
    if (!nameError().isEmpty() || !valuesError().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Fill in all required fileds"));
        co_return false;
    }
    if (m_saving) co_return false;
    // The controller can be destroyed while the answer is awaited, so self must be tested before
    // m_saving is written.
    QPointer<AddVariationController> self(this);
    m_saving = true;
    // The model is built before the wait, so later typing does not change what is sent.
    const VariationModel sending = variation();
    auto call = isEdit.value() ? ProductServices::updateVariation(sending) : ProductServices::postVariation(sending);
    const bool ok = co_await std::move(call);
    if (!self) co_return false;
    m_saving = false;
    if (ok) snackbarV2(AlertType::success, QStringLiteral("Success"));
    co_return ok;
}

}  // namespace kemora
