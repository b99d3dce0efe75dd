/*
 * Builds the sale import screen and keeps it in step with its controller. Input widgets write the
 * user's choices into the controller's fields, while subscriptions bring its column letters,
 * messages, saving mark and scroll mark back to the widgets. The large layout is built once, in
 * its constructor, so a value without a subscription, such as the GST setting, is read at that
 * moment and not again. Generate and Save hand over to the controller, and the table shows its
 * pending sales through a row builder that sums the lines of a sale.
 */
#include "app/modules/sales/import_sales_from_excel/views/import_sales_from_excel_view.h"

#include "app/helpers/date_input_formatters.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/sales/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::import_sales_from_excel {

namespace {

// `control` may be null: a stretch then takes its place under the label.
QWidget* importField(const QString& title, bool required, QWidget* control) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(required ? title + QStringLiteral(" *") : title);
    label->setStyleSheet(QStringLiteral("font-weight: 600;"));
    column->addWidget(label);
    if (control)
        column->addWidget(control);
    else
        column->addStretch();
    return box;
}

// The frame comes with a QHBoxLayout already installed. The large view relies on that when it
// casts layout() back with static_cast, so another layout type here would break it.
QFrame* importBoxedRow() {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("importBoxedRow"));
    // The name selector keeps the border on this frame; a rule without a selector would also apply
    // to the labels and fields inside it.
    frame->setStyleSheet(QStringLiteral("#importBoxedRow { border: 1px solid #d0d5dd; border-radius: 8px; }"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    return frame;
}

QComboBox* importCombo(const QString& hint, const QStringList& values, const QString& current,
                       std::function<void(const QString&)> onChosen) {
    auto* combo = new QComboBox;
    combo->setPlaceholderText(hint);
    combo->addItems(values);
    // A `current` that is not among the values gives index -1, which leaves nothing selected and
    // shows the hint.
    combo->setCurrentIndex(int(values.indexOf(current)));
    // textActivated is sent for the user's own choice and not for changes made in code, so filling
    // the list or restoring an index does not call `onChosen`.
    QObject::connect(combo, &QComboBox::textActivated, combo, [onChosen](const QString& v) {
        if (onChosen) onChosen(v);
    });
    return combo;
}

}  // namespace

namespace {

// The key ties a column to the value importSaleRow stores under the same name, so a key has to be
// changed in both places.
GridColumn importColumn(const char* key, const char* title, GridColumnKind kind) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromUtf8(title);
    c.kind = kind;
    c.width = c.minWidth = {13, true};  // seven columns across the page inside its margins
    c.enableSorting = false;
    if (kind == GridColumnKind::number) {
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        // The row keeps the full double and rounding happens only in the shown text.
        c.formatter = [](const QVariant& v, const GridRow&) { return importAmountText(v.toDouble()); };
    }
    return c;
}

}  // namespace

QList<GridColumn> importSalesColumns() {
    using K = GridColumnKind;
    // No footer is set for S.No here. The large view adds one to index 0, so this column has to
    // stay first.
    GridColumn sn = importColumn("sn", "S.No", K::text);
    GridColumn quantity = importColumn("quantity", "Quantity", K::number);
    quantity.footer = GridFooter::sum;
    GridColumn tax = importColumn("tax", "Tax", K::number);
    tax.footer = GridFooter::sum;
    GridColumn sub = importColumn("subTotal", "Sub Total", K::number);
    sub.footer = GridFooter::sum;
    return {sn,       importColumn("customId", "C.UID", K::text),         importColumn("customer", "Customer", K::text),
            quantity, importColumn("unitPrice", "Unit Price", K::number), tax,
            sub};
}

// Adds up the sale's lines, counting a missing number as 0. Lines of 2 at 50 and 3 at 10 give
// quantity 5, unit price 60 and sub total 100 + 30 = 130. The unit price is a plain sum, so with
// several lines the sub total is not quantity × unit price (5 × 60 would be 300). Tax comes from
// the lines as stored and is not part of the sub total.
GridRow importSaleRow(const QList<GridColumn>& columns, const SaleModel& sale, int position) {
    double quantity = 0, unit = 0, tax = 0, sub = 0;
    for (const sale_model::ItemLine& line : sale.itemLines.value_or(QList<sale_model::ItemLine>{})) {
        quantity += line.quantity.value_or(0);
        unit += line.unitPrice.value_or(0);
        tax += line.itemTax.value_or(0);
        sub += line.unitPrice.value_or(0) * line.quantity.value_or(0);
    }
    // A sale without a customer gets an empty one, so its two customer cells stay blank and no
    // null is dereferenced.
    const AccountModel customer = sale.customer ? *sale.customer : AccountModel{};
    return makeRow(columns, QString::number(position),
                   {{QStringLiteral("sn"), QString::number(position)},
                    {QStringLiteral("customId"), customer.customId.value_or(QString())},
                    {QStringLiteral("customer"), customer.name.value_or(QString())},
                    {QStringLiteral("quantity"), quantity},
                    {QStringLiteral("unitPrice"), unit},
                    {QStringLiteral("tax"), tax},
                    {QStringLiteral("subTotal"), sub}});
}

QString importAmountText(double value) {
    // These two cases come first because QString::number would write them as "nan" and "inf". An
    // ordinary value such as 1234.5 becomes "1234.50", without a thousands separator.
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return QString::number(value, 'f', 2);
}

ImportSalesFromExcelView::ImportSalesFromExcelView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImportSalesFromExcelView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The lookup happens while the page is being built, so the route's binding must have
    // registered the controller before. Both wider layouts share one factory that captures it; the
    // mobile view gets no controller, since it edits nothing.
    auto* controller = Registry::instance().find<ImportSalesFromExcelController>();
    auto large = [controller] { return new ImportSalesFromExcelLargescreenView(controller); };
    layout->addWidget(new ResponsiveWidget(large, large, [] { return new ImportSalesFromExcelMobileView; }));
}

ImportSalesFromExcelMobileView::ImportSalesFromExcelMobileView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QLabel(QStringLiteral("Import Sales From Excel"));
    bar->setContentsMargins(16, 12, 16, 12);
    bar->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    layout->addWidget(bar);
    layout->addWidget(new SwitchToDesktopModView(true), 1);
}

// Builds the screen from top to bottom: title, a scrolling body with the two rows of choices,
// messages, table and buttons, and last the jump button. That button is a child of this view and
// not of the scrolled body, so it stays in place while the body moves. `c` is used at once and
// must not be null.
ImportSalesFromExcelLargescreenView::ImportSalesFromExcelLargescreenView(ImportSalesFromExcelController* c,
                                                                         QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Import Sales From Excel"));
    title->setObjectName(QStringLiteral("importTitle"));
    title->setContentsMargins(16, 12, 16, 12);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    outer->addWidget(title);

    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("importScroll"));
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(10);
    outer->addWidget(scroll, 1);

    // First row: date, voucher series, product, tax.
    QFrame* first = importBoxedRow();
    auto* firstRow = static_cast<QHBoxLayout*>(first->layout());
    auto* date = new QLineEdit;
    date->setObjectName(QStringLiteral("importDate"));
    bindLineEdit(date, &c->dateController);
    installDateInputFormatter(date, DateInputKind::date);
    firstRow->addWidget(importField(QStringLiteral("Date"), true, date), 1);
    // The widgets' callbacks may run when the controller is already gone, so they hold this
    // QPointer and do nothing once it is null.
    QPointer<ImportSalesFromExcelController> guard(c);
    auto* series = documents_kit::VoucherSeriesDropDown(
        QStringLiteral("Sale Voucher"), c->voucherSeriesId.value(),
        [guard](const QString& id, FocusNode*) {
            if (!guard) return;
            // Choosing a series stores its id and then moves the keyboard to the product search,
            // the next step after date and series.
            guard->voucherSeriesId.set(id);
            guard->productFocusNode.requestFocus();
        },
        &c->voucherSeriesFocusNode);
    // The date takes the keyboard first; its "next" (Enter) goes on to the voucher series.
    QTimer::singleShot(0, date, [date] { date->setFocus(Qt::OtherFocusReason); });
    connect(date, &QLineEdit::returnPressed, this, [guard] {
        if (guard) guard->voucherSeriesFocusNode.requestFocus();
    });
    series->setObjectName(QStringLiteral("importSeries"));
    firstRow->addWidget(importField(QStringLiteral("Voucher Series"), false, series), 1);
    auto* product = ProductDropDownSearch(
        {.controller = &c->productSearchController, .focusNode = &c->productFocusNode}, [guard](const ProductModel& p) {
            if (guard) guard->selectProductHandler(p);
        });
    product->setObjectName(QStringLiteral("importProduct"));
    firstRow->addWidget(importField(QStringLiteral("Product"), false, product), 2);
    // The tax choice is offered only when the session's settings turn GST on; a missing tax
    // section or flag counts as off. A change of the setting while this view is open does not add
    // or remove the field.
    SessionState* session = SessionState::current();
    const SettingsModel settings = session ? session->settingsModel.value() : SettingsModel{};
    if (settings.tax && settings.tax->isGstEnable.value_or(false)) {
        // The empty first entry lets the user take back a tax type already chosen.
        auto* tax = importCombo(QStringLiteral("Tax Type"), {QString(), QStringLiteral("LGST"), QStringLiteral("IGST")},
                                c->gstType.value(), [guard](const QString& v) {
                                    if (guard) guard->gstType.set(v);
                                });
        tax->setObjectName(QStringLiteral("importTax"));
        firstRow->addWidget(importField(QStringLiteral("Tax"), false, tax), 1);
    }
    column->addWidget(first);

    // Second row: the customer match, the two columns, Generate.
    QFrame* second = importBoxedRow();
    auto* secondRow = static_cast<QHBoxLayout*>(second->layout());
    auto* match = importCombo(QStringLiteral("Please select"), {QStringLiteral("customId"), QStringLiteral("Phone")},
                              c->customerMatchKey.value(), {});
    secondRow->addWidget(importField(QStringLiteral("Customer Value Type"), true, match), 2);
    // The letters may still be missing when this is built, because the workbook is read off the
    // window's thread. Both column boxes then start empty and are filled by the subscription
    // further down.
    auto* customer = importCombo(QStringLiteral("Please select"), c->columnLetters.value(), c->customerColumn.value(),
                                 [guard](const QString& v) {
                                     if (guard) guard->customerColumn.set(v);
                                 });
    customer->setObjectName(QStringLiteral("importCustomerColumn"));
    secondRow->addWidget(importField(QStringLiteral("Customer"), true, customer), 1);
    auto* quantity = importCombo(QStringLiteral("Please select"), c->columnLetters.value(), c->quantityColumn.value(),
                                 [guard](const QString& v) {
                                     if (guard) guard->quantityColumn.set(v);
                                 });
    quantity->setObjectName(QStringLiteral("importQuantityColumn"));
    secondRow->addWidget(importField(QStringLiteral("Quantity"), true, quantity), 1);
    auto* generate = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                       .onTap =
                                           [guard] {
                                               if (guard) guard->genarateDataHandler();
                                           },
                                       .title = QStringLiteral("Generate"),
                                       .icon = IconKind::refresh,
                                       .gap = 6,
                                       .showBorder = true});
    generate->setObjectName(QStringLiteral("importGenerate"));
    secondRow->addWidget(importField(QString(), true, generate), 1);
    column->addWidget(second);
    // Refills both boxes when the letters change and keeps a choice whose letter is still offered.
    // With "B" chosen, the new list A, B, C selects index 1, while a list without "B" gives -1 and
    // shows the hint again. The old text has to be read before clear(), which wipes it.
    c->columnLetters.subscribe(this, [c, customer, quantity] {
        for (QComboBox* combo : {customer, quantity}) {
            const QString was = combo->currentText();
            combo->clear();
            combo->addItems(c->columnLetters.value());
            combo->setCurrentIndex(int(c->columnLetters.value().indexOf(was)));
        }
    });

    // The problems of the last generation and save, one tile a line.
    auto* messages = new QWidget;
    messages->setObjectName(QStringLiteral("importMessages"));
    auto* messageColumn = new QVBoxLayout(messages);
    messageColumn->setContentsMargins(0, 0, 0, 0);
    messageColumn->setSpacing(6);
    column->addWidget(messages);
    // Throws the tiles away and builds them anew from the whole list, so no tile has to be matched
    // to its message. It serves both the first fill and later changes.
    const auto fillMessages = [c, messages, messageColumn] {
        deleteLayoutRowsLater(messageColumn);
        const QColor orange = QColor::fromRgba(0xFFC2410C);
        for (const QString& line : c->errorMessages.value()) {
            auto* tile = new QFrame;
            tile->setObjectName(QStringLiteral("importMessage"));
            tile->setStyleSheet(QStringLiteral(
                "QFrame#importMessage { background: #fff7ed; border: 1px solid #f97316; border-radius: 8px; }"));
            auto* row = new QHBoxLayout(tile);
            row->setContentsMargins(10, 10, 10, 10);
            row->setSpacing(8);
            auto* icon = new QLabel;
            icon->setObjectName(QStringLiteral("importMessageIcon"));
            icon->setPixmap(iconPixmap(IconKind::warning, orange, 16, tile->devicePixelRatioF()));
            row->addWidget(icon);
            auto* text = new CustomText(line, {.size = 12, .color = orange, .weight = 600});
            text->setObjectName(QStringLiteral("importMessageText"));
            row->addWidget(text, 1);
            messageColumn->addWidget(tile);
        }
        // A hidden widget takes no room in the layout; an empty but visible one would add the
        // column's spacing twice between the choices and the table.
        messages->setVisible(!c->errorMessages.isEmpty());
    };
    c->errorMessages.subscribe(this, fillMessages);
    // Shows the messages the controller already holds, without waiting for the next change.
    fillMessages();

    // The generated sales, shown through one model bound to the controller's list; the totals of
    // the three amounts in the footer, the number of sales beside it.
    QList<GridColumn> columns = importSalesColumns();
    // The totals row's first cell counts the pending sales.
    columns[0].footer = GridFooter::text;
    // The count is taken from the list when the footer asks for its text, not fixed here, so it
    // follows sales being added or removed.
    columns[0].footerTextOf = [guard] { return guard ? QString::number(guard->pendingSales.size()) : QString(); };
    // The model and the row builder both take a copy of `columns` as it stands now, so the footer
    // of column 0 has to be set before this. The index passed in starts at 0 and the shown
    // position at 1.
    auto* rows = new RecordTableModel<SaleModel>(
        columns, [columns](const SaleModel& s, qsizetype i) { return importSaleRow(columns, s, int(i) + 1); }, this);
    rows->bind(c->pendingSales);
    m_table = new DataGrid(rows, {.style = {.borderRadius = 10}});
    m_table->setObjectName(QStringLiteral("importSalesTable"));
    // Keeps the table at a usable height when there are few sales or none.
    m_table->setMinimumHeight(240);
    column->addWidget(m_table);

    auto* actions = new QHBoxLayout;
    actions->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("importCancel"));
    cancel->setFixedSize(200, 45);
    // Cancel leaves through the leave guard, in line with the route, which wraps this page in
    // askingBeforeLeaving.
    connect(cancel, &QPushButton::clicked, this, [] { guardedBack(); });
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("importSave"));
    save->setFixedSize(200, 45);
    connect(save, &QPushButton::clicked, this, [guard] {
        if (!guard) return;
        // The task is dropped on purpose: a QCoro coroutine runs on after its Task object is
        // destroyed, so the click returns at the first wait while the save continues.
        auto task = guard->saveSaleHandler();
        Q_UNUSED(task);
    });
    c->isSaving.subscribe(this, [c, save] { save->setEnabled(!c->isSaving.value()); });
    // A save may already be running when this view is built, so the button takes the present state
    // here and later changes from the subscription.
    save->setEnabled(!c->isSaving.value());
    actions->addWidget(cancel);
    actions->addWidget(save);
    column->addLayout(actions);
    column->addStretch();

    // The shared veil with the program's icon over the body while a search, a build or a post runs.
    new LoadingOverlay(c->isLoading, scroll);

    // The jump button: down to the end, or back to the top once there.
    QScrollBar* bar = scroll->verticalScrollBar();
    auto* jump = new RoundedIconButton(
        c->isAtBottom.value() ? IconKind::arrowUp : IconKind::arrowDown,
        {.circleColor = ThemeHelper::primaryColor(),
         .rippleColor = Qt::white,
         .iconSize = 20,
         .padding = 12,
         .onTap =
             [bar, this] {
                 // The target is chosen at the moment of the click: from the end back to the
                 // minimum, from anywhere else to the maximum. No start value is set, so the
                 // movement begins at the bar's current position. The animation belongs to the
                 // view and deletes itself when it stops, so repeated clicks leave none behind.
                 auto* animation = new QPropertyAnimation(bar, "value", this);
                 animation->setDuration(500);
                 animation->setEasingCurve(QEasingCurve::OutCubic);
                 animation->setEndValue(bar->value() >= bar->maximum() ? bar->minimum() : bar->maximum());
                 animation->start(QAbstractAnimation::DeleteWhenStopped);
             }},
        this);
    jump->setObjectName(QStringLiteral("importJump"));
    // No layout manages this button, so it needs its size set here and its position from
    // placeJump.
    jump->setFixedSize(jump->sizeHint());
    // Both signals are needed, because new content moves the maximum without moving the value. A
    // body that fits has value 0 and maximum 0 and counts as being at the bottom; when added rows
    // raise the maximum to 300, the value is still 0 and rangeChanged alone turns the arrow down
    // again.
    const auto track = [c, bar] { c->isAtBottom.set(bar->value() == bar->maximum()); };
    connect(bar, &QScrollBar::valueChanged, this, track);
    connect(bar, &QScrollBar::rangeChanged, this, track);
    c->isAtBottom.subscribe(
        this, [c, jump] { jump->setIconKind(c->isAtBottom.value() ? IconKind::arrowUp : IconKind::arrowDown); });
    m_jump = jump;
    placeJump();
}

void ImportSalesFromExcelLargescreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The button is outside any layout, so it has to be moved again after each change of size.
    placeJump();
}

// Puts the button's top left corner 64 pixels in from the right and bottom edges: in a view of
// 1200 × 800 that is (1136, 736). raise() keeps it above its siblings, among them the scroll area,
// which would otherwise be able to cover it.
void ImportSalesFromExcelLargescreenView::placeJump() {
    // The pointer is null until the constructor has made the button.
    if (!m_jump) return;
    m_jump->move(width() - 64, height() - 64);
    m_jump->raise();
}

}  // namespace kemora::import_sales_from_excel
