// The two manufacturing lists (bills of materials, production vouchers) as one page: the grid over
// the controller's records from 768 wide, their cards below, the pager under either; and the form
// each opens for a new record or one of its own.
#pragma once

#include "app/helpers/route_arguments_helper.h"
#include "app/modules/manufacturing/kit/widgets/manufacturing_list.h"
#include "app/platform/rx.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>
#include <QVariant>
#include <optional>

class QVBoxLayout;

namespace kemora::manufacturing_kit {

// Opens `route` with `arguments` over the page.
void pushRoute(const QString& route, const QVariantList& arguments);

// A figure of a card, two decimals; empty without one.
QString twoPlaces(std::optional<double> v);

// A frameless scroll area named `objectName` whose column `fill` makes again each time `watch`
// reports a change (for as long as the area lives) and once at the start; nothing changes once
// `owner`, the list's controller, is gone.
QWidget* cardColumn(const QString& objectName, QObject* owner, std::function<void(QVBoxLayout*)> fill,
                    const std::function<void(QObject* context, std::function<void()> changed)>& watch);

// Adds `card` to a column of cards (so that the template below needs no layout header).
void addToColumn(QVBoxLayout* column, QWidget* card);

template <class Controller, class Model>
struct RecordList {
    RxList<Model> Controller::*records;
    GridRow (*row)(const QList<GridColumn>& columns, const Model& record, qsizetype position);
    ListPage (*page)(Controller* controller);
    std::function<QWidget*(Controller* controller, const Model& record)> card;
    QString objectName;  // the view's ("BomView")
    QString cardsName;   // the small layout's cards ("bomCards")
    QString pagerName;   // the pager's ("bomPager")
};

template <class Controller, class Model>
QWidget* recordListView(Controller* controller, const RecordList<Controller, Model>& list) {
    QPointer<Controller> c(controller);
    auto* view = new ResponsiveWidget(
        [c, list]() -> QWidget* {
            if (!c) return new QWidget;
            paintActionColumn(c->grid.tableColumns);
            auto* rows = new RecordTableModel<Model>(
                c->grid.tableColumns, [columns = c->grid.tableColumns, row = list.row](const Model& m, qsizetype i) {
                    return row(columns, m, i);
                });
            rows->bind((c.data()->*list.records));
            QWidget* large = largeListPage(list.page(c), c->grid, rows, c->isLoading,
                                           listPagerSlot(c.data(), list.pagerName, nullptr));
            rows->setParent(large);
            return large;
        },
        {},
        [c, list]() -> QWidget* {
            if (!c) return new QWidget;
            QWidget* cards = cardColumn(
                list.cardsName, c.data(),
                [c, list](QVBoxLayout* column) {
                    for (const Model& record : (c.data()->*list.records).value())
                        addToColumn(column, list.card(c, record));
                },
                [c, list](QObject* context, std::function<void()> changed) {
                    (c.data()->*list.records).subscribe(context, std::move(changed));
                });
            return smallListPage(list.page(c), cards, c->isLoading, listPagerSlot(c.data(), list.pagerName, nullptr));
        });
    view->setObjectName(list.objectName);
    return view;
}

// The form at `route` for a new record (empty id) or for `record`, the one of that id (nothing when
// the id names none); `reload` runs when the form closes.
template <class Model>
void openRecordForm(const QString& route, const QString& id, const Model* record, RouteCallback reload) {
    if (!id.isEmpty() && !record) return;
    pushRoute(route,
              {record != nullptr, record ? QVariant::fromValue(*record) : QVariant(), QVariant::fromValue(reload)});
}

}  // namespace kemora::manufacturing_kit
