// What the device models' import reads of a workbook, apart from the screen: the columns it offers
// and, for the name, brand and (optional) description columns chosen, the models of every data row,
// or the first row that cannot be one.
#pragma once

#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include <QList>
#include <QString>
#include <optional>

namespace kemora::device_model_import {

// The letters of the columns whose header cell holds a text, in the order first met; the scan ends
// at the first sheet without rows.
QStringList headerColumns(const Workbook& book);

struct Model {
    QString name;
    QString brand;
    std::optional<QString> description;  // set when a description column was chosen (maybe empty)
};

struct Rows {
    QList<Model> models;
    QString error;  // the row that stopped the import, as the screen says it; then `models` is empty
};

// Columns are letters; `descriptionColumn` empty when none was chosen. Every data row must have a
// name and a brand.
Rows readRows(const Workbook& book, const QString& nameColumn, const QString& brandColumn,
              const QString& descriptionColumn);

}  // namespace kemora::device_model_import
