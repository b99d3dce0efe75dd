/*
 * Builds the settlement screen as two tables over one controller: the open documents above, the
 * chosen ones below. A tick calls the controller, and when its values change a shared refresh
 * fills both tables again from it, so the controller and not the widgets decides what is selected.
 * The narration is typed straight into the controller's text field, and Save runs its save
 * handler. A small window gets no form, just a page with the switch to the desktop view.
 */
#include "app/modules/add_bbm_settlement/views/add_bbm_settlement_view.h"

#include "app/modules/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"
#include "app/modules/auth/views/auth_widgets.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kemora::add_bbm_settlement {

namespace {

using Document = AddBbmSettlementController::Document;

// A missing amount shows as 0.00 rather than a blank cell, and 1234.5 shows as 1234.50: two
// decimals, a point and no thousands separators, whatever the system's locale.
QString money2(std::optional<double> v) { return QString::number(v.value_or(0), 'f', 2); }

QTableWidget* makeTable(const QStringList& heads, const QList<int>& stretch, const char* name) {
    auto* t = new QTableWidget(0, int(heads.size()));
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(heads);
    t->verticalHeader()->hide();
    // Cells can be neither edited nor selected, which leaves the check boxes in the first column
    // as the way to act on a row.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setMinimumHeight(180);
    for (int i = 0; i < stretch.size(); ++i) t->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    Q_UNUSED(stretch);
    return t;
}

// Wraps a check box, with an optional widget beside it, for use as a table cell or a caption row.
// The new state is not passed to onToggle: the handler is run on a tick and on an untick alike and
// has to work out from the controller which one is meant.
QWidget* boxed(QWidget* w, bool checked, std::function<void()> onToggle, const QString& name) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(6, 0, 0, 0);
    auto* box = new QCheckBox;
    box->setObjectName(name);
    // The state is set before the signal is connected; the other way round, drawing a ticked row
    // would itself count as a toggle and run the handler.
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, box, [onToggle] {
        // The tables are built again from the controller after the change, outside this signal.
        QMetaObject::invokeMethod(qApp, onToggle, Qt::QueuedConnection);
    });
    row->addWidget(box);
    if (w) row->addWidget(w);
    row->addStretch(1);
    return holder;
}

void fillDocuments(QTableWidget* t, AddBbmSettlementController* c) {
    QPointer<AddBbmSettlementController> self(c);
    const QList<Document> docs = c->getVouchers();
    // Going through zero rows drops the old cells and check boxes, so no box is left over with a
    // handler for a document that has moved or gone.
    t->setRowCount(0);
    t->setRowCount(int(docs.size()));
    for (int r = 0; r < docs.size(); ++r) {
        // The handler keeps its own copy of the document, because the list it came from is gone
        // once this function returns.
        const Document d = docs[r];
        // The tick is asked from the controller by document id at each fill, so a document that is
        // already a line of the settlement comes up ticked. A document without an id is looked up
        // under an empty string.
        t->setCellWidget(r, 0, boxed(nullptr, c->isVoucherAlreadyAdded(d.id.value_or(QString())), [self, d] {
                             if (self) self->handleSelectVoucher(d);
                         }, QStringLiteral("documentCheck")));
        t->setItem(r, 1, new QTableWidgetItem(d.voucherNo.value_or(QString())));
        // A document without an account gets an empty cell here; the row itself is still shown.
        t->setItem(r, 2, new QTableWidgetItem(d.to ? d.to->name.value_or(QString()) : QString()));
        t->setItem(r, 3, new QTableWidgetItem(money2(d.amount)));
        auto* due = new QTableWidgetItem(money2(d.byDue));
        due->setForeground(QColor::fromRgba(0xFFF6761A));
        t->setItem(r, 4, due);
    }
}

void fillSelection(QTableWidget* t, AddBbmSettlementController* c) {
    QPointer<AddBbmSettlementController> self(c);
    const QList<voucher_model::VoucherLine> lines = c->settlement.value().voucherLines;
    t->setRowCount(0);
    t->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        // The line is removed by its voucher id and not by its row number, since the queued
        // handler runs later, when the rows may have shifted.
        const QString id = lines[r].voucherId.value_or(QString());
        // Each row here is a chosen line, so its box starts ticked and the one thing a click can
        // mean is removal.
        t->setCellWidget(r, 0, boxed(nullptr, true, [self, id] {
                             if (self) self->removeVoucherHandler(id);
                         }, QStringLiteral("selectedCheck")));
        t->setItem(r, 1, new QTableWidgetItem(lines[r].voucherNo.value_or(QString())));
        t->setItem(r, 2, new QTableWidgetItem(lines[r].voucherType.value_or(QString()).toUpper()));
        t->setItem(r, 3, new QTableWidgetItem(money2(lines[r].amount)));
    }
}

// The controller must exist while the page is built, as its account name, kinds and text field are
// read directly. What runs later goes through the guarded pointer instead. The account name in the
// title is read once and does not follow a later change.
QWidget* largeView(AddBbmSettlementController* controller) {
    QPointer<AddBbmSettlementController> c(controller);
    PageScaffold frame = makePageScaffold(QStringLiteral("Add BBM Settlement (") + controller->account.value().name.value_or(QString()) + QLatin1Char(')'));
    frame.page->setObjectName(QStringLiteral("bbmSettlementLarge"));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    auto* kinds = new SegmentedControlWithActions(controller->voucherKinds, controller->selectedKindIndex.value(), [c](int i) {
        if (c) c->chooseKind(i);
    });
    kinds->setObjectName(QStringLiteral("kindSwitch"));
    // The link runs both ways: a tap on the switch goes to chooseKind, and a kind changed from
    // elsewhere in the controller is brought back to the switch here.
    controller->selectedKindIndex.subscribe(kinds, [c, kinds] {
        if (c) kinds->setSelectedIndex(c->selectedKindIndex.value());
    });
    column->addWidget(kinds, 0, Qt::AlignLeft);
    auto* documents = makeTable({QStringLiteral("Select"), QStringLiteral("Voucher No"), QStringLiteral("Account"), QStringLiteral("Amount"), QStringLiteral("Due")},
                                {2, 3, 3, 3, 3}, "openDocuments");
    // The header's box is never shown ticked: it selects the rows not selected and deselects the others.
    auto* all = boxed(new CustomText(QStringLiteral("Select"), {.size = 13, .weight = 500}), false, [c] {
        if (c) c->selectAllVouchers();
    }, QStringLiteral("selectAll"));
    column->addWidget(all);
    column->addWidget(documents);
    auto* heading = new CustomText(QStringLiteral("Selected Vouchers"), {.size = 15, .weight = 600, .align = Qt::AlignCenter});
    column->addWidget(heading);
    auto* selection = makeTable({QStringLiteral("Select"), QStringLiteral("Voucher No"), QStringLiteral("Type"), QStringLiteral("Amount")}, {2, 3, 3, 3},
                                "selectedDocuments");
    column->addWidget(selection);
    // The field works on the controller's own text controller, so the text needs no copying before
    // a save, and the controller has to outlive this field.
    auto* narration = new CustomInputFormField({.controller = &controller->narrationController, .hintText = QStringLiteral("Remarks"), .required = false});
    narration->setObjectName(QStringLiteral("narrationField"));
    auto* narrationRow = new QHBoxLayout;
    narrationRow->addWidget(new FormChildWithTitle(QStringLiteral("Narration"), narration), 1);
    narrationRow->addStretch(1);
    column->addLayout(narrationRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton([] { navigatorBack(); }, QStringLiteral("Cancel"), {.width = 160, .height = 42});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(QStringLiteral("Save"), [c] { if (c) fire(c->saveHandler()); }, {.width = 160, .height = 42});
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    column->addStretch(1);
    scroll->setWidget(inner);
    frame.body->addWidget(scroll, 1);
    new auth::LoadingOverlay(controller->isLoading, scroll);
    // Both tables are filled in one go, whichever value has changed: removing a line below must
    // also clear its tick above, and a tick above must add a line below.
    auto refresh = [c, documents, selection] {
        if (!c) return;
        fillDocuments(documents, c);
        fillSelection(selection, c);
    };
    controller->openVouchers.subscribe(documents, refresh);
    controller->settlement.subscribe(documents, refresh);
    controller->selectedKindIndex.subscribe(documents, refresh);
    // Called once by hand so that the tables have their rows when the page is first shown, without
    // waiting for a value to change.
    refresh();
    return frame.page;
}

QWidget* smallView() {
    PageScaffold frame = makePageScaffold(QStringLiteral("Add BBM Settlement"), nullptr, true);
    frame.page->setObjectName(QStringLiteral("bbmSettlementSmall"));
    frame.body->addWidget(new SwitchToDesktopModView(true), 1);
    return frame.page;
}

}  // namespace

// The layouts are built by functions that the responsive widget calls, possibly after the
// controller has been destroyed; the large one then comes out as an empty widget instead of
// reading a dead pointer.
QWidget* addBbmSettlementView(AddBbmSettlementController* controller) {
    QPointer<AddBbmSettlementController> c(controller);
    return new ResponsiveWidget([c]() -> QWidget* { return c ? largeView(c) : new QWidget; }, {}, [] { return smallView(); });
}

}  // namespace kemora::add_bbm_settlement
