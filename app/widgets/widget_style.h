// What the shared widgets draw with: the outline icon set, a spinner, focus-node binding for any
// widget, and the small colour and font helpers every control repeats.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QWidget>

class QLabel;
class QScrollArea;

class QPainter;
class QTimer;

namespace kemora {

template <class T>
class Rx;

class FocusNode;

enum class IconKind {
    none,
    filter,
    clear,
    refresh,
    add,
    chevronDown,
    chevronLeft,
    close,
    bank,
    cash,
    check,
    edit,
    remove,
    search,
    excel,
    pdf,
    arrowRight,
    settings,
    menu,
    qrCode,
    table,
    wrench,
    folder,
    cart,
    cartCheckout,
    user,
    bell,
    sun,
    moon,
    swap,
    logout,
    download,
    calendar,
    clock,
    phone,
    copy,
    chat,
    more,
    callIncoming,
    callOutgoing,
    zoom,
    minusCircle,
    mail,
    idCard,
    location,
    grid,
    box,
    chart,
    document,
    factory,
    task,
    eye,
    print,
    send,
    arrowLeft,
    userAdd,
    addBox,
    minus,
    barcode,
    eyeOff,
    bluetooth,
    network,
    usb,
    chevronRight,
    chevronUp,
    sparkle,
    warning,
    arrowUp,
    arrowDown,
    play,
    addCircle,
    moreHorizontal,
    lock,
    globe,
    headset,
    ticket,
    info,
    doubleCheck,   // a message read: two ticks
    attach,        // a paper clip
    addPhoto,      // a camera with a plus
    textSize,      // a "T" with a small one beside it
    alignLeft,     // lines flush left, of unequal length
    heightArrows,  // a vertical double arrow between two bars
    widthArrows,   // a horizontal double arrow between two bars
    image,         // a framed picture: a sun over a hill
};

// How an icon is drawn: in outline, or filled (the selected destination of a navigation bar).
enum class IconStyle { outline, solid };

// An icon of `kind` in `color`, `size` logical pixels square.
QPixmap iconPixmap(IconKind kind, const QColor& color, int size, qreal devicePixelRatio = 1.0,
                   IconStyle style = IconStyle::outline);
QIcon makeIcon(IconKind kind, const QColor& color, int size, IconStyle style = IconStyle::outline);

// The program font ("Rubik" when bundled) at `size` points and CSS-like `weight` (100..900).
QFont appFont(double size, int weight = 400);

// The small pieces the hand-drawn pages are built of: a label in the program font and `color`
// (wrapping its text when `wrap`), an area filled with `color`, and a frameless scroll area around
// `content` that sizes it to its width.
QLabel* inkLabel(const QString& text, double size, QColor color, int weight, QWidget* parent, bool wrap = false);
QWidget* filledArea(QColor color, QWidget* parent, const QString& objectName = {});
QScrollArea* plainScroll(QWidget* content, QWidget* parent);

// Keeps `widget`'s keyboard focus and `node` in step: focus requests move the focus to the widget,
// focus changes are reported to the node. A rebuilt view takes the focus back when it had it.
void bindFocus(QWidget* widget, FocusNode* node);

// A circular progress indicator: an arc that turns while the widget is shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    Spinner(int diameter, double strokeWidth, QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    double m_stroke;
    int m_angle = 0;
    QColor m_color;
    QTimer* m_timer;
};

// Fills a rounded rectangle and strokes its outline inside it (no outline when `width` is 0).
void paintRounded(QPainter& p, const QRectF& r, double radius, const QColor& fill, const QColor& border, double width);

// Closes the current dialog or page: the top entry of the program's navigator.
void navigatorBack();

// Keeps `control` (a form's save) disabled while `busy` is up (a save of the form on its way).
void disableWhile(QWidget* control, const Rx<bool>& busy);

}  // namespace kemora
