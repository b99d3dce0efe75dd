/*
 * Draws a pipeline's chevrons, a record's status rows and the layers of a scan page, in colours
 * taken from the theme. CustomStepper makes its chevrons once, from the step index it is given,
 * and has no way to update them. CustomStepperWidget instead keeps a pointer to an observed list
 * and builds its rows again when that changes. The scan helpers follow one another:
 * scanRoundButton makes a button, scanButtonPanel sets two widgets around the ring, and
 * placeScanLayers gives the layers their geometry, so it has to run again when the area is
 * resized.
 */
#include "app/widgets/steppers.h"

#include "app/helpers/scanner_geometry.h"
#include "app/helpers/theme_helper.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

StepperPainter::StepperPainter(const StepItem& item, bool reached, bool done, bool first, bool last, bool small,
                               QWidget* parent)
    : QWidget(parent), m_item(item), m_reached(reached), m_done(done), m_first(first), m_last(last), m_small(small) {
    setFixedSize(small ? 150 : 200, small ? 30 : 50);
    setToolTip(item.title);
}

QColor StepperPainter::ground() const {
    if (m_reached) return m_item.color;
    return getThemeStatus() ? QColor::fromRgba(0xFFEEEEEE) : ThemeHelper::getDarkThemeColor(4);
}

void StepperPainter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(stepChevronPath(width(), height(), m_first, m_last), ground());
    const QFont font = appFont(m_small ? 10 : 13, 500);
    p.setFont(font);
    p.setPen(m_reached ? QColor(Qt::white) : inkColor());
    const int check = m_done ? 16 + 4 : 0;
    const double a = 0.3 * height();
    // The title keeps clear of both ends: at 200 by 50, a is 15, so the area starts at 19 and is
    // 162 wide. A done step gives 20 of that to its check and gap, which leaves 142 for the title.
    const QRectF area(a + 4, 0, width() - 2 * a - 8, height());
    const QString title =
        QFontMetrics(font).elidedText(m_item.title, Qt::ElideRight, static_cast<int>(area.width()) - check);
    const int textWidth = QFontMetrics(font).horizontalAdvance(title);
    // Check and title are centred as one block: a title 60 wide on that done step gives 19 + (162
    // - 60 - 20) / 2 = 60, and the text starts at 80.
    const double left = area.x() + (area.width() - textWidth - check) / 2.0;
    if (m_done)
        p.drawPixmap(QPointF(left, (height() - 16) / 2.0),
                     iconPixmap(IconKind::check, Qt::white, 16, devicePixelRatioF()));
    p.drawText(QRectF(left + check, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, title);
}

CustomStepper::CustomStepper(QList<StepItem> steps, int currentStep, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("customStepper"));
    const bool small = ResponsiveWidget::isSmallScreen(parent ? parent : this);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(small ? 30 : 50);
    auto* row = new QWidget;
    auto* r = new QHBoxLayout(row);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(0);
    for (int i = 0; i < steps.size(); ++i) {
        // With currentStep 2 of four steps, 0 and 1 are done, 2 is reached and 3 is neither; -1
        // leaves all unreached, and steps.size() marks all done. A lone step is both first and
        // last.
        auto* step =
            new StepperPainter(steps[i], i <= currentStep, i < currentStep, i == 0, i == steps.size() - 1, small);
        m_steps.append(step);
        r->addWidget(step);
    }
    // setWidgetResizable widens the row to the viewport, and this stretch takes the spare width,
    // so the fixed-width chevrons stay joined at the left.
    r->addStretch(1);
    scroll->setWidget(row);
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

CustomStepperWidget::Connector CustomStepperWidget::connectorOf(const QList<CustomStepperDataModel>& steps, int index) {
    // Also true for an empty list, where size() - 1 is -1, so the lookup below is reached only
    // when another entry follows.
    if (index >= steps.size() - 1) return Connector::none;
    return steps[index].isCurrent ? Connector::split : Connector::single;
}

namespace {

// The left column of a row: the status icon and the connector to the next row.
class StepMarker : public QWidget {
public:
    StepMarker(bool active, bool done, CustomStepperWidget::Connector connector)
        : m_active(active), m_done(done), m_connector(connector) {
        setFixedWidth(20);
        // The height has to fit what paintEvent draws: 20 for the icon, then 70 for two bars of 35
        // or 40 for a single one, so 90, 60 or 20 in all.
        setFixedHeight(20 + (connector == CustomStepperWidget::Connector::none
                                 ? 0
                                 : (connector == CustomStepperWidget::Connector::split ? 70 : 40)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::primaryColor();
        p.drawPixmap(0, 0, iconPixmap(IconKind::check, m_active ? primary : QColor(Qt::gray), 20, devicePixelRatioF()));
        const QColor faint = withOpacity(primary, 0.1);
        if (m_connector == CustomStepperWidget::Connector::split) {
            // At x 9 and 2 wide, the bars are centred in the 20 wide column. The full colour leads
            // down from the current entry, the faint half on to the next one.
            p.fillRect(QRectF(9, 20, 2, 35), primary);
            p.fillRect(QRectF(9, 55, 2, 35), faint);
        } else if (m_connector == CustomStepperWidget::Connector::single) {
            p.fillRect(QRectF(9, 20, 2, 40), m_done ? primary : faint);
        }
    }

private:
    bool m_active, m_done;
    CustomStepperWidget::Connector m_connector;
};

}  // namespace

CustomStepperWidget::CustomStepperWidget(const QString& title, const RxList<CustomStepperDataModel>* steps,
                                         QWidget* parent)
    : QWidget(parent), m_steps(steps) {
    setObjectName(QStringLiteral("customStepperWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#customStepperWidget { background: %1; border-radius: 10px; }")
                      .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name()));
    auto* column = new QVBoxLayout(this);
    auto* header = new QLabel(title);
    header->setFont(appFont(15, 500));
    column->addWidget(header);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    // The rows have a body of their own, so rebuild can empty its layout without touching the
    // header and the line. Body and layout must exist before the first rebuild, which reads them
    // at once.
    m_body = new QWidget;
    new QVBoxLayout(m_body);
    column->addWidget(m_body);
    column->addStretch(1);
    // The list is held by pointer and not owned, so it has to outlive every rebuild. The direct
    // call below fills in the entries already there.
    if (m_steps) m_steps->subscribe(this, [this] { rebuild(); });
    rebuild();
}

void CustomStepperWidget::rebuild() {
    QLayout* list = m_body->layout();
    deleteLayoutRowsNow(list);  // rebuilt from a list change, never from inside a row
    if (!m_steps) return;
    const QList<CustomStepperDataModel>& steps = m_steps->value();
    for (int i = 0; i < steps.size(); ++i) {
        const CustomStepperDataModel& s = steps[i];
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("stepRow%1").arg(i));
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(0, 0, 0, 0);
        const Connector connector = connectorOf(steps, i);
        auto* marker = new StepMarker(s.isDone || s.isCurrent, s.isDone, connector);
        marker->setObjectName(QStringLiteral("stepMarker"));
        marker->setProperty("connector", static_cast<int>(connector));
        r->addWidget(marker, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        auto* top = new QHBoxLayout;
        auto* t = new QLabel(s.title.value_or(QString()));
        t->setFont(appFont(13, 500));
        auto* sub = new QLabel(s.subtitle);
        sub->setFont(appFont(11, 300));
        top->addWidget(t, 1);
        top->addWidget(sub);
        texts->addLayout(top);
        texts->addWidget(new QLabel(QStringLiteral("Step %1").arg(i + 1)));
        texts->addStretch(1);
        r->addLayout(texts, 1);
        list->addWidget(row);
    }
}

ScannerOverlay::ScannerOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scannerOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF ScannerOverlay::scanWindow() const {
    return scannerWindowRect(size());
}

void ScannerOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath window;
    window.addRoundedRect(scanWindow(), kScannerCornerRadius, kScannerCornerRadius);
    QPainterPath surround;
    surround.addRect(rect());
    // Cutting the window out of the surround leaves the picture inside it untouched; a fill of the
    // whole rectangle would darken that as well.
    p.fillPath(surround.subtracted(window), QColor(0, 0, 0, 128));
    QPen dash(Qt::white, 3);
    // Dash and gap in units of the pen width: 5 long, starting every 15.
    dash.setDashPattern({kScannerDash / 3.0, kScannerDashGap / 3.0});
    // Qt's default square cap would lengthen each dash by half the pen width, 1.5, at either end
    // and so shorten the gaps by 3.
    dash.setCapStyle(Qt::FlatCap);
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawPath(window);
}

void placeScanLayers(const QWidget* area, QWidget* camera, QWidget* overlay, QWidget* panel) {
    const int w = area->width(), h = area->height();
    const QRect pictured(0, 0, w, h * 3 / 4);
    if (camera) camera->setGeometry(pictured);
    overlay->setGeometry(pictured);
    // The panel overlaps the picture: at a height of 800 the picture ends at 600 and the panel
    // runs from 534 to 800. Taking its height from panelTop keeps it on the bottom edge whatever
    // the division drops.
    const int panelTop = h - h / 3;
    panel->setGeometry(0, panelTop, w, h - panelTop);
    overlay->raise();
    panel->raise();
}

RoundedIconButtonMobile* scanRoundButton(const QString& name, IconKind icon, Action onTap) {
    auto* b = new RoundedIconButtonMobile(icon, withOpacity(ThemeHelper::primaryColor(), 0.12),
                                          ThemeHelper::primaryColor(), std::move(onTap));
    b->setObjectName(name);
    b->setFixedSize(50, 50);
    return b;
}

QFrame* scanButtonPanel(QWidget* area, QWidget* torch, QWidget* flip) {
    auto* panel = new QFrame(area);
    panel->setObjectName(QStringLiteral("scanPanel"));
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    panel->setStyleSheet(
        QStringLiteral("#scanPanel{background:%1;border-top-left-radius:16px;border-top-right-radius:16px;}")
            .arg(ground.name()));
    auto* buttons = new QHBoxLayout(panel);
    auto* ring = new QFrame;
    ring->setObjectName(QStringLiteral("scanRing"));
    ring->setFixedSize(90, 90);
    // HexArgb keeps the opacity in the colour's name; the plain name would drop it and draw a
    // solid ring.
    ring->setStyleSheet(QStringLiteral("#scanRing{border:6px solid %1;border-radius:45px;}")
                            .arg(withOpacity(ThemeHelper::primaryColor(), 0.35).name(QColor::HexArgb)));
    buttons->addStretch(1);
    buttons->addWidget(torch, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(ring, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(flip, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    return panel;
}

}  // namespace kemora
