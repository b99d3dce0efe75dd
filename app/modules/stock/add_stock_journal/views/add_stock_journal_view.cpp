#include "app/modules/stock/add_stock_journal/views/add_stock_journal_view.h"

#include "app/helpers/form_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/stock/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/session_drop_downs.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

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

namespace kemora::add_stock_journal {

namespace {

using stock_journal_voucher_model::kConsumed;
using stock_journal_voucher_model::kGenerated;

QLabel* journalHeading(const QString& text) {
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

QList<DropDownItem> journalTypes() { return dropDownItems({QString(kGenerated), QString(kConsumed)}); }

QWidget* journalNotice() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("journalNotice"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SwitchToDesktopModView(false), 1);
    return page;
}

QString twoPlaces(double v) { return QString::number(v, 'f', 2); }

}  // namespace

QString journalTotalsText(const AddStockJournalController* c) {
    const QString pair = QStringLiteral("<span style=\"color:#f2994a\">%1 (%2)</span>");
    return QStringLiteral("Total Consumed: ") + pair.arg(twoPlaces(c->totalConsumedValue()), twoPlaces(c->totalConsumedQuantity())) +
           QStringLiteral("&nbsp;&nbsp;&nbsp;Total Generated: ") +
           pair.arg(twoPlaces(c->totalGeneratedValue()), twoPlaces(c->totalGeneratedQuantity()));
}

AddStockJournalView::AddStockJournalView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddStockJournalView"));
    auto* c = Registry::instance().find<AddStockJournalController>();
    askBeforeLeaving(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* layouts = new ResponsiveWidget([c] { return new AddStockJournalLargeScreenView(c); }, nullptr, [] { return journalNotice(); });
    layout->addWidget(new PermissionCheckerView(AddStockJournalController::getPermissions(c->isEdit.value()), layouts, true));
}

AddStockJournalLargeScreenView::AddStockJournalLargeScreenView(AddStockJournalController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("AddStockJournalLargeScreenView"));
    QPointer<AddStockJournalController> c(m_c);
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
    auto* title = new QLabel;
    title->setObjectName(QStringLiteral("formTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: 600;"));
    auto titleText = [this, title] { title->setText(m_c->isEdit.value() ? QStringLiteral("Edit Stock Journal") : QStringLiteral("Add Stock Journal")); };
    m_c->isEdit.subscribe(title, titleText);
    titleText();
    top->addWidget(title);
    top->addStretch(1);
    root->addLayout(top);

    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    root->addWidget(body, 1);

    // Header: Date, Consumed Location, Generated Location, Narration (2 : 2 : 2 : 3).
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 4, 12, 8);
    header->setSpacing(12);
    auto* date = new QLineEdit;
    date->setObjectName(QStringLiteral("journalDate"));
    bindLineEdit(date, &m_c->dateController, &m_c->dateFocusNode);
    keepDateText(date);
    date->installEventFilter(this);
    connect(date, &QLineEdit::returnPressed, this, [c] {
        if (c) c->consumedLocationFocusNode.requestFocus();
    });
    header->addWidget(new FormChildWithTitle(QStringLiteral("Date"), date, {.isRequired = true}), 2);
    auto location = [c](Rx<QString>& value, FocusNode* focus, FocusNode* next, const char* name) {
        auto* list = LocationIdDropDown(
            [c, &value, next](const QString& id, FocusNode*) {
                if (!c) return;
                value.set(id);
                next->requestFocus();
            },
            {.selectedId = value.value(), .focusNode = focus});
        list->setObjectName(QString::fromLatin1(name));
        value.subscribe(list, [list, &value] { list->setValue(value.value()); });
        return list;
    };
    header->addWidget(new FormChildWithTitle(QStringLiteral("Consumed Location"),
                                             location(m_c->consumedLocation, &m_c->consumedLocationFocusNode, &m_c->generatedLocationFocusNode,
                                                      "consumedLocation"),
                                             {.isRequired = true}),
                      2);
    header->addWidget(new FormChildWithTitle(QStringLiteral("Generated Location"),
                                             location(m_c->generatedLocation, &m_c->generatedLocationFocusNode, &m_c->narrationFocusNode,
                                                      "generatedLocation"),
                                             {.isRequired = true}),
                      2);
    auto* narration = new QLineEdit;
    narration->setObjectName(QStringLiteral("journalNarration"));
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
    m_lines->setObjectName(QStringLiteral("journalLines"));
    scrolledColumn->addWidget(m_lines);
    scrolledColumn->addStretch(1);
    scroll->setWidget(scrolled);
    bodyColumn->addWidget(scroll, 1);
    // The table is built again when a line comes or goes; a line's new figures only redraw the totals.
    const RxNotifier* lines = m_c->itemLines.notifier();
    connect(lines, &RxNotifier::inserted, this, [this] { rebuildLines(); });
    connect(lines, &RxNotifier::removed, this, [this] { rebuildLines(); });
    connect(lines, &RxNotifier::reset, this, [this] { rebuildLines(); });
    connect(lines, &RxNotifier::replaced, this, [this](qsizetype i) {
        if (i >= m_c->itemLines.size()) return;
        const auto& line = m_c->itemLines.at(i);
        if (auto* sku = m_lines->findChild<QLineEdit*>(QStringLiteral("%1_sku").arg(i)))
            sku->setText(line.variation ? line.variation->subSku.value_or(QString()) : QString());
    });
    rebuildLines();

    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(16, 8, 16, 12);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("journalTotals"));
    m_totals->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: 600;"));
    m_totals->setTextFormat(Qt::RichText);
    auto totals = [this] { m_totals->setText(journalTotalsText(m_c)); };
    m_c->itemLines.subscribe(m_totals, totals);
    totals();
    foot->addWidget(m_totals);
    foot->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFixedSize(200, 45);
    connect(cancel, &QPushButton::clicked, this, [] { guardedBack(); });
    foot->addWidget(cancel);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("saveButton"));
    save->setFixedSize(200, 45);
    save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 5px; font-weight: 600; }"
                                       "QPushButton:disabled { background: rgba(128,128,128,120); }")
                            .arg(ThemeHelper::primaryColor().name()));
    connect(save, &QPushButton::clicked, this, [c] {
        if (c) fire(c->saveButtonHandler());
    });
    disableWhile(save, m_c->isSaving);
    foot->addWidget(save);
    root->addLayout(foot);
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [c] {
            if (c) fire(c->saveButtonHandler());
        });
    }
    new kemora::LoadingOverlay(m_c->isLoading, body);
    QTimer::singleShot(0, this, [this] { m_c->dateFocusNode.requestFocus(); });
}

bool AddStockJournalLargeScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier) {
            focusNextPrevChild(key->key() == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* AddStockJournalLargeScreenView::figureCell(int row, int column, bool entry, int index, const QString& key, const QString& focusKey,
                                                     const QString& hint, bool editable) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(hint);
    edit->setObjectName(QStringLiteral("%1_%2").arg(entry ? QStringLiteral("entry") : QString::number(index), key));
    TextController* text = entry ? &m_c->entryLine.text(key) : &m_c->lineFields.text(key, index);
    FocusNode* focus = focusKey.isEmpty() ? nullptr : (entry ? &m_c->entryLine.focus(focusKey) : &m_c->lineFields.focus(focusKey, index));
    bindLineEdit(edit, text, focus);
    edit->installEventFilter(this);
    edit->setReadOnly(!editable);
    if (!editable) edit->setFocusPolicy(Qt::NoFocus);
    if (editable) {
        QPointer<AddStockJournalController> c(m_c);
        connect(edit, &QLineEdit::textEdited, this, [c, text, entry, index](const QString& typed) {
            if (!c) return;
            const QString kept = leadingDecimalText(typed);
            if (kept != typed) text->setText(kept);
            // An emptied field recomputes nothing until a character is typed.
            if (!kept.isEmpty()) c->subTotalHandler(entry, index);
        });
    }
    if (entry) edit->setStyleSheet(QStringLiteral("background: rgba(31, 111, 235, 26);"));
    m_grid->addWidget(edit, row, column);
    return edit;
}

void AddStockJournalLargeScreenView::focusLater(bool entry, int index) {
    if (QWidget* f = window()->focusWidget()) f->clearFocus();
    QPointer<AddStockJournalController> c(m_c);
    QTimer::singleShot(timing::scaled(200), m_c, [c, entry, index] {
        if (!c) return;
        if (!entry && index + 1 < c->lineFields.size()) c->lineFields.focus(QStringLiteral("typeDropDownFocusNode"), index + 1).requestFocus();
        else c->entryLine.focus(QStringLiteral("typeDropDownFocusNode")).requestFocus();
    });
}

void AddStockJournalLargeScreenView::rebuildLines() {
    ++m_built;
    delete m_lines->layout();
    for (QWidget* w : m_lines->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->deleteLater();
    m_grid = new QGridLayout(m_lines);
    m_grid->setContentsMargins(12, 0, 12, 0);
    m_grid->setHorizontalSpacing(4);
    const QStringList heads{"SKU", "G/C", "Product", "Quantity", "Unit Price", "Sub Total", QStringLiteral("⋯")};
    const QList<int> stretch{3, 2, 6, 2, 4, 4, 2};
    for (int i = 0; i < heads.size(); ++i) {
        m_grid->addWidget(journalHeading(heads[i]), 0, i);
        m_grid->setColumnStretch(i, stretch[i]);
    }
    QPointer<AddStockJournalController> c(m_c);
    const int n = int(m_c->itemLines.size());
    for (int i = 0; i <= n; ++i) {
        const bool entry = i == n;
        const int row = i + 1;
        if (entry) {
            auto* hash = new QLabel(QStringLiteral("#"));
            hash->setAlignment(Qt::AlignCenter);
            m_grid->addWidget(hash, row, 0);
        } else {
            const auto& line = m_c->itemLines.at(i);
            auto* sku = new QLineEdit(line.variation ? line.variation->subSku.value_or(QString()) : QString());
            sku->setObjectName(QStringLiteral("%1_sku").arg(i));
            sku->setReadOnly(true);
            sku->setFocusPolicy(Qt::NoFocus);
            m_grid->addWidget(sku, row, 0);
        }
        DropDownOptions o;
        const QString type = entry ? m_c->entryType.value() : m_c->lineFields.value(QStringLiteral("typeDropDownController"), i);
        if (type == kGenerated || type == kConsumed) o.initialvalue = type;
        o.currentFocus = entry ? &m_c->entryLine.focus(QStringLiteral("typeDropDownFocusNode"))
                               : &m_c->lineFields.focus(QStringLiteral("typeDropDownFocusNode"), i);
        auto* typeList = new CustomDropDownList(QStringLiteral("Type"), journalTypes(), [c, entry, i](const QString& value, FocusNode*) {
            if (!c) return;
            if (entry) {
                c->entryType.set(value);
                c->entryLine.focus(QStringLiteral("productInputFocusNode")).requestFocus();
            } else {
                c->changeLineType(i, value);
                c->lineFields.focus(QStringLiteral("productInputFocusNode"), i).requestFocus();
            }
        }, o);
        typeList->setObjectName(QStringLiteral("%1_type").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        m_grid->addWidget(typeList, row, 1);
        PickerBinding binding{.controller = entry ? &m_c->entryLine.text(QStringLiteral("productInputController"))
                                                  : &m_c->lineFields.text(QStringLiteral("productInputController"), i),
                              .focusNode = entry ? &m_c->entryLine.focus(QStringLiteral("productInputFocusNode"))
                                                 : &m_c->lineFields.focus(QStringLiteral("productInputFocusNode"), i)};
        auto* product = ProductDropDownSearch(binding, [c, entry, i](const ProductModel& p) {
            if (!c) return;
            fire([](QPointer<AddStockJournalController> c, ProductModel p, bool entry, int i) -> QCoro::Task<> {
                if (entry) co_await c->selectProductHandler(p);
                else co_await c->changeProductHandler(i, p);
                if (!c) co_return;
                if (entry) c->entryLine.focus(QStringLiteral("quantityInputFocusNode")).requestFocus();
                else if (i < c->lineFields.size()) c->lineFields.focus(QStringLiteral("quantityInputFocusNode"), i).requestFocus();
            }(c, p, entry, i));
        });
        product->setObjectName(QStringLiteral("%1_product").arg(entry ? QStringLiteral("entry") : QString::number(i)));
        m_grid->addWidget(product, row, 2);
        QLineEdit* qty = figureCell(row, 3, entry, i, QStringLiteral("quantityInputController"), QStringLiteral("quantityInputFocusNode"),
                                    QStringLiteral("Qty"), true);
        connect(qty, &QLineEdit::returnPressed, this, [c, entry, i] {
            if (!c) return;
            if (entry) c->entryLine.focus(QStringLiteral("priceInputFocusNode")).requestFocus();
            else c->lineFields.focus(QStringLiteral("priceInputFocusNode"), i).requestFocus();
        });
        QLineEdit* price = figureCell(row, 4, entry, i, QStringLiteral("priceInputController"), QStringLiteral("priceInputFocusNode"),
                                      QStringLiteral("Price"), true);
        connect(price, &QLineEdit::returnPressed, this, [this, c, entry, i] {
            if (!c) return;
            if (entry && !c->addNewLinetHandler()) return;
            focusLater(entry, i);
        });
        figureCell(row, 5, entry, i, QStringLiteral("subTotalInputController"), QString(), QStringLiteral("Sub Total"), false);
        auto* action = new QPushButton(entry ? QStringLiteral("✓") : QStringLiteral("⊖"));
        action->setObjectName(entry ? QStringLiteral("addLineButton") : QStringLiteral("remove_%1").arg(i));
        action->setFixedSize(32, 32);
        action->setStyleSheet(entry ? QStringLiteral("QPushButton { background: #2e9d4d; color: white; border-radius: 16px; font-weight: 700; }")
                                    : QStringLiteral("QPushButton { background: #f2994a; color: white; border-radius: 16px; font-weight: 700; }"));
        if (entry) {
            connect(action, &QPushButton::clicked, this, [c] {
                if (c && c->addNewLinetHandler()) c->entryLine.focus(QStringLiteral("typeDropDownFocusNode")).requestFocus();
            });
        } else {
            connect(action, &QPushButton::clicked, this, [c, i] {
                if (c) c->removeLineHandler(i);
            });
        }
        m_grid->addWidget(action, row, 6, Qt::AlignCenter);
    }
}

}  // namespace kemora::add_stock_journal
