/*
 * Builds the bar above a stock list and the round edit and delete buttons in its rows. The rounds
 * are painted, not widgets: `paintEditDeleteRounds` draws them and `watchEditDeleteRounds` tests
 * taps on them, and both take the place from `editDeleteRound`, so what is seen and what answers
 * stay together. Change the geometry there and nowhere else.
 */
#include "app/modules/stock/kit/widgets/stock_list_parts.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

namespace kemora::stock_kit {

namespace {

// Diameter of a round in pixels. The icon's size is derived from it as 28 - 12 = 16, which matches
// the inset of 6 on each side in the painting.
constexpr int kRound = 28;

}  // namespace

QHBoxLayout* listBar(QWidget* back, const ListBarOptions& o) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    auto* title = new CustomText(o.title, {.size = 16, .weight = 500});
    title->setObjectName(QStringLiteral("listTitle"));
    bar->addWidget(title);
    bar->addStretch(1);
    auto* refresh = new RefreshButton(o.refresh, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    // Without a grid the bar ends at the refresh button: no exports, and no new button even if
    // `add` is set.
    if (!o.grid) return bar;
    // The export buttons hold `grid` as a bare pointer, so it must live as long as the controller,
    // whose guard is checked first. The grid's state is read at the click, not when the bar is
    // built.
    QPointer<QObject> c(o.controller);
    ListGridState* grid = o.grid;
    const QString name = o.exportTitle.isEmpty() ? o.title : o.exportTitle;
    auto* pdf = new PdfButton([c, grid, name] {
        if (c) fire(plutoToPdf(name, grid->gridState()));
    });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    bar->addWidget(pdf);
    auto* excel = new ExcelButton([c, grid, name, totals = o.excelTotals] {
        if (!c) return;
        const SessionState* s = SessionState::current();
        fire(ExportHelper().plutoToExcel(name, grid->gridState(), totals,
                                         s ? s->business.value().name.value_or(QString()) : QString()));
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(excel);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap = o.add,
                                  .title = o.addTitle,
                                  .icon = o.addIcon,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    return bar;
}

// The pair is centred with a gap of 12. A cell at 0,0 sized 100 by 40 has its centre at 49,19, so
// `left` is 49 - 28 - 6 = 15: edit lies at 15,5 and delete at 15 + 28 + 12 = 55,5.
QRect editDeleteRound(const QRect& cell, bool edit) {
    const int gap = 12;
    const int left = cell.center().x() - kRound - gap / 2;
    return QRect(edit ? left : left + kRound + gap, cell.center().y() - kRound / 2, kRound, kRound);
}

QColor deleteRoundColor() {
    return QColor::fromRgba(0xFFF5A623);
}

void watchEditDeleteRounds(ListGrid* list, QObject* controller, ListGridState* grid,
                           std::function<void(const QString& id)> edit, std::function<void(const QString& id)> remove) {
    new RowTaps(
        list, controller, [grid] { return grid->tableColumns; }, {QStringLiteral("action")},
        [edit, remove](const RowTap& tap) {
            const QRect cell = tap.rect();
            // The square around each round is tested, so its corners count too. A tap in the gap
            // or beside the pair runs neither callback, yet still returns true.
            if (editDeleteRound(cell, true).contains(tap.pos()))
                edit(tap.row.id);
            else if (editDeleteRound(cell, false).contains(tap.pos()))
                remove(tap.row.id);
            return true;
        });
}

void paintEditDeleteRounds(QPainter& p, const QRect& cell, const GridRow& row, const QColor& editColor) {
    // A row without an id gets no buttons, as the callbacks need an id to act on.
    if (row.id.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (bool edit : {true, false}) {
        const QRect r = editDeleteRound(cell, edit);
        p.setPen(Qt::NoPen);
        p.setBrush(edit ? editColor : deleteRoundColor());
        p.drawEllipse(r);
        p.drawPixmap(r.adjusted(6, 6, -6, -6), iconPixmap(edit ? IconKind::edit : IconKind::remove, Qt::white,
                                                          kRound - 12, p.device()->devicePixelRatioF()));
    }
    p.restore();
}

}  // namespace kemora::stock_kit
