// The toast host of the window: toasts float near the top edge (top right, or top centre on small
// windows, decided once per toast), stack, close by themselves or by their close button, and stay
// above pages and open dialogs.
#pragma once

#include <QPixmap>

#include "app/platform/plugins/media_plugin.h"
#include "app/platform/toasts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace kemora {

class ToastCard;

// A widget of the window with this property set to true keeps the toasts below it (the top bar,
// whose buttons would otherwise be covered).
inline constexpr char kToastsStayBelow[] = "toastsStayBelow";

class ToastOverlay : public QObject, public ToastSink {
    Q_OBJECT
public:
    explicit ToastOverlay(QWidget* window);
    ~ToastOverlay() override;

    void showToast(const Toast& toast) override;
    void playSound() override;

    QList<QWidget*> openCards() const;  // oldest first
    // How long a card stays at the least so that its message can be read whole.
    static int readingMs(const QString& message);
    // The badge of a custom card: a circle of `color`, `side` across, holding the product's logo.
    static QPixmap toastBadge(const QColor& color, int side, qreal ratio);
    int soundsPlayed() const { return m_soundsPlayed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void closeCard(QWidget* card);

    QWidget* m_window;
    QList<QPointer<QWidget>> m_cards;
    std::unique_ptr<plugins::Sound> m_sound;  // made on the first sound; none without the media plugin
    int m_soundsPlayed = 0;
};

}  // namespace kemora
