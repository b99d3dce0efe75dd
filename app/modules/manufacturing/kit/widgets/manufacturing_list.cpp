/*
 * Assembles the pages and cards that the manufacturing lists share from a ListPage, a bundle of
 * texts and callbacks, so nothing here knows which records it shows. In the large page a tap on a
 * grid row goes to openRow, while a tap on its action cell builds a menu from rowMenu. The small
 * page takes ready-made cards and puts the exports in a bottom sheet; each card opens a sheet of
 * its own actions. Widgets can outlive the ListPage they were built from, so their handlers hold
 * copies of the callbacks. Sheets are closed before the chosen callback runs.
 */
#include "app/modules/manufacturing/kit/widgets/manufacturing_list.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/action_chip.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::manufacturing_kit {

namespace {

// A row without an id stands for no record: it gets no chip here, and watchActionTaps and the
// grid's row tap ignore it too.
void paintActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
    if (row.id.isEmpty()) return;
    paintTintedActionChip(p, cell, QStringLiteral("Actions"));
}

// A tap on the "Actions" cell opens the row's menu; the cell's tap does not open the row.
void watchActionTaps(ListGrid* list, ListGridState& grid, std::function<QList<RowAction>(const QString&)> rowMenu) {
    // grid is captured by reference and asked for its columns later, so it has to outlive the
    // list.
    new RowTaps(
        list, nullptr, [&grid] { return grid.tableColumns; }, {QStringLiteral("action")},
        [rowMenu](const RowTap& tap) {
            const QString& id = tap.row.id;
            // Returning true even here keeps a tap on the empty cell from being passed on as a row
            // tap.
            if (id.isEmpty()) return true;
            // popup returns at once, so the menu lives on the heap and deletes itself when closed.
            // It is also the context of its actions' connections, which end with it.
            auto* menu = new QMenu(tap.grid);
            menu->setObjectName(QStringLiteral("rowMenu"));
            menu->setAttribute(Qt::WA_DeleteOnClose);
            for (const RowAction& action : rowMenu(id)) menu->addAction(action.first, menu, action.second);
            // The cell's rectangle is in the viewport's coordinates; mapped to the screen, its
            // bottom left corner makes the menu drop down from the cell.
            menu->popup(tap.cell.view->viewport()->mapToGlobal(tap.rect().bottomLeft()));
            return true;
        });
}

void openExportSheet(const ListPage& page) {
    // Copied out because the sheet's buttons are used when the page reference may be gone.
    const std::function<void()> pdf = page.exportPdf, excel = page.exportExcel;
    customBottomSheetMobile([pdf, excel] {
        QList<QWidget*> rows;
        const QList<std::tuple<QString, std::function<void()>, QString>> entries{
            {QStringLiteral("Export to PDF"), pdf, QStringLiteral("exportPdf")},
            {QStringLiteral("Export to Excel"), excel, QStringLiteral("exportExcel")}};
        for (const auto& entry : entries) {
            const std::function<void()> run = std::get<1>(entry);
            auto* button = new QPushButton(std::get<0>(entry));
            button->setObjectName(std::get<2>(entry));
            button->setMinimumHeight(40);
            QObject::connect(button, &QPushButton::clicked, button, [run] {
                // Closing comes first: if the export opened something over the page, going back
                // afterwards would close that instead of the sheet.
                navigatorBack();
                if (run) run();
            });
            rows << button;
        }
        return rows;
    });
}

}  // namespace

void exportListPdf(const QString& title, const GridSnapshot& rows) {
    fire(plutoToPdf(title, rows));
}

void exportListExcel(const QString& title, const GridSnapshot& rows) {
    // With no session, or a business without a name, the workbook is given an empty business name;
    // the PDF takes none.
    const SessionState* s = SessionState::current();
    fire(ExportHelper().plutoToExcel(title, rows, {}, s ? s->business.value().name.value_or(QString()) : QString()));
}

void paintActionColumn(QList<GridColumn>& columns) {
    // Only a column keyed "action" changes; a list without one is left as it was.
    for (GridColumn& c : columns)
        if (c.key == QLatin1String("action")) c.painter = paintActions;
}

// page.objectName prefixes the names of the parts: "Bom" would give "BomLargeScreenView" and
// "BomGrid". recordListView makes the returned view the parent of rows afterwards, so the model
// goes when the page does.
QWidget* largeListPage(const ListPage& page, ListGridState& grid, GridModel* rows, const Rx<bool>& loading,
                       QWidget* pager) {
    auto* view = new QWidget;
    view->setObjectName(page.objectName + QStringLiteral("LargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(page.title, {.size = 17, .weight = 600}), 1);
    auto* refresh =
        new IconButtonTo(Qt::transparent, ThemeHelper::primaryColor(), ThemeHelper::primaryColor(), page.refresh,
                         {.title = QStringLiteral("Refresh"), .icon = IconKind::refresh, .gap = 4, .showBorder = true});
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    addExportButtons(bar, page.exportPdf, page.exportExcel, view);
    auto* add = new IconButtonTo(withOpacity(ThemeHelper::primaryColor(), 0.12), ThemeHelper::primaryColor(),
                                 ThemeHelper::primaryColor(), page.onNew,
                                 {.title = page.newTitle, .icon = IconKind::add, .gap = 4});
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // Only openRow is copied for the tap handler; an unset one makes row taps do nothing.
    const std::function<void(const QString&)> open = page.openRow;
    auto* list = new ListGrid(grid, {.variant = ListGridVariant::serverPaging,
                                     .grid = {.style = {.borderRadius = 0},
                                              .filterRow = true,
                                              .onRowTap =
                                                  [open](const GridRow& r) {
                                                      if (open && !r.id.isEmpty()) open(r.id);
                                                  }},
                                     .rows = rows});
    list->setObjectName(page.objectName + QStringLiteral("Grid"));
    watchActionTaps(list, grid, page.rowMenu);
    // The veil is given the grid alone, leaving the title bar and pager outside it; smallListPage
    // wraps cards and pager in one body and veils both.
    new kemora::LoadingOverlay(loading, list);
    column->addWidget(list, 1);
    column->addWidget(pager);
    return view;
}

QWidget* smallListPage(const ListPage& page, QWidget* cards, const Rx<bool>& loading, QWidget* pager) {
    auto* view = new QWidget;
    view->setObjectName(page.objectName + QStringLiteral("SmallScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(page.title, {.size = 16, .weight = 600}), 1);
    auto* refresh = new RefreshButtonMobile(page.refresh);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    // recordListView passes a temporary page, gone soon after this call returns, so the button
    // keeps a whole copy for the export sheet.
    const ListPage copy = page;
    auto* filter = new FilterButtonMobile([copy] { openExportSheet(copy); });
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    column->addLayout(bar);
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(cards, 1);
    bodyColumn->addWidget(pager);
    new kemora::LoadingOverlay(loading, body);
    column->addWidget(body, 1);
    return view;
}

namespace {

// Labels are matched exactly, case included: "Delete" gets the remove icon, while "delete" would
// get the eye, as does any other label.
IconKind entryIcon(const QString& action) {
    if (action == QLatin1String("Edit")) return IconKind::edit;
    if (action == QLatin1String("Delete")) return IconKind::remove;
    return IconKind::eye;
}

}  // namespace

QWidget* recordCard(const QList<std::pair<QString, QString>>& lines, const QList<RowAction>& actions,
                    const QString& objectName, const QString& datedLabel) {
    auto* card = new QFrame;
    card->setObjectName(objectName);
    // objectName also serves as the style selector, so it must be a plain identifier; with a space
    // or a dot in it the border would be lost.
    card->setStyleSheet(QStringLiteral("#%1{border:1px solid %2;border-radius:10px;}")
                            .arg(objectName, ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(12, 10, 12, 6);
    v->setSpacing(4);
    for (const auto& [label, value] : lines) {
        auto* row = new QHBoxLayout;
        // The emptiness test keeps a line with an empty label from gaining a calendar when no
        // dated label was given.
        if (!datedLabel.isEmpty() && label == datedLabel) {
            auto* calendar = new QLabel;
            calendar->setObjectName(QStringLiteral("cardCalendar"));
            calendar->setPixmap(iconPixmap(IconKind::calendar, QColor(Qt::gray), 14, card->devicePixelRatioF()));
            row->addWidget(calendar);
        }
        row->addWidget(new CustomText(label, {.size = 13, .color = QColor(Qt::gray)}));
        auto* shown = new CustomText(value, {.size = 13, .weight = 500, .maxLines = 2});
        shown->setProperty("cardLine", label);
        row->addWidget(shown, 1);
        v->addLayout(row);
    }
    auto* bar = new QPushButton(QStringLiteral("Actions"));
    bar->setObjectName(QStringLiteral("cardActions"));
    bar->setFlat(true);
    bar->setStyleSheet(QStringLiteral("color:%1;font-weight:600;").arg(ThemeHelper::primaryColor().name()));
    QObject::connect(bar, &QPushButton::clicked, bar, [actions] {
        customBottomSheetMobile([actions] {
            QList<QWidget*> rows;
            for (const RowAction& action : actions) {
                const std::function<void()> run = action.second;
                // One handler serves both the round icon and the text button, so either part of an
                // entry works. The sheet is closed first, so that going back cannot close a form
                // the action has just opened.
                const auto chosen = [run] {
                    navigatorBack();
                    if (run) run();
                };
                auto* entry = new QWidget;
                auto* line = new QHBoxLayout(entry);
                line->setContentsMargins(0, 0, 0, 0);
                auto* mark = new RoundedIconButton(entryIcon(action.first),
                                                   {.iconColor = ThemeHelper::primaryColor(),
                                                    .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                    .onTap = chosen});
                mark->setObjectName(QStringLiteral("sheetIcon") + action.first);
                line->addWidget(mark);
                auto* button = new QPushButton(action.first);
                button->setObjectName(QStringLiteral("sheet") + action.first);
                button->setMinimumHeight(40);
                QObject::connect(button, &QPushButton::clicked, button, chosen);
                line->addWidget(button, 1);
                rows << entry;
            }
            return rows;
        });
    });
    v->addWidget(dividerLine());
    v->addWidget(bar);
    return card;
}

}  // namespace kemora::manufacturing_kit
