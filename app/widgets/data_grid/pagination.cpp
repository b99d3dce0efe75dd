/*
 * Turns paging figures into rows of buttons, and taps on them into page requests. pageWindow()
 * chooses which zero-based pages appear, and both pager classes make a PagerButton for each slot
 * they show. PaginationWidgetV2 keeps a checked copy of its figures and reports a zero-based page
 * with a row limit; a tap does not move its current page, which changes only when new figures
 * arrive. LazyPagination reports one-based pages without a limit. pagerSlot() keeps a pager in
 * step with reactive fields, updating or rebuilding it in a later turn of the event loop.
 */
#include "app/widgets/data_grid/pagination.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/toasts.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace kemora {

// The limit is carried as text because the page-size drop-down matches it against its text
// choices; limitNumber() turns it back into a number for requests.
PaginationFigures pagingFigures(const ListPaging& list) {
    return {.from = list.from(),
            .to = list.to(),
            .totalDocs = list.totalDocs(),
            .pageNo = list.pageNo(),
            .limit = QString::number(list.limit()),
            .totalPages = list.totalPages()};
}

// Takes and returns zero-based page indexes, in ascending order; callers add 1 for display. No
// pages gives an empty list, and up to six pages are all listed. Beyond that there is at most one
// ellipsis, standing at the middle page.
QList<PageSlot> pageWindow(qint64 totalPages, qint64 pageNo) {
    QList<PageSlot> out;
    if (totalPages <= 0) return out;
    if (totalPages <= 6) {
        for (qint64 i = 0; i < totalPages; ++i) out.append({PageSlot::number, i});
        return out;
    }
    // The current page kept within -1 .. totalPages, so that its neighbours never overflow.
    const qint64 current = std::clamp<qint64>(pageNo, -1, totalPages);
    const qint64 middle = totalPages / 2 + totalPages % 2;  // totalPages / 2 rounded up
    // The first page shows indexes 0 to 2, any other page itself and its neighbours, and the last
    // three pages always show. With 20 pages and pageNo 5, indexes 4, 5, 6 and 17, 18, 19 are
    // numbers, and the middle, 10, becomes the ellipsis. With pageNo 10 the middle is the current
    // page, so it is a number and no ellipsis appears.
    const auto shown = [&](qint64 i) {
        return (current == 0 && i <= 2) || (i >= current - 1 && i <= current + 1) || i > totalPages - 4;
    };
    // The few pages that can be shown, and the middle one, in order.
    QList<qint64> candidates{
        0, 1, 2, current - 1, current, current + 1, middle, totalPages - 3, totalPages - 2, totalPages - 1};
    // Candidates overlap: on page 1 the neighbours are again 0, 1 and 2. std::unique only drops
    // equal values that stand side by side, so the sort must come first. At most ten values are
    // looked at, however many pages there are.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const qint64 i : candidates) {
        // Neighbours can fall outside the list: current - 1 is -1 on the first page, and current +
        // 1 equals totalPages on the last.
        if (i < 0 || i >= totalPages) continue;
        if (shown(i))
            out.append({PageSlot::number, i});
        else if (i == middle)
            out.append({PageSlot::ellipsis, i});
    }
    return out;
}

// Returns a frame that holds the pager made by build() and follows the given fields. When a pager
// exists and update is given, update gets it first, and only a false answer replaces it with a new
// one. build() may return null, which leaves the frame empty until the next change.
QWidget* pagerSlot(std::function<QWidget*()> build, std::initializer_list<const RxBase*> fields, QWidget* parent,
                   std::function<bool(QWidget* pager)> update) {
    auto* frame = new QWidget(parent);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    // Shared, because rebuild is copied into the callbacks below and every copy must see the same
    // current pager. The QPointer turns null if the pager is deleted elsewhere, so the next run
    // builds a new one.
    auto current = std::make_shared<QPointer<QWidget>>();
    auto rebuild = [box, current, build = std::move(build), update = std::move(update)] {
        if (QWidget* old = *current; old && update && update(old)) return;
        retireFromLayout(box, *current);
        QWidget* pager = build();
        *current = pager;
        if (pager) box->addWidget(pager);
    };
    // A page load sets several fields in a row (to, from, totals, page): the pager is built once for
    // them all, in a turn of the event loop of its own rather than in the one showing the rows.
    // The fields' owner may go before that turn (its page closed): then nothing is built.
    auto due = std::make_shared<bool>(false);
    // Weak pointers to the fields' notifiers, checked when the queued turn comes. The fields
    // themselves are not touched there, as they may be gone by then.
    QList<QPointer<RxNotifier>> owners;
    for (const RxBase* field : fields) owners.append(const_cast<RxNotifier*>(field->notifier()));
    auto later = [frame, due, rebuild, owners] {
        // The first change raises the flag and queues one turn, and further changes return here:
        // four fields set in a row give one rebuild. The flag drops before the rebuild runs, so a
        // change made during it queues another turn instead of being lost.
        if (std::exchange(*due, true)) return;
        // The frame is the timer's context object, so a queued turn is dropped when the frame is
        // deleted first.
        QTimer::singleShot(0, frame, [due, rebuild, owners] {
            *due = false;
            if (std::all_of(owners.begin(), owners.end(), [](const QPointer<RxNotifier>& o) { return !o.isNull(); }))
                rebuild();
        });
    };
    for (const RxBase* field : fields) field->subscribe(frame, later);
    // The first build runs at once, so the frame is returned with its pager already in it.
    rebuild();
    return frame;
}

// The window as one line of one-based page numbers: 20 pages with pageNo 5 give "5 6 7 ••• 18 19
// 20".
QString pageWindowText(qint64 totalPages, qint64 pageNo) {
    QStringList parts;
    for (const PageSlot& s : pageWindow(totalPages, pageNo))
        parts << (s.kind == PageSlot::ellipsis ? QStringLiteral("•••") : QString::number(s.index + 1));
    return parts.join(QLatin1Char(' '));
}

namespace {

// A flat button with a tap and a long press (500 ms), drawn as a rounded box.
class PagerButton : public QAbstractButton {
public:
    PagerButton(const QString& text, IconKind icon, bool current, std::function<void()> onTap,
                std::function<void()> onLongPress, QWidget* parent = nullptr, bool older = false)
        : QAbstractButton(parent),
          m_icon(icon),
          m_current(current),
          m_older(older),
          m_onTap(std::move(onTap)),
          m_onLongPress(std::move(onLongPress)) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        m_timer.setSingleShot(true);
        m_timer.setInterval(500);
        // Qt still emits clicked when the button is let go after a long press. The flag set here
        // makes the clicked handler skip the tap, so one gesture runs one action.
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longFired = true;
            if (m_onLongPress) m_onLongPress();
        });
        QObject::connect(this, &QAbstractButton::pressed, this, [this] {
            // Cleared at each press; otherwise one long press would swallow the taps that follow
            // it.
            m_longFired = false;
            // Without a long-press action the timer never starts, so a slow press on a page number
            // still counts as a tap.
            if (m_onLongPress) m_timer.start();
        });
        // Qt emits released before clicked, so a short press stops the timer before its tap runs.
        QObject::connect(this, &QAbstractButton::released, this, [this] { m_timer.stop(); });
        QObject::connect(this, &QAbstractButton::clicked, this, [this] {
            if (!m_longFired && m_onTap) m_onTap();
        });
    }
    QSize sizeHint() const override { return {m_width > 0 ? m_width : 27, 27}; }
    void setButtonWidth(int w) {
        m_width = w;
        setFixedSize(w, 27);
    }
    // Runs the long-press action directly, without the timer and without marking the press as
    // long.
    void longPress() {
        if (m_onLongPress) m_onLongPress();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        if (m_older) {
            // The older look: the current page tinted behind a number in the primary colour.
            QColor tint = primary;
            tint.setAlphaF(0.1);
            // The half-pixel inset centres a one-pixel border on whole pixels and keeps it inside
            // the widget. In this look numbers pass a border width of 0 and icon buttons 1.
            paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6,
                         m_current ? tint : QColor(Qt::transparent), ThemeHelper::getCommenBorderColor(),
                         m_icon == IconKind::none ? 0 : 1);
            if (m_icon != IconKind::none) {
                const QPixmap pm = iconPixmap(m_icon, inkColor(), 16, devicePixelRatioF());
                // Dividing by 2.0 keeps the half pixel: in a button of 27 by 27 the 16-pixel icon
                // starts at 5.5.
                p.drawPixmap(QPointF((width() - 16) / 2.0, (height() - 16) / 2.0), pm);
                return;
            }
            p.setFont(appFont(12, m_current ? 600 : 400));
            p.setPen(m_current ? readableInk(primary, kReadableText) : inkColor());
            p.drawText(rect(), Qt::AlignCenter, text());
            return;
        }
        const QColor fill = m_current ? primary : QColor(Qt::transparent);
        paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, fill,
                     m_current ? primary : ThemeHelper::getCommenBorderColor(), 1);
        if (m_icon != IconKind::none) {
            // Rendered for the screen's pixel ratio, so the icon stays sharp on scaled displays.
            const QPixmap pm = iconPixmap(m_icon, inkColor(), 16, devicePixelRatioF());
            p.drawPixmap(QPointF((width() - 16) / 2.0, (height() - 16) / 2.0), pm);
            return;
        }
        p.setFont(appFont(12, m_current ? 600 : 400));
        p.setPen(m_current ? QColor(Qt::white) : inkColor());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    IconKind m_icon;
    bool m_current;
    bool m_older;
    std::function<void()> m_onTap, m_onLongPress;
    QTimer m_timer;
    bool m_longFired = false;
    int m_width = 0;
};

// Empties a widget so that a new layout can be set on it: Qt refuses a second layout while the
// first exists. Deleting the layout does not delete the widgets it arranged, so the children go
// separately. They are deleted at once, so this must not run inside a signal of one of them.
void clearLayout(QWidget* w) {
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    delete w->layout();
}

}  // namespace

// ---- PaginationWidgetV2 ---------------------------------------------------------------------

namespace {
// Refused figures (a negative count) show an empty list: no pages, no rows, nothing to ask for.
PaginationFigures checked(PaginationFigures figures) {
    // Both constructors and setFigures() pass their figures through here, so the rest of the class
    // works on figures that were not refused.
    if (!figures.refused()) return figures;
    qWarning().nospace() << "Pager: refused the server's figures (pages " << figures.totalPages << ", rows "
                         << figures.totalDocs << ", page " << figures.pageNo << ")";
    // The limit survives, so the drop-down keeps its choice and a new request still carries the
    // user's page size.
    return PaginationFigures{.limit = figures.limit};
}
}  // namespace

PaginationWidgetV2::PaginationWidgetV2(PaginationFigures figures, PageChange onPageChange, bool isGridFooter,
                                       QWidget* parent)
    : QWidget(parent),
      m_figures(checked(std::move(figures))),
      m_onPageChange(std::move(onPageChange)),
      m_isGridFooter(isGridFooter) {
    build();
}

// The OlderLook tag only selects this constructor. m_older is set in the initialiser list because
// build() already reads it.
PaginationWidgetV2::PaginationWidgetV2(OlderLook, PaginationFigures figures, PageChange onPageChange, bool isGridFooter,
                                       QWidget* parent)
    : QWidget(parent),
      m_figures(checked(std::move(figures))),
      m_onPageChange(std::move(onPageChange)),
      m_isGridFooter(isGridFooter),
      m_older(true) {
    build();
}

PaginationWidget::PaginationWidget(PaginationFigures figures, PageChange onPageChange, bool isGridFooter,
                                   QWidget* parent)
    : PaginationWidgetV2(OlderLook{}, std::move(figures), std::move(onPageChange), isGridFooter, parent) {}

// Choosing "All" sends a row count as the limit, so 137 rows come back as "137". A limit that is
// not among the choices is therefore shown as "All".
QString PaginationWidgetV2::shownLimit(const QString& limit) {
    const QStringList choices = pageSizeChoices();
    return choices.contains(limit) ? limit : QStringLiteral("All");
}

// The owner usually rebuilds the pager with the new figures inside the call, deleting this one:
// the call runs on a copy, so the function being run is not freed under itself.
void PaginationWidgetV2::changePage(qint64 pageNo, int limit) {
    const PageChange call = m_onPageChange;
    // The lists ask for their pages by int: a page past that cannot be asked for, nor shown.
    if (pageNo < 0 || pageNo > std::numeric_limits<int>::max()) return;
    // Nothing may use a member after this call, since the pager may no longer exist when it
    // returns.
    call(int(pageNo), limit);
}

int PaginationWidgetV2::limitNumber() const {
    // toInt() gives 0 for text that is not a number, and the lower bound turns that into 1, so no
    // request asks for zero or fewer rows.
    return std::max(1, m_figures.limit.toInt());
}

void PaginationWidgetV2::tapPrevious() {
    if (m_figures.pageNo > 0) changePage(m_figures.pageNo - 1, limitNumber());
}
void PaginationWidgetV2::longPressPrevious() {
    // Unlike a tap, this has no check for the first page: on page 0 it asks for page 0 again.
    changePage(0, limitNumber());
}
void PaginationWidgetV2::tapNext() {
    // Indexes end at totalPages - 1: with 5 pages, index 4 is the last and brings the warning.
    // With no pages the test is 0 >= -1, so the warning comes there too.
    if (m_figures.pageNo >= m_figures.totalPages - 1) {
        snackbarV2(AlertType::warning, QStringLiteral("Maximum page limit reached"));
        return;
    }
    changePage(m_figures.pageNo + 1, limitNumber());
}
void PaginationWidgetV2::longPressNext() {
    // Without pages the last index would be -1, so nothing is asked for.
    if (m_figures.totalPages >= 1) changePage(m_figures.totalPages - 1, limitNumber());
}
void PaginationWidgetV2::tapPage(qint64 index) {
    changePage(index, limitNumber());
}
void PaginationWidgetV2::choosePageSize(const QString& choice) {
    // "All" asks for every row, and for at least one so that a list without rows still pages.
    const qint64 all = std::clamp<qint64>(m_figures.totalDocs, 1, std::numeric_limits<int>::max());
    // A new size starts from the first page, as the old index may not exist any more: 100 rows by
    // 10 have an index 9, but by 50 only 0 and 1. For "All", 137 rows ask for a limit of 137, and
    // 0 rows for a limit of 1.
    changePage(0, choice == QStringLiteral("All") ? int(all) : std::max(1, choice.toInt()));
}

// Builds the row of previous, page slots and next for the current figures. The box has no parent
// until the caller puts it into a layout, so a caller that cannot place it must delete it.
QWidget* PaginationWidgetV2::pageButtons(bool small) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("pageButtons"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    auto* prev = new PagerButton(
        {}, IconKind::chevronLeft, false, [this] { tapPrevious(); }, [this] { longPressPrevious(); }, nullptr, m_older);
    prev->setObjectName(QStringLiteral("previous"));
    prev->setButtonWidth(27);
    row->addWidget(prev);
    const int windowWidth = window() ? window()->width() : width();
    QList<PageSlot> slots = pageWindow(m_figures.totalPages, m_figures.pageNo);
    // On a small window the newer look shows only the current page between the arrows, or no
    // number when there are no pages. The older look keeps the full window of pages.
    if (small && !m_older)
        slots = m_figures.totalPages > 0 ? QList<PageSlot>{{PageSlot::number, m_figures.pageNo}} : QList<PageSlot>{};
    for (const PageSlot& s : slots) {
        // The ellipsis gets an empty tap function and is never marked as current, so pressing it
        // does nothing.
        const bool isNumber = s.kind == PageSlot::number;
        const QString text = isNumber ? QString::number(s.index + 1) : QStringLiteral("•••");
        auto* b = new PagerButton(
            text, IconKind::none, isNumber && s.index == m_figures.pageNo,
            isNumber ? std::function<void()>([this, i = s.index] { tapPage(i); }) : std::function<void()>(), {},
            nullptr, m_older);
        b->setObjectName(isNumber ? QStringLiteral("page") : QStringLiteral("ellipsis"));
        // In the newer look the width grows with the text: "7" gives 44, "12" gives 48 and the
        // three dots 52. On small windows a button takes a tenth of the window's width, but at
        // least 27: a window 400 wide gives 40, one 200 wide gives 27.
        const int wide = m_older ? 50 : 40 + 4 * int(text.size());
        b->setButtonWidth(small ? std::max(27, windowWidth / 10) : wide);
        row->addWidget(b);
    }
    auto* next = new PagerButton(
        {}, IconKind::arrowRight, false, [this] { tapNext(); }, [this] { longPressNext(); }, nullptr, m_older);
    next->setObjectName(QStringLiteral("next"));
    next->setButtonWidth(27);
    row->addWidget(next);
    return box;
}

QString PaginationWidgetV2::showingText() const {
    // The newer look wraps each figure in markup, which QLabel detects by itself; the older look
    // stays plain text.
    const QString n = m_older ? QStringLiteral("%1") : QStringLiteral("<span style='font-weight:500'>%1</span>");
    return QStringLiteral("Showing %1 to %2 of %3 results")
        .arg(n.arg(m_figures.from), n.arg(m_figures.to), n.arg(m_figures.totalDocs));
}

QString PaginationWidgetV2::pageLineText() const {
    // The index becomes one-based here. The addition is done unsigned, so even the largest signed
    // index cannot overflow.
    return QStringLiteral("Page %1 of %2").arg(quint64(m_figures.pageNo) + 1).arg(m_figures.totalPages);
}

// Shows new figures in the existing widgets where it can, so the labels and the drop-down stay in
// place and only the button row is replaced.
void PaginationWidgetV2::setFigures(PaginationFigures figures) {
    // Stored before the test below, because build() reads the figures from the member as well.
    m_figures = checked(std::move(figures));
    // A pager not built yet, or whose layout the window's width has changed, is built whole.
    if (!m_built || !m_details || !m_buttons || !layout() || ResponsiveWidget::isSmallScreen(this) != m_small) {
        build();
        return;
    }
    m_details->setText(showingText());
    // The older look has no page line, so the pointer is null there.
    if (m_pageLine) m_pageLine->setText(pageLineText());
    if (auto* choice = qobject_cast<CustomDropDownList*>(m_sizeChoice)) choice->setValue(shownLimit(m_figures.limit));
    // The page window is a few buttons; each knows its page, so the row is made again.
    QWidget* buttons = pageButtons(m_small);
    // replaceWidget() also searches nested layouts, which the small form needs because its buttons
    // sit in an inner row. It returns the old layout item, now owned by this code, or null when
    // the old row was not found.
    QLayoutItem* was = layout()->replaceWidget(m_buttons, buttons);
    if (!was) {
        // The new row entered no layout and has no parent, so it is deleted here before build()
        // makes its own.
        delete buttons;
        build();
        return;
    }
    // This frees only the layout item; the old row of buttons is a separate object.
    delete was;
    // Retired instead of deleted, because the figures may arrive inside the click of one of these
    // very buttons.
    retireWidget(m_buttons);
    m_buttons = buttons;
}

// Makes the whole pager again from m_figures, for the current look and window size. It can run
// repeatedly, since it first removes what an earlier run left.
void PaginationWidgetV2::build() {
    clearLayout(this);
    // These pointed at widgets just deleted. setFigures() tests them, so they must be null
    // wherever the chosen look does not fill them again.
    m_details = m_pageLine = nullptr;
    m_sizeChoice = m_buttons = nullptr;
    // Remembers which form is being built; the resize, show and setFigures() paths compare against
    // it to see whether the form still fits.
    m_small = ResponsiveWidget::isSmallScreen(this);
    auto* details = new QWidget;
    auto* dl = new QVBoxLayout(details);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(2);
    auto* showing = new QLabel(showingText());
    m_details = showing;
    showing->setObjectName(QStringLiteral("details"));
    showing->setFont(appFont(13));
    QPalette pal = showing->palette();
    pal.setColor(QPalette::WindowText, inkColor());
    showing->setPalette(pal);
    auto* pageLine = new QLabel(pageLineText());
    pageLine->setObjectName(QStringLiteral("pageLine"));
    pageLine->setFont(appFont(11));
    QPalette grey = pageLine->palette();
    grey.setColor(QPalette::WindowText, withOpacity(inkColor(), 0.6));  // the theme's secondary ink
    pageLine->setPalette(grey);
    const Qt::Alignment a = m_small ? Qt::AlignHCenter : Qt::AlignHCenter;
    dl->addWidget(showing, 0, a);
    if (m_older) {
        delete pageLine;  // the older look has the count line only
    } else {
        dl->addWidget(pageLine, 0, a);
        m_pageLine = pageLine;
    }

    if (m_older) {
        buildOlder(details);
    } else if (m_small) {
        // The small form needs the height for two lines: the details above, the size choice and
        // the buttons below.
        setFixedHeight(80);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(8, 4, 8, 4);
        col->setSpacing(4);
        col->addWidget(details);
        auto* row = new QHBoxLayout;
        auto* label = new CustomText(QStringLiteral("Limit: "));
        row->addWidget(label);
        row->addWidget(makeSizeChoice());
        row->addStretch(1);
        m_buttons = pageButtons(true);
        row->addWidget(m_buttons);
        col->addLayout(row);
    } else {
        setFixedHeight(45);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 0, 10, 0);
        row->addWidget(makeSizeChoice(), 0, Qt::AlignVCenter);
        // Equal stretches on both sides of the details share the free space between the size
        // choice and the buttons.
        row->addStretch(1);
        row->addWidget(details, 0, Qt::AlignVCenter);
        row->addStretch(1);
        m_buttons = pageButtons(false);
        row->addWidget(m_buttons, 0, Qt::AlignVCenter);
    }
    // From here on resizeEvent() may ask for a rebuild and setFigures() may update in place.
    m_built = true;
}

// The page-size choice. The owner rebuilds this pager with the figures of its answer, possibly at
// once: the choice goes out after the drop-down's own signal has returned, so the drop-down is never
// deleted inside it. The older look has the compact drop-down, 80 wide on small windows, else 120.
QWidget* PaginationWidgetV2::makeSizeChoice() {
    DropDownChanged choose = [this](const QString& v, FocusNode*) {
        // The text is copied, as the reference may not outlive the signal. With this pager as
        // context, the call is dropped if the pager is deleted first.
        QTimer::singleShot(0, this, [this, choice = v] { choosePageSize(choice); });
    };
    const DropDownOptions options{.initialvalue = shownLimit(m_figures.limit), .vPadding = 2};
    CustomDropDownList* size =
        m_older ? new CustomDropDownListMobile(QString(), dropDownItems(pageSizeChoices()), std::move(choose), options)
                : new CustomDropDownList(QString(), dropDownItems(pageSizeChoices()), std::move(choose), options);
    size->setObjectName(QStringLiteral("pageSize"));
    // The newer look takes 70 on wide windows; the small width of 80 is common to both looks.
    size->setFixedWidth(m_small ? 80 : m_older ? 120 : 70);
    // Kept so that setFigures() can change the shown value without making a new drop-down.
    m_sizeChoice = size;
    return size;
}

// Lays out the older look around the details made by build(). A small window puts details and size
// choice above centred buttons; otherwise everything shares one row 40 high. Both branches must
// set m_buttons, or setFigures() would rebuild the pager each time.
void PaginationWidgetV2::buildOlder(QWidget* details) {
    // The older look: the compact drop-down after its label.
    QWidget* size = makeSizeChoice();
    if (m_small) {
        setFixedHeight(80);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(8, 4, 8, 4);
        col->setSpacing(4);
        auto* top = new QHBoxLayout;
        top->addWidget(details, 1, Qt::AlignVCenter);
        top->addWidget(size, 0, Qt::AlignVCenter);
        col->addLayout(top);
        m_buttons = pageButtons(true);
        col->addWidget(m_buttons, 0, Qt::AlignHCenter);
        return;
    }
    setFixedHeight(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    auto* label = new CustomText(QStringLiteral("Items per page"));
    label->setObjectName(QStringLiteral("itemsPerPage"));
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addWidget(size, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(details, 0, Qt::AlignVCenter);
    row->addStretch(1);
    m_buttons = pageButtons(false);
    row->addWidget(m_buttons, 0, Qt::AlignVCenter);
}

void PaginationWidgetV2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The rebuild waits for the event loop, because build() deletes the layout and children that
    // Qt may still be resizing.
    if (m_built && ResponsiveWidget::isSmallScreen(this) != m_small) QTimer::singleShot(0, this, [this] { build(); });
}

void PaginationWidgetV2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The pager may have been built before it was placed in its window, so the form is checked
    // again when it is shown. Here it is rebuilt at once, so the first paint already has the right
    // form.
    if (ResponsiveWidget::isSmallScreen(this) != m_small) build();
}

void PaginationWidgetV2::paintEvent(QPaintEvent*) {
    // The older look paints its own ground, while the newer one paints at most a line along its
    // top.
    if (m_older) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
        const bool footer = m_isGridFooter && !m_small;
        QPainterPath path;
        const QRectF r = rect();
        if (footer) {
            // Joined to the grid above: square top, rounded bottom, a thin line on top.
            path.addRoundedRect(r, 10, 10);
            // This rectangle covers the two rounded top corners and makes them square. It overlaps
            // the rounded shape, so the winding rule is needed: under the default odd-even rule
            // the overlap would be left unfilled.
            path.addRect(QRectF(r.left(), r.top(), r.width(), 10));
            path.setFillRule(Qt::WindingFill);
        } else {
            path.addRoundedRect(r, 10, 10);
        }
        p.fillPath(path.simplified(), ground);
        if (footer) {
            p.setPen(QColor::fromRgba(0x1A1F1D2C));
            // At y = 0.5 a one-pixel line fills exactly the top pixel row despite antialiasing.
            p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
        }
        return;
    }
    // The line separates the pager from a grid above it, so a pager that stands alone or has the
    // small form draws nothing.
    if (!m_isGridFooter || m_small) return;
    QPainter p(this);
    p.setPen(getBorderColor(getThemeStatus(), false));
    p.drawLine(0, 0, width(), 0);
}

// ---- LazyPagination -------------------------------------------------------------------------

LazyPagination::LazyPagination(std::function<void(int)> onPage, QWidget* parent)
    : QWidget(parent), m_onPage(std::move(onPage)) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(5);
    setFixedHeight(50);
    rebuild();
}

// Takes a one-based page, unlike the figures of PaginationWidgetV2, and makes the whole row again
// even when nothing has changed.
void LazyPagination::setPages(int page, int totalPages) {
    m_page = page;
    m_total = totalPages;
    rebuild();
}

void LazyPagination::rebuild() {
    // A page that answers at once comes back here inside the tapped button's own click.
    retireLayoutRows(m_row);
    m_row->addStretch(1);
    auto* prev = new PagerButton({}, IconKind::chevronLeft, false,
                                 [this] {
                                     // On page 1 a tap does nothing. The page is read when the tap
                                     // comes, and m_page itself moves only through setPages().
                                     if (m_page > 1) m_onPage(m_page - 1);
                                 },
                                 {});
    prev->setObjectName(QStringLiteral("previous"));
    prev->setButtonWidth(27);
    m_row->addWidget(prev);
    // pageWindow() counts from 0, so page 3 goes in as index 2. Widening before the subtraction
    // keeps it from overflowing an int.
    for (const PageSlot& s : pageWindow(m_total, qint64(m_page) - 1)) {
        const bool isNumber = s.kind == PageSlot::number;
        const QString text = isNumber ? QString::number(s.index + 1) : QStringLiteral("•••");
        // Slots are turned back to one-based pages both for marking the current one and for the
        // tap. The cast to int loses nothing, since no index + 1 exceeds m_total, itself an int.
        auto* b = new PagerButton(
            text, IconKind::none, isNumber && s.index + 1 == m_page,
            isNumber ? std::function<void()>([this, p = int(s.index + 1)] { m_onPage(p); }) : std::function<void()>(),
            {});
        b->setObjectName(isNumber ? QStringLiteral("page") : QStringLiteral("ellipsis"));
        b->setButtonWidth(40 + 4 * int(text.size()));
        m_row->addWidget(b);
    }
    auto* next = new PagerButton({}, IconKind::arrowRight, false,
                                 [this] {
                                     // On the last page a tap is ignored without a message, and
                                     // with no pages there is nothing to move to.
                                     if (m_page < m_total) m_onPage(m_page + 1);
                                 },
                                 {});
    next->setObjectName(QStringLiteral("next"));
    next->setButtonWidth(27);
    m_row->addWidget(next);
    // Together with the stretch added first, this keeps the buttons centred in the row.
    m_row->addStretch(1);
}

}  // namespace kemora
