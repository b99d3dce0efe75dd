// The pieces of the help-and-support screens: the sample ticket card, the shake of the ticket-type
// chooser, the dashed connector of the activity rows, the day strip of the service form, the ticket
// carousel and the expandable question row.
#pragma once

#include <QColor>
#include <QDate>
#include <QLineF>
#include <QList>
#include <QSizeF>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QTimer;
class QVariantAnimation;

namespace kemora::help_support {

inline const QColor& accentColor() {
    static const QColor c = QColor::fromRgba(0xFF7C5EE9);
    return c;
}

// The "High Priority" pill: a painted red dot and the text, on `background`.
QWidget* priorityPill(const QColor& background, QWidget* parent);

// The one sample ticket every list shows; it does not react to taps itself.
class TicketCard : public QWidget {
    Q_OBJECT
public:
    explicit TicketCard(QWidget* parent = nullptr);
    static QString lorem();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Moves its content sideways once per key: out to the offset and back along a bounce, over the
// duration. Same key, no new shake; a new key starts it again from the beginning.
class ShakeWidget : public QWidget {
    Q_OBJECT
public:
    ShakeWidget(QWidget* content, int durationMs = 500, double shakeOffset = 20, QWidget* parent = nullptr);

    static double bounceOut(double t);
    // 2 × (0.5 − |0.5 − bounceOut(t)|): 0 at both ends, 1 where the bounce passes half way.
    static double shake(double t);

    void setShake(bool enabled, const QString& key);
    double currentOffset() const { return m_offset; }
    bool isRunning() const;
    QWidget* content() const { return m_content; }
    // Milliseconds of a monotonic clock; tests install their own (empty function = the real one).
    static void setClock(std::function<double()> clock);
    // One animation frame at the clock's present time.
    void tick();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QWidget* m_content;
    int m_duration;
    double m_shakeOffset;
    bool m_enabled = false;
    QString m_key;
    double m_start = 0;
    double m_offset = 0;
    QTimer* m_frames;
};

// A dashed vertical line along the left edge of its area: dashes 5 long every 8, the last one not
// shortened at the bottom.
class DashedLineVerticalPainter : public QWidget {
    Q_OBJECT
public:
    explicit DashedLineVerticalPainter(QWidget* parent = nullptr);
    static QList<QLineF> dashes(const QSizeF& area);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Ten day cells from the day it is built; a tapped day is marked (nothing keeps the choice).
class DayStrip : public QWidget {
    Q_OBJECT
public:
    explicit DayStrip(QWidget* parent = nullptr);
    QList<QDate> days() const { return m_days; }
    QList<QAbstractButton*> cells() const { return m_cells; }
    int markedIndex() const { return m_marked; }

private:
    void mark(int index);
    QList<QDate> m_days;
    QList<QAbstractButton*> m_cells;
    int m_marked = -1;
};

// Three sample ticket cards in an endless carousel: pages of 16 : 9 on 0.8 of the width, the
// centre one full size and the side ones smaller, a dot per page. It moves on by itself every 4
// seconds; a drag pages it (the pages follow the pointer and snap on release) and a dot tap slides
// to its page. Touching it holds the automatic play; a manual move holds it until the move has
// reached its page, and the next automatic step then comes a whole interval later.
class TicketSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 170;
    static constexpr double kViewportFraction = 0.8;

    explicit TicketSlider(QWidget* parent = nullptr);
    int currentIndex() const { return m_current; }
    int pageCount() const { return 3; }
    QList<QAbstractButton*> dots() const { return m_dots; }
    QList<QWidget*> pages() const { return m_pages; }
    QWidget* viewport() const { return m_viewport; }
    QTimer* autoPlayTimer() const { return m_autoPlay; }
    // The page index at the centre, fractional while sliding or dragged.
    double position() const { return m_position; }
    bool isSliding() const;
    // The full size of a page in a box `width` wide: 16 : 9 within its share of the width and the
    // box's height.
    static QSizeF pageSize(double width);
    void animateToPage(int index);
    // The automatic step: the next page, the first after the last.
    void nextPage();

Q_SIGNALS:
    void pageChanged(int index);
    // A slide (automatic, by a dot or the snap after a drag) has come to rest on `index`.
    void pageReached(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutPages(double position);
    void slideTo(double target, bool manual);
    void setCurrent(int index);
    QWidget* m_viewport;
    QList<QWidget*> m_pages;
    QList<QAbstractButton*> m_dots;
    QTimer* m_autoPlay;
    QVariantAnimation* m_slide;
    double m_position = 0;  // page index shown at the centre, fractional while sliding
    int m_current = 0;
    bool m_manualSlide = false;  // the running slide was asked for by the user
    bool m_touched = false;
    bool m_dragging = false;
    double m_pressX = 0;
    double m_pressPosition = 0;
};

// A question row with an arrow button that folds its children in and out, over a bottom border
// in the theme's border colour; a theme change moves the border to its new colour over 200 ms.
class MyExpansionTile : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorderMs = 200;

    MyExpansionTile(const QString& title, QList<QWidget*> children = {}, QWidget* parent = nullptr);
    bool isExpanded() const { return m_expanded; }
    QAbstractButton* arrowButton() const { return m_arrow; }
    // The arrow drawn now: true for the upward chevron in the accent colour.
    bool showsUpArrow() const { return m_expanded; }
    // The bottom border as drawn now, and the colour it is moving to.
    QColor borderColor() const { return m_border; }
    QColor borderTarget() const { return m_borderTo.isValid() ? m_borderTo : m_border; }
    QVariantAnimation* borderAnimation() const { return m_borderAnimation; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    bool m_expanded = false;
    QAbstractButton* m_arrow;
    QList<QWidget*> m_children;
    QColor m_border;
    QColor m_borderFrom;
    QColor m_borderTo;
    QVariantAnimation* m_borderAnimation;
};

}  // namespace kemora::help_support
