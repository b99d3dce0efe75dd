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
// The customer search over a form: `owner`'s `results`, `search` run on opening (with "") and with
// each typed text; `picked` gets the tapped account. `adaptive`: a full-window sheet on a small
// window, else a dialog of the full width; otherwise a dialog half the window wide.
void showCustomerSearchDialog(QWidget* context, QObject* owner, RxList<AccountModel>* results,
                              std::function<void(const QString&)> search, std::function<void(const AccountModel&)> picked,
                              bool adaptive = false);
// A field with an icon button at its end (the pickers' quick-add "+").
QWidget* besideButton(QWidget* field, IconKind icon, const char* name, const QString& tip, std::function<void()> onTap);
// The masters' quick-add forms of a device and of a device model.
void openAddDevice();
void openAddModel();
// The picture source sheet: "Camera" and "Gallery".
void showPictureSources(AddJobSheetController* c);

}  // namespace kemora::add_job_sheet
