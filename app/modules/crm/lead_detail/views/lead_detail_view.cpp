/*
 * Builds the lead page around one shared LeadDetailController, as a wide two-pane layout or a
 * narrow tabbed one. The widgets keep no copy of the selection: a tap writes it to the controller
 * or calls an action there, and a changed Rx value reruns the closures subscribed to it. Those
 * closures empty a layout and fill it again, retitle the page, or move a stack to another page.
 * Each is also called once by hand during building, so the first content does not wait for a
 * change. Click and refresh callbacks hold the controller through a QPointer and check it before
 * use.
 */
#include "app/modules/crm/lead_detail/views/lead_detail_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/crm/lead_detail/bindings/lead_detail_binding.h"
#include "app/modules/crm/lead_detail/views/lead_sections.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kemora::lead_detail {

namespace {

// "Note", "Reminder", "Call" and the menu of the same three.
QWidget* quickActions(QPointer<LeadDetailController> c, QWidget* parent) {
    // Both layouts use this row. The stretches at either end keep the buttons centred, and every
    // callback tests the QPointer because the row can still be on screen when the controller is
    // already destroyed.
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("leadQuickActions"));
    auto* row = new QHBoxLayout(box);
    row->addStretch(1);
    row->addWidget(new ContactButton(
        IconKind::document, QStringLiteral("Note"),
        [c] {
            if (c) c->addNote();
        },
        box));
    row->addWidget(new ContactButton(
        IconKind::bell, QStringLiteral("Reminder"),
        [c] {
            if (c) c->addReminder();
        },
        box));
    row->addWidget(new ContactButton(
        IconKind::phone, QStringLiteral("Call"),
        [c] {
            if (c) c->addCallLog();
        },
        box));
    auto* more = new ContactButton(IconKind::more, QStringLiteral("leadMoreActions"), {}, box);
    // The button is sender and context at once, so the connection ends with it and the captured
    // pointer cannot be used after its deletion. The menu's labels and callbacks are two parallel
    // lists, matched by position: a new entry has to go into both at the same index.
    QObject::connect(more, &QAbstractButton::clicked, more, [c, more] {
        popupMenuUnder(more, QStringLiteral("leadActionMenu"),
                       {QStringLiteral("Add Note"), QStringLiteral("Add Reminder"), QStringLiteral("Add Call")},
                       {[c] {
                            if (c) c->addNote();
                        },
                        [c] {
                            if (c) c->addReminder();
                        },
                        [c] {
                            if (c) c->addCallLog();
                        }});
    });
    row->addWidget(more);
    row->addStretch(1);
    return box;
}

// The two halves of the info switch, the selected one underlined in the primary colour; the
// underline grows in over 500 ms.
class InfoHalf : public QAbstractButton {
public:
    InfoHalf(const QString& text, bool selected, QWidget* parent) : QAbstractButton(parent), m_selected(selected) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(36);
        // Only a selected half gets an animation. The info panel makes new halves on each fill, so
        // the underline grows again after a switch and also after the lead has been reloaded.
        if (!selected) return;
        auto* grow = new QVariantAnimation(this);
        grow->setStartValue(0.0);
        grow->setEndValue(1.0);
        grow->setDuration(timing::transition(500));
        grow->setEasingCurve(QEasingCurve::OutCubic);
        connect(grow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_grown = v.toDouble();
            update();
        });
        // A duration of 0 means no animation: the object is dropped and m_grown stays at its
        // initial 1, so the underline is drawn at full width at once. Otherwise m_grown goes to 0
        // before the start, or a paint ahead of the first animation step would flash the finished
        // line.
        if (grow->duration() > 0) {
            m_grown = 0;
            grow->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            delete grow;
        }
    }
    QSize sizeHint() const override { return {120, 36}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(appFont(13, m_selected ? 500 : 400));
        p.setPen(inkColor());
        // The text is centred in a box 3 px shorter than the button, which keeps it clear of the
        // underline in the last 2 px.
        p.drawText(rect().adjusted(0, 0, 0, -3), Qt::AlignCenter, text());
        if (m_selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::primaryColor());
            // The line grows from the middle to both sides: at width 120 and m_grown 0.5, w is 60
            // and the line runs from x = 30 to 90. It is 4 px high but starts 2 px above the
            // bottom edge, so the widget cuts off its lower half and only the upper corners look
            // round.
            const double w = width() * m_grown;
            p.drawRoundedRect(QRectF((width() - w) / 2, height() - 2, w, 4), 2, 2);
        } else {
            p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::getCommenBorderColor());
        }
    }

private:
    bool m_selected;
    // Share of the width the underline covers, from 0 to 1. It starts at 1 so that a half without
    // an animation needs no further step.
    double m_grown = 1;
};

QWidget* infoPanel(LeadDetailController* c, QWidget* parent) {
    QPointer<LeadDetailController> controller(c);
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("leadInfo"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // Rebuilds the whole panel, switch included, from the controller's present values. Emptying
    // the column comes first, since otherwise each run would add a second set of rows below the
    // old one.
    const auto fill = [controller, column, box] {
        retireLayoutContents(column);
        if (!controller) return;
        const QString singular = controller->singularName();
        const int tab = controller->selectedInfoTab.value();
        auto* halves = new QHBoxLayout;
        halves->setSpacing(0);
        // Tab 0 is the general half and every other value counts as the additional one. The row
        // choice further down uses the same test, so one half is underlined at a time and it
        // matches the rows shown.
        auto* general = new InfoHalf(singular + QStringLiteral(" info"), tab == 0, box);
        general->setObjectName(QStringLiteral("generalInfoTab"));
        auto* additional = new InfoHalf(QStringLiteral("Additional info"), tab != 0, box);
        additional->setObjectName(QStringLiteral("additionalInfoTab"));
        // A click only stores the selection. The subscription to selectedInfoTab then runs fill,
        // which replaces the very button that was clicked, so nothing here should rely on the
        // button afterwards.
        QObject::connect(general, &QAbstractButton::clicked, box, [controller] {
            if (controller) controller->selectedInfoTab.set(0);
        });
        QObject::connect(additional, &QAbstractButton::clicked, box, [controller] {
            if (controller) controller->selectedInfoTab.set(1);
        });
        halves->addWidget(general, 1);
        halves->addWidget(additional, 1);
        column->addLayout(halves);
        column->addSpacing(10);
        // Adds one field as two stacked labels, for example "City:" above its value. A missing key
        // leaves just the colon and a missing value an empty label; the row is not skipped. The
        // value may wrap, as custom fields can hold long text.
        const auto entry = [column, box](const QString& key, const QString& value, int weight) {
            auto* k = new CustomText(key + QLatin1Char(':'), {.size = 13, .weight = 500}, box);
            k->setObjectName(QStringLiteral("infoKey"));
            column->addWidget(k);
            auto* v = new CustomText(value, {.size = 13, .weight = weight, .isOverflow = false}, box);
            v->setWordWrap(true);
            v->setObjectName(QStringLiteral("infoValue"));
            column->addWidget(v);
            column->addSpacing(10);
        };
        // Additional fields show their value as stored. General ones go through infoValue, which
        // turns a lead source into its title, and they follow a first row that has the singular
        // name as key and the lead's own name as value.
        if (tab != 0) {
            for (const DataLine& l : controller->getAdditionalField())
                entry(l.key.value_or(QString()), l.value.value_or(QString()), 400);
        } else {
            entry(singular, controller->leadData.value().name.value_or(QString()), 300);
            for (const DataLine& l : controller->getGeneralField())
                entry(l.key.value_or(QString()), LeadDetailController::infoValue(l), 300);
        }
        column->addStretch(1);
    };
    // The column has to be filled once before any change arrives. Two values feed the panel, the
    // lead and the chosen half, so it listens to both.
    fill();
    c->leadData.subscribe(box, fill);
    c->selectedInfoTab.subscribe(box, fill);
    return box;
}

// The back row and the info panel are made once; only the head between them is rebuilt when the
// lead changes. The info panel keeps itself up to date through its own subscriptions.
QWidget* leftPane(LeadDetailController* c, QWidget* parent) {
    QPointer<LeadDetailController> controller(c);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("leadLeftPane"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 12, 14, 12);
    auto* back = new QHBoxLayout;
    auto* arrow = new IconButtonV2({.bgColor = Qt::transparent,
                                    .onTap =
                                        [] {
                                            // Without a navigator the tap does nothing.
                                            if (Navigator* nav = Navigator::instance()) nav->back();
                                        },
                                    .icon = IconKind::chevronLeft,
                                    .iconsize = 18,
                                    .showBorder = true},
                                   content);
    arrow->setObjectName(QStringLiteral("back"));
    back->addWidget(arrow);
    back->addWidget(new CustomText(QStringLiteral("Back to leads"), {.size = 14, .weight = 500}, content), 1);
    column->addLayout(back);
    // The head has a layout of its own so that fillHead can clear it without touching the back row
    // above, and so that the new content lands in the same place, above the info panel.
    auto* head = new QVBoxLayout;
    column->addLayout(head);
    const auto fillHead = [controller, head, content] {
        retireLayoutContents(head);
        if (!controller) return;
        // A lead without a contact gets neither avatar nor name, but the quick actions below still
        // appear.
        if (const std::optional<QString> name = controller->contactName()) {
            head->addWidget(getAvatharCustomSize(*name, 60, 20, content), 0, Qt::AlignHCenter);
            auto* text = new CustomText(*name, {.size = 15, .weight = 500, .align = Qt::AlignCenter}, content);
            text->setObjectName(QStringLiteral("leadContactName"));
            head->addWidget(text);
        }
        head->addWidget(quickActions(controller, content));
        const QList<ActivityLogModel>& logs = controller->leadData.value().activityLogs;
        // An empty log list gives no row at all, while a last entry without a date gives a row
        // that reads "Last activity: N/A". The entry is the last one in list order; no dates are
        // compared here.
        if (!logs.isEmpty()) {
            const auto& last = logs.last().date;
            // A small green dot, then the text, centred together.
            auto* row = new QWidget(content);
            row->setObjectName(QStringLiteral("lastActivityRow"));
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(6);
            h->addStretch(1);
            auto* dot = new QLabel(row);
            dot->setObjectName(QStringLiteral("lastActivityDot"));
            dot->setFixedSize(8, 8);
            dot->setStyleSheet(QStringLiteral("background: #3BCF88; border-radius: 4px;"));
            h->addWidget(dot, 0, Qt::AlignVCenter);
            // The date is turned into local time and written with the English locale, so AM and PM
            // do not follow the system language. An entry of 5 March 2024, 14:07 local time, reads
            // "Last activity: 05-03-2024 2:07 PM".
            auto* line = new CustomText(
                QStringLiteral("Last activity: ") +
                    (last
                         ? QLocale(QLocale::English).toString(last->toLocalTime(), QStringLiteral("dd-MM-yyyy h:mm AP"))
                         : QStringLiteral("N/A")),
                {.size = 12}, row);
            line->setObjectName(QStringLiteral("lastActivity"));
            h->addWidget(line);
            h->addStretch(1);
            head->addWidget(row);
        }
    };
    fillHead();
    c->leadData.subscribe(content, fillHead);
    column->addWidget(infoPanel(c, content), 1);
    auto* scroll = plainScroll(content, parent);
    scroll->setObjectName(QStringLiteral("leadLeftScroll"));
    // The selector names the object, which limits the border to this scroll area; a bare rule
    // would pass it on to the widgets inside. The name set above and the one in the selector must
    // therefore stay the same. HexArgb keeps the colour's transparency.
    scroll->setStyleSheet(QStringLiteral("QScrollArea#leadLeftScroll { border-right: 1px solid %1; }")
                              .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    return scroll;
}

QWidget* sectionBar(LeadDetailController* c, QWidget* parent) {
    QPointer<LeadDetailController> controller(c);
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("leadSectionBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 10, 14, 10);
    // Title, selected segment and buttons all depend on the section, so the bar is rebuilt at each
    // change of selectedTab. The stretches 1, 2 and 1 give the segments about half the width and
    // keep them near the middle.
    const auto fill = [controller, row, bar] {
        retireLayoutContents(row);
        if (!controller) return;
        auto* title = new CustomText(controller->getAppbarTitle(), {.size = 16, .weight = 600}, bar);
        title->setObjectName(QStringLiteral("leadSectionTitle"));
        row->addWidget(title, 1);
        auto* segments = new SegmentedControlWithActions(
            controller->tabs, controller->selectedTab.value(),
            [controller](int i) {
                if (controller) controller->selectedTab.set(i);
            },
            {}, bar);
        segments->setObjectName(QStringLiteral("leadSections"));
        row->addWidget(segments, 2);
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        // The section is read once per fill and copied into the "New" callback. That copy cannot
        // go stale, because a change of section replaces the button along with the rest of the
        // bar.
        const int tab = controller->selectedTab.value();
        if (tab >= 0 && tab <= 3) {
            auto* refresh = new RefreshButton(
                [controller] {
                    if (controller) controller->reload();
                },
                false, bar);
            refresh->setObjectName(QStringLiteral("refreshLead"));
            actions->addWidget(refresh);
        }
        // No filter over the notes: nothing could filter them (the lead holds them all).
        if (tab >= 1 && tab <= 3) {
            auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                          .titleColor = QColor(Qt::white),
                                          .iconColor = QColor(Qt::white),
                                          .onTap =
                                              [controller, tab] {
                                                  if (!controller) return;
                                                  if (tab == 1)
                                                      controller->addNote();
                                                  else if (tab == 2)
                                                      controller->addCallLog();
                                                  else
                                                      controller->addMeeting(true);
                                              },
                                          .title = QStringLiteral("New"),
                                          .icon = IconKind::add,
                                          .gap = 5},
                                         bar);
            add->setObjectName(QStringLiteral("newInSection"));
            actions->addWidget(add);
        }
        row->addLayout(actions, 1);
    };
    fill();
    c->selectedTab.subscribe(bar, fill);
    return bar;
}

QWidget* largeLayout(LeadDetailController* c) {
    QPointer<LeadDetailController> controller(c);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("LeadDetailLargeScreenView"));
    // Page 0 is the spinner and page 1 the content. The content is built right away and merely
    // hidden during a load, so its subscriptions can take in the new lead before it is shown
    // again.
    auto* stack = new QStackedWidget(page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(stack);
    auto* loading = new QWidget(stack);
    auto* centre = new QVBoxLayout(loading);
    auto* spinner = new CustomLoading(loading);
    spinner->setObjectName(QStringLiteral("leadLoading"));
    centre->addWidget(spinner, 0, Qt::AlignCenter);
    stack->addWidget(loading);
    auto* body = new QWidget(stack);
    auto* panes = new QHBoxLayout(body);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    panes->addWidget(leftPane(c, body), 1);
    auto* right = new QWidget(body);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(sectionBar(c, right));
    auto* sections = new QStackedWidget;
    sections->setObjectName(QStringLiteral("leadSectionStack"));
    // The order of these four must follow the controller's tabs list, because selectedTab is used
    // directly as the index into this stack.
    sections->addWidget(leadActivity(c, sections));
    sections->addWidget(leadNotes(c, false, sections));
    sections->addWidget(leadCall(c, sections));
    sections->addWidget(leadMeet(c, false, sections));
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(14, 0, 14, 14);
    holderColumn->addWidget(sections);
    holderColumn->addStretch(1);
    rightColumn->addWidget(plainScroll(holder, right), 1);
    panes->addWidget(right, 3);
    stack->addWidget(body);
    // Serves both stacks. A selection outside 0 to 3 is clamped, so 7 would show Meetings and -1
    // Activity instead of leaving the stack on whatever page it had.
    const auto show = [controller, stack, sections] {
        if (!controller) return;
        stack->setCurrentIndex(controller->isLoading.value() ? 0 : 1);
        sections->setCurrentIndex(std::clamp(controller->selectedTab.value(), 0, 3));
    };
    // Runs only after all pages are in place, since a QStackedWidget ignores an index for which it
    // has no page yet.
    show();
    c->isLoading.subscribe(page, show);
    c->selectedTab.subscribe(page, show);
    return page;
}

// The scaffold starts with an empty title and an empty action area. The title closure fills the
// first, again whenever the lead changes, and sync fills the second according to the tab.
QWidget* smallLayout(LeadDetailController* c) {
    QPointer<LeadDetailController> controller(c);
    PageScaffold s = makePageScaffold(QString(), nullptr, true);
    s.page->setObjectName(QStringLiteral("LeadDetailSmallScreenView"));
    auto* bar = s.page->findChild<CustomText*>();
    const auto title = [controller, s] {
        if (!controller) return;
        if (auto* t = s.page->findChild<QLabel*>(QStringLiteral("pageTitle")))
            t->setText(controller->singularName() + QStringLiteral(" Details"));
    };
    Q_UNUSED(bar);
    // A separate layout within the scaffold's action area, so that sync can clear the refresh
    // button and leave anything else there alone.
    auto* actions = new QHBoxLayout;
    s.actions->addLayout(actions);
    auto* tabBar = new QTabBar(s.page);
    tabBar->setObjectName(QStringLiteral("leadTabBar"));
    tabBar->setExpanding(false);
    tabBar->setUsesScrollButtons(true);
    for (const QString& t : c->mobileTabs) tabBar->addTab(t);
    // White on the primary fill: the tabs not chosen at 90 %, the chosen one whole over the green mark.
    tabBar->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 8px 14px; color: %1; background: %2; }"
                       "QTabBar::tab:selected { color: white; border-bottom: 2px solid #3BCF88; }")
            .arg(withOpacity(Qt::white, 0.9).name(QColor::HexArgb), ThemeHelper::primaryColor().name(QColor::HexArgb)));
    s.body->addWidget(tabBar);
    auto* pages = new QStackedWidget(s.page);
    pages->setObjectName(QStringLiteral("leadTabPages"));
    auto* info = new QWidget;
    auto* infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(10, 10, 10, 10);
    infoColumn->addWidget(quickActions(controller, info));
    infoColumn->addWidget(infoPanel(c, info), 1);
    // Gives a section its margins and a stretch below it, which holds a short list at the top of
    // the page. The info page does without, as its own column sets the margins and infoPanel ends
    // in a stretch.
    const auto wrap = [](QWidget* w) {
        auto* holder = new QWidget;
        auto* col = new QVBoxLayout(holder);
        col->setContentsMargins(10, 10, 10, 10);
        col->addWidget(w);
        col->addStretch(1);
        return holder;
    };
    // The pages stand in the order of mobileTabs. Info comes first, so each section's index is one
    // higher than in the large layout: Notes is 2 here and 1 there.
    pages->addWidget(plainScroll(info, pages));
    pages->addWidget(plainScroll(wrap(leadActivity(c, nullptr)), pages));
    pages->addWidget(plainScroll(wrap(leadNotes(c, true, nullptr)), pages));
    pages->addWidget(plainScroll(wrap(leadCall(c, nullptr)), pages));
    pages->addWidget(plainScroll(wrap(leadMeet(c, true, nullptr)), pages));
    s.body->addWidget(pages, 1);
    auto* fab = new RoundedIconButton(IconKind::add,
                                      {.iconColor = Qt::white,
                                       .circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 16,
                                       .onTap =
                                           [controller] {
                                               if (!controller) return;
                                               // This button is made once and stays, so it has to
                                               // read the tab at the moment of the tap. Tabs 0 and
                                               // 1 have no branch, and sync hides the button on
                                               // them.
                                               const int tab = controller->selectedMobileTab.value();
                                               if (tab == 2)
                                                   controller->addNote();
                                               else if (tab == 3)
                                                   controller->addCallLog();
                                               else if (tab == 4)
                                                   controller->addMeeting(false);
                                           }},
                                      s.page);
    fab->setObjectName(QStringLiteral("leadAddButton"));
    auto* fabRow = new QHBoxLayout;
    fabRow->addStretch(1);
    fabRow->addWidget(fab);
    fabRow->setContentsMargins(0, 0, 16, 16);
    s.body->addLayout(fabRow);
    // Connected only after the tabs have been added: a QTabBar selects its first tab by itself and
    // emits currentChanged(0), which would overwrite a selection the controller already holds,
    // such as 3.
    QObject::connect(tabBar, &QTabBar::currentChanged, s.page, [controller](int i) {
        if (controller) controller->selectedMobileTab.set(i);
    });
    const auto sync = [controller, tabBar, pages, fab, actions, s] {
        if (!controller) return;
        const int tab = controller->selectedMobileTab.value();
        // After a tap the bar already stands on this tab and is left alone. It is moved only when
        // the selection came from the controller, for instance when the page is built with tab 3
        // stored.
        if (tabBar->currentIndex() != tab) tabBar->setCurrentIndex(tab);
        pages->setCurrentIndex(std::clamp(tab, 0, 4));
        // The range matches the three tabs the add button has an action for. Refresh covers one
        // more, Activity, and is left out on Info.
        fab->setVisible(tab >= 2 && tab <= 4);
        retireLayoutContents(actions);
        if (tab >= 1 && tab <= 4) {
            auto* refresh = new RefreshButtonMobile(
                [controller] {
                    if (controller) controller->reload();
                },
                s.page);
            refresh->setObjectName(QStringLiteral("refreshLead"));
            actions->addWidget(refresh);
        }
    };
    sync();
    title();
    c->selectedMobileTab.subscribe(s.page, sync);
    c->leadData.subscribe(s.page, title);
    return s.page;
}

}  // namespace

LeadDetailView::LeadDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LeadDetailView"));
    Registry& r = Registry::instance();
    // Registers the builder only if no controller is known yet, so one put there earlier, with its
    // route arguments, is kept. This has to come before find, which relies on the registration.
    r.lazyPutIfMissing<LeadDetailController>(&LeadDetailBinding::build);
    LeadDetailController* c = r.find<LeadDetailController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions, so each is built when it is asked for. They receive the
    // plain pointer and use it straight away, which means the controller must still exist whenever
    // one of them is called.
    column->addWidget(new ResponsiveWidget([c] { return largeLayout(c); }, {}, [c] { return smallLayout(c); }, this));
}

}  // namespace kemora::lead_detail
