/*
 * Builds the whole table in one pass from a spec: header, one row a stage, then the caller's entry
 * row. Header and rows are separate grids that line up only because they share the stretch list,
 * the 8 px side margins and the 8 px spacing, so a change to one must be made to the others.
 * Nothing is updated in place: a remove click just reports an index, and the caller builds a new
 * table from the changed list.
 */
#include "app/modules/projects/kit/widgets/stage_table.h"

#include "app/data/models/project_report_model.h"
#include "app/helpers/theme_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace kemora::projects_kit {

namespace {

const QColor kRemoveOrange = QColor::fromRgba(0xFFF6761A);

void stretchColumns(QGridLayout* grid, const QList<int>& stretch) {
    for (int c = 0; c < stretch.size(); ++c) grid->setColumnStretch(c, stretch.at(c));
}

}  // namespace

QString percentageText(std::optional<double> value) {
    // A missing value gives an empty cell, which keeps it apart from a real zero.
    return value ? project_report_model::plainDecimalText(*value) : QString();
}

QWidget* stageTableRow(const QList<QWidget*>& cells, const QList<int>& stretch) {
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(8);
    stretchColumns(grid, stretch);
    // Cells take their columns by position, and the grid makes the row their parent.
    for (int c = 0; c < cells.size(); ++c) grid->addWidget(cells.at(c), 0, c);
    return row;
}

QWidget* stageTable(const StageTableSpec& spec) {
    auto* table = new QFrame;
    table->setObjectName(QStringLiteral("stageTable"));
    table->setStyleSheet(QStringLiteral("#stageTable{border:1px solid %1;border-radius:6px;}")
                             .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* head = new QWidget;
    head->setObjectName(QStringLiteral("stageTableHeader"));
    // Lets a plain QWidget paint the background that its style sheet sets.
    head->setAttribute(Qt::WA_StyledBackground);
    head->setStyleSheet(
        QStringLiteral("#stageTableHeader{background:%1;border-top-left-radius:6px;border-top-right-radius:6px;}")
            .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
    auto* headGrid = new QGridLayout(head);
    headGrid->setContentsMargins(8, 8, 8, 8);
    headGrid->setHorizontalSpacing(8);
    stretchColumns(headGrid, spec.stretch);
    for (int c = 0; c < spec.titles.size(); ++c) {
        // The icon takes the place of the last title only: with four titles that is column 3, and
        // the text there is not shown.
        if (c == spec.titles.size() - 1 && spec.lastTitleIcon != IconKind::none) {
            auto* icon = new QLabel;
            icon->setObjectName(QStringLiteral("stageTableActionsTitle"));
            icon->setPixmap(iconPixmap(spec.lastTitleIcon, inkColor(), 18, icon->devicePixelRatioF()));
            headGrid->addWidget(icon, 0, c);
            continue;
        }
        headGrid->addWidget(new CustomText(spec.titles.at(c), {.size = 13, .weight = 600}), 0, c);
    }
    column->addWidget(head);
    for (int i = 0; i < spec.rows.size(); ++i) {
        QList<QWidget*> cells;
        for (const QString& t : spec.rows.at(i)) {
            auto* cell = new CustomText(t, {.size = 13, .maxLines = 2});
            cell->setObjectName(QStringLiteral("stageCell"));
            cells << cell;
        }
        // The button's lambda holds its own copy of the callback, because the click comes after
        // this function has returned and the spec may be gone by then. The index is copied too and
        // stays as it was at build time.
        const std::function<void(int)> remove = spec.onRemove;
        auto* button = new RoundedIconButton(
            IconKind::close, {.circleColor = kRemoveOrange, .iconSize = 12, .padding = 5, .onTap = [remove, i] {
                                  if (remove) remove(i);
                              }});
        button->setObjectName(QStringLiteral("removeStage"));
        auto* holder = new QWidget;
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(button);
        h->addStretch(1);
        // The button takes the column after the texts: three texts fill columns 0 to 2 and the
        // button column 3, so the stretch list needs four entries.
        cells << holder;
        QWidget* row = stageTableRow(cells, spec.stretch);
        row->setObjectName(QStringLiteral("stageRow"));
        column->addWidget(row);
    }
    // Adding the row makes this table its parent. Qt deletes children with their parent, so the
    // row must be moved out before an old table is deleted if it is to be used again.
    if (spec.entryRow) column->addWidget(spec.entryRow);
    return table;
}

}  // namespace kemora::projects_kit
