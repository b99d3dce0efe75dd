/*
 * Draws the stock count form from the controller's state and turns keys, clicks and picks into
 * calls on its handlers. The outer view finds the controller in the registry and hands it to the
 * large-screen page, which builds the header once and the table of lines anew on each change of
 * `adjustmentLines`. Texts and focus nodes live in the controller, reached by line index and key,
 * so they do not depend on the widgets of one build. Quantities, adding, removing and saving go to
 * the controller's handlers, and the redraw comes back through the subscriptions.
 */
#include "app/modules/stock/add_stock_adjustment/views/add_stock_adjustment_view.h"

#include "app/helpers/form_helper.h"
#include "app/modules/documents/kit/widgets/voucher_series_pickers.h"
#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/stock/add_stock_adjustment/widgets/stock_voucher_foot.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/sku_entry.h"
#include "app/widgets/text_binding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_stock_adjustment {

namespace {

// Read both when the title is built and from the `isEdit` subscription, so the two wordings are
// kept in one place.
QString adjustmentTitle(const AddStockAdjustmentController* c) {
    return c->isEdit.value() ? QStringLiteral("Edit Physical Stock Vouchers")
                             : QStringLiteral("Add Physical Stock Vouchers");
}

}  // namespace

// The controller has to be registered before this view is built, because it is looked up here and
// the page dereferences it straight away in its constructor.
AddStockAdjustmentView::AddStockAdjustmentView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddStockAdjustmentView"));
    auto* c = Registry::instance().find<AddStockAdjustmentController>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new ResponsiveWidget([c] { return new AddStockAdjustmentLargescreenView(c); }, nullptr,
                             [] { return stock_kit::desktopNotice(QStringLiteral("adjustmentNotice")); }));
}

AddStockAdjustmentLargescreenView::AddStockAdjustmentLargescreenView(AddStockAdjustmentController* controller,
                                                                     QWidget* parent)
    : LinesFormPage(parent), m_c(controller) {
    setObjectName(QStringLiteral("AddStockAdjustmentLargescreenView"));
    // The callbacks below hold this guarded pointer rather than `m_c`: it turns null when the
    // controller is destroyed, and a late pick or click then does nothing.
    QPointer<AddStockAdjustmentController> c(m_c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* title = stock_kit::formTitle(QStringLiteral("font-size: 18px; font-weight: 600;"));
    title->setText(adjustmentTitle(m_c));
    m_c->isEdit.subscribe(title, [this, title] { title->setText(adjustmentTitle(m_c)); });
    root->addLayout(stock_kit::formTopBar(this, title));

    QVBoxLayout* bodyColumn = stock_kit::formBody(root);

    // Header: Date, Voucher Series, Location, Narration (2 : 1 : 2 : 3).
    auto* header = stock_kit::formHeaderRow();
    auto* date = stock_kit::formDateField(this, QStringLiteral("adjustmentDate"), &m_c->dateController,
                                          &m_c->dateFocusNode, m_c, &m_c->voucherSeriesFocusNode);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}), 2);
    // Focus runs from the date to this field, and a choice here goes on to the narration, passing
    // over the location. The location may already be filled from the session or the stored
    // voucher.
    auto* series = documents_kit::VoucherSeriesDropDown(
        QStringLiteral("Physical Stock Voucher"), m_c->voucherSeries.value(),
        [c](const QString& id, FocusNode*) {
            if (!c) return;
            c->voucherSeries.set(id);
            c->narrationFocusNode.requestFocus();
        },
        &m_c->voucherSeriesFocusNode);
    series->setObjectName(QStringLiteral("voucherSeries"));
    // Carries the value the other way, from controller to drop-down, so that a series set by code,
    // and not picked here, is shown too.
    m_c->voucherSeries.subscribe(series, [this, series] { series->setValue(m_c->voucherSeries.value()); });
    header->addWidget(new FormChildWithTitle(QStringLiteral("Voucher Series"), series), 1);
    auto* location = LocationIdDropDown(
        [c](const QString& id, FocusNode*) {
            if (!c) return;
            // Goes through the handler instead of setting `locationId` directly, since a choice
            // made here also changes the session's current location.
            c->chooseLocation(id);
            c->narrationFocusNode.requestFocus();
        },
        {.selectedId = m_c->locationId.value(), .focusNode = &m_c->locationFocusNode});
    location->setObjectName(QStringLiteral("adjustmentLocation"));
    m_c->locationId.subscribe(location, [this, location] { location->setValue(m_c->locationId.value()); });
    header->addWidget(new FormChildWithTitle(QStringLiteral("Location"), location, {.isRequired = true}), 2);
    auto* narration = stock_kit::formTextField(this, QStringLiteral("adjustmentNarration"), &m_c->narrationController,
                                               &m_c->narrationFocusNode);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration), 3);
    bodyColumn->addLayout(header);

    m_lines = new QWidget;
    m_lines->setObjectName(QStringLiteral("adjustmentLines"));
    bodyColumn->addWidget(stock_kit::linesScroll(m_lines, 70), 1);
    // The direct call after the subscription draws the first table; with no lines yet it still
    // gives the entry row.
    m_c->adjustmentLines.subscribe(this, [this] { rebuildLines(); });
    rebuildLines();

    auto* bar = new BottomTotalArea(m_c, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    root->addWidget(bar);
    stock_kit::addSaveShortcuts(this, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    new kemora::LoadingOverlay(m_c->isLoading, bodyColumn->parentWidget());
    // Waits for the event loop, so the focus is requested after the constructor has finished. With
    // the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

// Builds one number cell of a line or of the entry row. For the entry row `index` equals the
// number of lines, so it points past the last one; `entry` must therefore be tested before any
// line text is looked up by index.
QLineEdit* AddStockAdjustmentLargescreenView::figureCell(int row, int column, bool entry, int index,
                                                         AdjustmentLineText line, const QString& hint, bool editable) {
    // Of the three figures only the counted quantity can be reached by a focus request; the book
    // stock and the difference get an empty key.
    const QString focusKey =
        line == AdjustmentLineText::physical ? QStringLiteral("physicalQuantityFocusNode") : QString();
    QLineEdit* edit = stock_kit::lineCell(this, m_c->entryLine, m_c->lineFields, entry, index, adjustmentLineKey(line),
                                          focusKey, hint, editable);
    TextController* text = entry ? &m_c->entryText(line) : &m_c->lineText(line, index);
    if (editable) {
        QPointer<AddStockAdjustmentController> c(m_c);
        stock_kit::keepDecimalTyping(edit, text, m_c, [c, entry, index] { c->changeQuantityHandler(entry, index); });
    }
    // Columns from 3 on keep their own look: in the entry row the counted quantity (column 2)
    // takes the entry style, the book stock (3) and the difference (4) do not.
    if (entry && column < 3) edit->setStyleSheet(stock_kit::entryCellStyle());
    m_grid->addWidget(edit, row, column);
    return edit;
}

// Adds the entry row as a line and gets ready for the next one. When the controller refuses the
// row, nothing moves and the user stays in the field. After the button the focus goes to the SKU,
// after Enter to the product.
void AddStockAdjustmentLargescreenView::addEntryRow(bool fromButton) {
    if (!m_c->confirmAddProductHandler()) return;
    if (QWidget* f = window()->focusWidget()) f->clearFocus();
    QPointer<AddStockAdjustmentController> c(m_c);
    // The focus node is looked up when the timer fires, not now, and belongs to the controller, so
    // the request still works if the rows were rebuilt in between.
    QTimer::singleShot(timing::scaled(fromButton ? 200 : 100), m_c, [c, fromButton] {
        if (c)
            c->entryLine.focus(fromButton ? QStringLiteral("skuFocusNode") : QStringLiteral("productFocusNode"))
                .requestFocus();
    });
}

// Replaces the whole grid. The callbacks capture the row index by value, which stays right only
// because each change of the list comes back here and makes new ones.
void AddStockAdjustmentLargescreenView::rebuildLines() {
    m_grid = stock_kit::resetLinesGrid(
        m_lines, {"SKU", "Item Name", "Physical Stock", "Book Stock", "Qty Difference", QString()}, {1, 5, 2, 2, 2, 2});
    QPointer<AddStockAdjustmentController> c(m_c);
    const int n = int(m_c->adjustmentLines.size());
    // Runs one step past the last line to draw the entry row. With two lines, i = 0 and 1 fill
    // grid rows 1 and 2, and i = 2 is the entry row in grid row 3; row 0 is left to the headings.
    for (int i = 0; i <= n; ++i) {
        const bool entry = i == n;
        const int row = i + 1;
        auto* sku = new QLineEdit;
        sku->setObjectName(QStringLiteral("%1_sku").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        sku->installEventFilter(this);
        if (entry) {
            sku->setPlaceholderText(QStringLiteral("SKU"));
            sku->setStyleSheet(stock_kit::entryCellStyle());
            bindLineEdit(sku, &m_c->entryText(AdjustmentLineText::sku),
                         &m_c->entryLine.focus(QStringLiteral("skuFocusNode")));
            onSkuEntered(sku, this, m_c, QStringLiteral("physicalQuantityFocusNode"));
        } else {
            // What is typed in a line's SKU is not used; the hint shows the batch's sub-SKU.
            const auto& line = m_c->adjustmentLines.at(i);
            sku->setPlaceholderText(line.variation ? line.variation->subSku.value_or(QString()) : QString());
            FocusNode* node = &m_c->lineFields.focus(QStringLiteral("skuFocusNode"), i);
            // This field is not bound to a text controller as the entry row's is, so requests on
            // its focus node have to be passed on by hand; otherwise they would not reach it.
            node->focusRequests.subscribe(sku, [sku] { sku->setFocus(Qt::OtherFocusReason); });
        }
        m_grid->addWidget(sku, row, 0);
        const PickerBinding binding = stock_kit::linePicker(m_c->entryLine, m_c->lineFields, entry, i,
                                                            adjustmentLineKey(AdjustmentLineText::productName),
                                                            QStringLiteral("productFocusNode"));
        auto* product = ProductDropDownSearch(
            binding,
            [c, entry, i](const ProductModel& p) {
                if (!c) return;
                // The coroutine lambda captures nothing and takes its state as parameters.
                // Parameters are copied into the coroutine frame, while captures would stay in the
                // temporary lambda, which is gone once the coroutine first suspends.
                fire([](QPointer<AddStockAdjustmentController> c, ProductModel p, bool entry, int i) -> QCoro::Task<> {
                    if (entry)
                        co_await c->selectProductHandler(p);
                    else
                        co_await c->changeProductHandler(i, p);
                    // The controller may have been destroyed while the handler was awaited, so it
                    // is checked again. The lines may have changed too: for i = 2 with two lines
                    // left, the test below fails and no focus is requested.
                    if (!c) co_return;
                    if (entry)
                        c->entryLine.focus(QStringLiteral("physicalQuantityFocusNode")).requestFocus();
                    else if (i < c->lineFields.size())
                        c->lineFields.focus(QStringLiteral("physicalQuantityFocusNode"), i).requestFocus();
                }(c, p, entry, i));
            },
            {.borderEnabled = false});
        product->setObjectName(
            QStringLiteral("%1_productName").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        if (entry) product->setStyleSheet(stock_kit::entryCellStyle());
        m_grid->addWidget(product, row, 1);
        QLineEdit* physical = figureCell(row, 2, entry, i, AdjustmentLineText::physical, QStringLiteral("Qty"), true);
        connect(physical, &QLineEdit::returnPressed, this, [this, c, entry, i] {
            if (!c) return;
            if (entry) {
                addEntryRow(false);
                return;
            }
            if (QWidget* f = window()->focusWidget()) f->clearFocus();
            QTimer::singleShot(timing::scaled(100), c, [c, i] {
                if (!c) return;
                if (i + 1 < c->lineFields.size())
                    c->lineFields.focus(QStringLiteral("productFocusNode"), i + 1).requestFocus();
                else
                    c->entryLine.focus(QStringLiteral("productFocusNode")).requestFocus();
            });
        });
        // Book stock and difference are read-only here; the controller fills their texts, the
        // difference through `changeQuantityHandler` as the counted quantity is typed.
        figureCell(row, 3, entry, i, AdjustmentLineText::book, entry ? QStringLiteral("0") : QStringLiteral("Qty"),
                   false);
        figureCell(row, 4, entry, i, AdjustmentLineText::diff, entry ? QStringLiteral("0") : QStringLiteral("Qty"),
                   false);
        auto* action = stock_kit::lineActionButton(entry, i);
        if (entry) {
            connect(action, &QPushButton::clicked, this, [this] { addEntryRow(true); });
        } else {
            // Only the controller is told; the row leaves the screen through the `adjustmentLines`
            // subscription, which also renumbers the rows after it.
            connect(action, &QPushButton::clicked, this, [c, i] {
                if (c) c->removeProductHandler(i);
            });
        }
        m_grid->addWidget(action, row, 5, Qt::AlignCenter);
    }
}

}  // namespace kemora::add_stock_adjustment
