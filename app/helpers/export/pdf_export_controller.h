// The state and handlers of the "PDF Export Options" dialog: which shown columns to print, extra
// blank columns with their widths, orientation, font size, and the saved export templates of each
// table. Templates are not secrets: they live in the preferences under "plutoTemplateData", written
// with one overwriting write, so a failed write keeps the list that was there.
#pragma once

#include "app/data/models/pluto_export_template_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

namespace kemora {

class PdfExportController : public Controller {
    Q_OBJECT
public:
    GridSnapshot gridState;
    Rx<QString> tableTitle;
    RxList<QString> allColumns;
    RxList<QString> selectedColumns;
    RxList<QString> customColumns;
    RxList<QString> customColumnWidths;  // the text of each custom column's width field
    Rx<QString> orientation{QStringLiteral("Portrait")};
    TextController fontSizeController;
    TextController customColumnNameController;
    TextController templateNameController;
    RxList<PlutoExportTemplateModel> templates;
    Rx<PlutoExportTemplateModel> selectedTemplate;
    Rx<bool> showTemplateForm{false};

    PdfExportController();

    void setDataOnInit(const GridSnapshot& grid, const QString& title);
    // The model of the ticked columns; nothing when no column is ticked or a number field cannot be
    // read (the dialog then stays open).
    std::optional<PdfExportModel> confirmHandler() const;
    QList<double> getColumnWidths() const;
    QList<QList<std::optional<QString>>> mapStateToListOfRows() const;
    QList<PlutoExportTemplateModel> getTemplateList() const;  // this table's, in stored order

    void getAllTemplate();
    bool saveTemplate();
    // Builds a template from the dialog and stores it; false (with an error toast) when it is not kept.
    bool addTemplate();
    bool deleteTemplate();
    void selectTemplateHandler(const PlutoExportTemplateModel& t);
    void addCustomColumnHandler();
    void removeCustomColumnHandler(qsizetype index);
    void toggleColumn(const QString& title, bool ticked);

private:
    QList<GridSnapshotColumn> tickedColumns() const;
};

}  // namespace kemora
