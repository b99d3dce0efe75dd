// The read-only panels of the job sheet detail page (job sheet, device, issue, invoice, custom
// fields, parts used) and the texts they show for a job sheet, fallbacks included, by layout.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace kemora {
class RepairDetailsController;
}

namespace kemora::repair_details {

// The captions of the job sheet fields: the desk's labels when it is open, else the defaults.
QString jobSheetCaption();
QString checkListCaption();
QString qualityCheckCaption();
QString attachmentsCaption();

// What the panels show (`small`: the small layout).
QString servicerText(const JobSheetModel& js, bool small);            // "Not Assigned" / "" when none
QString complaintText(const JobSheetModel& js, bool small);           // "" / "N/A" when none
QString adviceText(const JobSheetModel& js, bool small);              // "No Comments" / "N/A" when none
QString estimatedCostText(const JobSheetModel& js);                   // two decimals, "N/A" when none
QString customFieldValueText(const job_sheet_model::DataLine& line);  // "N/A" when empty
QString deliveryDateText(const JobSheetModel& js);                    // "N/A", or the date and " (3 days left)"

QWidget* jobSheetInfoWidget(RepairDetailsController* c, bool isMobile);
QWidget* deviceInfoWidget(RepairDetailsController* c);
QWidget* complaintInfoWidget(RepairDetailsController* c, bool small);
QWidget* invoiceInfoWidget(RepairDetailsController* c);
// Nothing (nullptr) when the job sheet has no custom field values.
QWidget* customFieldWidgetInfo(RepairDetailsController* c, bool small);
// "Parts Used": the table of the job sheet's spares, each row's button opening the spare status dialog.
QWidget* partsUsedTable(RepairDetailsController* c, bool small);
// The current-status badge (nullptr when the status has no master record).
QWidget* currentStatusWidget(const JobSheetModel& js);

// The empty-state picture of a card, `size` square.
QWidget* emptyPicture(const QString& path, int size = 110);

// A rounded card with a title row (and `trailing` at its end), the body under it.
QWidget* detailCard(const QString& title, QWidget* body, QWidget* trailing = nullptr, const QString& name = {});

}  // namespace kemora::repair_details
