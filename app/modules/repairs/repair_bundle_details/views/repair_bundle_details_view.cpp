/*
 * Builds the bundle page from the controller's current bundle: a title bar with a preview button,
 * rows of facts, then one card per job sheet. The cards are made first and measured, columnsFor
 * turns the heights into column numbers, and only then are they put into the two column layouts.
 * The desk's controller supplies the caption in the title and is handed to each card. Both
 * controllers must already be registered when the view function is called.
 */
#include "app/modules/repairs/repair_bundle_details/views/repair_bundle_details_view.h"

#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/widgets/job_sheet_card.h"
#include "app/modules/repairs/kit/widgets/print_job_sheet.h"
#include "app/modules/repairs/repair_bundle_details/controllers/repair_bundle_details_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_bundle_details {

namespace {

// Picks the largest unit that fits and drops the remainder: 5400 seconds gives "1 hour ago".
// Months count as 30 days and years as 365, so 360 days reads "12 months ago".
QString ago(const QDateTime& when) {
    const qint64 s = when.secsTo(QDateTime::currentDateTime());
    const auto unit = [](qint64 n, const char* one) -> QString {
        return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(one) +
               (n == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" ago");
    };
    if (s >= 86400 * 365) return unit(s / (86400 * 365), "year");
    if (s >= 86400 * 30) return unit(s / (86400 * 30), "month");
    if (s >= 86400) return unit(s / 86400, "day");
    if (s >= 3600) return unit(s / 3600, "hour");
    if (s >= 60) return unit(s / 60, "minute");
    // A time in the future gives a negative s, which falls through every threshold above and is
    // shown as "0 seconds ago".
    return unit(std::max<qint64>(0, s), "second");
}

// Makes a small caption over a larger value. The object name goes on the value's text and not on
// the container, so a lookup by name finds the text itself; it is read as Latin-1, so keep names
// to that range.
QWidget* fact(const QString& label, const QString& value, const char* name) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new CustomText(label, {.size = 13, .color = QColor(0xFF8A8A8A)}));
    auto* text = new CustomText(value, {.size = 16, .weight = 600});
    text->setObjectName(QString::fromLatin1(name));
    v->addWidget(text);
    return w;
}

}  // namespace

QWidget* repairBundleDetailsView() {
    auto* c = Registry::instance().find<RepairBundleDetailsController>();
    RepairsController* r = Registry::instance().find<RepairsController>();
    // The builder and the button's handler keep c and r as plain pointers, so both controllers
    // must outlive the widgets made here.
    const auto large = [c, r] {
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        column->setContentsMargins(0, 0, 0, 0);
        PageScaffold s = makePageScaffold(r->getJobSheetLabel() + QStringLiteral(" Bundle Details"), root);
        column->addWidget(s.page);
        auto* preview = new IconButtonV2({.bgColor = Qt::transparent,
                                          .onTap =
                                              [c] {
                                                  if (Navigator* nav = Navigator::instance()) {
                                                      // A copy of the bundle as it stands at the tap. The
                                                      // page builder below captures it by value, so it
                                                      // does not depend on this handler's locals or on
                                                      // later changes to the controller.
                                                      const JobSheetBundleModel b = c->bundle.value();
                                                      auto task =
                                                          nav->push([b] { return new repairs_kit::PrintJobSheet(b); });
                                                      // The handler does not wait for the pushed page to
                                                      // close and has no use for its result.
                                                      Q_UNUSED(task);
                                                  }
                                              },
                                          .title = QStringLiteral("Preview PDF"),
                                          .icon = IconKind::pdf,
                                          .gap = 6,
                                          .showBorder = true});
        preview->setObjectName(QStringLiteral("bundlePreviewPdf"));
        s.actions->addWidget(preview);
        // Read once, with no subscription: a later change of the bundle reaches the facts and
        // cards only when this builder runs again, whereas the preview button reads the bundle at
        // each tap.
        const JobSheetBundleModel& b = c->bundle.value();
        const ScrollingColumn pane = scrollingColumnToFill();
        auto* scroll = pane.scroll;
        auto* card = pane.body;
        auto* v = pane.column;
        v->setContentsMargins(20, 20, 20, 20);
        v->setSpacing(14);
        auto* number = new CustomText(QStringLiteral("Job Sheet Bundle No: ") + b.bundleNo.value_or(QString()),
                                      {.size = 20, .weight = 700});
        number->setObjectName(QStringLiteral("bundleNo"));
        v->addWidget(number);
        auto* row = new QHBoxLayout;
        row->addWidget(fact(QStringLiteral("Added By:"),
                            b.addedBy.has_value() ? b.addedBy->name.value_or(QString()) : QString(), "bundleAddedBy"),
                       1);
        row->addWidget(fact(QStringLiteral("Service Type:"), b.serviceType.value_or(QString()), "bundleServiceType"),
                       1);
        // The date is converted to local time for display, while the age is worked out from the
        // instant itself and needs no conversion. Without a creation time the value stays empty,
        // but the caption still shows.
        row->addWidget(fact(QStringLiteral("Date:"),
                            b.createdAt ? b.createdAt->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) +
                                              QStringLiteral(" (") + ago(*b.createdAt) + QLatin1Char(')')
                                        : QString(),
                            "bundleDate"),
                       1);
        v->addLayout(row);
        v->addWidget(dividerLine());
        auto* people = new QHBoxLayout;
        people->addWidget(
            fact(QStringLiteral("Customer Name:"),
                 b.customer.has_value() ? b.customer->name.value_or(QString()) : QString(), "bundleCustomer"),
            1);
        people->addWidget(
            fact(QStringLiteral("Customer Phone Number:"),
                 b.customer.has_value() ? b.customer->phone.value_or(QString()) : QString(), "bundlePhone"),
            1);
        // Stands in for a third fact, so that the two customer facts line up under the first two
        // of the three in the row above.
        people->addStretch(1);
        v->addLayout(people);
        v->addWidget(dividerLine());
        v->addWidget(new CustomText(QStringLiteral("Job Sheets:"), {.size = 15, .weight = 500}));
        // Two staggered columns: each card goes under the column that ends higher.
        auto* columns = new QHBoxLayout;
        columns->setSpacing(15);
        QVBoxLayout* col[2] = {new QVBoxLayout, new QVBoxLayout};
        QList<QWidget*> cards;
        QList<int> heights;
        for (const JobSheetModel& js : b.itemLines) {
            auto* box = new QFrame;
            box->setObjectName(QStringLiteral("bundleJobSheet"));
            // The selector names the frame, which keeps the border off the widgets inside the
            // card; a bare rule would be inherited by them.
            box->setStyleSheet(
                QStringLiteral("QFrame#bundleJobSheet { border: 1px solid #D0D5DD; border-radius: 12px; }"));
            auto* bl = new QVBoxLayout(box);
            // Leaves room for the one-pixel border, which the card would otherwise cover.
            bl->setContentsMargins(1, 1, 1, 1);
            bl->addWidget(repairs_kit::jobSheetCard(r, js, false, 600));
            cards << box;
            // Measured after the card is in the layout, since an empty box would report almost no
            // height. It is a hint, taken before the box has its final width, so the placement
            // rests on estimated heights.
            heights << box->sizeHint().height();
        }
        // The gap must equal the spacing set on each column layout below; if only one of them
        // changes, the computed column ends drift away from what is drawn. The result has one
        // entry per card, in the same order, which makes placed.at(i) valid in the loop.
        const QList<int> placed = RepairBundleDetailsController::columnsFor(heights, 15);
        for (int i = 0; i < cards.size(); ++i) {
            cards.at(i)->setProperty("column", placed.at(i));
            // Keeps the card's place in the bundle, which its position within a column no longer
            // tells.
            cards.at(i)->setProperty("line", i);
            col[placed.at(i)]->addWidget(cards.at(i));
        }
        for (QVBoxLayout* l : col) {
            l->setSpacing(15);
            // Takes up the spare height of the shorter column, so its cards stay packed at the top
            // instead of being spread out.
            l->addStretch(1);
            columns->addLayout(l, 1);
        }
        v->addLayout(columns);
        v->addStretch(1);
        // The card is handed over with its layout already filled; the scroll area owns it from
        // here on.
        scroll->setWidget(card);
        s.body->addWidget(scroll, 1);
        return root;
    };
    return new ResponsiveWidget(large, {}, [] { return new SwitchToDesktopModView; });
}

}  // namespace kemora::repair_bundle_details
