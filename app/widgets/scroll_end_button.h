// The round button floating at the bottom right of a report page: it points up while its flag is set
// (the page's scroll at its end, or at least half way down) and down otherwise, and a press glides the
// page to the top or to the end.
#pragma once

#include "app/platform/rx.h"

#include <QPointer>
#include <QToolButton>

class QScrollArea;
class QPropertyAnimation;

namespace kemora {

// What the flag says and where a press goes.
struct ScrollEndRule {
    bool flagAtHalf = false;   // the flag is set from half of the scroll extent on (else: at the end)
    bool glideByFlag = false;  // a press goes to the top while the flag is set (else: while at the end)
};

class ScrollEndButton : public QToolButton {
    Q_OBJECT
public:
    // `flag` belongs to `owner` (the controller): written from the scroll position, read for the
    // arrow; nothing is written once the owner is gone.
    ScrollEndButton(Rx<bool>& flag, QObject* owner, QWidget* page, ScrollEndRule rule = {});
    // The scrolling body it drives; a rebuilt body is handed over again.
    void follow(QScrollArea* area);
    // To the top or to the end as the rule says: 500 ms, easing out.
    void glide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void noteOffset();

    Rx<bool>& m_flag;
    ScrollEndRule m_rule;
    QPointer<QObject> m_owner;
    QPointer<QScrollArea> m_area;
    QPointer<QPropertyAnimation> m_animation;
};

}  // namespace kemora
