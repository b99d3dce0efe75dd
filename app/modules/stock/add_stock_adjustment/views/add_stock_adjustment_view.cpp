#include "app/modules/stock/add_stock_adjustment/views/add_stock_adjustment_view.h"

#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/stock/add_stock_adjustment/widgets/bottom_total_area.h"
#include "app/helpers/form_helper.h"
#include "app/widgets/auth_widgets.h"
#include "app/modules/vouchers/voucher_series/widgets/voucher_series_pickers.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::add_stock_adjustment {

namespace {

QLabel* adjustmentHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

QString adjustmentTitle(const AddStockAdjustmentController* c) {
    return c->isEdit.value() ? QStringLiteral("Edit Physical Stock Vouchers") : QStringLiteral("Add Physical Stock Vouchers");
}

QWidget* adjustmentNotice() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("adjustmentNotice"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SwitchToDesktopModView(false), 1);
    return page;
}

}  // namespace

AddStockAdjustmentView::AddStockAdjustmentView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddStockAdjustmentView"));
    auto* c = Registry::instance().find<AddStockAdjustmentController>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget([c] { return new AddStockAdjustmentLargescreenView(c); }, nullptr,
                                           [] { return adjustmentNotice(); }));
}

AddStockAdjustmentLargescreenView::AddStockAdjustmentLargescreenView(AddStockAdjustmentController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("AddStockAdjustmentLargescreenView"));
    QPointer<AddStockAdjustmentController> c(m_c);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    auto* back = new QPushButton(QStringLiteral("←"));
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [] { guardedBack(); });
    top->addWidget(back);
    auto* title = new QLabel(adjustmentTitle(m_c));
    title->setObjectName(QStringLiteral("formTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    m_c->isEdit.subscribe(title, [this, title] { title->setText(adjustmentTitle(m_c)); });
    top->addWidget(title);
    top->addStretch(1);
    root->addLayout(top);

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    root->addWidget(body, 1);

    // Header: Date, Voucher Series, Location, Narration (2 : 1 : 2 : 3).
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 4, 12, 8);
    header->setSpacing(12);
    auto* date = new QLineEdit;
    date->setObjectName(QStringLiteral("adjustmentDate"));
    bindLineEdit(date, &m_c->dateController, &m_c->dateFocusNode);
    keepDateText(date);
    date->installEventFilter(this);
    connect(date, &QLineEdit::returnPressed, this, [c] {
        if (c) c->voucherSeriesFocusNode.requestFocus();
    });
    header->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}), 2);
    auto* series = voucher_series::VoucherSeriesDropDown(
        QStringLiteral("Physical Stock Voucher"), m_c->voucherSeries.value(),
        [c](const QString& id, FocusNode*) {
            if (!c) return;
            c->voucherSeries.set(id);
            c->narrationFocusNode.requestFocus();
        },
        &m_c->voucherSeriesFocusNode);
    series->setObjectName(QStringLiteral("voucherSeries"));
    m_c->voucherSeries.subscribe(series, [this, series] { series->setValue(m_c->voucherSeries.value()); });
    header->addWidget(new FormChildWithTitle(QStringLiteral("Voucher Series"), series), 1);
    auto* location = LocationIdDropDown(
        [c](const QString& id, FocusNode*) {
            if (!c) return;
            c->chooseLocation(id);
            c->narrationFocusNode.requestFocus();
        },
        {.selectedId = m_c->locationId.value(), .focusNode = &m_c->locationFocusNode});
    location->setObjectName(QStringLiteral("adjustmentLocation"));
    m_c->locationId.subscribe(location, [this, location] { location->setValue(m_c->locationId.value()); });
    header->addWidget(new FormChildWithTitle(QStringLiteral("Location"), location, {.isRequired = true}), 2);
    auto* narration = new QLineEdit;
    narration->setObjectName(QStringLiteral("adjustmentNarration"));
    bindLineEdit(narration, &m_c->narrationController, &m_c->narrationFocusNode);
    narration->installEventFilter(this);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration), 3);
    bodyColumn->addLayout(header);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* scrolled = new QWidget;
    auto* scrolledColumn = new QVBoxLayout(scrolled);
    scrolledColumn->setContentsMargins(0, 0, 0, 0);
    m_lines = new QWidget;
    m_lines->setObjectName(QStringLiteral("adjustmentLines"));
    scrolledColumn->addWidget(m_lines);
    scrolledColumn->addSpacing(70);
    scrolledColumn->addStretch(1);
    scroll->setWidget(scrolled);
    bodyColumn->addWidget(scroll, 1);
    m_c->adjustmentLines.subscribe(this, [this] { rebuildLines(); });
    rebuildLines();

    auto* bar = new BottomTotalArea(m_c, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    root->addWidget(bar);
    auto* save = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Return), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    auto* saveEnter = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Enter), this);
    saveEnter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveEnter, &QShortcut::activated, save, &QShortcut::activated);
    new kemora::LoadingOverlay(m_c->isLoading, body);
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

bool AddStockAdjustmentLargescreenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier) {
            focusNextPrevChild(key->key() == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* AddStockAdjustmentLargescreenView::figureCell(int row, int column, bool entry, int index, const QString& key,
                                                        const QString& hint, bool editable) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(hint);
    edit->setObjectName(QStringLiteral("%1_%2").arg(entry ? QStringLiteral("entry") : QString::number(index), key));
    TextController* text = entry ? &m_c->entryLine.text(key) : &m_c->lineFields.text(key, index);
    const QString focusKey = key == QLatin1String("physicalQuantityController") ? QStringLiteral("physicalQuantityFocusNode") : QString();
    FocusNode* focus = focusKey.isEmpty() ? nullptr : (entry ? &m_c->entryLine.focus(focusKey) : &m_c->lineFields.focus(focusKey, index));
    bindLineEdit(edit, text, focus);
    edit->installEventFilter(this);
    edit->setReadOnly(!editable);
    if (!editable) edit->setFocusPolicy(Qt::NoFocus);
    if (editable) {
        // Digits and one point; what follows a second point is dropped ("1.2.3" → "1.2"). An emptied
        // field recomputes nothing until a character is typed.
        QPointer<AddStockAdjustmentController> c(m_c);
        connect(edit, &QLineEdit::textEdited, this, [c, text, entry, index](const QString& typed) {
            if (!c) return;
            const QString kept = leadingDecimalText(typed);
            if (kept != typed) text->setText(kept);
            if (!kept.isEmpty()) c->changeQuantityHandler(entry, index);
        });
    }
    if (entry && column < 3) edit->setStyleSheet(QStringLiteral("background: rgba(31, 111, 235, 26);"));
    m_grid->addWidget(edit, row, column);
    return edit;
}

void AddStockAdjustmentLargescreenView::addEntryRow(bool fromButton) {
    if (!m_c->confirmAddProductHandler()) return;
    if (QWidget* f = window()->focusWidget()) f->clearFocus();
    QPointer<AddStockAdjustmentController> c(m_c);
    QTimer::singleShot(timing::scaled(fromButton ? 200 : 100), m_c, [c, fromButton] {
        if (c) c->entryLine.focus(fromButton ? QStringLiteral("skuFocusNode") : QStringLiteral("productFocusNode")).requestFocus();
    });
}

void AddStockAdjustmentLargescreenView::rebuildLines() {
    delete m_lines->layout();
    for (QWidget* w : m_lines->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->deleteLater();
    m_grid = new QGridLayout(m_lines);
    m_grid->setContentsMargins(12, 0, 12, 0);
    m_grid->setHorizontalSpacing(4);
    const QStringList heads{"SKU", "Item Name", "Physical Stock", "Book Stock", "Qty Difference", QStringLiteral("⋯")};
    const QList<int> stretch{1, 5, 2, 2, 2, 2};
    for (int i = 0; i < heads.size(); ++i) {
        m_grid->addWidget(adjustmentHeading(heads[i]), 0, i);
        m_grid->setColumnStretch(i, stretch[i]);
    }
    QPointer<AddStockAdjustmentController> c(m_c);
    const int n = int(m_c->adjustmentLines.size());
    for (int i = 0; i <= n; ++i) {
        const bool entry = i == n;
        const int row = i + 1;
        auto* sku = new QLineEdit;
        sku->setObjectName(QStringLiteral("%1_sku").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        sku->installEventFilter(this);
        if (entry) {
            sku->setPlaceholderText(QStringLiteral("SKU"));
            sku->setStyleSheet(QStringLiteral("background: rgba(31, 111, 235, 26);"));
            bindLineEdit(sku, &m_c->entryLine.text(QStringLiteral("skuController")), &m_c->entryLine.focus(QStringLiteral("skuFocusNode")));
            connect(sku, &QLineEdit::returnPressed, this, [c, sku] {
                if (!c) return;
                const QString code = sku->text().trimmed();
                if (code.isEmpty()) {
                    c->entryLine.focus(QStringLiteral("productFocusNode")).requestFocus();
                    return;
                }
                fire([](QPointer<AddStockAdjustmentController> c, QString code) -> QCoro::Task<> {
                    const bool found = co_await c->searchProductWithSku(code);
                    if (c && found) c->entryLine.focus(QStringLiteral("physicalQuantityFocusNode")).requestFocus();
                }(c, code));
            });
        } else {
            // What is typed in a line's SKU is not used; the hint shows the batch's sub-SKU.
            const auto& line = m_c->adjustmentLines.at(i);
            sku->setPlaceholderText(line.variation ? line.variation->subSku.value_or(QString()) : QString());
            FocusNode* node = &m_c->lineFields.focus(QStringLiteral("skuFocusNode"), i);
            node->focusRequests.subscribe(sku, [sku] { sku->setFocus(Qt::OtherFocusReason); });
        }
        m_grid->addWidget(sku, row, 0);
        PickerBinding binding{.controller = entry ? &m_c->entryLine.text(QStringLiteral("productNameController"))
                                                  : &m_c->lineFields.text(QStringLiteral("productNameController"), i),
                              .focusNode = entry ? &m_c->entryLine.focus(QStringLiteral("productFocusNode"))
                                                 : &m_c->lineFields.focus(QStringLiteral("productFocusNode"), i)};
        auto* product = ProductDropDownSearch(binding, [c, entry, i](const ProductModel& p) {
            if (!c) return;
            fire([](QPointer<AddStockAdjustmentController> c, ProductModel p, bool entry, int i) -> QCoro::Task<> {
                if (entry) co_await c->selectProductHandler(p);
                else co_await c->changeProductHandler(i, p);
                if (!c) co_return;
                if (entry) c->entryLine.focus(QStringLiteral("physicalQuantityFocusNode")).requestFocus();
                else if (i < c->lineFields.size()) c->lineFields.focus(QStringLiteral("physicalQuantityFocusNode"), i).requestFocus();
            }(c, p, entry, i));
        }, {.borderEnabled = false});
        product->setObjectName(QStringLiteral("%1_productName").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        if (entry) product->setStyleSheet(QStringLiteral("background: rgba(31, 111, 235, 26);"));
        m_grid->addWidget(product, row, 1);
        QLineEdit* physical = figureCell(row, 2, entry, i, QStringLiteral("physicalQuantityController"), QStringLiteral("Qty"), true);
        connect(physical, &QLineEdit::returnPressed, this, [this, c, entry, i] {
            if (!c) return;
            if (entry) {
                addEntryRow(false);
                return;
            }
            if (QWidget* f = window()->focusWidget()) f->clearFocus();
            QTimer::singleShot(timing::scaled(100), c, [c, i] {
                if (!c) return;
                if (i + 1 < c->lineFields.size()) c->lineFields.focus(QStringLiteral("productFocusNode"), i + 1).requestFocus();
                else c->entryLine.focus(QStringLiteral("productFocusNode")).requestFocus();
            });
        });
        figureCell(row, 3, entry, i, QStringLiteral("bookQuantityController"), entry ? QStringLiteral("0") : QStringLiteral("Qty"), false);
        figureCell(row, 4, entry, i, QStringLiteral("diffQuantityController"), entry ? QStringLiteral("0") : QStringLiteral("Qty"), false);
        auto* action = new QPushButton(entry ? QStringLiteral("✓") : QStringLiteral("⊖"));
        action->setObjectName(entry ? QStringLiteral("addLineButton") : QStringLiteral("remove_%1").arg(i));
        action->setFixedSize(32, 32);
        action->setStyleSheet(entry ? QStringLiteral("QPushButton { background: #2e9d4d; color: white; border-radius: 16px; font-weight: 700; }")
                                    : QStringLiteral("QPushButton { background: #f2994a; color: white; border-radius: 16px; font-weight: 700; }"));
        if (entry) {
            connect(action, &QPushButton::clicked, this, [this] { addEntryRow(true); });
        } else {
            connect(action, &QPushButton::clicked, this, [c, i] {
                if (c) c->removeProductHandler(i);
            });
        }
        m_grid->addWidget(action, row, 5, Qt::AlignCenter);
    }
}

}  // namespace kemora::add_stock_adjustment
