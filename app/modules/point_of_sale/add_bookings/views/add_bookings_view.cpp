/*
 * Builds the booking form's widgets and ties them to one AddBookingsController. AddBookingsView
 * chooses between the full form and a small page that asks for a desktop-sized window. In the full
 * form the text fields work directly on the controller's text controllers and focus nodes, while
 * picks and buttons call its methods. Changes to `booking` come back through one subscription,
 * which redraws the item rows, the total and the status; the other widgets are built once.
 */
#include "app/modules/point_of_sale/add_bookings/views/add_bookings_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/add_bookings/bindings/add_bookings_binding.h"
#include "app/modules/point_of_sale/add_bookings/controllers/add_bookings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_bookings {

namespace {

// A view made without the route's binding still gets a controller from the same build(), with
// goBack set, which saveHandler() needs to leave the form. A controller that is already registered
// is used as it is.
AddBookingsController* bookingForm() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<AddBookingsController>(&AddBookingsBinding::build);
    return r.find<AddBookingsController>();
}

// One row of the items table: five cells of relative widths 1, 2, 4, 2 and 2.
QWidget* bookingTableRow(const QList<QWidget*>& cells, const char* name, bool header = false) {
    auto* row = new QFrame;
    row->setObjectName(QString::fromLatin1(name));
    // The style sheet selects by object name, which keeps the background off the cells inside the
    // row. The colour is written with its alpha part, as the plain "#rrggbb" name would lose the
    // 10 % opacity.
    if (header)
        row->setStyleSheet(
            QStringLiteral("#%1{background:%2;border-radius:4px;}")
                .arg(QString::fromLatin1(name), withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    // Each row has a layout of its own, so the columns line up only because the rows share these
    // stretches. They add up to 11: in 1100 px the item column gets about 400, as long as no cell
    // needs more than its share. A sixth cell would not be added.
    const int stretch[] = {1, 2, 4, 2, 2};
    for (int i = 0; i < cells.size() && i < 5; ++i) layout->addWidget(cells.at(i), stretch[i]);
    return row;
}

QLabel* bookingCell(const QString& text, const char* name = nullptr, int weight = 400) {
    auto* l = new QLabel(text);
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->setFont(appFont(13, weight));
    return l;
}

}  // namespace

AddBookingsView::AddBookingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddBookingsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return new AddBookingsLargeScreenView; }, {},
                                           [] { return new AddBookingsSmallScreenView; }));
}

// Looks up no controller: this page holds just the title bar and the request for a larger window.
AddBookingsSmallScreenView::AddBookingsSmallScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addBookingsSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    bar->addWidget(new CustomText(QStringLiteral("Add Booking"), {.size = 18, .weight = 600}));
    bar->addStretch(1);
    column->addLayout(bar);
    column->addWidget(new SwitchToDesktopModView(true), 1);
}

// The title and the first status are read from the controller here, so it must have taken its
// opening arguments before the view is built. A later change of isEdit would not reach the title.
AddBookingsLargeScreenView::AddBookingsLargeScreenView(QWidget* parent) : QWidget(parent), m_c(bookingForm()) {
    setObjectName(QStringLiteral("addBookingsLarge"));
    AddBookingsController* c = m_c;
    // The callbacks below capture this guarded pointer instead of `c`, since a pick, a click or a
    // timer may come after the controller is gone.
    QPointer<AddBookingsController> guard(c);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(12);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    auto* title = new CustomText(c->isEdit() ? QStringLiteral("Edit Booking") : QStringLiteral("Add Booking"),
                                 {.size = 18, .weight = 600});
    title->setObjectName(QStringLiteral("bookingFormTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    page->addLayout(bar);

    auto* head = new QHBoxLayout;
    // The focus nodes chain the head row: customer leads to date, and date to status. The picker
    // is given both the debtor and the creditor group, so a booking can name either kind of
    // account.
    auto* customer = CustomerDropDownSearch(
        {.controller = &c->customerController, .focusNode = &c->customerFocusNode, .nextFocusNode = &c->dateFocusNode},
        [guard](const AccountModel& account) {
            if (guard) guard->selectCustomer(account);
        },
        {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")},
        {.autofocus = true, .hintText = QStringLiteral("Select Account")});
    customer->setObjectName(QStringLiteral("customerField"));
    head->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer), 1);
    auto* date = new CustomInputFormField({.controller = &c->dateController,
                                           .hintText = QStringLiteral("dd-MM-yyyy"),
                                           .focusNode = &c->dateFocusNode,
                                           .nextfocusNode = &c->statusFocusNode,
                                           .required = false,
                                           .keyboardType = InputKind::number});
    date->setObjectName(QStringLiteral("dateField"));
    // The formatter only shapes what is typed. Whether the text is a whole and existing date is
    // decided when saveHandler() parses it.
    installDateInputFormatter(date->lineEdit(), DateInputKind::date);
    head->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date), 1);
    auto* status = new CustomDropDownList(QStringLiteral("Status"), dropDownItems(c->statuses),
                                          [guard](const QString& value, FocusNode*) {
                                              if (!guard) return;
                                              guard->setStatus(value);
                                              // A combo box that keeps the focus would take the
                                              // next arrow key as a change of status, so the focus
                                              // is given up after a pick.
                                              if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
                                          },
                                          {.initialvalue = c->booking().status, .currentFocus = &c->statusFocusNode});
    status->setObjectName(QStringLiteral("statusField"));
    // The inner combo box is what receives the keyboard, so the node is bound to it and not to the
    // widget around it.
    bindFocus(status->comboBox(), &c->statusFocusNode);
    head->addWidget(new FormChildWithTitle(QStringLiteral("Status"), status), 1);
    page->addLayout(head);

    page->addWidget(new CustomText(QStringLiteral("Items Booked"), {.size = 15, .weight = 600}));
    auto* table = new QVBoxLayout;
    table->setSpacing(4);
    // The actions column is headed by the menu icon.
    QLabel* actionsHead = bookingCell(QString(), "bookingActionsHead");
    // Drawn for the label's pixel ratio, so the 16 px icon stays sharp on scaled displays.
    actionsHead->setPixmap(iconPixmap(IconKind::menu, inkColor(), 16, actionsHead->devicePixelRatioF()));
    table->addWidget(bookingTableRow({bookingCell("Sn", nullptr, 600), bookingCell("SKU", nullptr, 600),
                                      bookingCell("Item", nullptr, 600), bookingCell("Qty", nullptr, 600), actionsHead},
                                     "bookingTableHeader", true));
    // The booked lines get a holder of their own between the header and the entry row. showLines()
    // can then empty and refill it without touching the rest of the table.
    m_linesHolder = new QWidget;
    m_linesHolder->setObjectName(QStringLiteral("bookingLines"));
    auto* lines = new QVBoxLayout(m_linesHolder);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    table->addWidget(m_linesHolder);

    auto* sku = new CustomInputFormField({.controller = &c->staticLine.skuController,
                                          .focusNode = &c->staticLine.skuFocusNode,
                                          .isStatic = true,
                                          .required = false});
    sku->setObjectName(QStringLiteral("skuField"));
    auto* product = ProductDropDownSearch({.controller = &c->staticLine.nameController,
                                           .focusNode = &c->staticLine.nameFocusNode,
                                           .nextFocusNode = &c->staticLine.qtyFocusNode},
                                          [guard](const ProductModel& p) {
                                              // A pick only fills the entry line; the product
                                              // joins the booking when the line is confirmed. The
                                              // focus moves on to the quantity so that it can be
                                              // typed straight away.
                                              if (!guard) return;
                                              guard->selectProductHandler(p);
                                              guard->staticLine.qtyFocusNode.requestFocus();
                                          },
                                          {.hintText = QStringLiteral("Select Product")});
    product->setObjectName(QStringLiteral("productField"));
    auto* qty = new CustomInputFormField({.controller = &c->staticLine.qtyController,
                                          .hintText = QStringLiteral("1"),
                                          .focusNode = &c->staticLine.qtyFocusNode,
                                          .required = false,
                                          .keyboardType = InputKind::decimal,
                                          .onFieldSubmitted = [guard](const QString&) {
                                              if (!guard) return;
                                              // Enter in the quantity field confirms the line just
                                              // as the check button does.
                                              guard->confirmAddProductHandler();
                                              if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
                                              QPointer<AddBookingsController> later(guard);
                                              // The check button gets the focus a moment later,
                                              // after the field has lost it. The controller is the
                                              // timer's context, so destroying it cancels the
                                              // call.
                                              QTimer::singleShot(timing::scaled(200), guard, [later] {
                                                  if (later) later->staticLine.confirmButtonFocusNode.requestFocus();
                                              });
                                          }});
    qty->setObjectName(QStringLiteral("qtyField"));
    // Accepts digits with at most one dot, such as "2", "2.5" or ".5", and also an empty field. A
    // sign or an exponent cannot be typed, which keeps typed quantities from being negative.
    qty->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), qty->lineEdit()));
    auto* confirm = new FormIconButton(IconKind::check, [guard] {
        if (guard) guard->confirmAddProductHandler();
    });
    confirm->setObjectName(QStringLiteral("confirmLineButton"));
    bindFocus(confirm, &c->staticLine.confirmButtonFocusNode);
    table->addWidget(bookingTableRow({bookingCell("#"), sku, product, qty, confirm}, "bookingEntryRow"));
    auto* total = bookingCell(QString(), "bookingTotalQuantity", 600);
    // Empty widgets fill the first two columns and the last, so "Total" stands under the item
    // names and the sum under the quantities. The sum's label starts empty and is filled by
    // `refresh`.
    table->addWidget(bookingTableRow({new QWidget, new QWidget, bookingCell("Total", nullptr, 600), total, new QWidget},
                                     "bookingTotalRow"));
    auto* tableHolder = new QWidget;
    auto* tableColumn = new QVBoxLayout(tableHolder);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addLayout(table);
    // Takes up the spare height, so a short table stays at the top instead of spreading its rows
    // over the page.
    tableColumn->addStretch(1);
    auto* scroll = new QScrollArea;
    // Lets the table follow the width of the scroll area; otherwise it would stay at its own
    // preferred size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(tableHolder);
    page->addWidget(scroll, 1);

    auto* save = new SaveButton(QStringLiteral("Save"),
                                [guard] {
                                    // A click handler cannot await the coroutine, so it is handed
                                    // to fire().
                                    if (guard) fire(guard->saveHandler());
                                },
                                {.width = 140, .height = 42});
    save->setObjectName(QStringLiteral("saveButton"));
    // saveHandler() already refuses a second save while one is running; this lets the user see it
    // on the button.
    disableWhile(save, c->isSaving);
    page->addLayout(cancelAndSaveRow(save));

    QPointer<QLabel> totalGuard(total);
    auto refresh = [this, totalGuard, status] {
        // showLines() uses m_c without a check, so this test has to come first.
        if (!m_c) return;
        showLines();
        if (totalGuard) totalGuard->setText(AddBookingsController::quantityText(m_c->totalQuantity()));
        // A booking without a status leaves the drop-down at its present choice.
        if (m_c->booking().status) status->setValue(*m_c->booking().status);
    };
    c->booking.subscribe(this, refresh);
    // Draws the booking as it stands now, with the lines of an edited one; the subscription is
    // there for later changes.
    refresh();
}

// Rebuilds all rows instead of patching them, because the shown number and the index held by the
// remove button both depend on the position. When the second of three lines is removed, the third
// must come back as number 2 with index 1.
void AddBookingsLargeScreenView::showLines() {
    // The cast relies on the constructor giving the holder a QVBoxLayout, so that must be set
    // before the first call.
    auto* lines = static_cast<QVBoxLayout*>(m_linesHolder->layout());
    // This can run from inside the click of a row's own remove button, so that button must not be
    // destroyed on the spot. Keep to the retiring helper here and avoid a direct delete.
    retireLayoutRows(lines);
    const QList<booking_model::ItemLine>& all = m_c->booking().itemLines;
    QPointer<AddBookingsController> guard(m_c);
    for (int i = 0; i < all.size(); ++i) {
        const booking_model::ItemLine& line = all.at(i);
        // The index is captured by value and counts from 0, while the first cell shows i + 1.
        auto* remove = new FormIconButton(IconKind::close, [guard, i] {
            if (guard) guard->removeProductHandler(i);
        });
        remove->setObjectName(QStringLiteral("removeLineButton"));
        // A line without a product still gets its row, with empty SKU and name cells, so that it
        // can be seen and removed.
        lines->addWidget(
            bookingTableRow({bookingCell(QString::number(i + 1), "lineNumber"),
                             bookingCell(line.item ? line.item->sku.value_or(QString()) : QString(), "lineSku"),
                             bookingCell(line.item ? line.item->name.value_or(QString()) : QString(), "lineName"),
                             bookingCell(AddBookingsController::quantityText(line.quantity), "lineQuantity"), remove},
                            "bookingLine"));
    }
}

}  // namespace kemora::add_bookings
