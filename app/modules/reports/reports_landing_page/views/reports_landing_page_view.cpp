/*
 * Draws the reports menu in two forms and opens a report when its tile is tapped. The wide form
 * shows one group at a time: a caption writes its index to the controller's selectedIndex, and the
 * subscription rebuilds captions and tiles from it. The narrow form lists the groups as folding
 * sections and leaves that index alone. Both take their entries from the controller's list and
 * place their tiles with FlowBox, which works out its height from the width it is given.
 */
#include "app/modules/reports/reports_landing_page/views/reports_landing_page_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/reports/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/reports_button.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::reports_landing_page {

namespace {

// Registers before it looks up, so a view can also be built where no route binding has run.
ReportsLandingPageController* controller() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<ReportsLandingPageController>();
    return r.find<ReportsLandingPageController>();
}

// The entry's code point is not drawn itself; it only picks one of the program's icon kinds. A new
// glyph needs a case here, or its tile shows the document icon.
IconKind iconOf(char32_t glyph) {
    switch (glyph) {
        case report_glyph::dailySales:
            return IconKind::chart;
        case report_glyph::stock:
            return IconKind::box;
        case report_glyph::dayBook:
            return IconKind::calendar;
        default:
            return IconKind::document;
    }
}

// Children laid out left to right and wrapped: in equal columns (a fixed number of them, or as many
// as fit at most `maxColumn` wide), or at their own widths when neither is given.
class FlowBox : public QWidget {
public:
    // The fixed vertical policy makes a layout give the box the height of its rows and no more, so
    // spare room is not spread into it.
    FlowBox(int columns, int maxColumn, int spacing, QWidget* parent = nullptr)
        : QWidget(parent), m_columns(columns), m_maxColumn(maxColumn), m_spacing(spacing) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // setParent() hides a child that changes parent, hence the show(). Nothing is placed here:
    // children get their geometry in resizeEvent(), so fill the box before its layout sizes it.
    void add(QWidget* child) {
        child->setParent(this);
        m_children << child;
        child->show();
        updateGeometry();
    }
    // The box has no layout and its size policy does not carry the height-for-width flag. Without
    // this override a parent layout would not ask heightForWidth(), and wrapped rows would not get
    // their proper height.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, false); }
    // The height belongs to the present width; 600 is assumed while the width is still 0.
    QSize sizeHint() const override {
        return {m_maxColumn > 0 ? m_maxColumn : 300, arrange(width() > 0 ? width() : 600, false)};
    }
    // A minimum width of 0 lets the box shrink with the window and wrap again instead of holding
    // its parent wide.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        arrange(event->size().width(), true);
    }

private:
    // A result of 0 tells arrange() to keep the children's own widths. That is why the last case
    // is held at 1 or more: at width 0 the division gives 0, which would switch a column box to
    // the other mode.
    int columnsFor(int width) const {
        if (m_columns > 0) return m_columns;
        if (m_maxColumn <= 0) return 0;
        // As many columns as fit, none wider than the most allowed.
        return std::max(1, (width + m_spacing + m_maxColumn - 1) / (m_maxColumn + m_spacing));
    }
    // Measuring and placing share this one pass, so the height reported by heightForWidth()
    // matches the rows that resizeEvent() lays out. With `apply` false no child is touched.
    int arrange(int width, bool apply) const {
        const int columns = columnsFor(width);
        int x = 0, y = 0, rowHeight = 0;
        for (int i = 0; i < m_children.size(); ++i) {
            QWidget* c = m_children.at(i);
            const int h = c->sizeHint().height();
            int w = c->sizeHint().width();
            if (columns > 0) {
                // Two columns in a width of 360 with a gap of 20 give w = (360 - 20) / 2 = 170, so
                // the children stand at x = 0 and x = 190. The row breaks before children 2, 4 and
                // so on, each time by the tallest child of the row just ended.
                w = (width - (columns - 1) * m_spacing) / columns;
                x = (i % columns) * (w + m_spacing);
                if (i > 0 && i % columns == 0) {
                    y += rowHeight + m_spacing;
                    rowHeight = 0;
                }
            } else if (x > 0 && x + w > width) {
                // With a width of 250, a gap of 6 and children 100, 120 and 90 wide, the second
                // starts at 106 and ends at 226; the third would run from 232 to 322 and wraps.
                // Asking for x > 0 keeps a child wider than the box from leaving an empty row
                // above it.
                x = 0;
                y += rowHeight + m_spacing;
                rowHeight = 0;
            }
            // In a box narrower than its gaps the column width comes out negative: two columns in
            // 10 give (10 - 20) / 2 = -5. The child then gets width 0.
            if (apply) c->setGeometry(x, y, std::max(0, w), h);
            rowHeight = std::max(rowHeight, h);
            if (columns == 0) x += w + m_spacing;
        }
        return m_children.isEmpty() ? 0 : y + rowHeight;
    }
    QList<QWidget*> m_children;
    int m_columns, m_maxColumn, m_spacing;
};

QLabel* heading(const QString& text, double size, int weight, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(appFont(size, weight));
    return l;
}

// The lambda holds its own copy of the entry, so a tap does not depend on the list it was read
// from. The route is also part of the object name, so changing a route changes the name the tile
// is found by.
QWidget* tileFor(const ReportEntry& entry, int iconSize, QWidget* parent) {
    auto* tile = new ReportsButton(entry.name, iconOf(entry.icon), iconSize, 14, 15, parent);
    // The walk and the tests find a tile by its route.
    tile->setObjectName(QStringLiteral("reportTile") + entry.routes);
    QObject::connect(tile, &QAbstractButton::clicked, tile, [entry] { ReportsLandingPageController::open(entry); });
    return tile;
}

// Takes over `content`, which callers create without a parent. Being resizable, the content
// follows the viewport's width, and that is what makes the flow boxes inside wrap again when the
// window changes.
QWidget* scrolling(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// The "#name" selector keeps the border and background off the card's children, so the name passed
// must equal the card's object name. The theme is read at the call, and the returned string keeps
// those colours.
QString cardStyle(const QString& name) {
    const bool light = getThemeStatus();
    return QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
        .arg(name, light ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name(),
             light ? QStringLiteral("rgba(31, 29, 44, 26)") : QStringLiteral("rgba(255, 255, 255, 30)"));
}

}  // namespace

ReportsLandingPageView::ReportsLandingPageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportsLandingPageView"));
    // Called for its effect only: the controller is registered before either form is built.
    controller();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // No medium layout: the wide one serves every width from 768.
    const auto large = [] { return static_cast<QWidget*>(new ReportsLargeScreenView); };
    column->addWidget(new ResponsiveWidget(
        large, large, [] { return static_cast<QWidget*>(new ReportsMobileView); }, this));
}

// Sets up the parts that stay, namely the card, the heading, the line and two empty holders. What
// the holders contain comes from showGroup().
ReportsLargeScreenView::ReportsLargeScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportsLargeScreenView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame(content);
    card->setObjectName(QStringLiteral("reportsCard"));
    card->setStyleSheet(cardStyle(card->objectName()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("Reports"), 16, 500, card));
    auto* line = new QFrame(card);
    line->setFixedHeight(1);
    line->setStyleSheet(getThemeStatus() ? QStringLiteral("background: rgba(31, 29, 44, 26);")
                                         : QStringLiteral("background: rgba(255, 255, 255, 30);"));
    column->addWidget(line);
    m_bar = new QFrame(card);
    m_bar->setObjectName(QStringLiteral("reportGroupBar"));
    // HexArgb keeps the alpha in the colour's name; plain name() would drop it and paint the bar
    // in the full primary colour.
    m_bar->setStyleSheet(
        QStringLiteral("#reportGroupBar { background: %1; border-radius: 8px; }")
            .arg(withOpacity(ThemeHelper::primaryColor(), getThemeStatus() ? 0.08 : 0.25).name(QColor::HexArgb)));
    column->addWidget(m_bar);
    column->addSpacing(30);  // 40 below the bar with the column's own spacing
    m_tiles = new QWidget(card);
    (new QVBoxLayout(m_tiles))->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tiles);
    contentColumn->addWidget(card);
    // The stretch takes the spare height, so the card ends below its last row of tiles.
    contentColumn->addStretch();
    outer->addWidget(scrolling(content, this));
    (new QVBoxLayout(m_bar))->setContentsMargins(8, 6, 8, 6);
    // Both holders must have their layouts before this point, because showGroup() adds its boxes
    // through layout().
    controller()->selectedIndex.subscribe(this, [this] { showGroup(); });
    // The first fill uses the index the controller already holds, which need not be 0 when the
    // view is built again.
    showGroup();
}

// Runs at construction and again on changes of selectedIndex. A tap on "Stock Reports" sets the
// index to 2; this then builds the captions anew with the third one bold and checked, and fills
// the tile box with that group's three reports.
void ReportsLargeScreenView::showGroup() {
    ReportsLandingPageController* c = controller();
    const int selected = c->selectedIndex.value();
    // The bar and the tiles are rebuilt for the selected group.
    for (QWidget* old : m_bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    // Only direct children are collected, as the tiles go with their box; the holder's layout is
    // no widget and stays. deleteLater() matters because this may run from the click of a caption
    // that is itself being replaced.
    for (QWidget* old : m_tiles->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    auto* captions = new FlowBox(0, 0, 6, m_bar);
    const QColor primary = ThemeHelper::primaryColor();
    for (int i = 0; i < c->reportsList.size(); ++i) {
        auto* caption = new QPushButton(c->reportsList.at(i).title);
        caption->setObjectName(QStringLiteral("reportGroup"));
        caption->setCheckable(true);
        caption->setChecked(i == selected);
        caption->setCursor(Qt::PointingHandCursor);
        caption->setFont(appFont(15, i == selected ? 700 : 400));
        caption->setStyleSheet(
            i == selected
                ? QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 14px; padding: "
                                 "5px 14px; }")
                      .arg(getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(1).name(),
                           primary.name())
                : QStringLiteral("QPushButton { background: transparent; border: none; padding: 5px 14px; }"));
        // A tap on the selected caption keeps it selected (a checkable button would let it go).
        QObject::connect(caption, &QPushButton::clicked, this, [c, i, caption] {
            if (c->selectedIndex.value() == i)
                caption->setChecked(true);
            else
                c->selectedIndex.set(i);
        });
        captions->add(caption);
    }
    m_bar->layout()->addWidget(captions);
    auto* tiles = new FlowBox(0, 300, 20, m_tiles);
    tiles->setObjectName(QStringLiteral("reportTiles"));
    // An index outside the list leaves the tile box empty and no caption checked.
    if (selected >= 0 && selected < c->reportsList.size())
        for (const ReportEntry& entry : c->reportsList.at(selected).reports) tiles->add(tileFor(entry, 35, tiles));
    m_tiles->layout()->addWidget(tiles);
}

// Reads the list once and builds a header and a tile box for each group. Which sections are open
// is known only to the headers, so a newly built view starts with them all folded.
ReportsMobileView::ReportsMobileView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportsMobileView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("reportsAppBar"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 12, 16, 12);
    barRow->addWidget(heading(QStringLiteral("Reports"), 16, 700, bar));
    outer->addWidget(bar);
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(10, 0, 10, 10);
    auto* card = new QFrame(content);
    card->setObjectName(QStringLiteral("reportsSections"));
    card->setStyleSheet(cardStyle(card->objectName()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(0);
    for (const ReportListModel& group : controller()->reportsList) {
        auto* header = new QToolButton(card);
        header->setObjectName(QStringLiteral("reportSection"));
        header->setText(group.title);
        header->setAccessibleName(group.title);
        // Checked means open. The unchecked start agrees with the right arrow and the hidden tiles
        // set below; from then on the toggled handler changes arrow and tiles together.
        header->setCheckable(true);
        header->setFont(appFont(14, 500));
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setArrowType(Qt::RightArrow);
        header->setAutoRaise(true);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        header->setMinimumHeight(44);
        column->addWidget(header);
        // Always two columns, whatever the width. Qt layouts skip hidden widgets, so a folded box
        // takes no room between two headers.
        auto* tiles = new FlowBox(2, 0, 20, card);
        for (const ReportEntry& entry : group.reports) tiles->add(tileFor(entry, 30, tiles));
        tiles->setContentsMargins(0, 0, 0, 10);
        tiles->hide();  // collapsed at first
        column->addWidget(tiles);
        // Any number of sections may be open at once.
        QObject::connect(header, &QToolButton::toggled, tiles, [header, tiles](bool open) {
            header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            tiles->setVisible(open);
        });
    }
    contentColumn->addWidget(card);
    contentColumn->addStretch();
    // Only the sections scroll; the title bar sits outside the scroll area and keeps its place,
    // while the stretch of 1 gives the rest of the height to the list.
    outer->addWidget(scrolling(content, this), 1);
}

}  // namespace kemora::reports_landing_page
