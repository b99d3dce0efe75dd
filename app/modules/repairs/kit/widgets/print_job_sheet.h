// The print preview of one job sheet, laid out by the session's default "JobSheet" template (either
// generation), and of a job sheet bundle, laid out by create_job_sheet_pdf. Under the document a dark bar
// shares it ("document.pdf"), prints it (job "Document") or closes the page; sharing and printing
// close it too.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace kemora {
class PdfPreviewCommon;
}

namespace kemora::repairs_kit {

class PrintJobSheet : public QWidget {
    Q_OBJECT
public:
    // A job sheet: its default template's document. A bundle: the fixed bundle layout.
    explicit PrintJobSheet(JobSheetModel jobSheet, QWidget* parent = nullptr);
    explicit PrintJobSheet(job_sheet_model::JobSheetBundleModel bundle, QWidget* parent = nullptr);

    static QString noTemplateMessage() {
        return QStringLiteral("No default Job Sheet template; choose one in settings");
    }
    const QByteArray& pdf() const { return m_pdf; }
    bool isReady() const { return m_ready; }
    PdfPreviewCommon* preview() const { return m_preview; }

    void share();
    void print();

Q_SIGNALS:
    void ready();

private:
    void build(const QString& title);
    QCoro::Task<> loadJobSheet(JobSheetModel jobSheet);
    void show(const QByteArray& pdf, const QString& failure);
    QByteArray m_pdf;
    PdfPreviewCommon* m_preview = nullptr;
    bool m_ready = false;
};

// Pushes the preview of a job sheet over the current page (the desk controller's preview hook).
void openPrintJobSheet(const JobSheetModel& jobSheet);

}  // namespace kemora::repairs_kit
