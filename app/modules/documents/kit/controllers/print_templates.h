// The templates a print dialog offers are those stored on this machine for its kind. A kind with
// nothing stored yet (a new machine, a business that never synced it in the gallery) has its list
// fetched and stored first, as the gallery's sync stores it, so the dialog offers the business's
// templates with its default ticked.
#pragma once

#include "app/data/template_types.h"

#include <QCoro/QCoroTask>

namespace kemora {

enum class PrintTemplates {
    held,     // the session holds templates of the kind: nothing was asked
    fetched,  // nothing was held; the kind's list was fetched and stored (it may be empty)
    failed,   // nothing was held and the list could not be fetched or stored
    busy,     // a fetch of the kind is already on its way: the caller opens nothing
};

// The generation a dialog of the kind asks for when it fetches: vouchers and job-sheet labels are
// laid out by the second generation only; the other kinds print either, and take the first, as the
// gallery opens.
int printTemplateGeneration(TemplateTypes kind);

// Makes sure the session holds the kind's templates (see above).
QCoro::Task<PrintTemplates> ensurePrintTemplates(TemplateTypes kind);

}  // namespace kemora
