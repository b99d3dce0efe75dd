// The project report on A4 (20 pt margins, footer "Kemora" | "Page No: n" | the time, in the bundled
// Questrial: no network is used): the project's number, priority, end date and status, the client,
// information and task-check cards, the description, the final summary of the money totals, and
// the related entries, a table that flows over as many pages as it needs.
#pragma once

#include "app/data/models/project_model.h"
#include "app/data/models/project_report_model.h"
#include "app/helpers/export/a4_report_frame.h"
#include "app/platform/pdf/pdf_layout.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

namespace kemora::project_detail {

struct ProjectReportInput {
    ProjectModel project;
    QList<LedgerAioItemModel> entries;  // sorted by date
    project_report_model::ProjectTotals totals;
    QDateTime printedAt;
};

class PdfPrintProjectReport {
public:
    static inline const QColor red{0xF4, 0x43, 0x36}, grey{0x9E, 0x9E, 0x9E}, green{0x4C, 0xAF, 0x50},
        lightOrange{0xFF, 0xF3, 0xE0}, orange{0xFF, 0x98, 0x00}, blue{0x21, 0x96, 0xF3}, divider{0xEE, 0xEE, 0xEE};

    explicit PdfPrintProjectReport(ProjectReportInput input) : m_in(std::move(input)) {}

    pdf::ElementPtr getClientCardWidget(const AccountModel& client) const;
    pdf::ElementPtr getTaskCardPdf(const ProjectModel& project) const;
    pdf::ElementPtr getTaskCheckCardPdf() const;
    // The labels of the summary table, in order (seven, or eight with sale returns above 0).
    QStringList summaryLabels() const;
    A4Report build() const;
    QCoro::Task<QByteArray> generatePdf() const;

private:
    ProjectReportInput m_in;
};

}  // namespace kemora::project_detail
