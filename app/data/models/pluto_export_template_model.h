// A saved set of choices of the grid PDF export (columns, extra blank columns and their widths, font
// size, orientation), for one export title. All templates are kept together as one JSON array text
// in the secure store under "plutoTemplateData".
#pragma once

#include "app/data/models/printer_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace kemora::pluto_export_template_model {

inline constexpr char kPlutoTemplateDataKey[] = "plutoTemplateData";

struct PlutoExportTemplateModel {
    std::optional<QString> id;  // the moment it was saved, "yyyy-MM-dd HH:mm:ss.zzzzzz" local time
    std::optional<QString> name;
    std::optional<QString> tableType;  // the title of the export it belongs to
    QStringList selectedHeaders;
    std::optional<QString> orientation;  // "Portrait" or "Landscape"
    std::optional<double> fontSize;
    QStringList additionalColumns;
    // One width per extra column; an element that is not a number reads as 1.0, the width a new
    // column starts at, so the widths stay beside their columns.
    QList<double> additionalColumnsWidth;

    KEMORA_RECORD(PlutoExportTemplateModel);
};

// Despite the singular name: the JSON array text gives the list.
QList<PlutoExportTemplateModel> plutoExportTemplateModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray plutoExportTemplateModelToJson(const QList<PlutoExportTemplateModel>& templates);

// Writes the whole list with one overwriting write under "plutoTemplateData" (no delete first: a
// failed write keeps the stored list) and gives its success.
bool savePlutoExportTemplates(const printer_model::TextWriter& write, const QList<PlutoExportTemplateModel>& templates);

// The id of a template saved at `when` (local time, six digits of fraction).
QString plutoExportTemplateId(const QDateTime& when);

}  // namespace kemora::pluto_export_template_model

namespace kemora {
using pluto_export_template_model::PlutoExportTemplateModel;
using pluto_export_template_model::plutoExportTemplateModelFromJson;
using pluto_export_template_model::plutoExportTemplateModelToJson;
}  // namespace kemora
