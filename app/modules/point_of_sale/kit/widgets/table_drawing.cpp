/*
 * Lays out and paints one restaurant table and handles its taps. The chair count picks a fixed
 * geometry, from which the size, chairs, labels, icon bar and tap target follow, so a table with
 * an unsupported count has size 0 and neither paints nor taps. The number of running orders
 * colours that many chairs, from chair 1 up, and picks the bar's icon. The two factory functions
 * at the end set the mode and the tap: the floor reads the drawing's current table, the picker a
 * copy taken when it was built.
 */
#include "app/modules/point_of_sale/kit/widgets/table_drawing.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/widgets/widget_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace kemora::point_of_sale_kit {

namespace {
constexpr int kChairLong = 95;
constexpr int kChairShort = 7;
constexpr int kLabelRadius = 15;
constexpr int kBarGap = 20;
constexpr int kBarHeight = 40;   // 5 + a 30 circle + 5
constexpr int kShadowRoom = 14;  // the bar's shadow: 4 down, blurred by 10
const QColor kIconCircle = QColor(0xFF636363);
const QColor kDarkFreeBar = QColor(0xFF989898);

// The centres of `count` items of `size` spread evenly over [from, from + span).
QList<int> spreadEvenly(int from, int span, int count, int size) {
    // The gaps before, between and after the items are equal. Two chairs of 95 over 320 leave (320
    // - 190) / 3 = 43.3 for each gap, so the centres are 91 and 229.
    const double gap = double(span - count * size) / (count + 1);
    QList<int> centres;
    for (int i = 0; i < count; ++i) centres << from + qRound(gap * (i + 1) + size * i + size / 2.0);
    return centres;
}
}  // namespace

// Each box must exceed its top by at least two chair thicknesses (150 - 135 = 15, for 2 x 7). A
// new count also needs its places in chairRect and labelCentre.
TableGeometry tableGeometry(std::optional<qint64> chairs) {
    switch (chairs.value_or(0)) {
        case 2:
        case 3:
        case 4:
            return {QSize(150, 150), QSize(135, 135), 150};
        case 6:
            return {QSize(320, 150), QSize(305, 135), 310};
        default:
            return {};
    }
}

QColor chairColour(int chair, int runningCount, bool bar, bool dark) {
    const QColor primary = ThemeHelper::primaryColor();
    if (chair <= runningCount) return primary;
    if (bar && dark) return kDarkFreeBar;
    return withOpacity(primary, 0.2);
}

TableDrawing::TableDrawing(TableModel table, std::function<void()> onTap, QWidget* parent)
    : TableDrawing(std::move(table), Mode::floor, false, std::move(onTap), parent) {}

// The geometry is worked out from `m_table`, since `table` has been moved from by then; this
// relies on `m_table` being declared before `m_geometry`.
TableDrawing::TableDrawing(TableModel table, Mode mode, bool selected, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent),
      m_table(std::move(table)),
      m_geometry(tableGeometry(m_table.chairs)),
      m_mode(mode),
      m_selected(selected),
      m_onTap(std::move(onTap)) {
    setObjectName(mode == Mode::floor ? QStringLiteral("floorTable") : QStringLiteral("posTable"));
    setProperty("tableId", m_table.id.value_or(QString()));
    setProperty("selected", selected);
    setFixedSize(sizeHint());
    if (m_geometry.drawn()) setToolTip(m_table.name.value_or(QString()));
}

void TableDrawing::setTable(TableModel table) {
    const bool sameLook =
        table.chairs == m_table.chairs && table.name == m_table.name && table.orders.size() == m_table.orders.size();
    // Stored even when nothing visible changed: one order may have replaced another, and the
    // floor's tap takes its orders from here. The "tableId" property is not renewed, so this must
    // be the same table.
    m_table = std::move(table);
    if (sameLook) return;
    m_geometry = tableGeometry(m_table.chairs);
    setFixedSize(sizeHint());
    setToolTip(m_geometry.drawn() ? m_table.name.value_or(QString()) : QString());
    update();
}

QSize TableDrawing::sizeHint() const {
    if (!m_geometry.drawn()) return {0, 0};
    if (m_mode == Mode::picker) return m_geometry.box;
    // A 150 x 150 box on the floor makes a widget 150 + 20 + 40 + 14 = 224 high.
    return {m_geometry.box.width(), m_geometry.box.height() + kBarGap + kBarHeight + kShadowRoom};
}

QRect TableDrawing::topRect() const {
    if (!m_geometry.drawn()) return {};
    return QRect(QPoint(kChairShort, kChairShort), m_geometry.top);
}

QRect TableDrawing::boxRect() const {
    return m_geometry.drawn() ? QRect(QPoint(), m_geometry.box) : QRect();
}

QRect TableDrawing::iconBarRect() const {
    if (!m_geometry.drawn() || m_mode == Mode::picker) return {};
    return QRect((m_geometry.box.width() - m_geometry.barWidth) / 2, m_geometry.box.height() + kBarGap,
                 m_geometry.barWidth, kBarHeight);
}

QRect TableDrawing::chairRect(int chair) const {
    const int chairs = int(m_table.chairs.value_or(0));
    if (!m_geometry.drawn() || chair < 1 || chair > chairs) return {};
    const int w = m_geometry.box.width();
    const int h = m_geometry.box.height();
    // Centres the side chairs on the top: 7 + (135 - 95) / 2 = 27.
    const int sideY = kChairShort + (m_geometry.top.height() - kChairLong) / 2;
    if (chair == 1) return QRect(0, sideY, kChairShort, kChairLong);
    if (chair == 2) return QRect(w - kChairShort, sideY, kChairShort, kChairLong);
    const bool six = chairs == 6;
    // Chair 1 is on the left and 2 on the right. Of up to four chairs, 3 sits below and 4 above;
    // of six, 3 and 4 sit below, 5 and 6 above, the odd one on the left.
    const bool below = chair == 3 || (six && chair == 4);
    const int y = below ? h - kChairShort : 0;
    if (!six) return QRect((w - kChairLong) / 2, y, kChairLong, kChairShort);
    const QList<int> xs = spreadEvenly(0, w, 2, kChairLong);
    const int index = (chair == 3 || chair == 5) ? 0 : 1;
    return QRect(xs.at(index) - kChairLong / 2, y, kChairLong, kChairShort);
}

QPoint TableDrawing::labelCentre(int chair) const {
    const QRect top = topRect();
    // Three rows of 30 high labels: a 135 high top starting at 7 gives the centres 33, 75 and 116.
    // The sides chosen below must match those in chairRect, or a label would lie away from its
    // chair. The chair number is not checked here; paintEvent passes only 1 to the chair count.
    const QList<int> rows = spreadEvenly(top.top(), top.height(), 3, 2 * kLabelRadius);
    const int chairs = int(m_table.chairs.value_or(0));
    if (chair == 1) return {top.left() + 10 + kLabelRadius, rows.at(1)};
    if (chair == 2) return {top.right() - 10 - kLabelRadius, rows.at(1)};
    const bool below = chair == 3 || (chairs == 6 && chair == 4);
    const int y = below ? rows.at(2) : rows.at(0);
    if (chairs != 6) return {top.center().x(), y};
    const QList<int> xs = spreadEvenly(top.left(), top.width(), 2, 2 * kLabelRadius);
    return {xs.at((chair == 3 || chair == 5) ? 0 : 1), y};
}

void TableDrawing::paintEvent(QPaintEvent*) {
    if (!m_geometry.drawn()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = !getThemeStatus();
    const QColor primary = ThemeHelper::primaryColor();
    const QColor surface = dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white);
    const int chairs = int(m_table.chairs.value_or(0));
    const int running = runningCount();

    p.setPen(Qt::NoPen);
    for (int chair = 1; chair <= chairs; ++chair) {
        p.setBrush(chairColour(chair, running, true, dark));
        p.drawRoundedRect(chairRect(chair), 3.5, 3.5);  // radius 20, clipped by the 7 thickness
    }

    p.setPen(QPen(primary, 1));
    // A picked table's top: the table-header tint (the primary at 20 %) in both themes.
    p.setBrush(m_selected ? ThemeHelper::getTableHeaderColor() : surface);
    p.drawRoundedRect(QRectF(topRect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    QFont labelFont = font();
    labelFont.setPixelSize(10);
    labelFont.setWeight(QFont::Medium);
    // Drawn after the top, which would otherwise cover the labels lying inside it.
    for (int chair = 1; chair <= chairs; ++chair) {
        const QPoint c = labelCentre(chair);
        const QRect circle(c.x() - kLabelRadius, c.y() - kLabelRadius, 2 * kLabelRadius, 2 * kLabelRadius);
        p.setPen(Qt::NoPen);
        p.setBrush(chairColour(chair, running, false, dark));
        p.drawEllipse(circle);
        p.setPen(Qt::white);
        p.setFont(labelFont);
        p.drawText(circle, Qt::AlignCenter, QStringLiteral("C%1").arg(chair));
    }

    QFont nameFont = font();
    nameFont.setPixelSize(18);
    nameFont.setWeight(QFont::Medium);
    p.setFont(nameFont);
    p.setPen(inkColor());
    const QRect top = topRect();
    const int cy = labelCentre(1).y();
    // The name gets what is left between the labels of chairs 1 and 2, on their row: 10 + 30 + 4 =
    // 44 goes on each side, so a 135 wide top leaves 47 and a 305 wide one 217. A longer name is
    // elided.
    const QRect nameRect(top.left() + 10 + 2 * kLabelRadius + 4, cy - 14, top.width() - 2 * (10 + 2 * kLabelRadius + 4),
                         28);
    p.drawText(nameRect, Qt::AlignCenter,
               QFontMetrics(nameFont).elidedText(m_table.name.value_or(QString()), Qt::ElideRight, nameRect.width()));

    // In the picker the widget ends with the box, so there is no room for a bar.
    if (m_mode == Mode::picker) return;
    // The icon bar, over a soft shadow 4 below.
    const QRect bar = iconBarRect();
    p.setPen(Qt::NoPen);
    // Five faint layers, each smaller than the last, add up to a shadow that darkens towards the
    // bar. The widest reaches 4 + 5 = 9 below it, within kShadowRoom.
    for (int spread = 5; spread >= 1; --spread) {
        p.setBrush(QColor(0, 0, 0, 6));
        p.drawRoundedRect(QRectF(bar.translated(0, 4)).adjusted(-spread, -spread / 2.0, spread, spread), 3 + spread,
                          3 + spread);
    }
    p.setBrush(surface);
    p.drawRoundedRect(bar, 3, 3);
    // The + 1 makes up for QRect::center() rounding down on an even width: in a 150 wide bar the
    // circle starts at 74 - 15 + 1 = 60 and leaves 60 on both sides.
    const QRect circle(bar.center().x() - kLabelRadius + 1, bar.top() + 5, 2 * kLabelRadius, 2 * kLabelRadius);
    p.setBrush(kIconCircle);
    p.drawEllipse(circle);
    // Matches what the tap does: a document where it shows the orders, a plus where it starts a
    // new one.
    const IconKind icon = running > 0 ? IconKind::document : IconKind::add;
    const QPixmap glyph = iconPixmap(icon, Qt::white, 15, devicePixelRatioF());
    p.drawPixmap(QRect(circle.center().x() - 7, circle.center().y() - 7, 15, 15), glyph);
}

void TableDrawing::mouseReleaseEvent(QMouseEvent* event) {
    const QRect target = m_mode == Mode::picker ? boxRect() : iconBarRect();
    // An undrawn table has an empty target, which contains no point. The base class is called
    // after the tap, so a handler must not delete the drawing while it runs.
    if (event->button() == Qt::LeftButton && target.contains(event->position().toPoint()) && m_onTap) m_onTap();
    QWidget::mouseReleaseEvent(event);
}

QWidget* getTableWidget(const TableModel& table, bool isSmall, bool isMedium, TablesController* floor,
                        QWidget* parent) {
    // Built without a tap because the handler needs the drawing's own pointer. The drawing owns
    // the handler, so that pointer stays valid in it; the floor may go first and is therefore held
    // by a QPointer.
    auto* drawing = new TableDrawing(table, {}, parent);
    // The tap reads the table the drawing holds now: the floor hands it fresh orders in place.
    drawing->setOnTap([drawing, isSmall, isMedium, floor = QPointer<TablesController>(floor)] {
        if (!floor) return;
        const TableModel& t = drawing->table();
        if (t.orders.isEmpty())
            floor->openFreeTable(t);
        else
            floor->showDialogBox(t.orders, isSmall, isMedium);
    });
    return drawing;
}

QWidget* getTableWidgetPOSView(const TableModel& table, std::function<void(const TableModel&)> onTableTap,
                               bool isSelected, QWidget* parent) {
    // The selection is fixed here and has no setter, so a changed choice needs a new drawing.
    return new TableDrawing(
        table, TableDrawing::Mode::picker, isSelected,
        [table, onTableTap = std::move(onTableTap)] {
            if (onTableTap) onTableTap(table);
        },
        parent);
}

}  // namespace kemora::point_of_sale_kit
