/*
 * Shows the all-in-one ledger in a large and a small layout over one shared controller. Both are
 * built from the same parts: a title bar, the cards of the current page and the page controls.
 * User actions call the controller, and the widgets redraw themselves through subscriptions to its
 * values. Picking a period only stores the dates; a search or refresh is what loads them.
 * Callbacks hold the controller through a QPointer and do nothing once it is gone.
 */
#include "app/modules/accounts/ledger_aio/views/ledger_aio_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/views/ledger_view_parts.h"
#include "app/modules/accounts/kit/widgets/ledger_cards.h"
#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::ledger_aio {

namespace {

constexpr QRgb kGreen = 0xFF3BCF88;

// The controller has to be registered before a view is built, since both layouts read its account
// straight away.
LedgerAioController* controller() {
    return Registry::instance().find<LedgerAioController>();
}

// Reads the date fields as they are now, which may already differ from the period of the entries
// on screen.
QString periodText(const LedgerAioController* c) {
    return accounts_kit::ledgerPeriodText(c->fromDate.text.value(), c->toDate.text.value());
}

QWidget* periodPicker(LedgerAioController* c) {
    QPointer<LedgerAioController> self(c);
    return accounts_kit::ledgerPeriodPicker(QStringLiteral("aioPeriod"),
                                            [self](const QString& start, const QString& end) {
                                                // Both dates are written before periodNote is
                                                // refreshed, so the line in the filter sheet, which
                                                // listens to the note, is redrawn with the whole new
                                                // period. The note's own text isn't changed here.
                                                if (!self) return;
                                                self->fromDate.setText(start);
                                                self->toDate.setText(end);
                                                self->periodNote.refresh();
                                            });
}

// Sorts entries by type just as the print does: "transaction" is a voucher, "purchase" a purchase,
// and anything else is shown as a sale. The casts are needed because the two branches of ?: make
// different widget classes, which have no common pointer type of their own.
QWidget* card(const LedgerAioItemModel& e, bool small) {
    if (e.type.value_or(QString()) == u"transaction")
        return small ? static_cast<QWidget*>(new accounts_kit::TransactionWidgetMobile(e))
                     : new accounts_kit::TransactionWidget(e);
    const bool purchase = e.type.value_or(QString()) == u"purchase";
    const QString title = purchase ? QStringLiteral("PURCHASE") : QStringLiteral("SALE");
    const QColor color = purchase ? ThemeHelper::primaryColor() : QColor::fromRgba(kGreen);
    return small ? static_cast<QWidget*>(new accounts_kit::SaleWidgetMobile(e, title, color))
                 : new accounts_kit::SaleWidget(e, title, color);
}

// The step buttons aren't told where the paging stands. The controller's handlers ignore a step
// past either end, or one made during a load.
QWidget* pageControls(LedgerAioController* c, bool small) {
    QPointer<LedgerAioController> self(c);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("aioPageControls"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 4);
    row->addStretch(1);
    QWidget* prev = accounts_kit::ledgerPageStepButton(
        false,
        [self] {
            if (self) self->prevPageHandler();
        },
        small);
    auto* label = new CustomText(QString(), {.weight = 500});
    label->setObjectName(QStringLiteral("pageLabel"));
    QPointer<CustomText> l(label);
    // Both numbers are zero-based in the controller, so page 0 with a last page of 2 reads "1 /
    // 3".
    auto show = [self, l] {
        if (self && l) l->setText(QStringLiteral("%1 / %2").arg(self->pageIndex() + 1).arg(self->allPages() + 1));
    };
    // The entries are watched as well as the page, because a load can change the number of pages
    // while the page stays at 0. The direct call to show() fills the label for the first time.
    c->pageIndex.subscribe(label, show);
    c->entries.subscribe(label, show);
    show();
    QWidget* next = accounts_kit::ledgerPageStepButton(
        true,
        [self] {
            if (self) self->nextPageHandler();
        },
        small);
    row->addWidget(prev);
    row->addWidget(label);
    row->addWidget(next);
    return bar;
}

// The cards of the page shown, redrawn with the list, the page and the loading mark.
void bindCards(LedgerAioController* c, QWidget* view, QVBoxLayout* column, bool small) {
    QPointer<LedgerAioController> self(c);
    // Shared, because the draw callback is kept by the subscriptions and goes on using the body
    // after this function has returned.
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    auto draw = [self, body, small] {
        if (!self) return;
        // A load publishes its entries while the mark is still up, so that change only draws the
        // loading state again. The cards appear when the mark goes down, which getTransactions
        // does last.
        if (self->isLoading()) {
            body->showLoading();
            return;
        }
        QVBoxLayout* list = body->showColumn(10);
        for (const LedgerAioItemModel& e : self->pagintedList()) {
            QWidget* w = card(e, small);
            if (small) w->setContentsMargins(10, 0, 10, 0);
            list->addWidget(w);
        }
        // Leaves room below the last card; the stretch then keeps a short page of cards at the
        // top.
        list->addSpacing(small ? 50 : 70);
        list->addStretch(1);
    };
    c->isLoading.subscribe(view, draw);
    c->entries.subscribe(view, draw);
    c->pageIndex.subscribe(view, draw);
    c->perPage.subscribe(view, draw);
    draw();
}

// The small layout's counterpart to the filter box. The sheet's content is made in a callback,
// which returns an empty list if the controller is gone by then.
void openFilterSheet(LedgerAioController* c) {
    QPointer<LedgerAioController> self(c);
    customBottomSheetMobile([self] {
        QList<QWidget*> out;
        if (!self) return out;
        out << new CustomText(QStringLiteral("Select Date"), {.weight = 500}) << periodPicker(self);
        const QColor ink = getThemeStatus() ? ThemeHelper::primaryColor() : QColor(Qt::white);
        auto* line = new CustomText(periodText(self) + self->periodNote(), {.size = 13, .color = ink});
        line->setObjectName(QStringLiteral("periodLine"));
        QPointer<CustomText> l(line);
        // Rewrites the line after a pick in the sheet. With no period to show, the note is dropped
        // too.
        self->periodNote.subscribe(line, [self, l] {
            if (self && l) l->setText(periodText(self).isEmpty() ? QString() : periodText(self) + self->periodNote());
        });
        out << line;
        // The search starts a load with the dates the picker has already stored in the controller,
        // so nothing has to be passed along.
        out << accounts_kit::ledgerSheetButtons(
            {.resetColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onSearch = [self] {
                 if (self) fire(self->getTransactions());
             }});
        return out;
    });
}

// Used by both layouts. The print runs as a detached coroutine, and its result is shown by the
// controller, not by this button.
QWidget* printButton(LedgerAioController* c, bool small) {
    QPointer<LedgerAioController> self(c);
    return accounts_kit::ledgerPrintButton(
        [self] {
            if (self) fire(self->printHandler());
        },
        small);
}

}  // namespace

// The large layout keeps the date line, picker and search button in a box on the page. The column
// is filled in display order, so the cards land between that box and the page controls because
// bindCards is called between them.
QWidget* ledgerAioLargeScreenView() {
    LedgerAioController* c = controller();
    QPointer<LedgerAioController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LedgerAioLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    // Read once while the view is built; the title isn't subscribed to the account and keeps this
    // name until the view is made again.
    auto* title = new CustomText(c->accountModel.value().name.value_or(QString()) + QStringLiteral(" Legder"),
                                 {.size = 16, .weight = 600});
    title->setObjectName(QStringLiteral("aioTitle"));
    bar->addWidget(title, 1);
    auto* refresh = new RefreshButton(
        [self] {
            if (self) fire(self->getTransactions());
        },
        false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(printButton(c, false));
    column->addLayout(bar);
    auto* filterBody = new QWidget;
    auto* fl = new QVBoxLayout(filterBody);
    fl->setContentsMargins(0, 0, 0, 0);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(new CustomText(QStringLiteral("Date:")));
    auto* period = new CustomText(periodText(c), {.color = QColor(Qt::gray)});
    period->setObjectName(QStringLiteral("periodLine"));
    // Redrawn with the cards: a newly picked range shows after the next load or page change.
    QPointer<CustomText> p(period);
    auto redraw = [self, p] {
        if (self && p) p->setText(periodText(self));
    };
    c->entries.subscribe(period, redraw);
    c->pageIndex.subscribe(period, redraw);
    dateLine->addWidget(period, 1);
    fl->addLayout(dateLine);
    auto* pick = new QHBoxLayout;
    pick->addWidget(periodPicker(c), 1);
    pick->addWidget(accounts_kit::ledgerSearchButton([self] {
        if (self) fire(self->getTransactions());
    }));
    fl->addLayout(pick);
    auto* filter = new CustomFilterBox({filterBody}, false);
    filter->setObjectName(QStringLiteral("aioFilter"));
    column->addWidget(filter);
    bindCards(c, view, column, false);
    column->addWidget(pageControls(c, false), 0, Qt::AlignRight);
    return view;
}

// The small layout has no period line on the page itself: the dates are seen and picked in the
// sheet behind the filter button. Cards and page controls come from the same helpers as in the
// large layout, with `small` set.
QWidget* ledgerAioMobileScreenView() {
    LedgerAioController* c = controller();
    QPointer<LedgerAioController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("LedgerAioMobileScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(true));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(c->accountModel.value().name.value_or(QString()) + QStringLiteral(" Legder"),
                                  {.size = 16, .weight = 600}),
                   1);
    auto* refresh = new RefreshButtonMobile([self] {
        if (self) fire(self->getTransactions());
    });
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(printButton(c, true));
    auto* filter = new FilterButtonMobile([self] {
        if (self) openFilterSheet(self);
    });
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    column->addLayout(bar);
    bindCards(c, view, column, true);
    column->addWidget(pageControls(c, true), 0, Qt::AlignRight);
    return view;
}

// Hands over functions that build the layouts, not finished widgets, and leaves the middle one
// empty. Page, dates and entries live in the controller, so a layout built later picks up where
// the other one stood.
LedgerAioView::LedgerAioView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LedgerAioView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([] { return ledgerAioLargeScreenView(); }, {},
                                           [] { return ledgerAioMobileScreenView(); }));
}

}  // namespace kemora::ledger_aio
