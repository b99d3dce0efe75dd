// The round button floating at the bottom right of a report page: it points down while the page's
// scroll is above its end and up at the end, and a press glides the page to the other end.
#pragma once

#include "app/platform/rx.h"

#include <QPointer>
#include <QToolButton>

class QScrollArea;
class QPropertyAnimation;

namespace kemora::sales_profit_report {

class ScrollEndButton : public QToolButton {
    Q_OBJECT
public:
    // `atEnd` is the flag of `owner` (the controller): written from the scroll position, read for the
    // arrow; nothing is written once the owner is gone.
    ScrollEndButton(Rx<bool>& atEnd, QObject* owner, QWidget* page);
    // The scrolling body it drives; a rebuilt body is handed over again.
    void follow(QScrollArea* area);
    // To the top when at or past the end, else to the end: 500 ms, easing out.
    void glide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void noteOffset();

    Rx<bool>& m_atEnd;
    QPointer<QObject> m_owner;
    QPointer<QScrollArea> m_area;
    QPointer<QPropertyAnimation> m_animation;
};

}  // namespace kemora::sales_profit_report
