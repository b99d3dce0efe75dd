/*
 * Builds the page of a repair master and the small dialog flows its row actions and forms rely on.
 * gridMasterPage makes sure the controller has a delete question, puts a painter into its "action"
 * columns, then hands ResponsiveWidget two builders that both end in pageLayout. Each layout gets
 * its own list over the same controller grid state. Drawing and tap detection share no widgets,
 * only the geometry of actionCircle and the left/right order, so the two have to change together.
 * The functions at the end close dialogs through the navigator, with true as the result for a
 * confirmed delete or a finished save.
 */
#include "app/modules/repairs/kit/widgets/grid_master_page.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/grid_master_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

// Used for both the delete icon and, made mostly transparent, the circle behind it.
const QColor kDeleteColour = QColor::fromRgba(0xFFF6761A);

struct ActionSpec {
    bool withDelete = true;
    bool editFirst = false;
};

// Taps on a row's action buttons.
void watchActionTaps(ListGrid* list, GridMasterController* c, const GridMasterPageOptions& options) {
    // The columns are fetched through a callback, not copied here. The same object later serves as
    // context of the gridBuilt connection, so that connection ends when it is destroyed.
    auto* taps = new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("action")},
        [options](const RowTap& tap) {
            const QString& id = tap.row.id;
            const QRect cell = tap.rect();
            const bool both = bool(options.onDelete);
            // The tap area is the circle grown by 4 pixels on each side. With 10 pixels between
            // the circles the two areas still cannot overlap, so at most one of `left` and `right`
            // is true.
            const bool left = actionCircle(cell, true).adjusted(-4, -4, 4, 4).contains(tap.pos());
            const bool right = actionCircle(cell, false).adjusted(-4, -4, 4, 4).contains(tap.pos());
            if (!both) {
                if ((left || right) && options.onEdit) options.onEdit(id);
                return left || right;
            }
            const bool editTapped = options.editFirst ? left : right;
            const bool deleteTapped = options.editFirst ? right : left;
            if (editTapped && options.onEdit) options.onEdit(id);
            // Needs no test for an empty onDelete: the branch above has already returned in that
            // case.
            if (deleteTapped) options.onDelete(id);
            return editTapped || deleteTapped;
        });
    // After the taps are watched on each grid, as the page's own hook expects.
    if (!options.onGridBuilt) return;
    const std::function<void(DataGrid*)> built = options.onGridBuilt;
    QObject::connect(list, &ListGrid::gridBuilt, taps, [built](DataGrid* g) {
        if (g) built(g);
    });
    // A grid that already exists was built before the connection above, so its signal has been
    // missed and the hook is called for it here.
    if (DataGrid* g = list->grid()) built(g);
}

// Replaces the painter in the controller's own columns, so it has to run before a layout hands
// those columns to its list and row model. The painter keeps two copied flags and no pointer to
// the controller or the options.
void paintActions(GridMasterController* c, const GridMasterPageOptions& o) {
    const bool withDelete = bool(o.onDelete);
    const bool editFirst = o.editFirst;
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key != QLatin1String("action")) continue;
        col.painter = [withDelete, editFirst](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
            // A row with neither id nor cells gets no buttons.
            if (row.id.isNull() && row.cells.isEmpty()) return;
            // The icon is asked for at the device's pixel ratio so that it stays sharp on scaled
            // screens.
            const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            const auto circle = [&](const QRect& r, IconKind icon, const QColor& colour) {
                p.setPen(Qt::NoPen);
                QColor ground = colour;
                ground.setAlphaF(0.14);
                p.setBrush(ground);
                p.drawEllipse(r);
                const int s = r.width() - 10;
                // The + 1 makes up for QRect::center() rounding down on even sizes. A circle 28
                // wide starting at x = 16 has its centre at 29 and an 18 pixel icon; 29 - 9 + 1 =
                // 21 leaves 5 pixels on both sides.
                p.drawPixmap(QRect(r.center().x() - s / 2 + 1, r.center().y() - s / 2 + 1, s, s),
                             iconPixmap(icon, colour, s, dpr));
            };
            if (!withDelete) {
                circle(QRect(cell.center().x() - 13, cell.center().y() - 13, 26, 26), IconKind::edit,
                       ThemeHelper::primaryColor());
            } else {
                // With editFirst the left circle is edit, otherwise delete. The tap handler in
                // watchActionTaps uses the same order; changing one alone would make a button do
                // the other's work.
                circle(actionCircle(cell, true), editFirst ? IconKind::edit : IconKind::remove,
                       editFirst ? ThemeHelper::primaryColor() : kDeleteColour);
                circle(actionCircle(cell, false), editFirst ? IconKind::remove : IconKind::edit,
                       editFirst ? kDeleteColour : ThemeHelper::primaryColor());
            }
            p.restore();
        };
    }
}

// `o.rows` is called without a test, so the options must carry it: an empty std::function throws
// when called.
QWidget* pageLayout(GridMasterController* c, const GridMasterPageOptions& o, bool small) {
    PageScaffold s = makePageScaffold(o.title);
    s.page->setObjectName(o.objectName + (small ? QStringLiteral("Small") : QStringLiteral("Large")));
    // The refresh button may be tapped after the controller is gone; the QPointer then reads null
    // and the tap does nothing.
    QPointer<GridMasterController> self(c);
    if (o.refresh) {
        auto refresh = [self] {
            if (self) {
                auto t = self->getData();
                Q_UNUSED(t);
            }
        };
        QWidget* button = small ? static_cast<QWidget*>(new RefreshButtonMobile(refresh, s.page))
                                : static_cast<QWidget*>(new RefreshButton(refresh, false, s.page));
        button->setObjectName(QStringLiteral("refreshButton"));
        s.actions->addWidget(button);
    }
    if (o.moreActions) o.moreActions(s.actions, small);
    if (!small && o.onAdd) addNewBarButton(s, o.onAdd, o.addLabel, o.borderedAdd);
    // A page of the records comes after the masters' short wait, under the grid's loading mark.
    DataGridOptions gridOptions = o.grid;
    // Overrides whatever wait the caller put in `options.grid`; the other grid options pass
    // through unchanged.
    gridOptions.localPageWait = 500;
    auto* list = new ListGrid(c->grid,
                              {.variant = ListGridVariant::localPaging,
                               .grid = gridOptions,
                               .rows = o.rows(c->grid.tableColumns, s.page),
                               .spinnerWhileLoading = o.spinnerWhileLoading},
                              s.page);
    list->setObjectName(o.objectName + QStringLiteral("Grid"));
    watchActionTaps(list, c, o);
    s.body->addWidget(list, 1);
    // Added after the list, which holds the stretch, so the button sits beneath the grid and does
    // not cover it.
    if (small && o.onAdd) addNewFabRow(s, o.onAdd, o.addLabel);
    return s.page;
}

}  // namespace

// For a cell 100 by 40 at the origin the centre is (49, 19) and the diameter 28, so the left
// circle starts at x = 16, the right one at 54, both at y = 5. In low rows the circle shrinks to
// keep a margin: a height of 20 gives 14.
QRect actionCircle(const QRect& cell, bool left) {
    const int d = qMin(28, cell.height() - 6);
    const int gap = 10;
    const int x0 = cell.center().x() - d - gap / 2;
    return QRect(left ? x0 : x0 + d + gap, cell.center().y() - d / 2, d, d);
}

void addNewBarButton(const PageScaffold& s, const std::function<void()>& onAdd, const QString& label, bool bordered) {
    const QColor primary = ThemeHelper::primaryColor();
    const QColor ink = bordered ? primary : QColor(Qt::white);
    auto* add = new IconButtonV2({.bgColor = bordered ? QColor(Qt::transparent) : primary,
                                  .titleColor = ink,
                                  .iconColor = ink,
                                  .onTap = onAdd,
                                  .title = label,
                                  .icon = IconKind::add,
                                  .gap = 6,
                                  .showBorder = bordered,
                                  .borderColor = bordered ? std::optional<QColor>(primary) : std::nullopt},
                                 s.page);
    add->setObjectName(QStringLiteral("addNewButton"));
    s.actions->addWidget(add);
}

void addNewFabRow(const PageScaffold& s, const std::function<void()>& onAdd, const QString& label) {
    auto* fab = new RoundedIconButton(
        IconKind::add,
        {.circleColor = ThemeHelper::primaryColor(), .iconSize = 22, .padding = 14, .onTap = onAdd, .tooltip = label},
        s.page);
    fab->setObjectName(QStringLiteral("addNewFab"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(fab);
    s.body->addLayout(row);
}

// The returned page has no parent, so the caller has to place or own it. The builders copy the
// options, since they may run after this function has returned, but hold the controller as a plain
// pointer: it must be alive whenever a layout is built.
QWidget* gridMasterPage(GridMasterController* c, GridMasterPageOptions options) {
    // The page asks before its deletes (a test may have put its own question in).
    if (!c->confirmDelete) c->confirmDelete = deleteQuestion();
    paintActions(c, options);
    auto* page = new QWidget;
    page->setObjectName(options.objectName);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([c, options] { return pageLayout(c, options, false); }, {},
                                           [c, options] { return pageLayout(c, options, true); }, page));
    return page;
}

}  // namespace kemora::repairs_kit

namespace kemora::repairs_kit {

namespace {
// Each button closes the popup with its answer, which the co_await then receives. A popup closed
// without a result counts as "no".
QCoro::Task<bool> askToDelete(QString message) {
    const NavResult answer = co_await ConfirmationHelper::confirmationPopup(
        message,
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    co_return answer && answer->toBool();
}

// `save` is taken by value so that it lives in this coroutine's frame. A lambda coroutine reads
// its captures from the lambda object, which therefore has to survive until the save has finished.
QCoro::Task<> saveThenClose(std::function<QCoro::Task<bool>()> save) {
    const PageWatch watch;  // the dialog on top now
    const bool saved = co_await save();
    // While the save was running the user may have closed the dialog or opened another page; going
    // back without this check would close the wrong one. A save that reports false leaves the form
    // open for another try.
    if (saved && watch.stillShown())
        if (Navigator* nav = Navigator::instance()) nav->back(true);
}
}  // namespace

void cancelForm(std::function<void()> onLeave) {
    // Runs before the navigator is asked to go back, so `onLeave` takes effect even if the form
    // then stays open.
    if (onLeave) onLeave();
    if (Navigator* nav = Navigator::instance()) nav->back();
}

std::function<QCoro::Task<bool>(QString)> deleteQuestion() {
    return askToDelete;
}

void saveAndClose(std::function<QCoro::Task<bool>()> save) {
    // The coroutine starts at the call and runs on after its task object is dropped, so the caller
    // does not wait for the save and learns nothing of its result.
    auto task = saveThenClose(std::move(save));
    Q_UNUSED(task);
}

}  // namespace kemora::repairs_kit
