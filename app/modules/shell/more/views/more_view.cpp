/*
 * Shows the controller's groups in one of two forms: captioned sections of tiles, or cards of rows
 * for small windows. The view copies the groups and gives ResponsiveWidget a builder for each
 * size, so a form is built from that copy. In both, each button holds its own entry and passes it
 * to MoreController::open on a click. Rows and the top bar read the theme whenever they paint,
 * while cards take their colours when they are built.
 */
#include "app/modules/shell/more/views/more_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/more/controllers/more_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/responsive_widget.h"

#include "app/widgets/reports_button.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <algorithm>

namespace kemora::more {

namespace {

// The entries' icons by the names the controller gives them; a plus for an unknown one.
IconKind iconNamed(const QString& name) {
    // Made once, on the first call. The names must match those in the controller's table letter by
    // letter.
    static const QHash<QString, IconKind> kinds{
        {QStringLiteral("bank"), IconKind::bank},         {QStringLiteral("user"), IconKind::user},
        {QStringLiteral("cash"), IconKind::cash},         {QStringLiteral("grid"), IconKind::grid},
        {QStringLiteral("cart"), IconKind::cart},         {QStringLiteral("document"), IconKind::document},
        {QStringLiteral("swap"), IconKind::swap},         {QStringLiteral("box"), IconKind::box},
        {QStringLiteral("folder"), IconKind::folder},     {QStringLiteral("print"), IconKind::print},
        {QStringLiteral("table"), IconKind::table},       {QStringLiteral("chart"), IconKind::chart},
        {QStringLiteral("send"), IconKind::send},         {QStringLiteral("download"), IconKind::download},
        {QStringLiteral("edit"), IconKind::edit},         {QStringLiteral("phone"), IconKind::phone},
        {QStringLiteral("wrench"), IconKind::wrench},     {QStringLiteral("task"), IconKind::task},
        {QStringLiteral("location"), IconKind::location}, {QStringLiteral("settings"), IconKind::settings},
    };
    return kinds.value(name, IconKind::add);
}

QLabel* caption(const QString& text, double size, QWidget* parent) {
    return inkLabel(text, size, inkColor(), 400, parent);
}

// The large layout's bar: empty, in the bar colour with its line along the bottom.
class EmptyTopBar : public QWidget {
public:
    EmptyTopBar() {
        setObjectName(QStringLiteral("moreTopBar"));
        setFixedHeight(56);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
        p.fillRect(QRect(0, height() - 1, width(), 1), getBorderColor(getThemeStatus(), false));
    }
};

// The generic picture of every small-layout row, drawn white in the dark theme.
QPixmap rowPicture(int size, qreal ratio) {
    // Sized in device pixels: 24 at ratio 2 gives 48 by 48, while the painter goes on working in
    // units of 24.
    QPixmap picture(QSize(size, size) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QSvgRenderer(QStringLiteral(":/assets/svg/more_icon.svg")).render(&p, QRectF(0, 0, size, size));
    if (!getThemeStatus()) {
        // SourceIn keeps the alpha of what is already drawn and replaces its colour, so the fill
        // whitens the shape alone. This relies on the transparent background set above.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(0, 0, size, size), Qt::white);
    }
    return picture;
}

// One entry of a small-layout card: picture, caption, arrow; a thin line under it but the last.
class MoreRow : public QAbstractButton {
public:
    MoreRow(const QString& text, bool lined, QWidget* parent) : QAbstractButton(parent), m_lined(lined) {
        setObjectName(QStringLiteral("moreRow"));
        setText(text);
        setAccessibleName(text);
        setFont(appFont(13));
        setCursor(Qt::PointingHandCursor);
        // Together with sizeHint() this fixes the row at 44 high and lets it take the card's full
        // width.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {200, 44}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool light = getThemeStatus();
        const int middle = height() / 2;
        // At a height of 44 the middle is 22, so the 24-high picture runs from 10 to 34.
        p.drawPixmap(0, middle - 12, rowPicture(24, devicePixelRatioF()));
        p.setPen(inkColor());
        p.setFont(font());
        // The caption starts 12 past the picture. The 28 kept free on the right holds the 18-wide
        // arrow and a gap of 10.
        p.drawText(QRect(36, 0, width() - 36 - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        const QColor arrow = light ? QColor(0x1F, 0x1D, 0x2C) : QColor(Qt::white);
        p.drawPixmap(width() - 18, middle - 9, iconPixmap(IconKind::arrowRight, arrow, 18, devicePixelRatioF()));
        if (m_lined) {
            const QColor line = light ? QColor(0x1F, 0x1D, 0x2C, 0x1A) : withOpacity(Qt::white, 0.5);
            // Half a logical pixel, which is exactly one device pixel at ratio 2.
            p.fillRect(QRectF(0, height() - 0.5, width(), 0.5), line);
        }
    }

private:
    bool m_lined;
};

QScrollArea* scrolling(QWidget* content) {
    auto* scroll = plainScroll(content, nullptr);
    scroll->setObjectName(QStringLiteral("moreScroll"));
    return scroll;
}

// Tiles of at most 180 wide, nine tenths as wide as high, as many to a row as the width holds.
class TileGrid : public QWidget {
public:
    explicit TileGrid(QList<QWidget*> tiles, QWidget* parent) : QWidget(parent), m_tiles(std::move(tiles)) {
        // The tiles arrive without a parent; this makes the grid their owner. There is no layout,
        // so resizeEvent() places them.
        for (QWidget* t : m_tiles) t->setParent(this);
    }
    // Lets the column ask for the height at the width it really gives, so a narrow window gets
    // more rows instead of cut-off tiles.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override {
        const int columns = columnsFor(w);
        // Rounds up: 5 tiles in 4 columns give (5 + 3) / 4 = 2 rows and a height of 2 * 200 + 10 =
        // 410. With no tiles there are 0 rows, and the max() keeps the height at 0 instead of -10.
        const int rows = (static_cast<int>(m_tiles.size()) + columns - 1) / columns;
        return rows * kTileHeight + std::max(0, rows - 1) * kGap;
    }
    QSize sizeHint() const override { return {kTileWidth * 4, heightForWidth(kTileWidth * 4 + kGap * 3)}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        // Uses the same column count as heightForWidth(), or the tiles would not fit the height
        // asked for. With 4 columns the tile at index 5 goes to row 1, column 1, at 190, 210.
        const int columns = columnsFor(width());
        for (qsizetype i = 0; i < m_tiles.size(); ++i) {
            const int row = static_cast<int>(i) / columns;
            const int column = static_cast<int>(i) % columns;
            m_tiles.at(i)->setGeometry(column * (kTileWidth + kGap), row * (kTileHeight + kGap), kTileWidth,
                                       kTileHeight);
        }
    }

private:
    static constexpr int kTileWidth = 180;
    static constexpr int kTileHeight = 200;  // 180 / 0.9
    static constexpr int kGap = 10;
    // The last tile in a row needs no gap after it, so one gap is added to the width first: 750
    // holds 4 tiles, 749 only 3. The minimum of 1 also keeps the callers from dividing by zero.
    static int columnsFor(int w) { return std::max(1, (w + kGap) / (kTileWidth + kGap)); }
    QList<QWidget*> m_tiles;
};

QWidget* largeView(const QList<MoreListModel>& groups) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("moreLargeScreen"));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Added outside the scroll area, so the bar stays in place while the sections move.
    outer->addWidget(new EmptyTopBar);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(0);
    for (const MoreListModel& group : groups) {
        column->addWidget(caption(group.title, 15, content));
        column->addSpacing(10);
        QList<QWidget*> tiles;
        for (const MoreListModel& entry : group.children) {
            auto* tile = new ReportsButton(entry.title, iconNamed(entry.icon), 20, 20, 15);
            tile->setObjectName(QStringLiteral("moreTile"));
            // The entry is captured by value, since the reference comes from a list that need not
            // live as long as the tile.
            QObject::connect(tile, &QAbstractButton::clicked, tile, [entry] { MoreController::open(entry); });
            tiles << tile;
        }
        column->addWidget(new TileGrid(tiles, content));
        column->addSpacing(10);
        auto* line = filledArea(getBorderColor(getThemeStatus(), false), content);
        line->setFixedHeight(1);
        column->addWidget(line);
        column->addSpacing(10);
    }
    column->addStretch();
    outer->addWidget(scrolling(content), 1);
    return view;
}

QWidget* smallView(const QList<MoreListModel>& groups) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("moreSmallScreen"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(10);
    const bool dark = !getThemeStatus();
    for (const MoreListModel& group : groups) {
        auto* card = new QFrame(content);
        card->setObjectName(QStringLiteral("moreCard"));
        // The selector names the card itself, so the background and the round corners do not pass
        // to the caption and rows inside it.
        card->setStyleSheet(QStringLiteral("#moreCard { background: %1; border-radius: 6px; }")
                                .arg(dark ? ThemeHelper::getDarkThemeColor(2).name() : QStringLiteral("white")));
        auto* rows = new QVBoxLayout(card);
        rows->setContentsMargins(10, 10, 10, 10);
        rows->setSpacing(0);
        rows->addWidget(caption(group.title, 15, card));
        for (qsizetype i = 0; i < group.children.size(); ++i) {
            const MoreListModel& entry = group.children.at(i);
            // The last row gets no line: of three entries, those at 0 and 1 are lined, while for 2
            // the test 3 < 3 fails.
            auto* row = new MoreRow(entry.title, i + 1 < group.children.size(), card);
            QObject::connect(row, &QAbstractButton::clicked, row, [entry] { MoreController::open(entry); });
            rows->addWidget(row);
        }
        column->addWidget(card);
    }
    column->addStretch();
    return scrolling(content);
}

}  // namespace

MoreView::MoreView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MoreView"));
    Registry& r = Registry::instance();
    // Must come before the lookup on the next line, whose result is used without a test. It lets
    // the view open even where no binding has run.
    r.lazyPutIfMissing<MoreController>();
    // A copy, which the builders capture by value; they can run later without going back to the
    // controller.
    const QList<MoreListModel> groups = r.find<MoreController>()->items;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Medium windows get the tiles too: the large view stands from 768.
    column->addWidget(new ResponsiveWidget([groups] { return largeView(groups); },
                                           [groups] { return largeView(groups); },
                                           [groups] { return smallView(groups); }, this));
}

}  // namespace kemora::more
