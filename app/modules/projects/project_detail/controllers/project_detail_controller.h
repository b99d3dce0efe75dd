// One project: the record, then its report (the linked documents and vouchers, sorted by date, and
// the account-wise totals), and the money totals worked out from the report's entries for this
// project's share only. Opened with [the project's record id]; without it nothing is asked for.
#pragma once

#include "app/data/models/project_model.h"
#include "app/data/models/project_report_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

namespace kemora {

class ProjectDetailController : public Controller {
    Q_OBJECT
public:
    ProjectDetailController();

    // Set by the binding that makes this controller: the PDF preview page (bytes, the name after "#"), and the
    // add-note dialog.
    std::function<void(const QByteArray& pdf, const QString& name)> showPdf;
    std::function<void()> openNoteDialog;

    Rx<ProjectModel> project;
    RxList<LedgerAioItemModel> ledgerEntries;
    RxList<AccountWiseSummaryModel> accountSummaries;
    Rx<bool> isLoading{false};
    Rx<int> selectedTab{0};
    const QStringList tabTitles{QStringLiteral("Summary"), QStringLiteral("Transaction"), QStringLiteral("Task"),
                                QStringLiteral("Activity"), QStringLiteral("Notes")};

    void onInit() override;
    // The project, then (not awaited) its report.
    QCoro::Task<> getData(QString id);
    QCoro::Task<> getReportData(QString id);
    // The id the page reloads with: the shown project's record id.
    QString recordId() const { return project.value().id.value_or(QString()); }

    project_report_model::ProjectTotals totals() const;
    double totalSalesValue() const;
    double totalSaleReturnValue() const;
    double totalExpensePurchaseValue() const;
    double totalExpensePurchasReturnValue() const;
    double totalPaymentsValue() const;
    double totalReceiptsValue() const;
    double finalDue() const;
    double finaltOTAL() const;
    double getSameProjectAmount(const QList<ledger_aio_item_model::ProjectLine>& lines) const;
    QColor getItemColor(const LedgerAioItemModel& entry) const;

    // The report as PDF bytes, from what is held now.
    QCoro::Task<QByteArray> reportPdf() const;
    QCoro::Task<> printHandler();
    void addNoteDialog();

private:
    quint64 m_projectLoad = 0, m_reportLoad = 0;
};

}  // namespace kemora
