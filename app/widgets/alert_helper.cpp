/*
 * Shows a yes/no confirmation and a colour picker as dialogs that a coroutine awaits. Each dialog
 * goes to the navigator as a builder function, and the coroutine sleeps until the dialog closes.
 * The confirmation's answer comes back as the navigator's result, whereas the picked colour
 * travels through a string shared between the wheel and the waiting coroutine. Without a navigator
 * nothing is shown, and the caller gets its fallback at once.
 */
#include "app/widgets/alert_helper.h"

#include <QRegularExpression>

#include "app/data/theme/color_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QtMath>
#include <memory>

namespace kemora {

namespace {

// Draws an SVG as large as its box allows, or a badge painted in code when the renderer could not
// load one.
class Illustration : public QWidget {
public:
    // A path that starts with ':' is taken as it stands; any other gets the resource prefix, so
    // "assets/svg/success.svg" loads ":/assets/svg/success.svg". The "asset" property keeps the
    // path as the caller gave it.
    Illustration(const QString& path, int w, int h)
        : m_svg(path.startsWith(QLatin1Char(':')) ? path : QStringLiteral(":/") + path) {
        setFixedSize(w, h);
        setObjectName(QStringLiteral("illustration"));
        setProperty("asset", path);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_svg.isValid()) {
            // Scaled to fit and centred: a 200 × 100 picture in a 160 × 120 box becomes 160 × 80,
            // with 20 pixels free above and below.
            const QSizeF s = QSizeF(m_svg.defaultSize()).scaled(size(), Qt::KeepAspectRatio);
            m_svg.render(&p, QRectF((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height()));
            return;
        }
        // No picture bundled: a tinted disc with the primary colour's check mark.
        const int d = qMin(width(), height());
        // The shorter side sets the disc: in a 160 × 120 box it is 120 wide and starts at x = 20,
        // and the icon in it measures 60.
        const QRectF disc((width() - d) / 2.0, (height() - d) / 2.0, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.12));
        p.drawEllipse(disc);
        const int icon = d / 2;
        p.drawPixmap(QPointF(disc.center().x() - icon / 2.0, disc.center().y() - icon / 2.0),
                     iconPixmap(IconKind::check, ThemeHelper::primaryColor(), icon, devicePixelRatioF()));
    }

private:
    QSvgRenderer m_svg;
};

// A `maxLines` of 0 sets no limit. Otherwise the height is capped at that many line spacings plus
// 2 pixels, and wrapped text beyond the cap is cut off. The label has no parent until the caller
// puts it into a layout.
QLabel* centredText(const QString& text, double size, int weight, int maxLines) {
    auto* label = new QLabel(text);
    label->setFont(appFont(size, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    const QFontMetrics fm(label->font());
    if (maxLines > 0) label->setMaximumHeight(fm.lineSpacing() * maxLines + 2);
    return label;
}

// The switch has no default, so a compiler can warn when a new ConfirmType lacks its case; the
// return after it catches values outside the enumerators.
const char* illustrationOf(ConfirmType type) {
    switch (type) {
        case ConfirmType::general:
            return "assets/svg/success.svg";
        case ConfirmType::error:
            return "assets/svg/error_confirm.svg";
        case ConfirmType::addCustomer:
            return "assets/svg/addCustomer.svg";
        case ConfirmType::leave:
            return "assets/svg/leave_illu.svg";
    }
    return "assets/svg/success.svg";
}

}  // namespace

// The word boundaries matter: "Remove this item?" matches, while "Show deleted items?" does not,
// because "delete" runs on into another letter. The pattern is static, so it is built at the first
// call only.
bool asksToDelete(const QString& question) {
    static const QRegularExpression destructive(QStringLiteral("\\b(delete|remove|erase)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    return destructive.match(question).hasMatch();
}

// Only the general type gives way to the warning; a question asked with `leave` or `addCustomer`
// keeps that type's picture even if it says "delete".
QString questionIllustration(const QString& question, ConfirmType type) {
    // A question that deletes warns; a general one shows the friendly picture.
    if (type == ConfirmType::general && asksToDelete(question))
        return QString::fromLatin1(illustrationOf(ConfirmType::error));
    return QString::fromLatin1(illustrationOf(type));
}

QWidget* illustrationWidget(const QString& assetPath, int width, int height) {
    return new Illustration(assetPath, width, height);
}

// Builds the body without a parent, so the caller must place it or delete it. Nothing in here
// closes a dialog: that is left to `onNo` and `onYes`.
QWidget* confirmDialogContent(const ConfirmContent& c) {
    auto* body = new QWidget;
    body->setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(10);
    column->addWidget(illustrationWidget(c.illustration, 160, 120), 0, Qt::AlignHCenter);
    auto* message = centredText(c.message, c.messageSize, 500, 2);
    message->setObjectName(QStringLiteral("message"));
    column->addWidget(message);
    auto* line = centredText(c.line, c.lineSize, c.lineWeight, 0);
    line->setObjectName(QStringLiteral("line"));
    column->addWidget(line);
    column->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Two buttons of 200 with no spacing or margins fill exactly the 400 that alertBoxAnswer()
    // fixes for the frame; change these widths together.
    auto* no = new CancelButton(c.onNo, QStringLiteral("No"), {.width = 200, .height = 40});
    no->setObjectName(QStringLiteral("no"));
    auto* yes = new SaveButton(QStringLiteral("Yes"), c.onYes, {.width = 200, .height = 40});
    yes->setObjectName(QStringLiteral("yes"));
    row->addWidget(no);
    row->addWidget(yes);
    column->addLayout(row);
    return body;
}

QString alertBoxLine() {
    return QStringLiteral("Are you sure?, This action cannot be undone.");
}

// The message is taken by value because a coroutine outlives the call that started it, and a
// reference to a caller's temporary would dangle after the first suspension.
QCoro::Task<bool> alertBox(QString message, ConfirmType type) {
    const std::optional<bool> answer = co_await alertBoxAnswer(std::move(message), type);
    // A dialog closed without a button counts as "No".
    co_return answer.value_or(false);
}

QCoro::Task<std::optional<bool>> alertBoxAnswer(QString message, ConfirmType type) {
    Navigator* nav = Navigator::instance();
    // With no navigator the question counts as unanswered, which alertBox() turns into "No".
    if (!nav) co_return std::nullopt;
    DialogOptions options;
    options.margins = QMargins();
    const QString illustration = questionIllustration(message, type);
    auto shown = nav->showDialog(
        [message, illustration] {
            QWidget* content = confirmDialogContent({.illustration = illustration,
                                                     .message = message,
                                                     .messageSize = 22,
                                                     .line = alertBoxLine(),
                                                     .onNo =
                                                         [] {
                                                             // The navigator is looked up again at the tap
                                                             // instead of being captured, so a tap that finds
                                                             // none does nothing. The value given to back() is
                                                             // what the awaiting coroutine receives.
                                                             if (Navigator* n = Navigator::instance()) n->back(false);
                                                         },
                                                     .onYes =
                                                         [] {
                                                             if (Navigator* n = Navigator::instance()) n->back(true);
                                                         }});
            QWidget* frame = makeDialogFrame(content, dialogBackground(), {});
            frame->setFixedWidth(400);
            return frame;
        },
        options);
    const NavResult result = co_await std::move(shown);
    // Closing without a button leaves no result or an invalid value, and both mean "no answer". A
    // tap on "No" brings a valid false and passes this check.
    if (!result || !result->isValid()) co_return std::nullopt;
    co_return result->toBool();
}

// ---- colour picker --------------------------------------------------------------------------------------

namespace {

// Hue around the wheel, saturation from the centre outwards, full value.
class ColorWheel : public QWidget {
public:
    // `onChanged` must hold a function, since pick() calls it without a test.
    explicit ColorWheel(std::function<void(QColor)> onChanged) : m_onChanged(std::move(onChanged)) {
        setObjectName(QStringLiteral("colorWheel"));
        setFixedSize(260, 260);
        setCursor(Qt::CrossCursor);
    }
    // Moves the marker without calling `m_onChanged`, so showing a start colour does not count as
    // a pick.
    void setColor(const QColor& c) {
        m_color = c;
        update();
    }
    // The colour under a point of the wheel; nothing outside it.
    std::optional<QColor> colorAt(QPointF point) const {
        // QRect::center() rounds down to whole pixels: for 260 it gives 129, and the added half
        // makes 129.5, midway between pixels 0 and 259. The centre and the radius (130 - 4 = 126)
        // must equal those in paintEvent(), or picks would miss the colour drawn under the
        // pointer.
        const QPointF c = rect().center() + QPointF(0.5, 0.5);
        const double radius = width() / 2.0 - 4;
        const QPointF d = point - c;
        const double distance = std::hypot(d.x(), d.y());
        if (distance > radius) return std::nullopt;
        // Widget y grows downwards, so it is negated to make angles run counter-clockwise. atan2
        // gives -180 to 180, and negatives are shifted up: a point 63 below the centre gives -90,
        // hence hue 270, at saturation 63 / 126 = 0.5.
        double hue = qRadiansToDegrees(std::atan2(-d.y(), d.x()));
        if (hue < 0) hue += 360;
        return QColor::fromHsvF(hue / 360.0, distance / radius, 1.0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = rect().center() + QPointF(0.5, 0.5);
        const double radius = width() / 2.0 - 4;
        // The conical gradient starts at three o'clock and runs counter-clockwise, the same way
        // colorAt() measures hue. Of the seven stops the last wraps to hue 0 through fmod, so red
        // meets red at the seam.
        QConicalGradient hues(c, 0);
        for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsvF(std::fmod(i / 6.0, 1.0), 1, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(hues);
        p.drawEllipse(c, radius, radius);
        // White, opaque at the centre and clear at the rim, laid over the hues makes saturation
        // grow outwards.
        QRadialGradient white(c, radius);
        white.setColorAt(0, Qt::white);
        white.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(white);
        p.drawEllipse(c, radius, radius);
        if (m_color.isValid()) {
            // Greys have no hue and report -1; the angle then falls back to 0, which does not
            // matter because their saturation of 0 puts the marker at the centre.
            const double angle = qDegreesToRadians(m_color.hsvHueF() < 0 ? 0 : m_color.hsvHueF() * 360);
            const double r = m_color.hsvSaturationF() * radius;
            // The inverse of colorAt(): hue 270 at saturation 0.5 lands 63 below the centre.
            // Brightness has no place on the wheel and shows only in the marker's fill.
            const QPointF at(c.x() + r * std::cos(angle), c.y() - r * std::sin(angle));
            p.setBrush(m_color);
            p.setPen(QPen(Qt::black, 2));
            p.drawEllipse(at, 7, 7);
        }
    }
    void mousePressEvent(QMouseEvent* e) override { pick(e->position()); }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A move event names no single button, so the held ones are tested. Dragging past the rim
        // keeps the last colour picked inside.
        if (e->buttons() & Qt::LeftButton) pick(e->position());
    }

private:
    void pick(QPointF at) {
        if (auto color = colorAt(at)) {
            setColor(*color);
            m_onChanged(*color);
        }
    }
    std::function<void(QColor)> m_onChanged;
    QColor m_color;
};

}  // namespace

QCoro::Task<QString> showColorPicker(QString current) {
    // Shared because the wheel's callback writes it from inside the dialog while this coroutine
    // waits to read it. It starts as `current`, which is therefore the answer when nothing is
    // picked.
    auto result = std::make_shared<QString>(current);
    Navigator* nav = Navigator::instance();
    if (!nav) co_return *result;
    // An empty `current` puts the marker on opaque red, but only on the wheel: the result stays
    // empty until a pick.
    const QColor start = current.isEmpty() ? QColor::fromRgba(0xFFFF0000) : getStringToColor(current);
    DialogOptions options;
    options.dismissible = false;
    auto shown = nav->showDialog(
        [result, start] {
            auto* body = new QWidget;
            body->setAttribute(Qt::WA_TranslucentBackground);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(24, 20, 24, 16);
            column->setSpacing(16);
            auto* title = new QLabel(QStringLiteral("Pick a color!"));
            title->setFont(appFont(20, 500));
            column->addWidget(title);
            // The mask drops the alpha byte and the digits are padded to six, so pure blue gives
            // "0xFF0000FF". Upper-casing covers the digits alone and leaves the "x" of the prefix
            // small.
            auto* wheel = new ColorWheel([result](QColor c) {
                *result = QStringLiteral("0xFF") +
                          QStringLiteral("%1").arg(c.rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
            });
            wheel->setColor(start);
            column->addWidget(wheel, 0, Qt::AlignHCenter);
            // "Select" passes no colour on; it only goes back, as every pick has already been
            // written to `result`.
            auto* select = new IconButtonV2({.bgColor = start,
                                             .titleColor = QColor(Qt::white),
                                             .onTap = [] { navigatorBack(); },
                                             .title = QStringLiteral("Select"),
                                             .size = 14,
                                             .titleWeight = 500,
                                             .radius = 6,
                                             .horizontalPadding = 18,
                                             .verticalPadding = 8});
            select->setObjectName(QStringLiteral("select"));
            column->addWidget(select, 0, Qt::AlignRight);
            return makeDialogFrame(body, dialogBackground(), {});
        },
        options);
    // Awaited just for the moment of closing; what the navigator returns is dropped.
    co_await std::move(shown);
    co_return *result;
}

}  // namespace kemora
