/*
 * Builds two static screens from the shared widgets: a page of fixed sample rows, and a form whose
 * Save does nothing. The page's "Add Expense" button pushes the form through the Navigator, and
 * the form's back control and Cancel lead out again. State lives in the widgets themselves, apart
 * from the focus nodes, which belong to ExpenseController; the form therefore registers that
 * controller before it builds its fields. The helpers at the top lay out the sample tables, filter
 * decimal input and build the period fields.
 */
#include "app/modules/purchases/expense/views/expense_view.h"

#include "app/modules/purchases/expense/bindings/expense_binding.h"
#include "app/modules/purchases/expense/widgets/category_dropdown_search.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace kemora::expense {

namespace {

// A table of equal rows: header in medium weight, cells in the given relative widths.
QWidget* sampleTable(const QStringList& header, const QList<QStringList>& rows, const QList<int>& widths,
                     const QString& name) {
    auto* table = new QWidget;
    table->setObjectName(name);
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(8);
    // The widths are stretch factors, not pixels: {1, 5, 2, 2, 4, 2} adds up to 16, so the second
    // column gets about 5 of 16 parts of the spare width.
    for (int col = 0; col < widths.size(); ++col) grid->setColumnStretch(col, widths.at(col));
    for (int col = 0; col < header.size(); ++col)
        grid->addWidget(new CustomText(header.at(col), {.weight = 500}), 0, col);
    // Row 0 holds the header, so data row r goes to grid row r + 1. The loop follows the length of
    // the row itself, so a short row leaves its last cells empty.
    for (int r = 0; r < rows.size(); ++r)
        for (int col = 0; col < rows.at(r).size(); ++col)
            grid->addWidget(new CustomText(rows.at(r).at(col)), r + 1, col);
    return table;
}

// Accepts or rejects an edit as a whole by returning either the new text or the one before it.
// "12." and "12.5" pass, while "12.5.1" and "-3" fall back to the previous text. Both digit runs
// and the point are optional, so an empty field and a lone "." pass too; without that the user
// could neither clear the field nor begin with the point.
QString decimalOnly(const QString& before, const QString& after) {
    static const QRegularExpression rule(QStringLiteral("^\\d*\\.?\\d*$"));
    return rule.match(after).hasMatch() ? after : before;
}

// A From or To field: digits and "-" shaped as a date; a tap opens the picker on today, or on the
// nearest day of the picker's range when today lies outside it; the field does not take the choice
// (the page reads no dates).
QWidget* periodField(const QString& title, QDate first) {
    auto* field = new CustomInputFormField({.hintText = QStringLiteral("dd-MM-yyyy"),
                                            .required = false,
                                            .keyboardType = InputKind::number,
                                            .ontap = [first] {
                                                // Today is read at the tap, not when the field is
                                                // built, so a page left open past midnight still
                                                // starts from the right day. The handler holds its
                                                // own copy of first because it runs after
                                                // periodField has returned.
                                                const QDate today = timing::now().date();
                                                // With first at 2022-01-01, a today of 2023-06-15 is
                                                // used as it is, one of 2021-12-30 becomes
                                                // 2022-01-01 and one of 2026-05-10 becomes
                                                // 2025-03-31. std::clamp requires that first is not
                                                // later than the upper day, which holds for both
                                                // callers; a new caller must keep to it.
                                                auto task = pickDate(std::clamp(today, first, QDate(2025, 3, 31)));
                                                Q_UNUSED(task);
                                            }});
    // The formatter works on the inner line edit, so it can be attached only once the form field
    // around it exists.
    installDateInputFormatter(field->lineEdit(), DateInputKind::date);
    field->setFixedWidth(200);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    // The box exists just to group title and field; without its own margins it lines up with the
    // buttons beside it in the row.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new CustomText(title));
    row->addWidget(field);
    return box;
}

}  // namespace

// Serves both registrations of the route: the page above the shell passes topLevel as true and
// gets a back control, while the page inside the shell uses the default and has none.
ExpenseView::ExpenseView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpenseView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl());
    // This stretch and the one after the title share the free width, which holds the title between
    // the back control and the buttons.
    bar->addStretch(1);
    bar->addWidget(new CustomText(QStringLiteral("ExpenseView"), {.size = 16, .weight = 500}));
    bar->addStretch(1);
    auto* add = new IconButtonV2({.bgColor = Qt::transparent,
                                  .onTap =
                                      [] {
                                          // Without a navigator the tap does nothing. The form is
                                          // passed as a factory rather than a finished widget, so
                                          // every push builds a fresh form with empty fields.
                                          if (Navigator* nav = Navigator::instance()) {
                                              auto task = nav->push([] { return new AddExpenseView; });
                                              Q_UNUSED(task);
                                          }
                                      },
                                  .title = QStringLiteral("Add Expense"),
                                  .icon = IconKind::add,
                                  .gap = 4,
                                  .showBorder = true});
    add->setObjectName(QStringLiteral("addExpenseButton"));
    bar->addWidget(add);
    // Sample content: nothing to refresh.
    auto* refresh = new IconButtonV2({.bgColor = Qt::transparent,
                                      .onTap = [] {},
                                      .title = QStringLiteral("Refresh"),
                                      .icon = IconKind::refresh,
                                      .gap = 4,
                                      .showBorder = true});
    bar->addWidget(refresh);
    column->addLayout(bar);
    auto* period = new QHBoxLayout;
    period->addWidget(periodField(QStringLiteral("From:"), QDate(2022, 1, 1)));
    period->addWidget(periodField(QStringLiteral("To:"), QDate(2022, 4, 1)));
    period->addWidget(new IconButtonV2({.bgColor = Qt::transparent,
                                        .onTap = [] {},
                                        .title = QStringLiteral("Search"),
                                        .icon = IconKind::search,
                                        .gap = 4,
                                        .showBorder = true}));
    period->addStretch(1);
    column->addLayout(period);
    // One row of six texts, in the order of the six headers below; the table shows five copies of
    // it, so a change here changes all five rows.
    const QStringList sample{QStringLiteral("123"), QStringLiteral("item name here"), QStringLiteral("22"),
                             QStringLiteral("33"),  QStringLiteral("customer name"),  QStringLiteral("6665")};
    column->addWidget(sampleTable({QStringLiteral(" Invoice"), QStringLiteral("Item Name"), QStringLiteral("Price"),
                                   QStringLiteral("Qty"), QStringLiteral("Customer"), QStringLiteral("Total")},
                                  QList<QStringList>(5, sample), {1, 5, 2, 2, 4, 2}, QStringLiteral("sampleTable")));
    column->addWidget(
        sampleTable({QStringLiteral("Total Qty"), QStringLiteral("Total Discount"), QStringLiteral("Total SaleAmount"),
                     QStringLiteral("Net Amount")},
                    {{QStringLiteral("12"), QStringLiteral("300"), QStringLiteral("40"), QStringLiteral("500")}},
                    {1, 1, 1, 1}, QStringLiteral("sampleTotals")));
    // Takes up the spare height, so the tables stay at the top instead of spreading over a tall
    // window.
    column->addStretch(1);
}

AddExpenseView::AddExpenseView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddExpenseView"));
    // Has to come before the find below. The form is pushed directly and the route inside the
    // shell has no bind, so nothing else is sure to have registered the controller; where the page
    // above the shell already did, the call leaves that registration alone.
    ExpenseBinding::dependencies();
    // The category picker and the amount field receive pointers to focus nodes inside this
    // controller, so those nodes are shared with it and not copied.
    QPointer<ExpenseController> c(Registry::instance().find<ExpenseController>());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backControl());
    bar->addStretch(1);
    bar->addWidget(new CustomText(QStringLiteral("AddExpenseView"), {.size = 16, .weight = 500}));
    bar->addStretch(1);
    column->addLayout(bar);
    auto* form = new QGridLayout;
    int row = 0;
    // Puts the label in column 0 and the field in column 1 of the next grid row, so the order of
    // the calls below is the order on screen. It captures row and form by reference and must not
    // be kept beyond this constructor.
    auto add = [&](const char* label, QWidget* field) {
        form->addWidget(new CustomText(QString::fromLatin1(label)), row, 0);
        form->addWidget(field, row, 1);
        ++row;
    };
    // The first field of the form takes the focus, so typing can start as soon as the page opens.
    auto* date = new CustomInputFormField({.hintText = QStringLiteral("dd-MM-yyyy"),
                                           .autofocus = true,
                                           .required = false,
                                           .keyboardType = InputKind::number});
    installDateInputFormatter(date->lineEdit(), DateInputKind::date);
    date->setObjectName(QStringLiteral("oldDate"));
    add("Date:   ", date);
    // No list is handed to the picker here: it never offers anything.
    auto* category = CategoryDropdownSearch(
        {}, {.focusNode = &c->categoryFocusNode, .nextFocusNode = &c->amountFocusNode}, [](const AccountModel&) {});
    category->setObjectName(QStringLiteral("oldCategory"));
    add("Category:   ", category);
    // Its focus node is the one the category picker above was given as its next node, which links
    // the two fields. decimalOnly limits the text to digits and one point.
    add("Amount:   ", new CustomInputFormField({.hintText = QStringLiteral("Amount"),
                                                .focusNode = &c->amountFocusNode,
                                                .required = false,
                                                .keyboardType = InputKind::decimal,
                                                .inputformatter = {&decimalOnly}}));
    add("RefNo:  ", new CustomInputFormField({.hintText = QStringLiteral("RefNo"), .required = false}));
    add("Narration:   ", new CustomInputFormField({.hintText = QStringLiteral("Narration"), .required = false}));
    add("Amount Paid:   ", new CustomInputFormField({.hintText = QStringLiteral("0.0"),
                                                     .required = false,
                                                     .keyboardType = InputKind::decimal,
                                                     .inputformatter = {&decimalOnly}}));
    // Offers a single account, and the handler drops the choice, since nothing in the form reads
    // it.
    add("Account:   ", new CustomDropDownList(QStringLiteral("Account"),
                                              {DropDownItem{QStringLiteral("cash"), QStringLiteral("Cash")}},
                                              [](const QString&, FocusNode*) {}));
    column->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton([] { navigatorBack(); });
    cancel->setObjectName(QStringLiteral("oldCancel"));
    buttons->addWidget(cancel);
    // The older form stores nothing.
    buttons->addWidget(new SaveButton(QStringLiteral("Save"), [] {}));
    column->addLayout(buttons);
    column->addStretch(1);
}

// Lets Up and Down walk through the form like Shift+Tab and Tab. The keys arrive here when the
// focused child leaves them unhandled, so a child that uses the arrows itself keeps them.
void AddExpenseView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        // Returning without the base call keeps the event accepted; QWidget's handler would ignore
        // it and pass the key on to the parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kemora::expense
