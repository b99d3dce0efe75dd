// The job sheet bundle as an A4 PDF of its own fixed layout (not a template): the business header, the
// bundle's facts with a GS1-128 code of its number, the device tables (20 lines, then 25 a table) and
// the spares used. Built from the bundled fonts only: no network.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/platform/pdf/pdf_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kemora {
class SessionState;
}

namespace kemora::repairs_kit {

// What the header prints of the business and its current location; missing parts are empty texts.
struct JobSheetPdfHeader {
    QString businessName;
    QString buildingNo, address1, address2, landmark, state, pincode;
    QString contactNo;
};
JobSheetPdfHeader jobSheetPdfHeaderOf(const SessionState* session);

namespace create_job_sheet_pdf {

inline constexpr int kFirstTableLines = 20;
inline constexpr int kFollowingTableLines = 25;

struct Result {
    QByteArray bytes;
    QString error;  // a kind of failure, never the bundle's data
    int pageCount = 0;
    bool ok() const { return error.isEmpty(); }
};

// The bundle PDF; `renderedAt` is the moment printed in every footer.
Result generatePdf(const job_sheet_model::JobSheetBundleModel& bundle, const JobSheetPdfHeader& header,
                   const QDateTime& renderedAt = QDateTime::currentDateTime());

// The device tables: the first of the given lines numbered from 1; the lines after the first 20 in
// tables of at most 25 lines, numbered on from 21; one table of `lines` numbered from `firstNumber`.
std::unique_ptr<pdf::Table> getTableFirstPage(const QList<job_sheet_model::JobSheetModel>& lines);
std::vector<std::unique_ptr<pdf::Table>> getTable(const QList<job_sheet_model::JobSheetModel>& lines);
std::unique_ptr<pdf::Table> getJobSheetTable(const QList<job_sheet_model::JobSheetModel>& lines, int firstNumber);

}  // namespace create_job_sheet_pdf

}  // namespace kemora::repairs_kit
