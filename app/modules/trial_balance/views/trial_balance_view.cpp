/*
 * Builds the trial balance page and its filter panel. The view's constructor wraps
 * trialBalanceScreen in the permission gate; the screen finds the controller, puts the action bar
 * above a card with the table, and subscribes the table to the groups and the expanded flag, and
 * the loading card to `isLoading`. tableRows turns the controller's state into a full set of rows
 * at each of those changes. The callbacks hold the controller through a QPointer, because widgets
 * and controller need not end together.
 */
#include "app/modules/trial_balance/views/trial_balance_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/statement_table.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::trial_balance {

namespace {

// Gives the whole table from the controller's present state: the heading row, one row for each
// entry of trialBalanceLines, then the totals. The theme is read here as well, so the fills are
// those of the theme at the last rebuild.
QList<StatementTableRow> tableRows(const TrialBalanceController* c) {
    const bool light = getThemeStatus();
    const bool expanded = c->isExpandedView.value();
    const QColor header = ThemeHelper::getTableHeaderColor();
    QList<StatementTableRow> rows;
    rows.append({.cells = {QStringLiteral("s.No"), QStringLiteral("Item"), QStringLiteral("Debit"), QStringLiteral("Credit")}, .fill = header, .weight = 600});
    QColor shade = ThemeHelper::primaryColor();
    // 51 of 255 is a fifth, so the primary colour becomes a light tint with the card showing
    // through.
    shade.setAlpha(51);
    for (const TrialBalanceLine& line : trialBalanceLines(c->trialBalanceGroups.value(), expanded, QStringLiteral(" - "))) {
        StatementTableRow row{.cells = {line.number, line.name, line.debit, line.credit}};
        if (line.group) {
            row.size = 15;
            row.weight = 600;
            // Outside the expanded view a group row has no fill of its own and stands out by its
            // size and weight alone.
            if (expanded) row.fill = light ? shade : QColor(0x39, 0x3D, 0x44);
        }
        rows.append(row);
    }
    // The totals come from the controller and are not added up from the rows above.
    rows.append({.cells = {QString(), QStringLiteral("Total"), statementAmount(c->totalDebitValue(), false), statementAmount(c->totalCreditValue(), false)},
                 .fill = header, .size = 15, .weight = 500, .roundedBottom = true});
    return rows;
}

QWidget* trialBalanceScreen() {
    // The controller is used without a null check while the screen is being built, so it must be
    // available from the registry by now. The QPointer below serves the callbacks, which run
    // later.
    TrialBalanceController* c = Registry::instance().find<TrialBalanceController>();
    QPointer<TrialBalanceController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("TrialBalanceScreen"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->setSpacing(5);
    bar->addWidget(new CustomText(QStringLiteral("Trial Balance"), {.size = 16, .weight = 600}), 1);
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] { if (self) self->openFilterMenuHandler(); },
                                     .title = QStringLiteral("Filter"), .icon = IconKind::filter, .gap = 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* excel = new ExcelButton([self] { if (self) fire(self->exportExcel()); });
    excel->setObjectName(QStringLiteral("excelButton"));
    auto* print = new IconButtonTo(QColor(Qt::transparent), inkColor(), std::nullopt, [self] { if (self) fire(self->printPdf()); },
                                   {.title = QStringLiteral("Print PDF"), .icon = IconKind::document, .gap = 4, .showBorder = true});
    print->setObjectName(QStringLiteral("printButton"));
    // The toggle only sets the flag. The subscription further down then rebuilds the rows from the
    // groups already held, without a new load.
    auto* expanded = new CustomToggleButtonV2(c->isExpandedView.value(), [self](bool on) { if (self) self->isExpandedView.set(on); },
                                              {.label = QStringLiteral("Expanded View"), .width = 170});
    expanded->setObjectName(QStringLiteral("expandedViewToggle"));
    for (QWidget* w : {static_cast<QWidget*>(filter), static_cast<QWidget*>(excel), static_cast<QWidget*>(print), static_cast<QWidget*>(expanded)}) bar->addWidget(w);
    column->addLayout(bar);

    // The card as high as the window, scrolling the table; the loading card covers it while loading.
    auto* stack = new QGridLayout;
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("trialBalanceCard"));
    card->setStyleSheet(QStringLiteral("#trialBalanceCard{background:%1;border:1px solid %2;border-radius:10px;}")
                            .arg(getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name(),
                                 getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(10, 10, 10, 10);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The inner widget takes the width of the scroll area, so the table fits its columns to the
    // card; with the horizontal bar off, only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selector goes down to the viewport and the inner widget, which would otherwise paint
    // their own background over the card's.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget{background:transparent;}"));
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(0, 0, 0, 0);
    auto* table = new StatementTable({1, 4, 2, 2}, {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft});
    table->setObjectName(QStringLiteral("trialBalanceTable"));
    innerColumn->addWidget(table);
    // Keeps a short table at the top of the card instead of spreading its rows over the height.
    innerColumn->addStretch(1);
    scroll->setWidget(inner);
    cardColumn->addWidget(scroll);
    stack->addWidget(card, 0, 0);
    auto* loading = new CustomLoading;
    loading->setObjectName(QStringLiteral("trialBalanceLoading"));
    // Put in the card's own grid cell and added after it, so it lies on top; in another cell it
    // would take room from the card.
    stack->addWidget(loading, 0, 0, Qt::AlignCenter);
    column->addLayout(stack, 1);

    QPointer<StatementTable> t(table);
    QPointer<CustomLoading> l(loading);
    // Replaces all rows at once, so one function serves both subscriptions. Both pointers are
    // tested, as either object may have gone first.
    auto rebuild = [self, t] {
        if (self && t) t->setRows(tableRows(self));
    };
    c->trialBalanceGroups.subscribe(table, rebuild);
    c->isExpandedView.subscribe(table, rebuild);
    // The direct call gives the table its first rows, also when the groups were loaded before this
    // screen was built and do not change again.
    rebuild();
    auto showLoading = [self, l] {
        if (self && l) l->setVisible(self->isLoading.value());
    };
    c->isLoading.subscribe(loading, showLoading);
    // Sets the first state in the same way: without it the loading card would keep its default
    // visibility until `isLoading` next changes.
    showLoading();
    return view;
}

}  // namespace

// Opens the side panel for the controller's filter. The body is built inside the callback, so the
// controller is tested again there; if it is gone, the panel holds just the stretch and the two
// buttons, which still close it.
void openTrialBalanceFilter(TrialBalanceController* c) {
    QPointer<TrialBalanceController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        if (self) {
            column->addWidget(new CustomText(QStringLiteral("Locations"), {.weight = 500}));
            auto* locations = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = [self] {
                                                    // The picker is given the controller's own list, not
                                                    // a copy. The text below follows that list through
                                                    // its subscription, which leaves the callback with
                                                    // nothing to do.
                                                    if (self) showMultiLocationFilter(&self->selectedLocations, [](const QVariant&) {});
                                                },
                                                .title = QStringLiteral("Locations"), .icon = IconKind::location, .gap = 4});
            locations->setObjectName(QStringLiteral("locationsButton"));
            column->addWidget(locations);
            auto* chips = new CustomText(QString(), {.isOverflow = false});
            chips->setWordWrap(true);
            chips->setObjectName(QStringLiteral("locationChips"));
            QPointer<CustomText> ch(chips);
            auto showChips = [self, ch] {
                if (!self || !ch) return;
                QStringList names;
                // Two chosen locations show as "North  •  South"; with none chosen the text is
                // empty.
                for (const MultiSelectItem& i : self->selectedLocations.value()) names << i.key.toString();
                ch->setText(names.join(QStringLiteral("  \u2022  ")));
            };
            self->selectedLocations.subscribe(chips, showChips);
            showChips();
            column->addWidget(chips);
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            column->addWidget(divider);
        }
        column->addStretch(1);
        return new FilterSideDialogueWrapper(
            body,
            [self] {
                // The panel is closed first and the load started after, so it does not stay open
                // while the load runs and the page behind can show the loading card.
                navigatorBack();
                if (self) fire(self->getData());
            },
            [self] {
                // Same order as above: close, then let the controller do its reset if it is still
                // there.
                navigatorBack();
                if (self) self->resetHandler();
            });
    });
}

TrialBalanceView::TrialBalanceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrialBalanceView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // trialBalanceScreen() runs as an argument, so the screen and its subscriptions exist before
    // the gate widget is constructed.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View Trial Balance"), QStringLiteral("View All Reports")}, trialBalanceScreen(), true, this));
}

}  // namespace kemora::trial_balance
