// The pieces of the help-and-support screens: the sample ticket card, the shake of the ticket-type
// chooser, the dashed connector of the activity rows, the day strip of the service form, the ticket
// carousel and the expandable question row.
#pragma once

#include <QDate>
#include <QLineF>
#include <QList>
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

// Three sample ticket cards in an endless carousel that moves on by itself every 4 seconds (paused
// while pressed), with a dot per page; a dot tap slides to its page.
class TicketSlider : public QWidget {
    Q_OBJECT
public:
    explicit TicketSlider(QWidget* parent = nullptr);
    int currentIndex() const { return m_current; }
    int pageCount() const { return 3; }
    QList<QAbstractButton*> dots() const { return m_dots; }
    QTimer* autoPlayTimer() const { return m_autoPlay; }
    void animateToPage(int index);
    // The automatic step: the next page, the first after the last.
    void nextPage();

Q_SIGNALS:
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutPages(double position);
    void setCurrent(int index);
    QWidget* m_viewport;
    QList<QWidget*> m_pages;
    QList<QAbstractButton*> m_dots;
    QTimer* m_autoPlay;
    QVariantAnimation* m_slide;
    double m_position = 0;  // page index shown at the centre, fractional while sliding
    int m_current = 0;
};

// A question row with an arrow button that folds its children in and out.
class MyExpansionTile : public QWidget {
    Q_OBJECT
public:
    MyExpansionTile(const QString& title, QList<QWidget*> children = {}, QWidget* parent = nullptr);
    bool isExpanded() const { return m_expanded; }
    QAbstractButton* arrowButton() const { return m_arrow; }
    // The arrow drawn now: true for the upward chevron in the accent colour.
    bool showsUpArrow() const { return m_expanded; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    bool m_expanded = false;
    QAbstractButton* m_arrow;
    QList<QWidget*> m_children;
};

}  // namespace kemora::help_support
