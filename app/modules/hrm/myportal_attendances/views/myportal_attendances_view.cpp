/*
 * Shows the attendance days held by the session's controller and lets the user refresh, page and
 * filter them. The bar's refresh button, the pager and the sheet's buttons call the controller;
 * its observable values then redraw the list, the loading overlay and the sheet's date line, so
 * the widgets pass nothing to each other directly. Page and sheet reach the same controller
 * through controller(). Callbacks hold it by a guarded pointer, because it belongs to the session
 * and not to the widgets.
 */
#include "app/modules/hrm/myportal_attendances/views/myportal_attendances_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/controllers/myportal_attendances_controller.h"
#include "app/modules/hrm/kit/widgets/portal_loading_overlay.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::myportal_attendances {

namespace {

// Registers the controller before finding it, since the portal's shell creates the view directly,
// without running the route's binding. The scope matches the binding's, so it makes no difference
// which of the two registers it first.
MyportalAttendancesController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<MyportalAttendancesController>(Scope::Session);
    return r.find<MyportalAttendancesController>();
}

QWidget* headerBar(MyportalAttendancesController* c, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("portalAttendanceBar"));
    bar->setFixedHeight(52);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 4, 10, 4);
    row->addWidget(new CustomText(QStringLiteral("Attendance"), {.size = 16, .weight = 500}, bar), 1);
    QPointer<MyportalAttendancesController> self(c);
    // The theme is read once here, so the button keeps these colours until the bar is built again.
    const bool light = getThemeStatus();
    auto* refresh = new IconButtonV2({.bgColor = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2),
                                      .iconColor = light ? ThemeHelper::primaryColor() : QColor(Qt::white),
                                      .onTap =
                                          [self] {
                                              if (!self) return;
                                              // The result is kept in a local only to be dropped:
                                              // nothing here waits for the load, and its outcome
                                              // arrives through the controller's values.
                                              auto load = self->getAttendanceData();
                                              Q_UNUSED(load);
                                          },
                                      .icon = IconKind::refresh,
                                      .iconsize = 18,
                                      .showBorder = true},
                                     bar);
    refresh->setObjectName(QStringLiteral("attendanceRefresh"));
    row->addWidget(refresh);
    row->addSpacing(8);
    auto* filter =
        new FilterButtonMobile([] { customBottomSheetMobile(&attendanceFilterSheet); }, IconKind::filter, bar);
    filter->setObjectName(QStringLiteral("attendanceFilter"));
    row->addWidget(filter);
    return bar;
}

// Builds the scrolling list. Nothing is patched in place: each fill makes a new body with its
// cards and pager from the controller's current values and swaps it into the scroll area.
QWidget* listBody(MyportalAttendancesController* c) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QPointer<MyportalAttendancesController> self(c);
    const auto fill = [self, scroll] {
        if (!self) return;
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("portalAttendanceList"));
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(12, 4, 12, 12);
        column->setSpacing(10);
        for (const HrmAttendanceModel& day : self->attendanceList.value())
            column->addWidget(new AttendanceMobileCard(day, body));
        column->addSpacing(20);
        // The pager gets a copy of the figures, so it shows new ones only after the next fill.
        PaginationFigures figures;
        figures.from = self->from.value();
        figures.to = self->to.value();
        figures.totalDocs = self->totalDocs.value();
        figures.pageNo = self->pageNo.value();
        figures.limit = QString::number(self->limit.value());
        figures.totalPages = self->totalPages.value();
        auto* pager = new PaginationWidgetV2(
            figures,
            [self](int page, int limit) {
                if (!self) return;
                auto load = self->getData(page, limit);
                Q_UNUSED(load);
            },
            false, body);
        pager->setObjectName(QStringLiteral("attendancePager"));
        column->addWidget(pager);
        column->addStretch(1);
        swapScrollContent(scroll, body);
    };
    // These four values trigger a rebuild; from, to and totalPages are just read during one. A new
    // figure that must redraw the list by itself needs its own subscription here.
    c->attendanceList.subscribe(scroll, fill);
    c->totalDocs.subscribe(scroll, fill);
    c->pageNo.subscribe(scroll, fill);
    c->limit.subscribe(scroll, fill);
    // Draws what the controller already holds, so a page opened again shows its days without
    // waiting for a change.
    fill();
    return scroll;
}

QWidget* smallScreenView(MyportalAttendancesController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("MyportalAttendancesSmallscreenView"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(headerBar(c, page));
    // The list has its own container so that the overlay, a child of it, is clipped to the list's
    // area and leaves the bar above usable during a load.
    auto* under = new QWidget(page);
    auto* underColumn = new QVBoxLayout(under);
    underColumn->setContentsMargins(0, 0, 0, 0);
    underColumn->addWidget(listBody(c));
    column->addWidget(under, 1);
    // Created after the list has been added, because Qt stacks a later sibling on top; made
    // earlier, it would lie beneath the list.
    auto* overlay = new hrm_kit::PortalLoadingOverlay(under);
    QPointer<MyportalAttendancesController> self(c);
    const auto loading = [self, overlay] { overlay->setVisible(self && self->isLoading.value()); };
    c->isLoading.subscribe(overlay, loading);
    // Sets the first state by hand, as a load may already be running or already be over when the
    // page is built.
    loading();
    return page;
}

}  // namespace

namespace {
// Shared by sizeHint and paintEvent, which must agree on the card's height. kPad is the side
// padding; the 10 pixels above and below are written out in both places.
constexpr int kPad = 14;
constexpr int kTitleHeight = 26;
constexpr int kRowHeight = 20;
}  // namespace

// Prepares all the texts once, so painting only has to draw them. The card keeps no reference to
// the day and does not follow later changes to it.
AttendanceMobileCard::AttendanceMobileCard(const HrmAttendanceModel& day, QWidget* parent) : QFrame(parent) {
    using C = MyportalAttendancesController;
    setObjectName(QStringLiteral("portalAttendanceCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A missing flag counts as not completed and shows as "No".
    m_completed = day.isCompleted.value_or(false);
    // The day is shown in local time: 20:00 UTC already belongs to the next day in a UTC+6 zone.
    // Without a date only the caption remains.
    m_title = QStringLiteral("Date : ") +
              (day.date ? day.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString());
    // The "Completed" row must stay last and end in exactly "Yes" or "No", because paintEvent
    // colours the answer of the last row and cuts it off by its length.
    m_rows = {
        {QStringLiteral("Shift : ") + (day.shift ? day.shift->name.value_or(QString()) : QString()),
         QStringLiteral("Work Minutes : ") + C::workMinutesText(day)},
        {QStringLiteral("Clock In : ") + C::clockInText(day), QStringLiteral("Out : ") + C::clockOutText(day)},
        {QStringLiteral("Total Salary : ") + C::amount(day.totalSalary),
         QStringLiteral("Late Time : ") + C::amount(day.lateMinutes)},
        {QStringLiteral("Bonus Amount : ") + C::amount(day.bonusAmount),
         QStringLiteral("Over Time : ") + C::amount(day.overTimeMinutes)},
        {QStringLiteral("Deductions : ") + C::amount(day.deductionAmount),
         QStringLiteral("Break Used : ") + C::amount(day.breakMinutesTaken) + QLatin1Char('/') +
             C::amount(day.breakMinutesAllowed)},
        {QStringLiteral("No. of Shifts : ") + C::amount(day.noOfShifts),
         QStringLiteral("Completed : ") + (m_completed ? QStringLiteral("Yes") : QStringLiteral("No"))},
    };
    // The texts are painted and not held in child labels, so a screen reader gets them from here,
    // one per line.
    setAccessibleName(texts().join(QLatin1Char('\n')));
}

QStringList AttendanceMobileCard::texts() const {
    QStringList out{m_title};
    for (const auto& [left, right] : m_rows) out << left << right;
    return out;
}

// Six rows give 20 + 26 + 6 * 20 = 166 pixels. The vertical size policy is fixed, so this is the
// height the card gets, and it follows the number of rows.
QSize AttendanceMobileCard::sizeHint() const {
    return QSize(320, 2 * 10 + kTitleHeight + kRowHeight * int(m_rows.size()));
}

void AttendanceMobileCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the ground gets no outline. A real pen has to be set again before the texts,
    // as Qt draws no text without one.
    p.setPen(Qt::NoPen);
    p.setBrush(getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
    const QColor ink = inkColor();
    const int width = this->width() - 2 * kPad;
    p.setPen(ink);
    p.setFont(appFont(15, 600));
    p.drawText(QRect(kPad, 10, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_title, Qt::ElideRight, width));
    p.setFont(appFont(13));
    // Taken after the row font is set; the title above was measured with its own, larger font.
    const QFontMetrics metrics = p.fontMetrics();
    // Rows start at 36, below the title. The sixth starts at 136 and ends at 156, which leaves the
    // 10 pixels at the bottom that sizeHint counts.
    int y = 10 + kTitleHeight;
    for (int i = 0; i < m_rows.size(); ++i, y += kRowHeight) {
        const QRect line(kPad, y, width, kRowHeight);
        const auto& [left, right] = m_rows.at(i);
        p.setPen(ink);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(left, Qt::ElideRight, width / 2));
        if (i == m_rows.size() - 1) {
            // "Yes" in green, "No" in red after the caption.
            const QString answer = m_completed ? QStringLiteral("Yes") : QStringLiteral("No");
            // "Completed : Yes" has 15 characters; without the 3 of the answer, the 12 of
            // "Completed : " remain.
            const QString caption = right.left(right.size() - answer.size());
            const int answerWidth = metrics.horizontalAdvance(answer);
            p.setPen(m_completed ? QColor::fromRgba(0xFF3BCF88) : QColor::fromRgba(0xFFEB6363));
            p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, answer);
            p.setPen(ink);
            // The caption's right edge moves left by the answer's width, so the two differently
            // coloured pieces read as one text.
            p.drawText(line.adjusted(0, 0, -answerWidth, 0), Qt::AlignRight | Qt::AlignVCenter, caption);
        } else {
            // Each text gets at most half the width, 146 pixels on a card 320 wide. The right one
            // is shortened at its start, so that the value at its end stays visible.
            p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, metrics.elidedText(right, Qt::ElideLeft, width / 2));
        }
    }
}

// Returns three widgets without a parent, from top to bottom; the receiver has to take them over.
// The date line follows the controller, so dates picked earlier in the session are there again if
// it still holds them.
QList<QWidget*> attendanceFilterSheet() {
    MyportalAttendancesController* c = controller();
    QPointer<MyportalAttendancesController> self(c);
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("attendanceDateLine"));
    auto* lineRow = new QHBoxLayout(line);
    lineRow->setContentsMargins(0, 0, 0, 0);
    lineRow->addWidget(new CustomText(QStringLiteral("Date:"), {.size = 15}, line));
    auto* label = new CustomText(QString(), {.size = 15}, line);
    lineRow->addWidget(label);
    auto* range = new CustomText(QString(), {.size = 13, .color = QColor(Qt::gray)}, line);
    range->setObjectName(QStringLiteral("attendanceRange"));
    lineRow->addWidget(range, 1);
    const auto show = [self, label, range] {
        if (!self) return;
        label->setText(self->dateLabel.value());
        const QString from = self->fromDateText.text.value();
        const QString to = self->toDateText.text.value();
        // The range appears only when both ends are set; with just one of them the text is empty.
        range->setText(!from.isEmpty() && !to.isEmpty()
                           ? QStringLiteral("(") + from + QStringLiteral(" to ") + to + QLatin1Char(')')
                           : QString());
    };
    c->dateLabel.subscribe(line, show);
    c->fromDateText.text.subscribe(line, show);
    c->toDateText.text.subscribe(line, show);
    show();

    auto* picker =
        new DateFilterDropDown(QStringLiteral("Select Date"), [self](const QString& start, const QString& end) {
            if (!self) return;
            // Both ends are written to the controller, where the date line picks them up. This
            // callback starts no load itself; that is left to the buttons below.
            self->fromDateText.setText(start);
            self->toDateText.setText(end);
            self->dateLabel.refresh();
        });
    picker->setObjectName(QStringLiteral("attendanceDatePicker"));

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    const QColor orange = QColor::fromRgba(0xFFF6761A);
    // Shared by both buttons: true resets the filter, false applies it. The sheet closes without
    // waiting for the load. closeTopDialog is given no target, so it must run while the sheet is
    // the topmost dialog.
    const auto run = [self](bool reset) {
        if (!self) return;
        auto load = self->filterHandler(reset);
        Q_UNUSED(load);
        Navigator::closeTopDialog();
    };
    auto* reset = new IconButtonV2({.bgColor = Qt::transparent,
                                    .titleColor = orange,
                                    .iconColor = orange,
                                    .onTap = [run] { run(true); },
                                    .title = QStringLiteral("Reset"),
                                    .icon = IconKind::clear,
                                    .gap = 6,
                                    .showBorder = true,
                                    .borderColor = orange},
                                   buttons);
    reset->setObjectName(QStringLiteral("attendanceReset"));
    reset->setFixedHeight(55);
    auto* filter = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap = [run] { run(false); },
                                     .title = QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = 6},
                                    buttons);
    filter->setObjectName(QStringLiteral("attendanceApply"));
    filter->setFixedHeight(55);
    // The stretch factors share the width one to two, which makes "Filter" the wider button.
    row->addWidget(reset, 1);
    row->addWidget(filter, 2);
    return {line, picker, buttons};
}

MyportalAttendancesView::MyportalAttendancesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MyportalAttendancesView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pointer is checked whenever the page is built, and an empty widget stands in if the
    // controller is gone by then.
    QPointer<MyportalAttendancesController> c(controller());
    // The portal shows its pages only on small windows; the route opened by name on a wide one gets
    // the same page.
    const auto build = [c]() -> QWidget* { return c ? smallScreenView(c) : new QWidget; };
    layout->addWidget(new ResponsiveWidget(build, nullptr, build, this));
}

}  // namespace kemora::myportal_attendances
