#include "app/modules/purchases/kit/views/select_variation_purchase_view.h"

#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"
#include "app/modules/purchases/kit/views/add_variation_lines_view.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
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

namespace kemora::purchases_kit {

using namespace purchases_kit;

SelectVariationPurchaseView::SelectVariationPurchaseView(PurchaseBatchEntry* entry, ProductModel product,
                                                         std::function<void(QVariantList)> close, QWidget* parent)
    : QWidget(parent), m_entry(entry), m_product(std::move(product)), m_close(std::move(close)) {
    setObjectName("selectVariationPurchaseView");
    setAutoFillBackground(true);  // a sheet over the form: nothing of the form shows through
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Add Batches: %1").arg(m_product.name.value_or(QString())));
    title->setObjectName("batchViewTitle");
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    title->setFont(f);
    root->addWidget(title);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_table = new QWidget;
    m_table->setObjectName("batchLines");
    m_grid = new QGridLayout(m_table);
    m_grid->setAlignment(Qt::AlignTop);
    scroll->setWidget(m_table);
    root->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"));
    cancelButton->setObjectName("cancelBatches");
    auto* saveButton = new QPushButton(QStringLiteral("Save"));
    saveButton->setObjectName("saveBatches");
    saveButton->setDefault(false);
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    root->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(Qt::ALT | key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this] { save(); });
    }
    rebuild();
}

void SelectVariationPurchaseView::rebuild() {
    deleteLayoutRowsLater(m_grid);
    const int n = PurchaseBatchEntry::valueCount(m_product);
    const QList<VariationModel> types = m_product.variations.value_or(QList<VariationModel>{});
    QStringList heads;
    for (int k = 0; k < n; ++k) heads << types.at(k).name.value_or(QStringLiteral("Value %1").arg(k + 1));
    heads << QStringLiteral("Quantity") << QStringLiteral("MRP") << QStringLiteral("Sale Price");
    for (const auto& g : m_entry->variationStaticLine->priceGroups) heads << g->title;
    heads << QString();
    for (int c = 0; c < heads.size(); ++c) {
        auto* h = new QLabel(heads.at(c));
        h->setStyleSheet("font-weight: 600;");
        m_grid->addWidget(h, 0, c);
    }

    // The row being typed: Enter moves on, the last field adds the line.
    BatchFields& e = *m_entry->variationStaticLine;
    QList<QLineEdit*> chain;
    auto field = [&chain](const QString& name, TextController* text, FocusNode* focus) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setStyleSheet("background: rgba(31, 111, 235, 26);");
        bindLineEdit(edit, text, focus);
        chain << edit;
        return edit;
    };
    int c = 0;
    for (int k = 0; k < n; ++k) {
        // A typed value with its camera icon: a scanned code replaces what was typed.
        auto* cell = new QWidget;
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        h->addWidget(field(QStringLiteral("batchValue%1").arg(k + 1), &e.values[k], &e.valueFocusNodes[k]), 1);
        auto* scan = new QPushButton(QStringLiteral("📷"));
        scan->setObjectName(QStringLiteral("batchScan%1").arg(k + 1));
        scan->setToolTip(QStringLiteral("Scan"));
        scan->setFocusPolicy(Qt::NoFocus);
        scan->setFixedWidth(32);
        connect(scan, &QPushButton::clicked, this, [this, k] {
            auto task = m_entry->scanVariationItemValueHandler(k);
            Q_UNUSED(task);
        });
        h->addWidget(scan);
        m_grid->addWidget(cell, 1, c++);
    }
    m_grid->addWidget(field("batchQuantity", &e.quantityController, &e.quantityFocusNode), 1, c++);
    m_grid->addWidget(field("batchMrp", &e.mrpController, &e.mrpFocusNode), 1, c++);
    m_grid->addWidget(field("batchSalePrice", &e.salePriceController, &e.salePriceFocusNode), 1, c++);
    for (int g = 0; g < e.priceGroups.size(); ++g)
        m_grid->addWidget(field(QStringLiteral("batchGroup%1").arg(g), &e.priceGroups[g]->value, &e.priceGroups[g]->valueFocusNode), 1, c++);
    auto* addButton = new QPushButton(QStringLiteral("Add"));
    addButton->setObjectName("addBatchLine");
    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    m_grid->addWidget(addButton, 1, c);
    for (int i = 0; i < chain.size(); ++i) {
        QLineEdit* next = i + 1 < chain.size() ? chain.at(i + 1) : nullptr;
        connect(chain.at(i), &QLineEdit::returnPressed, this, [this, next] {
            if (next) next->setFocus();
            else add();
        });
    }

    // The lines added, editable in place.
    for (int i = 0; i < m_entry->variationDependencies.size(); ++i) {
        BatchFields& l = *m_entry->variationDependencies[i];
        int col = 0;
        auto cell = [&](const QString& key, TextController* text) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QStringLiteral("batch%1_%2").arg(i).arg(key));
            bindLineEdit(edit, text);
            m_grid->addWidget(edit, i + 2, col++);
        };
        for (int k = 0; k < n; ++k) {
            cell(QStringLiteral("value%1").arg(k + 1), &l.values[k]);
            if (m_entry->lineValuesReadOnly)
                if (auto* value = qobject_cast<QLineEdit*>(m_grid->itemAtPosition(i + 2, col - 1)->widget())) {
                    value->setReadOnly(true);
                    value->setFocusPolicy(Qt::NoFocus);
                }
        }
        cell("quantity", &l.quantityController);
        cell("mrp", &l.mrpController);
        cell("salePrice", &l.salePriceController);
        for (int g = 0; g < l.priceGroups.size(); ++g) cell(QStringLiteral("group%1").arg(g), &l.priceGroups[g]->value);
        auto* remove = new QPushButton(QStringLiteral("✕"));
        remove->setObjectName(QStringLiteral("removeBatch_%1").arg(i));
        connect(remove, &QPushButton::clicked, this, [this, i] {
            m_entry->removeVariationLine(i);
            rebuild();
        });
        m_grid->addWidget(remove, i + 2, col);
    }

    // First focus: the first value when the batch has values to type, else the quantity.
    QPointer<QLineEdit> target(n > 0 ? chain.first() : findChild<QLineEdit*>("batchQuantity"));
    QTimer::singleShot(0, this, [target] {
        if (target) target->setFocus();
    });
}

void SelectVariationPurchaseView::add() {
    if (m_entry->addVariationDependenciesHandler(m_product, std::nullopt, true)) rebuild();
}

void SelectVariationPurchaseView::save() {
    const QList<ProductVariationModel> batches = m_entry->saveVariationsHandler();
    if (m_close) m_close(QVariantList{false, QVariant::fromValue(batches)});
}

void SelectVariationPurchaseView::cancel() {
    m_entry->cancelVariationsHandler();
    if (m_close) m_close(QVariantList{true, QVariant()});
}

QCoro::Task<std::optional<QList<ProductVariationModel>>> openPurchaseBatchEntry(QPointer<QObject> owner, PurchaseBatchEntry* entry,
                                                                                ProductModel product,
                                                                                QList<ProductVariationModel> have) {
    Navigator* nav = Navigator::instance();
    if (!owner || !nav) co_return have;
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = true;
    o.margins = QMargins();
    QPointer<QWidget> host(nav->host());
    // Small windows get the cards and sheet, a dialog that nothing outside it closes.
    const bool small = host && ResponsiveWidget::isSmallScreen(host);
    if (small) o.bottomSheet = false;
    const NavResult result = co_await nav->showDialog(
        [entry, product, host, small]() -> QWidget* {
            auto close = [](const QVariantList& answer) {
                if (Navigator* n = Navigator::instance()) n->back(answer);
            };
            QWidget* view = small ? static_cast<QWidget*>(new AddVariationLinesView(entry, product, close))
                                  : new SelectVariationPurchaseView(entry, product, close);
            if (host) view->setMinimumSize(host->size());
            return view;
        },
        o);
    if (!owner) co_return std::nullopt;
    const QVariantList answer = result ? result->toList() : QVariantList{};
    if (answer.size() != 2 || answer.at(0).toBool()) {
        entry->resetVariationDependencies();
        co_return have;
    }
    co_return answer.at(1).value<QList<ProductVariationModel>>();
}

}  // namespace kemora::purchases_kit
