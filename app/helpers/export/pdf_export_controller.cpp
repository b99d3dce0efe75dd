/*
 * Holds the choices behind a PDF export of a grid snapshot and turns them into a PdfExportModel.
 * setDataOnInit must run first, because the column, row and total code reads the snapshot it
 * stores. The choices are then edited directly or replaced by a stored template, and
 * confirmHandler checks them and builds the model. Templates live in one list kept under a single
 * preferences key, so adding or deleting one rewrites the whole list and puts the old one back in
 * memory when the write fails.
 */
#include "app/helpers/export/pdf_export_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/platform/toasts.h"

#include <QDateTime>

namespace kemora {

namespace {
// Ignores spaces around the number and gives nothing for empty or partly numeric text such as
// "8pt". Infinity and NaN parse as doubles, so they are turned away separately.
std::optional<double> readNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}
}  // namespace

PdfExportController::PdfExportController() {
    fontSizeController.setText(QStringLiteral("8"));
}

// Both column lists start from the visible titles, so every shown column begins ticked.
void PdfExportController::setDataOnInit(const GridSnapshot& grid, const QString& title) {
    gridState = grid;
    allColumns.assign(grid.visibleTitles());
    selectedColumns.assign(grid.visibleTitles());
    tableTitle.set(title);
    getAllTemplate();
}

// The result follows the grid's column order, not the order of ticking. Columns are matched by
// title, so a ticked title the grid does not show, perhaps from a template, adds nothing.
QList<GridSnapshotColumn> PdfExportController::tickedColumns() const {
    QList<GridSnapshotColumn> out;
    for (const GridSnapshotColumn& c : gridState.visibleColumns())
        if (selectedColumns().contains(c.column.title)) out.append(c);
    return out;
}

// Gives flex weights, grid columns first and custom columns after them, in the same order as
// confirmHandler's headers.
QList<double> PdfExportController::getColumnWidths() const {
    double total = 0;
    // The total covers unticked columns too. Visible widths of 100 and 300 give weights 2.5 and
    // 7.5, and unticking the second leaves the first at 2.5.
    for (const GridSnapshotColumn& c : gridState.visibleColumns()) total += c.width;
    QList<double> widths;
    for (const GridSnapshotColumn& c : tickedColumns()) widths.append(total > 0 ? c.width * 10 / total : 1);
    for (const QString& w : customColumnWidths()) widths.append(readNumber(w).value_or(1));
    return widths;
}

// Cells follow the order of tickedColumns, so they line up with the first headers; custom columns
// get no entry. A null value stays a missing entry instead of becoming display text.
QList<QList<std::optional<QString>>> PdfExportController::mapStateToListOfRows() const {
    const QList<GridSnapshotColumn> columns = tickedColumns();
    QList<QList<std::optional<QString>>> rows;
    rows.reserve(gridState.rows.size());
    for (const GridRow& row : gridState.rows) {
        QList<std::optional<QString>> entries;
        for (const GridSnapshotColumn& c : columns) {
            const QVariant v = gridState.value(row, c);
            entries.append(v.isValid() && !v.isNull() ? std::optional<QString>(gridState.displayText(row, c))
                                                      : std::nullopt);
        }
        rows.append(std::move(entries));
    }
    return rows;
}

// Gives nothing when no column is ticked, the font size is not a positive number or a custom width
// is unreadable. Checking the widths here means the fallback of 1 in getColumnWidths is not
// reached from this method.
std::optional<PdfExportModel> PdfExportController::confirmHandler() const {
    if (selectedColumns().isEmpty()) return std::nullopt;
    const auto fontSize = readNumber(fontSizeController.text());
    if (!fontSize || *fontSize <= 0) return std::nullopt;
    for (const QString& w : customColumnWidths())
        if (!readNumber(w)) return std::nullopt;

    PdfExportModel model;
    for (const GridSnapshotColumn& c : tickedColumns()) {
        model.headers.append(c.column.title);
        // Each header gets one footer value, empty where nothing is summed, so the two lists stay
        // aligned. A sum of 1200.5 prints as "1200.50"; the "sn" column is left out although it is
        // numeric.
        if (c.column.kind == GridColumnKind::number && c.column.key != u"sn")
            model.footerValues.append(QString::number(gridState.sum(c.column.key), 'f', 2));
        else
            model.footerValues.append(QString());
    }
    for (const QString& name : customColumns()) {
        model.headers.append(name);
        model.footerValues.append(QString());
    }
    model.rows = mapStateToListOfRows();
    model.fontSize = *fontSize;
    model.showTotals = gridState.showFooter;
    // Any text other than "Portrait" means landscape.
    model.orientation = orientation() == u"Portrait" ? PdfOrientation::portrait : PdfOrientation::landscape;
    model.columnWidths = getColumnWidths();
    return model;
}

QList<PlutoExportTemplateModel> PdfExportController::getTemplateList() const {
    QList<PlutoExportTemplateModel> out;
    for (const PlutoExportTemplateModel& t : templates())
        if (t.tableType.value_or(QString()) == tableTitle()) out.append(t);
    return out;
}

void PdfExportController::getAllTemplate() {
    // Clearing first leaves an empty list when nothing is stored.
    templates.clear();
    const std::optional<QString> stored =
        SharedPref::readString(QString::fromLatin1(pluto_export_template_model::kPlutoTemplateDataKey));
    if (stored) templates.assign(plutoExportTemplateModelFromJson(stored->toUtf8()));
}

bool PdfExportController::saveTemplate() {
    const auto write = [](const QString& key, const QByteArray& text) {
        return SharedPref::writeString(key, QString::fromUtf8(text));
    };
    return pluto_export_template_model::savePlutoExportTemplates(write, templates());
}

bool PdfExportController::addTemplate() {
    if (templateNameController.text().trimmed().isEmpty()) {
        snackbar(false, QStringLiteral("Template name cannot be empty"));
        return false;
    }
    // The numbers are all read before the list is touched, so a bad one leaves the templates
    // unchanged.
    const auto fontSize = readNumber(fontSizeController.text());
    if (!fontSize) return false;
    PlutoExportTemplateModel t;
    t.id = pluto_export_template_model::plutoExportTemplateId(QDateTime::currentDateTime());
    t.name = templateNameController.text();
    t.tableType = tableTitle();
    t.selectedHeaders = selectedColumns();
    t.orientation = orientation() == u"Portrait" ? QStringLiteral("Portrait") : QStringLiteral("Landscape");
    t.fontSize = *fontSize;
    t.additionalColumns = customColumns();
    for (const QString& w : customColumnWidths()) {
        const auto v = readNumber(w);
        if (!v) return false;
        t.additionalColumnsWidth.append(*v);
    }
    templates.append(t);
    if (!saveTemplate()) {
        // The new template was appended last, so removing the last entry undoes it.
        templates.removeAt(templates().size() - 1);
        snackbar(false, QStringLiteral("The template could not be saved"));
        return false;
    }
    templateNameController.clear();
    getAllTemplate();
    showTemplateForm.set(false);
    snackbar(true, QStringLiteral("Template saved successfully"));
    return true;
}

bool PdfExportController::deleteTemplate() {
    // Kept to restore the list if the write fails; the selection is reset only after a successful
    // write.
    const QList<PlutoExportTemplateModel> before = templates();
    QList<PlutoExportTemplateModel> after;
    for (const PlutoExportTemplateModel& t : before)
        if (t.id != selectedTemplate().id) after.append(t);
    templates.assign(after);
    if (!saveTemplate()) {
        templates.assign(before);
        snackbar(false, QStringLiteral("The template could not be deleted"));
        return false;
    }
    selectedTemplate.set(PlutoExportTemplateModel{});
    snackbar(true, QStringLiteral("Template deleted successfully"));
    return true;
}

void PdfExportController::selectTemplateHandler(const PlutoExportTemplateModel& t) {
    selectedTemplate.set(t);
    selectedColumns.assign(t.selectedHeaders);
    customColumns.assign(t.additionalColumns);
    QStringList widths;
    for (const double w : t.additionalColumnsWidth) widths.append(QString::number(w, 'f', 1));
    customColumnWidths.assign(widths);
    // A template without a font size empties the field, and confirmHandler then gives nothing
    // until a number is entered.
    fontSizeController.setText(t.fontSize ? QString::number(*t.fontSize, 'f', 1) : QString());
    orientation.set(t.orientation.value_or(QString()));
    snackbar(true, QStringLiteral("Template applied successfully"));
}

void PdfExportController::addCustomColumnHandler() {
    if (customColumnNameController.text().isEmpty()) {
        snackbar(false, QStringLiteral("Column name cannot be empty"));
        return;
    }
    customColumns.append(customColumnNameController.text());
    customColumnNameController.clear();
    // Names and widths are paired by index, so each new name needs its own width.
    customColumnWidths.append(QStringLiteral("1.0"));
}

void PdfExportController::removeCustomColumnHandler(qsizetype index) {
    if (index < 0 || index >= customColumns().size()) return;
    customColumns.removeAt(index);
    // Checked separately because a template can bring fewer widths than names.
    if (index < customColumnWidths().size()) customColumnWidths.removeAt(index);
}

void PdfExportController::toggleColumn(const QString& title, bool ticked) {
    QStringList list = selectedColumns();
    // Ticking a title twice keeps a single entry.
    if (ticked && !list.contains(title)) list.append(title);
    if (!ticked) list.removeAll(title);
    selectedColumns.assign(list);
}

}  // namespace kemora
