// The job sheet intake page ("/add-job-sheet"): the permission gate, then the large form from a
// window width of 768 and the one-column form below it; the customer search and the suggestion
// picker open over it.
#pragma once

#include "app/data/models/account_model.h"
#include "app/platform/rx.h"
#include "app/widgets/widget_style.h"

#include <QString>
#include <functional>

class QWidget;

namespace kemora {
class AddJobSheetController;
}

namespace kemora::add_job_sheet {

QWidget* addJobSheetView();
// The form alone, as each layout draws it.
QWidget* addJobSheetForm(AddJobSheetController* c, bool small);
// The pick-lists over the form.
void showRepairSuggestion(AddJobSheetController* c, const QString& kind, QWidget* context);
void showCustomerSearch(AddJobSheetController* c, QWidget* context);
// The picture source sheet: "Camera" and "Gallery".
void showPictureSources(AddJobSheetController* c);

}  // namespace kemora::add_job_sheet
