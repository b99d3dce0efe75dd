/*
 * Builds the voucher series page: a frame with "Refresh" and "New Series", and below it either a
 * loading card or the table of series. The page does not patch the table; each change of the list
 * or of `isLoading` replaces the whole widget in the holder. Editing and adding both go through
 * openEditor, which pushes the editor route and differs only in the arguments it is given.
 */
#include "app/modules/voucher_series/views/voucher_series_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/voucher_series/controllers/voucher_series_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kemora::voucher_series {

namespace {

// Does nothing when there is no navigator. An invalid QVariant stands for a new series; the edit
// button sends a list of the route, true and the series as JSON.
void openEditor(const QVariant& arguments) {
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(QStringLiteral("/add-voucher-series"), arguments));
}

// Builds a table from the list as it is now. It does not follow later changes, which is why the
// caller makes a new one each time.
QWidget* table(VoucherSeriesController* controller) {
    QPointer<VoucherSeriesController> c(controller);
    auto* t = new QTableWidget(0, 5);
    t->setObjectName(QStringLiteral("seriesTable"));
    t->setHorizontalHeaderLabels({QStringLiteral("S/No."), QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Sequence"), QStringLiteral("More")});
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Has to come after the call for all columns, which would set the number column back to
    // Stretch.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    const QList<VoucherSeriesModel> list = controller->voucherSeriesList.value();
    // The rows must exist before they are filled, because setItem and setCellWidget need a valid
    // row.
    t->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        // A copy, which the button callbacks copy again, so a tap still has the row's values after
        // the list has been replaced.
        const VoucherSeriesModel s = list[r];
        t->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        // A default series called Main reads "Main  ✓ Default" and takes the primary colour; a
        // missing flag counts as not default.
        auto* name = new QTableWidgetItem(s.name.value_or(QString()) + (s.isDefault.value_or(false) ? QStringLiteral("  ✓ Default") : QString()));
        if (s.isDefault.value_or(false)) name->setForeground(ThemeHelper::primaryColor());
        t->setItem(r, 1, name);
        t->setItem(r, 2, new QTableWidgetItem(s.type.value_or(QString())));
        // A missing number leaves the cell blank, so it can be told from a real 0.
        t->setItem(r, 3, new QTableWidgetItem(s.currentNumber ? QString::number(*s.currentNumber) : QString()));
        auto* more = new QWidget;
        auto* row = new QHBoxLayout(more);
        row->setContentsMargins(4, 0, 4, 0);
        auto* edit = new IconButtonV2({.bgColor = Qt::transparent, .iconColor = ThemeHelper::primaryColor(),
                                       .onTap = [s] { openEditor(QVariantList{QStringLiteral("/add-voucher-series"), true, s.toJson()}); },
                                       .icon = IconKind::edit, .iconsize = 16});
        edit->setObjectName(QStringLiteral("editSeries"));
        auto* makeDefault = new IconButtonV2({.bgColor = Qt::transparent, .iconColor = ThemeHelper::primaryColor(),
                                              .onTap = [c, s] { if (c) fire(c->applyDefault(s.id.value_or(QString()))); },
                                              .icon = IconKind::check, .iconsize = 16});
        makeDefault->setObjectName(QStringLiteral("makeDefault"));
        makeDefault->setToolTip(QStringLiteral("Use As Default"));
        row->addWidget(edit);
        row->addWidget(makeDefault);
        row->addStretch(1);
        t->setCellWidget(r, 4, more);
    }
    return t;
}

}  // namespace

QWidget* voucherSeriesView(VoucherSeriesController* controller) {
    QPointer<VoucherSeriesController> c(controller);
    PageScaffold frame = makePageScaffold(QStringLiteral("Voucher Series"));
    frame.page->setObjectName(QStringLiteral("voucherSeries"));
    auto* refresh = new RefreshButton([c] { if (c) fire(c->getData()); }, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    frame.actions->addWidget(refresh);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(), .titleColor = QColor(Qt::white), .iconColor = QColor(Qt::white),
                                  .onTap = [] { openEditor(QVariant()); }, .title = QStringLiteral("New Series"), .icon = IconKind::add, .gap = 6});
    add->setObjectName(QStringLiteral("newSeriesButton"));
    frame.actions->addWidget(add);
    auto* holder = new QWidget;
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(16, 8, 16, 8);
    // Shared on purpose: each subscription keeps its own copy of `rebuild`, and all copies must
    // see the same current widget. With a plain captured value one copy would not know what
    // another had put in. The QPointer inside turns null if that widget is deleted elsewhere.
    auto current = std::make_shared<QPointer<QWidget>>();
    auto rebuild = [c, v, current] {
        // The old widget leaves the layout before the new one is added, so the two never share the
        // holder. On the first run there is none and this step is skipped.
        if (QWidget* old = *current) {
            v->removeWidget(old);
            retireWidget(old);
        }
        if (!c) return;
        *current = c->isLoading.value() ? static_cast<QWidget*>(new CustomLoading) : table(c);
        v->addWidget(*current, 1);
    };
    controller->voucherSeriesList.subscribe(holder, rebuild);
    controller->isLoading.subscribe(holder, rebuild);
    // Fills the holder for the first time, since the list may already be loaded and not change
    // again.
    rebuild();
    frame.body->addWidget(holder, 1);
    return frame.page;
}

}  // namespace kemora::voucher_series
