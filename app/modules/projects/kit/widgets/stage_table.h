// The stage table of the stage-group and project forms: a header row in the table-header colour,
// one row of texts a stage with an orange remove button, and the form's entry row last. The entry
// row is the caller's and moves from table to table as the table is built anew.
#pragma once

#include "app/widgets/widget_style.h"

#include <QList>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora::projects_kit {

struct StageTableSpec {
    QStringList titles;       // the header's texts (the remove column's last, empty)
    QList<int> stretch;       // one a column, the remove column included
    QList<QStringList> rows;  // the texts of each stage, one a column before the remove button
    std::function<void(int index)> onRemove;
    QWidget* entryRow = nullptr;
    // Drawn in place of the last title when set ("stageTableActionsTitle").
    IconKind lastTitleIcon = IconKind::none;
};

QWidget* stageTable(const StageTableSpec& spec);
// A row of cells at the table's column shares (the entry row).
QWidget* stageTableRow(const QList<QWidget*>& cells, const QList<int>& stretch);
// 20 as "20.0", 12.5 as "12.5"; nothing for a missing share.
QString percentageText(std::optional<double> value);

}  // namespace kemora::projects_kit
