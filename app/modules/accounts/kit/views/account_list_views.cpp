/*
 * Lays out an account list for large and small screens and runs the actions offered on its rows.
 * Both layouts watch the same AccountListBase: the list loads and holds the accounts, and the
 * widgets redraw from it and send searches, favourites and deletions back. The large layout puts
 * its painters into the grid columns before it builds the grid, then turns taps on the painted
 * buttons into actions. The small one rebuilds its cards on each change. Menu labels double as
 * commands, so the function that lists them and the one that runs them must agree.
 */
#include "app/modules/accounts/kit/views/account_list_views.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/controllers/account_list_base.h"
#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::accounts_kit {

namespace {

// The two account types that can be given an "Add Sale" entry in the row menu.
bool isParty(const QString& type) {
    return type == QLatin1String("sundry-debtors") || type == QLatin1String("sundry-creditors");
}

void open(const QString& route, const QVariant& arguments) {
    // The push is started and not waited for. Without a navigator the call does nothing.
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route, arguments));
}

// A new sale for the account: due, dated now, B2C, every total 0.
QJsonObject newSaleFor(const AccountModel& a) {
    return {{QStringLiteral("customer"), a.toJson()},
            {QStringLiteral("paymentStatus"), QStringLiteral("due")},
            {QStringLiteral("saleDate"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
            {QStringLiteral("taxData"), QJsonObject{{QStringLiteral("customerTreatment"), QStringLiteral("B2C")}}},
            {QStringLiteral("grandTotal"), 0},
            {QStringLiteral("subTotal"), 0},
            {QStringLiteral("totalTax"), 0},
            {QStringLiteral("status"), QString()},
            {QStringLiteral("saleType"), QString()},
            {QStringLiteral("isPaid"), false},
            {QStringLiteral("isQuotation"), false},
            {QStringLiteral("isReturn"), false}};
}

void paintStar(QPainter& p, const QRectF& box, bool filled, const QColor& color) {
    QPainterPath star;
    const QPointF c = box.center();
    // The inner corners lie at 45% of the outer radius: an 18 pixel box gives radii of 9 and 4.05.
    const double outer = std::min(box.width(), box.height()) / 2, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The
        // start at -90 degrees points the first tip straight up, as y grows downwards.
        const double r = i % 2 ? inner : outer, angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    // Pen, brush and antialiasing are put back afterwards, because the caller goes on painting in
    // the same cell.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.4));
    p.setBrush(filled ? color : Qt::transparent);
    p.drawPath(star);
    p.restore();
}

}  // namespace

QWidget* pageWithBack(QWidget* view) {
    PageScaffold frame = makePageScaffold(QString());
    frame.body->addWidget(view, 1);
    return frame.page;
}

QStringList rowMenuEntries(RowMenu menu, const QString& type) {
    QStringList out{QStringLiteral("Ledger"), QStringLiteral("Ledger (AIO)")};
    // The parties menu leaves this entry out even for customers and suppliers. For
    // "sundry-debtors" the accounts menu reads Ledger, Ledger (AIO), Add Sale, Edit, Delete, BBM
    // Settlement.
    if (menu != RowMenu::parties && isParty(type)) out << QStringLiteral("Add Sale");
    out << QStringLiteral("Edit") << QStringLiteral("Delete");
    if (menu == RowMenu::accounts) out << QStringLiteral("BBM Settlement");
    return out;
}

// The entry is recognised by its visible label, so a label reworded in rowMenuEntries must be
// reworded here too. An unknown label falls through and does nothing.
void runRowMenuEntry(AccountListBase* list, RowMenu menu, const QString& entry, const AccountModel& account) {
    const QVariant record = account.toJson();
    if (entry == QLatin1String("Ledger"))
        open(QStringLiteral("/ledger"), QVariantList{record});
    else if (entry == QLatin1String("Ledger (AIO)"))
        open(QStringLiteral("/ledger-aio"), QVariantList{record});
    else if (entry == QLatin1String("Add Sale")) {
        // The route is used twice: as the page to open and as the first argument that page
        // receives.
        const QString route = menu == RowMenu::card ? QStringLiteral("/pos-v2") : QStringLiteral("/pos");
        open(route, QVariantList{route, false, newSaleFor(account)});
    } else if (entry == QLatin1String("Edit"))
        open(QStringLiteral("/add-new-account"), QVariantList{QStringLiteral("/add-new-account"), true, record});
    else if (entry == QLatin1String("Delete")) {
        // The list can be gone by the time a menu entry runs, since the menu holds it through a
        // QPointer. The other entries need only the account.
        if (list) list->deleteHandler(account.id.value_or(QString()));
    } else if (entry == QLatin1String("BBM Settlement"))
        open(QStringLiteral("/add-bbm-settlement"), QVariantList{QStringLiteral("/add-bbm-settlement"), false, record});
}

// ---- large ----------------------------------------------------------------------------------------

AccountListLarge::AccountListLarge(AccountListBase* list, AccountListOptions options, QWidget* parent)
    : QWidget(parent), m_list(list), m_options(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    // Together with the zero minimumSizeHint this keeps the contents from forcing a minimum size
    // on the widget, so the window can shrink below the grid's natural width.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(16, 12, 16, 5);
    column->setSpacing(10);
    m_bar = new QHBoxLayout;
    m_bar->addWidget(new CustomText(m_options.title, {.size = 16, .weight = 500}, this));
    m_bar->addStretch(1);
    column->addLayout(m_bar);

    // The painters and callbacks below hold the list through this guarded pointer and check it,
    // because they can be called after the list has been destroyed.
    QPointer<AccountListBase> c(list);
    QList<GridColumn> columns = list->grid.tableColumns;
    // The colour of a balance depends on the account type, which sits in another cell of the row.
    // Its index is looked up once here, not on each paint.
    const int typeAt = columnIndex(columns, QStringLiteral("type"));
    for (GridColumn& col : columns) {
        if (col.key == QLatin1String("balance") || col.key == QLatin1String("openingBalance")) {
            const bool opening = col.key == QLatin1String("openingBalance");
            col.painter = [typeAt, opening](QPainter& p, const QRect& cell, const QVariant& value, const GridRow& row) {
                // An absent balance leaves the cell blank, while an absent opening balance goes on
                // and is drawn as 0.
                if (!value.isValid() && !opening) return;
                const double v = value.toDouble();
                const std::optional<QRgb> tint = balanceColour(row.cells.value(typeAt).toString(), v);
                p.setPen(tint ? QColor::fromRgba(*tint) : inkColor());
                p.setFont(appFont(13));
                p.drawText(cell.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, balanceText(v));
            };
        } else if (col.key == QLatin1String("name")) {
            col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow& row) {
                // Rows without an id stand for no account and get neither the circle nor a name.
                if (row.id.isEmpty()) return;
                const QString name = value.toString();
                // The circle keeps 6 pixels of the cell height free and stops growing at 26: a 30
                // pixel row gives 24, a 40 pixel row gives 26.
                const int d = std::min(26, cell.height() - 6);
                const QRectF circle(cell.left() + 8, cell.center().y() - d / 2.0 + 0.5, d, d);
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.18));
                p.drawEllipse(circle);
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(11, 600));
                p.drawText(circle, Qt::AlignCenter, name.left(1).toUpper());
                p.setPen(inkColor());
                p.setFont(appFont(13));
                // The text starts after the 8 pixel margin, the circle and a 10 pixel gap, so 44
                // pixels in for a full-size circle. It is elided to the width that remains.
                const QRect text = cell.adjusted(8 + d + 10, 0, -6, 0);
                p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                           p.fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
                p.restore();
            };
        } else if (col.key == QLatin1String("isFavourite") ||
                   (col.key == QLatin1String("action") && !m_options.favouriteColumn)) {
            // Without a favourite column the action cell does two jobs: the star sits a quarter of
            // the way in and the menu label fills the right half. rowTapped splits the cell at the
            // same centre, so both must change together.
            const bool withMenu = col.key == QLatin1String("action");
            col.painter = [c, withMenu](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // The account is looked up on each paint, so the star follows the list's current
                // data and not a value stored in the cell. A missing favourite flag is drawn as a
                // filled star.
                const AccountModel* a = c ? c->accountById(row.id) : nullptr;
                if (!a) return;
                const int s = 18;
                const double x = withMenu ? cell.left() + cell.width() / 4.0 : cell.center().x();
                paintStar(p, QRectF(x - s / 2.0, cell.center().y() - s / 2.0, s, s), a->isFavourite.value_or(true),
                          ThemeHelper::primaryColor());
                if (!withMenu) return;
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(12, 500));
                p.drawText(QRect(cell.center().x(), cell.top(), cell.width() / 2, cell.height()), Qt::AlignCenter,
                           QStringLiteral("Actions ▾"));
            };
        } else if (col.key == QLatin1String("action")) {
            col.painter = [c](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row that matches no account gets no button.
                if (!c || !c->accountById(row.id)) return;
                const QRect button = cell.adjusted(10, 6, -10, -6);
                paintRounded(p, button, 6, withOpacity(ThemeHelper::primaryColor(), 0.12), Qt::transparent, 0);
                p.setPen(ThemeHelper::primaryColor());
                p.setFont(appFont(12, 500));
                p.drawText(button, Qt::AlignCenter, QStringLiteral("Action ▾"));
            };
        }
    }
    // The model gets the columns with the painters already set and is bound to the list's
    // accounts, from which its rows come.
    auto* rows = new RecordTableModel<AccountModel>(columns, accountRowBuilder(list, columns), this);
    rows->bind(list->accounts);
    // The painted columns go back into the list before the grid is built from list->grid. RowTaps
    // reads them from there as well.
    list->grid.tableColumns = columns;
    auto* grid = new ListGrid(list->grid,
                              {.variant = ListGridVariant::serverPaging,
                               .grid = {.filterRow = true,
                                        .checkable = m_options.checkable,
                                        .onRowTap =
                                            [c](const GridRow& r) {
                                                if (const AccountModel* a = c ? c->accountById(r.id) : nullptr)
                                                    open(QStringLiteral("/ledger"), QVariantList{a->toJson()});
                                            },
                                        .footerShown = [c] { return c && c->isFiltered(); }},
                               .rows = rows,
                               .onServerStateChanged = sortAndFiltersTo(c)},
                              this);
    grid->setObjectName(QStringLiteral("accountGrid"));
    // Runs for each inner grid the ListGrid builds. Whatever hangs on the grid itself, such as the
    // check mark connection, has to be made again for a new one.
    auto attach = [this](DataGrid* g) {
        m_grid = g;
        if (!g) return;
        if (m_options.checkable && m_options.onChecks) {
            GridModel* model = g->model();
            connect(model, &GridModel::checkedChanged, this, [this, model] {
                if (!m_grid || !m_options.onChecks) return;
                // The report covers the marks of all rows shown, not just the one that changed, so
                // the receiver can replace its picture of the page as a whole.
                QList<QPair<QString, bool>> marks;
                for (int r = 0; r < m_grid->shown()->shownCount(); ++r) {
                    const QString id = m_grid->shown()->shownRow(r).id;
                    marks.append({id, model->isChecked(id)});
                }
                m_options.onChecks(marks);
            });
        }
        syncFooter();
    };
    // Taps on these two columns go to rowTapped. The columns are fetched through a function at the
    // time of need, so a later change to them is seen.
    new RowTaps(
        grid, list, [list] { return list->grid.tableColumns; },
        {QStringLiteral("action"), QStringLiteral("isFavourite")},
        [this](const RowTap& tap) { return rowTapped(tap); });
    connect(grid, &ListGrid::gridBuilt, this, attach);
    // The signal covers grids built later; this call covers one that exists already. With none
    // yet, attach stores null and returns.
    attach(grid->grid());
    column->addWidget(grid, 1);
    // footerShown reads isFiltered but is not told of changes, so the footers are refreshed when
    // the flag changes.
    list->isFiltered.subscribe(this, [this] { syncFooter(); });

    column->addWidget(listPagerSlot(list, QStringLiteral("accountPager"), this));
}

// Null until a grid has been built, and again once that grid is destroyed.
DataGrid* AccountListLarge::grid() const {
    return m_grid;
}

void AccountListLarge::syncFooter() {
    // The totals show for a filtered page only (or, in the chart of accounts, once a row is checked).
    if (!m_grid || !m_list) return;
    m_grid->refreshFooters();
}

bool AccountListLarge::rowTapped(const RowTap& tap) {
    const QString& id = tap.row.id;
    const AccountModel* account = m_list->accountById(id);
    if (!account) return true;
    const QRect cell = tap.rect();
    // In a shared action cell the side of the tap decides: with a cell from x = 100 to 200, a tap
    // at 120 toggles the favourite and one at 170 opens the menu. With a favourite column the
    // whole action cell opens the menu.
    const bool favourite =
        tap.key == QLatin1String("isFavourite") || (!m_options.favouriteColumn && tap.pos().x() < cell.center().x());
    if (favourite) {
        fire(m_list->favouriteHandler(id));
        return true;
    }
    // The menu works on a copy, because the pointer leads into the list's accounts and a reload
    // while the menu is open could leave it dangling.
    const AccountModel copy = *account;
    // A pop-up that does not hold the event loop: the chosen entry runs when it is triggered.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("accountRowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<AccountListBase> c(m_list);
    const RowMenu kind = m_options.menu;
    for (const QString& entry : rowMenuEntries(kind, copy.type.value_or(QString())))
        menu->addAction(entry, menu, [c, kind, entry, copy] { runRowMenuEntry(c, kind, entry, copy); });
    // The cell rectangle is in viewport coordinates, so the viewport does the mapping. The menu
    // opens at the cell's lower left corner.
    menu->popup(tap.cell.view->viewport()->mapToGlobal(cell.bottomLeft()));
    return true;
}

// ---- small ----------------------------------------------------------------------------------------

AccountListMobile::AccountListMobile(AccountListBase* list, AccountListOptions options, QWidget* parent)
    : QWidget(parent), m_list(list), m_options(std::move(options)) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(12, 8, 12, 8);
    m_column->setSpacing(8);
    m_bar = new QHBoxLayout;
    if (!m_options.title.isEmpty())
        m_bar->addWidget(new CustomText(m_options.title, {.size = 16, .weight = 500}, this));
    m_bar->addStretch(1);
    m_column->addLayout(m_bar);
    // The page content has a layout of its own, so showPage can swap it without touching the bar
    // or the search field.
    m_body = new QVBoxLayout;
    m_column->addLayout(m_body, 1);
    // A change of any of these values rebuilds the whole page. The pager figures are watched too,
    // as they can change on their own.
    list->isLoading.subscribe(this, [this] { showPage(); });
    list->accounts.subscribe(this, [this] { showPage(); });
    for (auto* field : {&list->from, &list->to, &list->totalDocs, &list->totalPages})
        field->subscribe(this, [this] { showPage(); });
    showPage();
}

// The field is put at index 1, between the bar and the page content. It stays outside what
// showPage replaces, so typing is not interrupted when the results arrive.
void AccountListMobile::addSearch(const QString& hint) {
    QPointer<AccountListBase> c(m_list);
    // The clear mark: the focus leaves the field, the text goes and the list loads without it.
    auto* clear = new QToolButton;
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setAutoRaise(true);
    // The button takes no focus when clicked; the handler below removes it from the field itself.
    clear->setFocusPolicy(Qt::NoFocus);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setToolTip(QStringLiteral("Clear"));
    clear->setIcon(makeIcon(IconKind::clear, inkColor(), 16));
    auto* search = new CustomInputFormField({.controller = &m_list->searchController,
                                             .hintText = hint,
                                             .required = false,
                                             .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                                             .prefixIcon = IconKind::search,
                                             .suffix = clear,
                                             .onChanged = [c](const QString&) {
                                                 if (c) c->getAccounts();
                                             }});
    // The search field is the context of the connection, so the handler goes away with the field
    // it captures.
    connect(clear, &QToolButton::clicked, search, [c, search] {
        if (QWidget* focused = search->focusWidget()) focused->clearFocus();
        if (!c) return;
        c->searchController.clear();
        c->getAccounts();
    });
    search->setObjectName(QStringLiteral("accountSearch"));
    m_column->insertWidget(1, search);
}

void AccountListMobile::showPage() {
    // The old content goes first, before the list is checked: if the list has been destroyed, the
    // page ends up empty instead of showing cards that no longer work.
    retireFromLayout(m_body, m_content);
    if (!m_list) return;
    // While loading, the indicator stands in for both the cards and the pager.
    if (m_list->isLoading()) {
        m_content = new CustomLoading;
        m_body->addWidget(m_content, 1, Qt::AlignCenter);
        return;
    }
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* inner = pane.body;
    auto* cards = pane.column;
    cards->setContentsMargins(0, 10, 0, 10);
    cards->setSpacing(m_options.menu == RowMenu::parties ? 10 : 15);
    QPointer<AccountListBase> c(m_list);
    for (const AccountModel& a : m_list->accounts.value()) {
        // The id is copied into the delete callback, since the loop's account reference does not
        // outlast a reload. An account without an id passes an empty string.
        const QString id = a.id.value_or(QString());
        cards->addWidget(new AccountCard(
            a,
            [c, id] {
                if (c) c->deleteHandler(id);
            },
            c));
    }
    cards->addSpacing(20);
    cards->addWidget(listPager(m_list.data(), QStringLiteral("accountPager")));
    // The accounts menu variant leaves 80 pixels below the pager, the others 10.
    cards->addSpacing(m_options.menu == RowMenu::accounts ? 80 : 10);
    // The stretch takes up spare height, so a few cards stay at the top instead of spreading out.
    cards->addStretch(1);
    scroll->setWidget(inner);
    m_content = scroll;
    m_body->addWidget(scroll, 1);
}

// The list asks through this hook and needs no knowledge of widgets. Lists made with
// newAccountList get it before anyone can use them.
void wireAccountList(AccountListBase* list) {
    list->confirm = ConfirmationHelper::askYesNo;
}

// The caller receives a bare new controller and has to give it an owner.
AccountGroupsController* newAccountGroups() {
    auto* c = new AccountGroupsController;
    c->closeForm = [] { navigatorBack(); };
    return c;
}

}  // namespace kemora::accounts_kit
