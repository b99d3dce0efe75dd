/*
 * Supplies the kind and the wording that make the shared suggestion master handle conditions; its
 * behaviour comes from the base class.
 */
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"

namespace kemora {

// Only kind reaches the server calls, as the filter of the load and the type of new records. The
// fields must stay in the order SuggestionTexts declares them.
RepairConditionsController::RepairConditionsController(QObject* parent)
    : RepairSuggestionsController({.kind = QStringLiteral("conditions"),
                                   .pageTitle = QStringLiteral("Conditions List"),
                                   .columnTitle = QStringLiteral("Conditions"),
                                   .addTitle = QStringLiteral("Add Conditions"),
                                   .editTitle = QStringLiteral("Edit Conditions"),
                                   .fieldTitle = QStringLiteral("Condition"),
                                   .addedMessage = QStringLiteral("Condition Added"),
                                   .updatedMessage = QStringLiteral("Condition Updated"),
                                   .deletedMessage = QStringLiteral("Condition Deleted"),
                                   .startupName = QStringLiteral("Repair Support Library 2")},
                                  parent) {}

}  // namespace kemora
