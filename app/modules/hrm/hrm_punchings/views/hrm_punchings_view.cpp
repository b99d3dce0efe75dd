// The punch log. Wide windows: the bar "Punchings" (refresh, "Filter", "View"), then the grid with its
// photo buttons and the pager, or the photo cards in a masonry with the same pager. Narrow windows:
// the bar "Punchings Report" over the notice to switch to the desktop layout.
#include "app/modules/hrm/hrm_punchings/views/hrm_punchings_view.h"

#include "app/helpers/lookup_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/local_pickers.h"
#include "app/widgets/staggered_grid.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::hrm_punchings {

// Named, not anonymous: the module's files compile together with others.
namespace punch_log {

const QColor kGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kRed = QColor::fromRgba(0xFFEB6363);
const QColor kOrange = QColor::fromRgba(0xFFF6761A);

// The session's punch log with this page's filter panel (unless a test put its own in).
HrmPunchingsController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<HrmPunchingsController>(Scope::Session);
    HrmPunchingsController* c = r.find<HrmPunchingsController>();
    if (!c->openFilter) c->openFilter = openPunchFilter;
    return c;
}

QList<LocationModel> sessionLocations() {
    const SessionState* s = SessionState::current();
    return s ? s->allLocations.value() : QList<LocationModel>();
}

// Only a secure address is fetched; anything else counts as no photo.
QString photoUrl(const QString& image) {
    return image.startsWith(QLatin1String("https://")) ? image : QString();
}

// The "Image" cell's button opens the punch's one photo.
void watchPhotoButtons(ListGrid* list, HrmPunchingsController* c) {
    new RowTaps(
        list, c, [c] { return c->grid.tableColumns; }, {QStringLiteral("image")},
        [c](const RowTap& tap) {
            for (const HrmAttendancePunchModel& p : c->punchList)
                if (p.id.value_or(QString()) == tap.row.id && !p.image.value_or(QString()).isEmpty())
                    previewImagesDialog({p.image.value_or(QString())});
            return true;
        });
}

QList<GridColumn> drawnColumns() {
    QList<GridColumn> columns = hrmPunchingColumns();
    for (GridColumn& col : columns) {
        if (col.key != QLatin1String("image")) continue;
        col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
            if (value.toString().isEmpty()) return;
            p.setRenderHint(QPainter::Antialiasing);
            const QRect button(cell.center().x() - 16, cell.center().y() - 16, 32, 32);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(kOrange, 0.1));
            p.drawRoundedRect(button, 8, 8);
            p.drawPixmap(button.adjusted(8, 8, -8, -8), iconPixmap(IconKind::zoom, kOrange, 16));
        };
    }
    return columns;
}

QWidget* gridView(HrmPunchingsController* c, QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    c->grid.tableColumns = drawnColumns();
    QPointer<HrmPunchingsController> self(c);
    auto* rows = new RecordTableModel<HrmAttendancePunchModel>(
        c->grid.tableColumns,
        RecordTableModel<HrmAttendancePunchModel>::NumberedRowBuilder(
            [self](const HrmAttendancePunchModel& p, qsizetype i) {
                return hrmPunchingRow(self ? self->grid.tableColumns : hrmPunchingColumns(), p, i, sessionLocations());
            }),
        view);
    rows->bind(c->punchList);
    auto* list = new ListGrid(
        c->grid, {.variant = ListGridVariant::allRows,
                  .grid = {.style = {.borderRadius = 10, .isScaleMode = true, .rowHeight = 50}, .filterRow = true},
                  .rows = rows});
    list->setObjectName(QStringLiteral("punchGrid"));
    watchPhotoButtons(list, c);
    column->addWidget(list, 1);
    return view;
}

QWidget* punchCard(const HrmAttendancePunchModel& p, int photoHeight, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("PunchCard"));
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    card->setStyleSheet(QStringLiteral("#PunchCard { background: %1; border-radius: 8px; border: 1px solid %2; }")
                            .arg(ground.name(), ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(6);
    const QString image = p.image.value_or(QString());
    auto* photo = new NetworkImage(photoUrl(image), QSize(200, photoHeight), &paintImagePlaceholder, card);
    photo->setObjectName(QStringLiteral("punchPhoto"));
    photo->setFixedHeight(photoHeight);
    photo->setRadius(8);
    if (!image.isEmpty()) {
        auto* open = new QPushButton(photo);
        open->setObjectName(QStringLiteral("punchPhotoOpen"));
        open->setFlat(true);
        open->setCursor(Qt::PointingHandCursor);
        open->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        QObject::connect(open, &QPushButton::clicked, open, [image] { previewImagesDialog({image}); });
        struct Fill : QObject {
            QWidget* button;
            explicit Fill(QWidget* b) : QObject(b), button(b) { b->parentWidget()->installEventFilter(this); }
            bool eventFilter(QObject* w, QEvent* e) override {
                if (e->type() == QEvent::Resize) button->setGeometry(static_cast<QWidget*>(w)->rect());
                return false;
            }
        };
        new Fill(open);
    }
    column->addWidget(photo);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->setSpacing(4);
    auto* who = new QHBoxLayout;
    const QString name = punchStaffName(p);
    who->addWidget(getAvatharCustomSize(name.trimmed().isEmpty() ? QStringLiteral("?") : name.trimmed(), 32, 12, card));
    who->addWidget(new CustomText(name, {.size = 13, .weight = 600, .maxLines = 2}, card), 1);
    const QString type = p.type.value_or(QString());
    auto* badge =
        new CustomText(type, {.size = 11, .color = QColor(Qt::white), .weight = 600, .align = Qt::AlignCenter}, card);
    badge->setObjectName(QStringLiteral("punchType"));
    // Green only for a punch in; anything else is red.
    const QColor badgeColour = type == QLatin1String("In") ? kGreen : kRed;
    badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 5px; padding: 2px 8px;").arg(badgeColour.name()));
    who->addWidget(badge);
    body->addLayout(who);
    const auto line = [&](const QString& title, const QString& value) {
        auto* l = new CustomText(title + value, {.size = 12}, card);
        l->setObjectName(QStringLiteral("punchLine"));
        body->addWidget(l);
    };
    line(QStringLiteral("Date: "), punchDateText(p));
    line(QStringLiteral("Location: "), locationNameFromId(sessionLocations(), p.location.value_or(QString())));
    line(QStringLiteral("Mode: "), p.mode.value_or(QString()).toUpper());
    column->addLayout(body);
    return card;
}

QWidget* cardsView(HrmPunchingsController* c, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("punchCards"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPointer<HrmPunchingsController> self(c);
    QPointer<QScrollArea> area(scroll);
    const auto fill = [self, area] {
        if (!self || !area) return;
        Navigator* nav = Navigator::instance();
        const QWidget* window = nav && nav->host() ? nav->host()->window() : area->window();
        const int photoHeight = qMax(80, window->height() / 5);
        auto* masonry = new StaggeredGrid(punchCardColumns(window->width()), 10, 10);
        masonry->setObjectName(QStringLiteral("punchMasonry"));
        for (const HrmAttendancePunchModel& p : self->punchList) masonry->addTile(punchCard(p, photoHeight, masonry));
        swapScrollContent(area, masonry);
    };
    c->punchList.subscribe(scroll, fill);
    fill();
    return scroll;
}

QWidget* largeView(HrmPunchingsController* c) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmPunchingsLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(0);
    auto* slot = new QWidget(view);
    auto* slotColumn = new QVBoxLayout(slot);
    slotColumn->setContentsMargins(0, 0, 0, 0);
    QPointer<HrmPunchingsController> self(c);
    QPointer<QWidget> guard(slot);
    const auto show = [self, guard, slotColumn] {
        if (!self || !guard) return;
        retireLayoutRows(slotColumn);
        slotColumn->addWidget(self->viewType() == 1 ? cardsView(self, guard) : gridView(self, guard));
    };
    c->viewType.subscribe(slot, show);
    show();
    column->addWidget(slot, 1);
    column->addWidget(listPagerSlot(c, QStringLiteral("punchPager"), view));
    return view;
}

QWidget* smallView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("HrmPunchingsSmallScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SwitchToDesktopModView(false, view), 1);
    return view;
}

// The bar's buttons on wide windows: refresh, "Filter", "View".
void addActions(HrmPunchingsController* c, QBoxLayout* actions, QWidget* parent) {
    QPointer<HrmPunchingsController> self(c);
    auto* refresh = new RefreshButtonMobile(
        [self] {
            if (self) {
                auto t = self->getPunchData();
                Q_UNUSED(t);
            }
        },
        parent);
    refresh->setObjectName(QStringLiteral("punchRefresh"));
    actions->addWidget(refresh);
    auto* filter = new IconButtonV2({.bgColor = Qt::transparent,
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 6,
                                     .showBorder = true});
    filter->setObjectName(QStringLiteral("punchFilterButton"));
    actions->addWidget(filter);
    // The button shows the layout it switches to: a list while the cards show, a grid while the grid does.
    auto* viewSlot = new QWidget(parent);
    auto* viewLine = new QHBoxLayout(viewSlot);
    viewLine->setContentsMargins(0, 0, 0, 0);
    QPointer<QWidget> slotGuard(viewSlot);
    const auto buildView = [self, slotGuard, viewLine] {
        if (!self || !slotGuard) return;
        retireLayoutRows(viewLine);
        auto* viewButton = new IconButtonV2({.bgColor = Qt::transparent,
                                             .onTap =
                                                 [self] {
                                                     if (self) self->toggleView();
                                                 },
                                             .title = QStringLiteral("View"),
                                             .icon = self->viewType() == 1 ? IconKind::menu : IconKind::grid,
                                             .gap = 6,
                                             .showBorder = true});
        viewButton->setObjectName(QStringLiteral("punchViewButton"));
        viewLine->addWidget(viewButton);
    };
    c->viewType.subscribe(viewSlot, buildView);
    buildView();
    actions->addWidget(viewSlot);
}

}  // namespace punch_log

int punchCardColumns(int windowWidth) {
    return windowWidth > 1950 ? 5 : 4;
}

void openPunchFilter(HrmPunchingsController* controller) {
    QPointer<HrmPunchingsController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                auto* staff = HrmUserDropDownSearch(
                    // The staff the HRM area has loaded.
                    [] {
                        auto* landing = Registry::instance().findIfRegistered<HrmLandingController>();
                        return landing ? landing->staffList.value() : QList<HrmUserModel>();
                    },
                    {.controller = &c->staffSearchText},
                    [c](const HrmUserModel& s) {
                        if (c) c->selectedStaffId = s.id.value_or(QString());
                    });
                staff->setObjectName(QStringLiteral("punchFilterStaff"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("User"), staff));
                column->addWidget(dividerLine());
                QList<DropDownItem> shifts;
                if (auto* s = Registry::instance().findIfRegistered<HrmShiftsController>())
                    for (const HrmShiftModel& m : s->shifts)
                        shifts << DropDownItem{m.id.value_or(QString()), m.name.value_or(QString())};
                auto* shift =
                    new CustomDropDownList(QStringLiteral("Shift"), shifts, [c](const QString& v, FocusNode*) {
                        if (c) c->selectedShiftId = v;
                    });
                shift->setObjectName(QStringLiteral("punchFilterShift"));
                shift->setValue(c->selectedShiftId());
                column->addWidget(new FormChildWithTitle(QStringLiteral("Shift"), shift));
                column->addWidget(dividerLine());
                auto* dateLine = new CustomText(QString(), {.size = 13, .weight = 500});
                dateLine->setObjectName(QStringLiteral("punchFilterDateLine"));
                auto showRange = [c, dateLine] {
                    if (!c) return;
                    const QString from = c->fromDateText.text(), to = c->toDateText.text();
                    dateLine->setText(from.isEmpty() || to.isEmpty()
                                          ? QStringLiteral("Date:")
                                          : QStringLiteral("Date: (") + from + QStringLiteral(" to ") + to +
                                                QLatin1Char(')'));
                };
                showRange();
                column->addWidget(dateLine);
                auto* range = new DateFilterDropDown(QStringLiteral("Select Date"),
                                                     [c, showRange](const QString& start, const QString& end) {
                                                         if (!c) return;
                                                         c->fromDateText.setText(start);
                                                         c->toDateText.setText(end);
                                                         showRange();
                                                     });
                range->setObjectName(QStringLiteral("punchFilterDate"));
                column->addWidget(range);
                column->addWidget(dividerLine());
                auto* locations = new IconButtonV2({.bgColor = Qt::transparent,
                                                    .onTap =
                                                        [c] {
                                                            if (c) showMultiLocationFilter(&c->selectedLocations, {});
                                                        },
                                                    .title = QStringLiteral("Locations"),
                                                    .icon = IconKind::location,
                                                    .gap = 6,
                                                    .showBorder = true});
                locations->setObjectName(QStringLiteral("punchFilterLocations"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"), locations));
                // The chosen locations as chips, wrapping to further lines.
                auto* chips = new QWidget;
                chips->setObjectName(QStringLiteral("punchFilterChosenLocations"));
                auto* flow = new FlowLayout(chips, 6);
                flow->setContentsMargins(0, 0, 0, 0);
                QPointer<QWidget> chipsGuard(chips);
                const auto showChosen = [c, chipsGuard, flow] {
                    if (!c || !chipsGuard) return;
                    retireLayoutContents(flow);
                    for (const MultiSelectItem& item : c->selectedLocations) {
                        auto* chip = new QLabel(item.key.toString(), chipsGuard);
                        chip->setObjectName(QStringLiteral("punchFilterLocationChip"));
                        chip->setFont(appFont(12, 500));
                        chip->setStyleSheet(
                            QStringLiteral(
                                "QLabel { background: %1; color: %2; border-radius: 12px; padding: 4px 12px; }")
                                .arg(withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb),
                                     ThemeHelper::primaryColor().name()));
                        flow->addWidget(chip);
                    }
                };
                c->selectedLocations.subscribe(chips, showChosen);
                showChosen();
                column->addWidget(chips);
            },
            [c] {
                if (c) {
                    auto t = c->filterHandler(false);
                    Q_UNUSED(t);
                }
            },
            [c] {
                if (c) {
                    auto t = c->filterHandler(true);
                    Q_UNUSED(t);
                }
            });
    });
}

QWidget* punchingsPage() {
    HrmPunchingsController* c = punch_log::controller();
    Navigator* nav = Navigator::instance();
    const bool small = ResponsiveWidget::isSmallScreen(nav ? nav->host() : nullptr);
    PageScaffold page = makePageScaffold(small ? QStringLiteral("Punchings Report") : QStringLiteral("Punchings"),
                                         nullptr, small, false);
    page.page->setObjectName(QStringLiteral("HrmPunchingsView"));
    page.body->setContentsMargins(0, 0, 0, 0);
    if (!c) return page.page;
    QPointer<HrmPunchingsController> p(c);
    auto* responsive = new ResponsiveWidget([p]() -> QWidget* { return p ? punch_log::largeView(p) : new QWidget; },
                                            nullptr, [] { return punch_log::smallView(); }, page.page);
    if (!small) punch_log::addActions(c, page.actions, page.page);
    page.body->addWidget(responsive, 1);
    new kemora::LoadingOverlay(c->isLoading, page.page);
    return page.page;
}

}  // namespace kemora::hrm_punchings
