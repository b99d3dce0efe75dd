/*
 * Builds the widgets of the report pages: outlined boxes drawn by a paint event, bill rows and
 * cards made of them, and the title bar, pager and body that frame them. Table columns line up
 * because the header and the rows are given matching stretches, and because each item's box has
 * the same fixed height in both of the last two cells. Builders return widgets or layouts with no
 * parent, so the caller must place each one in a layout to give it an owner. Builders with an
 * output pointer write the inner layout there, for the caller to go on filling. For the body, the
 * old content is cleared or swapped first, and the scroll button is attached after the fill.
 */
#include "app/modules/reports/kit/widgets/report_boxes.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scroll_end_button.h"
#include "app/widgets/swap_body.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::reports_kit {

OutlineBox::OutlineBox(Outline outline, QWidget* parent) : QWidget(parent), m_outline(outline) {}

// The rectangle is moved in by half a pixel so that the 1 px pen covers whole pixels inside the
// widget. A box 100 wide gets its right line at x = 99.5, which fills the last pixel column; at x
// = 100 half of the line would be cut off.
void OutlineBox::paintEvent(QPaintEvent*) {
    if (m_outline == Outline::none) return;
    QPainter p(this);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_outline) {
        case Outline::rounded:
            p.setRenderHint(QPainter::Antialiasing);
            p.drawRoundedRect(r, 8, 8);
            break;
        case Outline::rightEdge:
            p.drawLine(r.topRight(), r.bottomRight());
            break;
        case Outline::bottomEdge:
            p.drawLine(r.bottomLeft(), r.bottomRight());
            break;
        case Outline::none:
            break;
    }
}

// The hand cursor is set even when `open` is empty; only the click handler checks for that.
LinkText::LinkText(const QString& text, CustomTextOptions options, std::function<void()> open, QWidget* parent)
    : CustomText(text, options, parent), m_open(std::move(open)) {
    setCursor(Qt::PointingHandCursor);
}

// Opens on release, and only if the left button comes up inside the text, so dragging off it
// cancels the click. Other releases, and all of them when there is no action, go on to CustomText.
// The action may rebuild the page this text stands on, so nothing follows it but the return.
void LinkText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_open) {
        event->accept();
        m_open();
        return;
    }
    CustomText::mouseReleaseEvent(event);
}

// A null `name` leaves the label without an object name.
CustomText* reportText(const QString& text, CustomTextOptions options, const char* name) {
    auto* label = new CustomText(text, options);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The value is always right-aligned: any `align` the caller set in `valueStyle` is replaced, while
// its size, weight and colour are kept.
QWidget* labelledValue(const QString& label, const QString& value, const char* name, CustomTextOptions valueStyle) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 1, 0, 1);
    h->addWidget(reportText(label, {.size = 14}));
    h->addStretch(1);
    valueStyle.align = Qt::AlignRight | Qt::AlignVCenter;
    h->addWidget(reportText(value, valueStyle, name));
    return row;
}

QWidget* roundedBox(const char* name) {
    auto* box = new OutlineBox(Outline::rounded);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Children paint over their parent, so the margins also keep the content off the line painted at
// the right edge.
QWidget* tableCell(QWidget* content, bool lastColumn) {
    auto* frame = new OutlineBox(lastColumn ? Outline::none : Outline::rightEdge);
    frame->setObjectName(QStringLiteral("billCell"));
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(8, 6, 8, 6);
    v->addWidget(content, 0, Qt::AlignVCenter);
    return frame;
}

// `height` is fixed whatever the lines need, so it must hold the tallest item, its spacing and the
// 8 px of margins. The stretch at the end keeps short items at the top.
QWidget* itemLinesBox(const QList<QWidget*>& lines, bool last, const char* name, int height) {
    auto* box = new OutlineBox(last ? Outline::none : Outline::bottomEdge);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedHeight(height);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 4, 0, 4);
    for (QWidget* w : lines) v->addWidget(w);
    v->addStretch(1);
    return box;
}

// `cells` must not be null. The serial number's cell draws a right edge, so at least one more cell
// should follow, the last one made with `lastColumn` true.
QWidget* billRow(int sn, int snStretch, QHBoxLayout** cells) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("billRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(tableCell(reportText(QString::number(sn), {.size = 14, .align = Qt::AlignCenter}, "billSn"), false),
                 snStretch);
    *cells = h;
    return row;
}

// Calls `linesOf` once for each item, in order, before returning, so it may capture locals by
// reference. Both columns get a box of the same height for each item, even when one side has no
// lines. With a count of 3, items 0 and 1 have a line under them and item 2 has none, as the row
// ends there. This closes the row: no cell should be added after the margin cell.
void addItemCells(QHBoxLayout* cells, qsizetype count, const std::function<ItemAndMargin(qsizetype)>& linesOf,
                  const char* name, int height, int itemStretch, int marginStretch) {
    auto* items = new QWidget;
    auto* itv = new QVBoxLayout(items);
    itv->setContentsMargins(0, 0, 0, 0);
    itv->setSpacing(0);
    auto* margins = new QWidget;
    auto* mv = new QVBoxLayout(margins);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->setSpacing(0);
    for (qsizetype i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const ItemAndMargin lines = linesOf(i);
        itv->addWidget(itemLinesBox(lines.item, last, name, height));
        mv->addWidget(itemLinesBox(lines.margin, last, name, height));
    }
    cells->addWidget(tableCell(items, false), itemStretch);
    cells->addWidget(tableCell(margins, true), marginStretch);
}

QWidget* itemCard(const char* name, QVBoxLayout** lines) {
    auto* box = roundedBox(name);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(2);
    *lines = v;
    return box;
}

// A column with no entry in `stretch` gets 1: four titles with {1, 3} are laid out as 1, 3, 1, 1.
// Use the same numbers as for the rows' cells, or the header drifts from its columns.
QWidget* tableHeader(const QStringList& titles, const QList<int>& stretch) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("billHeader"));
    // A plain child widget doesn't paint its palette's window colour unless this is on.
    row->setAutoFillBackground(true);
    QPalette p = row->palette();
    p.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
    row->setPalette(p);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    for (qsizetype i = 0; i < titles.size(); ++i)
        h->addWidget(tableCell(reportText(titles.at(i), {.size = 14, .weight = 600}), i + 1 == titles.size()),
                     stretch.value(i, 1));
    return row;
}

QWidget* billTable(QWidget* header, const QList<QWidget*>& rows) {
    auto* table = roundedBox("billTable");
    auto* v = new QVBoxLayout(table);
    // One pixel all round keeps the header's fill and the rows from covering the painted outline.
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(0);
    v->addWidget(header);
    for (QWidget* row : rows) {
        auto* divider = new OutlineBox(Outline::bottomEdge);
        // At a height of 1 the inset puts the bottom edge at y = 0.5, so the line fills this one
        // pixel row.
        divider->setFixedHeight(1);
        v->addWidget(divider);
        v->addWidget(row);
    }
    return table;
}

QLayout* cardHead(int sn, const QString& invoice, const QString& date) {
    auto* head = new QHBoxLayout;
    auto* badge =
        reportText(QString::number(sn),
                   {.size = 12, .color = QColor(Qt::white), .weight = 600, .align = Qt::AlignCenter}, "billSn");
    // The radius of 13 in the style is half of this size, which makes the badge a circle; change
    // both together.
    badge->setFixedSize(26, 26);
    badge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 13px;").arg(ThemeHelper::primaryColor().name()));
    head->addWidget(badge);
    head->addWidget(reportText(QLatin1Char('#') + invoice,
                               {.size = 15, .color = ThemeHelper::primaryColor(), .weight = 700}, "billInvoice"),
                    1);
    head->addWidget(reportText(date, {.size = 13}, "billDate"));
    return head;
}

// `currentPage` counts from 0, so page 0 reads "1". The number is fixed when the row is built, so
// a page change needs a new row. Both buttons stay enabled on every page, which leaves the first
// and last page limits to the callbacks. Both callbacks must be set, as a click calls them
// unchecked.
QWidget* pagerRow(int currentPage, std::function<void()> previous, std::function<void()> next) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("pager"));
    auto* h = new QHBoxLayout(row);
    h->addStretch(1);
    auto* prev = new QPushButton(QStringLiteral("← Prev Page"));
    prev->setObjectName(QStringLiteral("prevPage"));
    // With `row` as the context, the connection ends when the row is destroyed.
    QObject::connect(prev, &QPushButton::clicked, row, std::move(previous));
    auto* label = reportText(QString::number(currentPage + 1), {.size = 15, .weight = 600, .align = Qt::AlignCenter},
                             "pageLabel");
    label->setMinimumWidth(40);
    auto* forward = new QPushButton(QStringLiteral("Next Page →"));
    forward->setObjectName(QStringLiteral("nextPage"));
    QObject::connect(forward, &QPushButton::clicked, row, std::move(next));
    h->addWidget(prev);
    h->addWidget(label);
    h->addWidget(forward);
    h->addStretch(1);
    return row;
}

QWidget* backButton() {
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { navigatorBack(); });
    back->setObjectName(QStringLiteral("backButton"));
    return back;
}

QWidget* billCard(int sn, const QString& invoice, const QString& date, QVBoxLayout** column) {
    auto* card = roundedBox("billCard");
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(4);
    v->addLayout(cardHead(sn, invoice, date));
    v->addWidget(dividerLine());
    v->addWidget(reportText(QStringLiteral("Amount"), {.size = 14, .weight = 600}));
    *column = v;
    return card;
}

// On a small window the title itself takes the spare width; on a large one a stretch after it
// does. Either way the buttons end up at the right.
QHBoxLayout* reportTitleBar(const QString& title, bool small, const ReportBarActions& actions) {
    auto* bar = new QHBoxLayout;
    if (small) bar->setSpacing(10);
    bar->addWidget(backButton());
    if (small) {
        bar->addWidget(reportText(title, {.size = 16, .weight = 600}, "pageTitle"), 1);
    } else {
        bar->addWidget(reportText(title, {.size = 16, .weight = 500}, "pageTitle"));
        bar->addStretch(1);
    }
    if (actions.refresh) {
        // The cast gives both branches of the conditional one type, QWidget*.
        QWidget* refresh = small ? static_cast<QWidget*>(new RefreshButtonMobile(actions.refresh))
                                 : new RefreshButton(actions.refresh, false);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
    }
    if (actions.filter) {
        QWidget* filter =
            small ? static_cast<QWidget*>(new FilterButtonMobile(actions.filter)) : new FilterButton(actions.filter);
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
    }
    if (!small && (actions.refresh || actions.filter)) bar->addSpacing(10);
    return bar;
}

// The body gets a host of its own so that emptying its column leaves the bar above it in `outer`
// alone.
QVBoxLayout* addReportBodyHost(QVBoxLayout* outer) {
    auto* host = new QWidget;
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(host, 1);
    return column;
}

// The column is emptied in both cases, so neither a spinner nor new rows pile up on the last fill.
// On true the caller must stop, or its rows would stand beside the spinner.
bool restartReportBody(QVBoxLayout* body, bool loading, const QString& loadingName) {
    deleteLayoutRowsLater(body);
    if (!loading) return false;
    auto* spinner = new CustomLoading;
    spinner->setObjectName(loadingName);
    body->addWidget(spinner, 1, Qt::AlignCenter);
    return true;
}

// `scroll` must already be set. While loading it is detached, because the area it followed belongs
// to the content being replaced.
void showReportBody(SwapBody& body, ScrollEndButton* scroll, bool loading, const std::function<void()>& fill) {
    if (loading) {
        body.showLoading();
        scroll->follow(nullptr);
        return;
    }
    fill();
    // Read after `fill`, which decides the content. If that content is not a scroll area the cast
    // gives null, and the button follows nothing, as while loading.
    scroll->follow(qobject_cast<QScrollArea*>(body.content()));
}

}  // namespace kemora::reports_kit
