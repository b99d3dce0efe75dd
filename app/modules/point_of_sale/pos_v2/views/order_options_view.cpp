/*
 * Builds the order panel of the point of sale: a row of order types, a tabbed area for table,
 * customer and staff, and a bar of save buttons. OrderMode stacks the three, and OrderOptionsView
 * holds one tab page at a time, making a new one on each switch. What the user picks or types is
 * kept in the PosV2Controller passed to each part, so it doesn't depend on a page staying alive.
 * The order type buttons and the table groups subscribe to controller values and redraw from them,
 * while the table list comes from a TablesController shared through the registry.
 */
#include "app/modules/point_of_sale/pos_v2/views/order_options_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/kit/widgets/table_drawing.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/platform/registry.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

// In pixels, and used both to count the columns and to decide which tables take two of them, so a
// change here alters both.
constexpr int kOptTableWidth = 150;  // the box of a table of 2, 3 or 4 chairs
constexpr int kOptTableGap = 20;

// Registers the controller on first use, so the panel works whether or not another page has
// already asked for it. Repeated calls return the registered instance.
TablesController* optTables() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<TablesController>();
    return r.find<TablesController>();
}

// The greyed and the banded backgrounds in the theme shown.
QString optGrey() {
    return getThemeStatus() ? QStringLiteral("#e0e0e0") : ThemeHelper::getDarkThemeColor(3).name();
}
// `light` counts only in the light theme. In the dark one the argument is ignored, so the two
// bands of OrderMode get the same shade there.
QString optBand(const char* light) {
    return getThemeStatus() ? QString::fromLatin1(light) : ThemeHelper::getDarkThemeColor(2).name();
}

// Shared by the chosen order type and the save buttons, which keeps the two looking alike.
QString optFilled() {
    return QStringLiteral(
               "QPushButton { background: %1; color: white; border: none; border-radius: 6px; font-weight: 600; }")
        .arg(ThemeHelper::primaryColor().name());
}

// The "Customer" page when the layout brings none: the phone finds the customer, the name is kept
// for a customer made at save time.
QWidget* optCustomerPanel(PosV2Controller* c) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("orderCustomerView"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(10, 10, 10, 10);
    auto* phone = new QLineEdit;
    phone->setObjectName(QStringLiteral("customerPhone"));
    // The `*` lets the field be emptied. An empty text is also acceptable to the validator, so
    // Enter on an empty field still emits returnPressed and runs the lookup.
    phone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*$")), phone));
    phone->setMaxLength(15);
    bindLineEdit(phone, &c->phoneController);
    // Enter and the search button share this lambda. It reads the number from the controller the
    // field is bound to, not from the widget, and doesn't wait for the returned task.
    auto lookup = [c] {
        auto task = c->handlePhoneNumberSearch(c->phoneController.text.value().trimmed());
        Q_UNUSED(task);
    };
    QObject::connect(phone, &QLineEdit::returnPressed, w, lookup);
    auto* search = new QPushButton;
    search->setObjectName(QStringLiteral("phoneSearchButton"));
    search->setIcon(makeIcon(IconKind::search, ThemeHelper::primaryColor(), 18));
    search->setToolTip(QStringLiteral("Search"));
    QObject::connect(search, &QPushButton::clicked, w, lookup);
    auto* phoneBox = new QWidget;
    auto* phoneRow = new QHBoxLayout(phoneBox);
    phoneRow->setContentsMargins(0, 0, 0, 0);
    phoneRow->addWidget(phone, 1);
    phoneRow->addWidget(search);
    col->addWidget(captionedField(QStringLiteral("Phone No"), phoneBox));
    auto* name = new QLineEdit;
    name->setObjectName(QStringLiteral("customerName"));
    bindLineEdit(name, &c->customerNameController);
    col->addWidget(captionedField(QStringLiteral("Customer"), name));
    auto* mail = new QLineEdit;
    mail->setObjectName(QStringLiteral("customerEmail"));
    bindLineEdit(mail, &c->emailController);
    col->addWidget(captionedField(QStringLiteral("Email"), mail));
    col->addStretch(1);
    return w;
}

}  // namespace

// ---- TableView -----------------------------------------------------------------------------------

TableView::TableView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("tableView"));
    m_groups = new QVBoxLayout(this);
    m_groups->setContentsMargins(10, 10, 10, 10);
    m_groups->setSpacing(8);
    // The order matters: the open flags are generated and the group count stored before the first
    // rebuild, which reads the flags and would generate them again if the count differed.
    TablesController* tables = optTables();
    // A new panel starts with every group closed.
    c->generateExpantionKeys(static_cast<int>(tables->tablesByGroup.size()));
    m_groupCount = tables->tablesByGroup.size();
    // Order refreshes and changes to the table list both lead to a full rebuild. The direct call
    // at the end draws the first content without waiting for either.
    c->refreshTrigger.subscribe(this, [this] { rebuild(); });
    tables->tablesByGroup.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Counts how many table columns fit. The 10 px margins and 16 px more on each side are taken off,
// then n columns need n * 150 + (n - 1) * 20, which is why one gap is added before dividing. At a
// width of 700, inner is 648 and 668 / 170 gives 3; a fourth column would need 660. The result is
// at least 1, even before the widget has a size.
int TableView::columnsForWidth() const {
    const int inner = qMax(0, width() - 2 * 10 - 2 * 16);
    return qMax(1, (inner + kOptTableGap) / (kOptTableWidth + kOptTableGap));
}

// Rebuilds only when the column count changes, so dragging the window edge within one count leaves
// the tiles alone. m_columns is the count used by the last rebuild.
void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (columnsForWidth() != m_columns) rebuild();
}

// Replaces every group tile with new ones drawn from the current table list, selection and open
// flags. Nothing is kept in the tiles themselves, so whatever must survive a redraw has to live in
// the controller.
void TableView::rebuild() {
    deleteLayoutRowsLater(m_groups);
    m_columns = columnsForWidth();
    TablesController* tables = optTables();
    const QList<TableGroupTables> groups = tables->tablesByGroup.value();
    // The tiles keep their open state across redraws; a new set of groups starts closed.
    if (groups.size() != m_groupCount) {
        m_groupCount = groups.size();
        m_c->generateExpantionKeys(static_cast<int>(groups.size()));
    }
    // The handlers below hold this guarded pointer and test it before use, since a click or a
    // notification may come after the controller is gone.
    QPointer<PosV2Controller> c(m_c);
    for (int g = 0; g < groups.size(); ++g) {
        const QList<TableModel>& list = groups[g].tables;
        const TableModel& first = list.first();
        // The title is read from the first table's parent group, and stays empty when that table
        // has no group or the group has no name.
        const QString title = first.parentGroup && first.parentGroup->name ? *first.parentGroup->name : QString();
        auto* box = new QWidget;
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(kOptTableGap);
        grid->setVerticalSpacing(kOptTableGap);
        // A six-chair table is two columns wide (320 = 2 x 150 + 20), so no row is wider than the view
        // (a wider one would widen the view, change its columns and lay it out again); a table that
        // draws nothing takes no place.
        int row = 0;
        int column = 0;
        // Fills the grid left to right and wraps when a table doesn't fit in the rest of the row.
        // With 3 columns and tables of span 1, 1 and 2, the first two take columns 0 and 1; then 2
        // + 2 > 3 moves the third to column 0 of the next row.
        for (const TableModel& table : list) {
            const point_of_sale_kit::TableGeometry geometry = point_of_sale_kit::tableGeometry(table.chairs);
            if (!geometry.drawn()) continue;
            // qMin keeps a wide table at one column when the view has only one; a span of 2 would
            // never fit there.
            const int span = qMin(m_columns, geometry.box.width() > kOptTableWidth ? 2 : 1);
            if (column + span > m_columns) {
                ++row;
                column = 0;
            }
            // Whether the table is drawn as selected is settled here, at build time. A later
            // change of selection shows only after another rebuild.
            QWidget* tile = point_of_sale_kit::getTableWidgetPOSView(
                table,
                [c](const TableModel& t) {
                    if (c) c->tableSelectHandler(t);
                },
                m_c->isTableSelected(table));
            grid->addWidget(tile, row, column, 1, span, Qt::AlignLeft);
            column += span;
        }
        // Tables use columns 0 to m_columns - 1, so this stretches the empty column after them. It
        // takes up the spare width and keeps a short row packed to the left.
        grid->setColumnStretch(m_columns, 1);
        auto* tile = new CustomExpansionTile(title, {box});
        tile->setObjectName(QStringLiteral("tableGroup_%1").arg(g));
        // The group's name in semi-bold.
        for (QLabel* name : tile->header()->findChildren<QLabel*>()) {
            QFont f = name->font();
            f.setWeight(QFont::DemiBold);
            name->setFont(f);
        }
        // A group without a flag in the list counts as closed; the size check keeps the index in
        // range when there are fewer flags than groups.
        const bool open = g < m_c->tableGroupTileControllers.size() && m_c->tableGroupTileControllers.at(g);
        tile->setExpanded(open);
        // Opening one group closes the others; closing one changes only its own flag.
        connect(tile->header(), &QAbstractButton::clicked, tile, [c, tile, g] {
            if (!c) return;
            if (tile->isExpanded())
                c->collapseOtherTiles(g);
            else if (g < c->tableGroupTileControllers.size())
                c->tableGroupTileControllers.replace(g, false);
        });
        // Brings the tile in line with its flag whenever the list changes, which is how a tile
        // closes when another group is opened.
        m_c->tableGroupTileControllers.subscribe(tile, [c, tile, g] {
            if (c && g < c->tableGroupTileControllers.size()) tile->setExpanded(c->tableGroupTileControllers.at(g));
        });
        m_groups->addWidget(tile);
    }
    m_groups->addStretch(1);
}

// ---- StaffView -----------------------------------------------------------------------------------

StaffView::StaffView(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("staffView"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(10, 10, 10, 10);
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<UsersController>();
    // The picker gets its users through a function, so they are read when it asks for them. If the
    // controller is gone by then, it gets an empty list.
    QPointer<UsersController> users(r.find<UsersController>());
    auto* picker = UserDropDownSearch([users] { return users ? users->users.value() : QList<UserModel>(); },
                                      {.controller = &c->staffController, .focusNode = &c->staffFocusNode},
                                      [c](const UserModel& u) { c->selectedStaff.set(u); },
                                      {.hintText = QStringLiteral("Select Staff")});
    picker->setObjectName(QStringLiteral("staffPicker"));
    col->addWidget(captionedField(QStringLiteral("Staff"), picker));
    col->addStretch(1);
}

// ---- OrderOptionsView ----------------------------------------------------------------------------

OrderOptionsView::OrderOptionsView(PosV2Controller* c, std::function<QWidget*()> customerView, QWidget* parent)
    : QWidget(parent), m_c(c), m_customerView(std::move(customerView)) {
    setObjectName(QStringLiteral("orderOptionsView"));
    // A plain QWidget subclass doesn't paint style sheet borders or backgrounds without this
    // attribute. The rule names the object so that the border isn't inherited by the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#orderOptionsView { border: 1px solid %1; }").arg(ThemeHelper::primaryColor().name()));
    auto* root = new QVBoxLayout(this);
    // One pixel on each side keeps the children from covering the border.
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // The order here sets the indices that selectTab works with: 0 is Table, 1 is Customer and 2
    // is Staff.
    const struct {
        QString title;
        IconKind icon;
        const char* name;
    } tabs[] = {{QStringLiteral("Table"), IconKind::table, "tableTab"},
                {QStringLiteral("Customer"), IconKind::user, "customerTab"},
                {QStringLiteral("Staff"), IconKind::user, "staffTab"}};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(tabs[i].title);
        b->setObjectName(QString::fromLatin1(tabs[i].name));
        b->setIcon(makeIcon(tabs[i].icon, ThemeHelper::primaryColor(), 18));
        b->setMinimumHeight(44);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        m_tabs << b;
        row->addWidget(b, 1);
    }
    root->addLayout(row);
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    m_page = pane.column;
    scroll->setObjectName(QStringLiteral("orderOptionsPage"));
    m_page->setContentsMargins(0, 0, 0, 0);
    root->addWidget(scroll, 1);
    // Builds the first page. It has to come after m_tabs and m_page are filled, and it takes
    // effect only because no tab 0 has been selected before.
    selectTab(0);
}

// Restyles the tabs and swaps the page. An index out of range is ignored, and so is the tab
// already shown, so clicking it again doesn't throw away the page and what is open in it.
void OrderOptionsView::selectTab(int index) {
    if (index < 0 || index >= m_tabs.size() || index == m_selected) return;
    m_selected = index;
    // The chosen tab is open towards its page; the others are grey with a line under them.
    const QString line = ThemeHelper::primaryColor().name();
    for (int i = 0; i < m_tabs.size(); ++i) {
        // Each tab but the last has a line on its right: with three tabs, i = 2 gives 3 < 3, so
        // none is drawn there.
        const QString sides =
            i + 1 < m_tabs.size() ? QStringLiteral("border-right: 1px solid palette(mid);") : QString();
        // In the grey style the arguments go by number, not by position in the text: %1 is the
        // line colour, %2 the right border and %3 the background, although %3 comes first.
        m_tabs[i]->setStyleSheet(
            i == index ? QStringLiteral("QPushButton { background: palette(base); font-weight: 600; border: none; %1 }")
                             .arg(sides)
                       : QStringLiteral("QPushButton { background: %3; color: #9e9e9e; font-weight: 600; "
                                        "border: none; border-bottom: 1px solid %1; %2 }")
                             .arg(line, sides, optGrey()));
        m_tabs[i]->setProperty("selected", i == index);
    }
    deleteLayoutRowsLater(m_page);
    // m_customerView is called on every switch to the Customer tab, and the page before it has
    // been retired, so it must return a new widget each time. The casts give the branches of the
    // conditional one common type.
    QWidget* page = index == 0   ? static_cast<QWidget*>(new TableView(m_c))
                    : index == 1 ? (m_customerView ? m_customerView() : optCustomerPanel(m_c))
                                 : static_cast<QWidget*>(new StaffView(m_c));
    m_page->addWidget(page);
}

// ---- OrderMode -----------------------------------------------------------------------------------

QList<QPushButton*> orderSaveButtons(PosV2Controller* c, const QString& bill) {
    // Read once, when the buttons are made. The titles don't follow a later change of editing
    // state, so the caller has to make new buttons for that.
    const bool editing = c->isEditingOrder.value();
    const QString billed = QStringLiteral(" & ") + bill;
    // With bill "Bill", a new order gets Save, KOT, Save & Bill and KOT & Bill; while editing,
    // Save becomes Update in both places. The two flags are what saveOrderHandler receives, and
    // the object names stay the same in either state.
    const struct {
        QString title;
        const char* name;
        bool kot;
        bool bill;
    } actions[] = {{editing ? QStringLiteral("Update") : QStringLiteral("Save"), "orderSave", false, false},
                   {QStringLiteral("KOT"), "orderKot", true, false},
                   {(editing ? QStringLiteral("Update") : QStringLiteral("Save")) + billed, "orderBill", false, true},
                   {QStringLiteral("KOT") + billed, "orderKotBill", true, true}};
    QList<QPushButton*> buttons;
    for (const auto& a : actions) {
        // "&" is shown as written, not taken as a shortcut mark.
        auto* b = new QPushButton(QString(a.title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setObjectName(QString::fromLatin1(a.name));
        b->setMinimumHeight(44);
        // Copied because `actions` is local to this function, while the click handler runs long
        // after it has returned.
        const bool kot = a.kot, withBill = a.bill;
        QObject::connect(b, &QPushButton::clicked, b, [c, kot, withBill] {
            auto task = c->saveOrderHandler(kot, withBill);
            Q_UNUSED(task);
        });
        buttons << b;
    }
    // The buttons have no parent and no colours yet. The caller owns them until it puts them in a
    // layout, and styles them itself.
    return buttons;
}

QWidget* orderTypeButtons(PosV2Controller* c) {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("orderTypes"));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(8, 8, 8, 8);
    // The label is also the value stored in orderType and compared with it, so rewording a label
    // changes what is stored.
    for (const QString& type : {QStringLiteral("Dine In"), QStringLiteral("Delivery"), QStringLiteral("Take Away")}) {
        auto* b = new QPushButton(type);
        b->setObjectName(QStringLiteral("orderType"));
        b->setMinimumHeight(40);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, b, [c, type] { c->orderType.set(type); });
        // A click only sets orderType; the highlight follows from the value, so it's also right
        // when the type is set elsewhere. A value that matches no label leaves the three buttons
        // plain. The direct call below paints the initial state.
        auto paint = [c, b, type] {
            b->setProperty("selected", c->orderType.value() == type);
            b->setStyleSheet(c->orderType.value() == type ? optFilled() : QString());
        };
        c->orderType.subscribe(b, paint);
        paint();
        row->addWidget(b, 1);
    }
    return w;
}

OrderMode::OrderMode(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("orderModeView"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    auto* types = orderTypeButtons(c);
    types->setAttribute(Qt::WA_StyledBackground);
    // The selector relies on the object name given in orderTypeButtons. Naming the object keeps
    // the band off the buttons inside, which set their own style.
    types->setStyleSheet(QStringLiteral("#orderTypes { background: %1; }").arg(optBand("#eeeeee")));
    col->addWidget(types);
    // The stretch gives the tabbed area the spare height, so the type row and the save bar keep
    // theirs at the top and bottom.
    col->addWidget(new OrderOptionsView(c), 1);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("orderActions"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#orderActions { background: %1; }").arg(optBand("#ede7f6")));
    auto* row = new QHBoxLayout(bar);
    for (QPushButton* b : orderSaveButtons(c, QStringLiteral("Bill"))) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(optFilled());
        row->addWidget(b, 1);
    }
    col->addWidget(bar);
}

}  // namespace kemora::pos_v2
