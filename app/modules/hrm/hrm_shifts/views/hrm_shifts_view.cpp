// The shifts page: the bar "Shifts" with refresh and "New"; the grid (with its filter row and a
// round edit button a row) on wide windows, one card per shift on small ones.
#include "app/modules/hrm/hrm_shifts/views/hrm_shifts_view.h"

#include "app/data/models/hrm_user_model.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm/kit/widgets/card_column.h"
#include "app/modules/hrm/kit/widgets/list_actions.h"
#include "app/platform/registry.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::hrm_shifts {

namespace {

// Orange marks the edit buttons of both layouts; green and red tell the in time from the out time
// on the cards.
const QColor kGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kRed = QColor::fromRgba(0xFFEB6363);
const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// With a null shift the editor gets no record at all, which is how "New" opens it; otherwise it
// gets the shift turned into JSON. The shift is read only during this call, so a pointer to a
// local copy is enough.
void openEditor(const HrmShiftModel* shift) {
    const QJsonObject json = shift ? shift->toJson() : QJsonObject();
    hrm_kit::openRecordEditor(QStringLiteral("/add-hrm-shift"), shift ? &json : nullptr);
}

// The edit button of a row opens the editor on that row's shift.
void watchEditTaps(ListGrid* list, HrmShiftsController* c) {
    // The columns are handed over as a function, so they are read from the controller's grid state
    // when asked for, not fixed at this point.
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [c](const RowTap& tap) {
            // A tap brings only the row's id, so the shift is looked up in the controller; when no
            // shift has that id any more, nothing opens.
            if (const HrmShiftModel* s = c->shiftById(tap.row.id)) {
                const HrmShiftModel record = *s;
                openEditor(&record);
            }
            // The result is the same whether or not a shift was found for the row.
            return true;
        });
}

// Builds the grid and the waiting card side by side in one column and shows one of them at a time,
// by the controller's isLoading.
QWidget* largeView(HrmShiftsController* c) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmShiftsLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 8, 16, 16);
    // The columns are finished on a local list, widths and button painter included, before they
    // are stored in the controller's grid state, from which the model below takes them. Each build
    // of this view stores them afresh.
    QList<GridColumn> columns = hrmShiftColumns();
    fitPercentWidths(columns);
    for (GridColumn& col : columns)
        if (col.key == QLatin1String("action"))
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id has no shift to edit, so its cell stays blank.
                if (row.id.isEmpty()) return;
                // The 34 px circle sits in the middle of the cell: in a cell 56 px high starting
                // at y 0 the centre is 27, so the circle covers 10 to 43.
                const QRect button(cell.center().x() - 17, cell.center().y() - 17, 34, 34);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(withOpacity(kOrange, 0.4), 1));
                p.setBrush(Qt::transparent);
                p.drawEllipse(button);
                // 34 less 8 on each side leaves 18 px, the size the icon is asked for.
                p.drawPixmap(button.adjusted(8, 8, -8, -8), iconPixmap(IconKind::edit, kOrange, 18));
            };
    c->grid.tableColumns = columns;
    // The callbacks below can run after this function has returned, so they hold guarded pointers
    // and test them before use.
    QPointer<HrmShiftsController> self(c);
    auto* rows = new RecordTableModel<HrmShiftModel>(
        c->grid.tableColumns,
        RecordTableModel<HrmShiftModel>::NumberedRowBuilder([self](const HrmShiftModel& s, qsizetype i) {
            // Once the controller is gone the row is built on a fresh set of the default columns
            // instead of its grid state.
            return hrmShiftRow(self ? self->grid.tableColumns : hrmShiftColumns(), s, i);
        }),
        view);
    rows->bind(c->shifts);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::allRows,
                                        .grid = {.style = {.borderRadius = 0, .isScaleMode = true, .rowHeight = 56},
                                                 .filterRow = true,
                                                 .frozenGiveWay = true},
                                        .rows = rows});
    list->setObjectName(QStringLiteral("shiftGrid"));
    watchEditTaps(list, c);
    column->addWidget(list, 1);
    // While the shifts load, the "Please wait" card stands centred in the grid's place.
    auto* loading = new CustomLoading(view);
    loading->setObjectName(QStringLiteral("shiftLoading"));
    column->addWidget(loading, 1, Qt::AlignCenter);
    QPointer<QWidget> grid(list), card(loading);
    // Sets both widgets from the same flag, so exactly one is visible; if the controller or either
    // widget is gone, it leaves everything as it is.
    const auto follow = [self, grid, card] {
        if (!self || !grid || !card) return;
        grid->setVisible(!self->isLoading());
        card->setVisible(self->isLoading());
    };
    // Run once by hand so that the view starts in the right state, whether a load is under way or
    // already over; later changes come through the subscription.
    follow();
    c->isLoading.subscribe(view, follow);
    return view;
}

// Fills the card from the shift's values at the time of the call. Nothing here follows later
// changes, so a changed shift needs a new card.
QWidget* shiftCard(const HrmShiftModel& s, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("ShiftCardMobile"));
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    // The selector must match the object name set above; it keeps the border and the ground off
    // the labels inside the card. The border colour is written with its alpha, which a plain
    // name() would drop.
    card->setStyleSheet(QStringLiteral("#ShiftCardMobile { background: %1; border-radius: 9px; border: 1px solid %2; }")
                            .arg(ground.name(), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    auto* head = new QHBoxLayout;
    auto* name = new CustomText(s.name.value_or(QString()), {.size = 15, .weight = 600, .maxLines = 2}, card);
    name->setObjectName(QStringLiteral("shiftName"));
    head->addWidget(name, 1);
    // The button outlives the reference passed in, so its callback owns a copy of the shift.
    const HrmShiftModel record = s;
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.iconColor = kOrange,
                                        .circleColor = Qt::transparent,
                                        .rippleColor = kOrange,
                                        .onTap = [record] { openEditor(&record); }},
                                       card);
    edit->setObjectName(QStringLiteral("shiftEdit"));
    head->addWidget(edit);
    column->addLayout(head);
    // Adds one row with a grey title and its value. It captures the locals by reference, which
    // holds because it is called only inside this function; with no colour given, the text keeps
    // the widget's own.
    const auto line = [&](const QString& title, const QString& value, std::optional<QColor> colour) {
        auto* row = new QHBoxLayout;
        row->addWidget(new CustomText(title, {.size = 12, .color = QColor(Qt::gray)}, card));
        auto* text = new CustomText(value, {.size = 12, .color = colour, .weight = 500, .maxLines = 2}, card);
        row->addWidget(text, 1);
        column->addLayout(row);
    };
    line(QStringLiteral("Location : "), shiftLocationNames(s), std::nullopt);
    // The two times share one row, half the width each.
    auto* times = new QHBoxLayout;
    // The stretch of 1 on each box splits the row evenly. The last argument is the object name of
    // the value's label, not a text to show.
    const auto half = [&](const QString& title, const QString& value, const QColor& colour, const QString& name) {
        auto* box = new QHBoxLayout;
        box->addWidget(new CustomText(title, {.size = 12, .color = QColor(Qt::gray)}, card));
        auto* text = new CustomText(value, {.size = 12, .color = colour, .weight = 500}, card);
        text->setObjectName(name);
        box->addWidget(text, 1);
        times->addLayout(box, 1);
    };
    half(QStringLiteral("In Time : "), hrm_user_model::shownShiftTime(s.inTime), kGreen, QStringLiteral("shiftInTime"));
    half(QStringLiteral("Out Time : "), hrm_user_model::shownShiftTime(s.outTime), kRed,
         QStringLiteral("shiftOutTime"));
    column->addLayout(times);
    return card;
}

// Only the scroll area is made here: the card column gets the controller's list as a member
// pointer and shiftCard as the function that builds a card.
QWidget* smallView(HrmShiftsController* c) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("HrmShiftsSmallScreenView"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so the cards wrap to the window and no sideways
    // scrolling is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hrm_kit::showCardColumn(scroll, c, &HrmShiftsController::shifts, {}, shiftCard);
    return scroll;
}

}  // namespace

HrmShiftsView::HrmShiftsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HrmShiftsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("Shifts"), this);
    page.body->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page.page);
    Registry& r = Registry::instance();
    // The route's binding registers the same controller; repeating it here lets the page find one
    // when it is built without that route.
    r.lazyPutIfMissing<HrmShiftsController>(Scope::Session);
    QPointer<HrmShiftsController> c(r.find<HrmShiftsController>());
    hrm_kit::addRefreshAndNew(
        page.actions, page.page,
        [c] {
            // The button can outlive the controller, in which case refresh does nothing.
            if (c) {
                auto t = c->getData();
                Q_UNUSED(t);
            }
        },
        [] { openEditor(nullptr); }, QStringLiteral("newShift"));
    // Without a controller the page keeps its bar, buttons included, over an empty body.
    if (!c) return;
    // Both builders test the controller again when they run, and give an empty widget if it has
    // gone by then.
    page.body->addWidget(new ResponsiveWidget([c]() -> QWidget* { return c ? largeView(c) : new QWidget; }, nullptr,
                                              [c]() -> QWidget* { return c ? smallView(c) : new QWidget; }, page.page),
                         1);
    new kemora::LoadingOverlay(c->isLoading, page.page);
}

}  // namespace kemora::hrm_shifts
