// The "PDF Export Options" dialog of a grid and the PDF export that opens it: the user picks the
// columns to print (and extra blank ones with their widths), the orientation and the font size, and
// may keep those choices as a template of the table. On "Confirm" the report is built from the grid,
// written to the export folder and opened; every failure is an error toast.
#pragma once

#include "app/helpers/export/export_helper.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {

class PdfExportController;
class SessionState;

class PdfExportView : public QWidget {
    Q_OBJECT
public:
    // `onConfirmed` gets the model when the user confirms with at least one column ticked.
    PdfExportView(PdfExportController* controller, std::function<void(const PdfExportModel&)> onConfirmed,
                  QWidget* parent = nullptr);

private:
    void confirm();
    void fillTemplates();
    void fillColumns();
    void fillCustomColumns();
    void showTicks();

    PdfExportController* m_c;
    std::function<void(const PdfExportModel&)> m_onConfirmed;
    QVBoxLayout* m_templates;
    QVBoxLayout* m_columns;
    QVBoxLayout* m_customColumns;
    QWidget* m_templateForm;
    QWidget* m_saveTemplateLink;
};

// The letterhead of the session: its location, the business's GSTIN and the logo of the settings.
ExportLetterhead exportLetterheadOf(const SessionState& state);

// Shows the options dialog for `grid` (without waiting for it to close); on "Confirm" the report
// titled `title` is made, saved and opened. Cancelling, or confirming with no column ticked, ends
// the export without a message.
QCoro::Task<> plutoToPdf(QString title, GridSnapshot grid);

}  // namespace kemora
