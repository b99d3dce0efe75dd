// The job sheet detail page ("/repair-details"): its three layouts (large from 1366, medium from
// 768, small below), the action bar, the small layout's menu, the quick actions, the history,
// notes, calls, check lists and attachments.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

namespace kemora::repair_details {

QWidget* repairDetailsView();

// The attachment gallery opened at `index`.
void showGalleryView(const QStringList& attachments, int index);

// The small menu's "Print": the job sheet through the chosen job sheet template, the PDF sent to the
// report printers with no ESC/POS bytes. Without a template, the desk's message. The sending is a
// hook (the printing controller's printReports by default) so that a test can watch it.
QCoro::Task<bool> printJobSheetDirect(JobSheetModel jobSheet);
inline std::function<void(const QByteArray& escpos, const QByteArray& pdf)> sendToReportPrinters;

}  // namespace kemora::repair_details
