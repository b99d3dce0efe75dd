// The batch dialog: one row a batch in a table whose last column takes the consumption, so a
// product of a thousand batches opens at once (no widget a row).
#include "app/helpers/theme_helper.h"
#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/manufacturing/kit/controllers/add_production_voucher_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/controllers/bom_variation_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::add_production_voucher {

namespace {

using production_voucher_model::Variation;

// Fixed notation with two decimals and no digit grouping: 12.5 becomes "12.50".
QString batchFigure(double v) {
    return QString::number(v, 'f', 2);
}

// SKU and batch are listed even when unset, with nothing after the colon, while a variation
// without a value is skipped. SKU A1 and batch B7 with a variation named Size of value L give
// "SKU: A1  Batch: B7  Size: L".
QString batchInfo(const ProductVariationModel& b) {
    QStringList parts{QStringLiteral("SKU: ") + b.subSku.value_or(QString()),
                      QStringLiteral("Batch: ") + b.batchId.value_or(QString())};
    for (const auto* v : {&b.variation1, &b.variation2, &b.variation3}) {
        if (!*v || !(*v)->value) continue;
        const QString type = (*v)->id ? (*v)->id->name.value_or(QString()) : QString();
        parts << type + QStringLiteral(": ") + (*v)->value.value_or(QString());
    }
    return parts.join(QStringLiteral("  "));
}

// Table model that keeps no copy of the rows: each cell is read from the controller's variations
// when the view asks, and edits go straight back to the controller. The constructor turns the
// list's notifications into model signals, without which the view would go on showing old rows.
class BatchRows : public QAbstractTableModel {
public:
    BatchRows(BomVariationController* controller, QObject* parent) : QAbstractTableModel(parent), m_c(controller) {
        const RxNotifier* n = controller->variations.notifier();
        // A replaced row is announced cell by cell rather than by a model reset, since a reset
        // would cost the view its current cell and any open editor.
        connect(n, &RxNotifier::replaced, this,
                [this](qsizetype row) { Q_EMIT dataChanged(index(int(row), 0), index(int(row), columnCount() - 1)); });
        for (auto signal : {&RxNotifier::reset})
            connect(n, signal, this, [this] {
                beginResetModel();
                endResetModel();
            });
        // The position of the insertion is ignored and the whole model reset; removal is treated
        // alike. Rows after the change get a new S.No in any case, as that number is derived from
        // the row index.
        connect(n, &RxNotifier::inserted, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(n, &RxNotifier::removed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    // A valid parent has no rows, which keeps the table flat. The table also counts as empty once
    // the controller is gone.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !m_c ? 0 : int(m_c->variations.size());
    }
    // The six columns are repeated in the header titles, the switch in data, the width shares in
    // bomVariationView and the editable index 5; a new column has to be added to all of them.
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        static const QStringList titles{"S.No",          "Batch Info", "Available Stock",
                                        "Purchase Cost", "Sale Price", "Consumption"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole) return titles.value(section);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (i.column() == 5) f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // The row is checked against the live list, which may have become shorter than the view
        // last knew.
        if (!m_c || !i.isValid() || i.row() >= m_c->variations.size()) return {};
        const Variation& row = m_c->variations.at(i.row());
        // Answered ahead of the role check below, which turns away everything but display and
        // edit. Those two roles share one text, so an editor opens with exactly what the cell
        // shows.
        if (role == Qt::ToolTipRole && i.column() == 5) return QStringLiteral("Enter Consumed Quantity");
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        // A row without a variation falls back to an empty batch, so its prices read "0.00"
        // instead of being undefined.
        const ProductVariationModel batch = row.variation ? *row.variation : ProductVariationModel();
        switch (i.column()) {
            case 0:
                return QString::number(i.row() + 1);
            case 1:
                return batchInfo(batch);
            case 2:
                return batchFigure(row.inStock);
            case 3:
                // Cost including tax, with a missing part counted as zero: 10 plus a tax of 1.5
                // shows as "11.50".
                return batchFigure(batch.purchasePriceExc.value_or(0.0) + batch.purchasePriceTax.value_or(0.0));
            case 4:
                return batchFigure(batch.salePriceInc.value_or(0.0));
            case 5:
                return plainQuantity(row.quantity.value_or(0.0));
            default:
                return {};
        }
    }
    // The typed text goes to the controller unparsed. No dataChanged is emitted here; the handler
    // for replaced rows in the constructor is what repaints a row.
    bool setData(const QModelIndex& i, const QVariant& value, int role) override {
        if (!m_c || role != Qt::EditRole || i.column() != 5) return false;
        m_c->setQuantity(i.row(), value.toString());
        return true;
    }

private:
    QPointer<BomVariationController> m_c;
};

}  // namespace

QWidget* bomVariationView(BomVariationController* controller) {
    QPointer<BomVariationController> c(controller);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BomVariationView"));
    page->setAutoFillBackground(true);
    if (Navigator* nav = Navigator::instance(); nav && nav->host()) {
        const QSize host = nav->host()->size();
        // Leaves 16 pixels free on each side, within limits: a host of 1280 by 720 gives 1248 by
        // 640, and one of 360 by 500 gives 328 by 468. The column widths further down are computed
        // from this size, so it has to be set before them.
        page->setFixedSize(qMax(320, host.width() - 32), qMax(300, qMin(host.height() - 32, 640)));
    }
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(
        new CustomText(QStringLiteral("Batch Wise Entry"), {.size = 17, .weight = 600, .align = Qt::AlignCenter}));
    bar->addStretch(1);
    // The order to take batches in; the sparkle fills the consumption in that order.
    auto* order = new QComboBox;
    order->setObjectName(QStringLiteral("batchOrder"));
    order->addItem(QStringLiteral("FIFO"), QStringLiteral("fifo"));
    order->addItem(QStringLiteral("LIFO"), QStringLiteral("lifo"));
    order->setFixedWidth(100);
    bar->addWidget(order);
    auto* fill = new RoundedIconButton(IconKind::sparkle,
                                       {.iconColor = ThemeHelper::primaryColor(),
                                        .circleColor = Qt::transparent,
                                        .iconSize = 20,
                                        .onTap =
                                            [c, order] {
                                                // The order is read at the tap, as the stored code
                                                // and not the visible label; choosing another entry
                                                // in the list fills nothing by itself.
                                                if (c) c->fillInOrder(order->currentData().toString());
                                            }},
                                       page);
    fill->setObjectName(QStringLiteral("batchFill"));
    bar->addWidget(fill);
    column->addLayout(bar);
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("batchTable"));
    // The table owns the model. It has to be set before the sections are resized, because the
    // header has no sections without it.
    table->setModel(new BatchRows(controller, table));
    table->verticalHeader()->hide();
    // A single click or key press opens an editor, but in the consumption column only, as flags
    // marks no other cell editable.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView* header = table->horizontalHeader();
    const QList<int> stretch{1, 5, 3, 2, 2, 3};
    header->setSectionResizeMode(QHeaderView::Fixed);
    const int width = page->width() > 0 ? page->width() - 40 : 900;
    // The shares add up to 16. A page 1248 wide leaves 1208, giving 75, 377, 226, 151, 151 and
    // 226; the 2 pixels lost to whole-number division go to the last column, which stretches.
    for (int i = 0; i < stretch.size(); ++i) header->resizeSection(i, width * stretch.at(i) / 16);
    header->setStretchLastSection(true);
    column->addWidget(table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(
        [c] {
            if (!c) return;
            // Cancel closes with a value too, the one cancelButtonHandler returns, and not with an
            // empty result.
            if (Navigator* nav = Navigator::instance()) nav->back(QVariant::fromValue(c->cancelButtonHandler()));
        },
        QStringLiteral("Cancel"), {.width = 200, .height = 45});
    cancel->setObjectName(QStringLiteral("batchCancel"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [c] {
                                    if (!c) return;
                                    // saveHandler is called as an argument of back, so it runs
                                    // only when there is a navigator to close the dialog.
                                    if (Navigator* nav = Navigator::instance())
                                        nav->back(QVariant::fromValue(c->saveHandler()));
                                },
                                {.width = 200, .height = 45});
    save->setObjectName(QStringLiteral("batchSave"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    return page;
}

// The caller receives a bare pointer to a new controller. The dialog is attached as a function, so
// the controller can wait for the batches without knowing the view.
AddProductionVoucherController* newAddProductionVoucherController() {
    auto* form = new AddProductionVoucherController;
    form->openBatchDialog = [](BomVariationController* controller)
        -> QCoro::Task<std::optional<QList<production_voucher_model::Variation>>> {
        Navigator* nav = Navigator::instance();
        if (!nav) co_return std::nullopt;
        QPointer<BomVariationController> c(controller);
        // The dialog's widget is built by a callback, and bomVariationView reads the controller at
        // once, so the controller has to be alive at that moment.
        const NavResult result = co_await nav->showDialog([c]() -> QWidget* { return bomVariationView(c); });
        // No result, or one of another type, becomes nullopt, which keeps it distinct from an
        // empty list of batches.
        if (!result || !result->canConvert<QList<production_voucher_model::Variation>>()) co_return std::nullopt;
        co_return result->value<QList<production_voucher_model::Variation>>();
    };
    return form;
}

}  // namespace kemora::add_production_voucher
