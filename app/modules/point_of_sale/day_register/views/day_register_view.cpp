/*
 * Shows the registers held by DayRegisterController in a table, with filtering, PDF and Excel
 * export, and an edit action on the rows. The table model is bound to the controller's register
 * list, so the view keeps no records of its own. An edit tap passes the row's id to
 * openRegisterForm, which looks the register up in that list and pushes the form's route.
 * Callbacks that may run later hold the controller through a QPointer and do nothing once it is
 * gone. Two sets of action buttons are built up front, and the window size decides which one is
 * visible.
 */
#include "app/modules/point_of_sale/day_register/views/day_register_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::day_register {

namespace {

// The workbook is named after the title, without total columns.
QCoro::Task<> registersToExcel(GridSnapshot grid) {
    // With no session, or a business without a name, the export still runs and gets an empty
    // business name. The snapshot is taken by value, so it belongs to the coroutine and stays
    // valid across the await.
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Day Registers"), std::move(grid), {},
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

// The edit icon of a row's "•••" cell opens the correction form for that register.
void watchEditTaps(ListGrid* list, DayRegisterController* c) {
    // Only the "action" column is watched. The row's id is the key openRegisterForm searches by,
    // so rowOf has to fill it with the register's id.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            openRegisterForm(c, tap.row.id);
            return true;
        });
}

}  // namespace

// Opens the side panel whose contents are built by the callback below. Each nested callback checks
// the controller separately, because the panel can still be open after the controller has been
// deleted.
void openFilterMenuHandler(DayRegisterController* controller) {
    QPointer<DayRegisterController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The builder has to return a widget, so a vanished controller yields a blank one and not
        // null.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                auto* line = new QHBoxLayout;
                line->addWidget(new QLabel(QStringLiteral("Date:")));
                auto* range = new QLabel;
                range->setObjectName(QStringLiteral("filterDateRange"));
                range->setStyleSheet("color: grey;");
                auto show = [c, range] {
                    if (c) range->setText(c->dateRangeText());
                };
                // The label is the subscription's context object, and the direct show() fills in
                // the current range when the panel opens; later changes of dateLabel come through
                // the subscription.
                c->dateLabel.subscribe(range, show);
                show();
                line->addWidget(range, 1);
                column->addLayout(line);
                auto* dates =
                    new DateFilterDropDown(QStringLiteral("Select Date"), [c](const QString& from, const QString& to) {
                        // Choosing dates only hands the range to the controller here; the request
                        // is started by the separate callback that calls getRegisters.
                        if (c) c->setDateRange(from, to);
                    });
                dates->setObjectName(QStringLiteral("filterDates"));
                column->addWidget(dates);
            },
            [c] {
                if (c) fire(c->getRegisters());
            },
            [c] {
                if (c) fire(c->resetFilter());
            });
    });
}

// Searches the loaded registers and opens the first match. An id that is not among them, for
// example after the list was reloaded without it, opens nothing. A register without an id compares
// as an empty string.
void openRegisterForm(DayRegisterController* c, const QString& id) {
    if (!c) return;
    for (const DayRegisterModel& r : c->registers.value()) {
        if (r.id.value_or(QString()) != id) continue;
        if (Navigator* nav = Navigator::instance()) {
            // The order is fixed by AddDayRegisterController::onInit, which reads the edit flag at
            // index 0 and the register at index 1. The form works on a model rebuilt from this
            // JSON, so typing there does not alter the list's entry.
            auto task = nav->pushNamed(QStringLiteral("/add-day-register"), QVariantList{true, r.toJson()});
            Q_UNUSED(task);
        }
        return;
    }
}

// Shows exactly one of the two button sets. A new action has to be added to one of the lists,
// otherwise it stays visible at both sizes.
void DayRegisterView::showActionsFor() {
    const bool smallWindow = ResponsiveWidget::isSmallScreen(this);
    for (QWidget* w : std::as_const(m_wideActions)) w->setVisible(!smallWindow);
    for (QWidget* w : std::as_const(m_smallActions)) w->setVisible(smallWindow);
}

void DayRegisterView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showActionsFor();
}

// The route creates the view without a parent, so its final window is known only once it is shown;
// the choice is therefore made here as well as on resize.
void DayRegisterView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showActionsFor();
}

DayRegisterView::DayRegisterView(QWidget* parent) : QWidget(parent) {
    setObjectName("dayRegisterView");
    auto* c = Registry::instance().find<DayRegisterController>();
    QPointer<DayRegisterController> self(c);
    // Everything the user sees goes into body, which is handed to the permission checker at the
    // end. A control added straight to the view's own layout would escape that check.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 8);
    auto* bar = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Day Registers"));
    title->setStyleSheet("font-size: 16px; font-weight: 500;");
    bar->addWidget(title);
    bar->addStretch(1);
    // gridState is read at the click, so the export reflects the grid as it is then and not as it
    // was when the button was made.
    auto* pdf = new PdfButton([self] {
        if (self) fire(plutoToPdf(QStringLiteral("Day Registers"), self->grid.gridState()));
    });
    auto* excel = new ExcelButton([self] {
        if (self) fire(registersToExcel(self->grid.gridState()));
    });
    auto* filter = new FilterButton([self] { openFilterMenuHandler(self); });
    filter->setObjectName(QStringLiteral("dayRegisterFilter"));
    bar->addWidget(filter);
    bar->addWidget(pdf);
    bar->addWidget(excel);
    // A small window: a filter icon and one export button whose sheet offers both exports.
    auto* smallFilter = new FilterButtonMobile([self] {
        if (self) openFilterMenuHandler(self);
    });
    smallFilter->setObjectName(QStringLiteral("dayRegisterFilterIcon"));
    smallFilter->setToolTip(QStringLiteral("Filter"));
    auto* exportButton = new FilterButtonMobile(
        [self] {
            // The sheet's rows are built at each opening, and every action checks the controller
            // again when it is tapped.
            customBottomSheetMobile([self] {
                const auto row = [](const QString& label, IconKind icon, const char* name, std::function<void()> run) {
                    auto* tile = new MobileBottomSheetOptionTile(label, icon, [run = std::move(run)] {
                        // The sheet is closed before the export starts. In the reverse order,
                        // going back could close a page the export had just opened instead of the
                        // sheet.
                        navigatorBack();
                        run();
                    });
                    tile->setObjectName(QString::fromLatin1(name));
                    return tile;
                };
                return QList<QWidget*>{
                    row(QStringLiteral("Export to PDF"), IconKind::pdf, "exportToPdf",
                        [self] {
                            if (self) fire(plutoToPdf(QStringLiteral("Day Registers"), self->grid.gridState()));
                        }),
                    dividerLine(), row(QStringLiteral("Export to Excel"), IconKind::excel, "exportToExcel", [self] {
                        if (self) fire(registersToExcel(self->grid.gridState()));
                    })};
            });
        },
        IconKind::download);
    exportButton->setObjectName(QStringLiteral("dayRegisterExport"));
    exportButton->setToolTip(QStringLiteral("Export"));
    bar->addWidget(smallFilter);
    bar->addWidget(exportButton);
    // These lists only refer to the buttons, which belong to the widget tree. They are filled in
    // the constructor, before the first show or resize event makes showActionsFor walk through
    // them.
    m_wideActions = {filter, pdf, excel};
    m_smallActions = {smallFilter, exportButton};
    column->addLayout(bar);
    // The loop goes by reference so that the painter lands in the controller's own columns, and it
    // runs before those columns are given to the model and the list. The painter captures nothing,
    // so it may remain there after this view is destroyed.
    for (GridColumn& col : c->grid.tableColumns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id gets no icon, since it could not be matched reliably to a
                // register.
                if (!row.id.isEmpty()) paintCellEditIcon(p, cell, QColor::fromRgba(0xFFF6761A));
            };
    // rowOf converts each register into a grid row, and binding to registers lets the table follow
    // a reload or a filter without the view stepping in. The view is the model's parent and
    // deletes it.
    auto* rows = new RecordTableModel<DayRegisterModel>(c->grid.tableColumns, &DayRegisterController::rowOf, this);
    rows->bind(c->registers);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging, .rows = rows});
    list->setObjectName(QStringLiteral("dayRegisterTable"));
    watchEditTaps(list, c);
    column->addWidget(list, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PermissionCheckerView({"View All Reports", "View DSR/DSEP"}, body, true));
}

}  // namespace kemora::day_register
