/*
 * Builds the round badges and paints them. The factory functions fill an AvatarLook, and the
 * widget paints the first thing it has of picture, icon and initials. A user with a picture
 * address gets a badge at once; its picture comes from the shared cache, or later through
 * loadImage, which fills that cache and then repaints the badge if it still exists.
 */
#include "app/widgets/avathar_widgets.h"

#include "app/data/api/base_api.h"
#include "app/helpers/avathar_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/picture_reading.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace kemora {

namespace {

// Keyed by the picture's address and shared by all badges; nothing here takes entries out, so it
// grows with the number of different addresses shown.
QHash<QString, QPixmap>& imageCache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

// Both arguments are held by value because the coroutine outlives the call: the badge may be
// deleted during the wait, which the QPointer then shows. The picture is cached even so. A failed
// fetch or unreadable bytes cache nothing, so the next badge for that address fetches again.
QCoro::Task<> loadImage(QPointer<AvatarWidget> avatar, QString url) {
    auto fetch = ApiReq::getLogoBytes(url);
    const std::optional<QByteArray> bytes = co_await std::move(fetch);
    if (!bytes) co_return;
    const QPixmap pm = QPixmap::fromImage(readPicture(*bytes).image);
    if (pm.isNull()) co_return;
    imageCache().insert(url, pm);
    if (avatar) avatar->setImage(pm);
}

// One random colour serves twice, at a tenth of its opacity for the circle and in full for the
// initials, so the two match.
AvatarLook tinted(const QString& name, int size, double fontSize, int weight) {
    const QColor c = AvatharHelper::getRandomColor();
    return {.size = size,
            .fontSize = fontSize,
            .weight = weight,
            .background = withOpacity(c, 0.1),
            .foreground = c,
            .initials = AvatharHelper::initials(name)};
}

}  // namespace

AvatarWidget::AvatarWidget(AvatarLook look, QWidget* parent) : QWidget(parent), m_look(std::move(look)) {
    setFixedSize(m_look.size, m_look.size);
}

void AvatarWidget::setImage(const QPixmap& image) {
    m_image = image;
    update();
}

void AvatarWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    if (!m_image.isNull()) {
        p.setClipPath(circle);
        p.drawPixmap(rect(), m_image.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation));
        return;
    }
    p.fillPath(circle, m_look.background);
    if (m_look.icon != IconKind::none) {
        // Half the badge's side, centred: a badge of 40 gets an icon of 20 at (10, 10).
        const int s = m_look.size / 2;
        p.drawPixmap((width() - s) / 2, (height() - s) / 2,
                     iconPixmap(m_look.icon, m_look.foreground, s, devicePixelRatioF()));
        return;
    }
    p.setPen(m_look.foreground);
    p.setFont(appFont(m_look.fontSize, m_look.weight));
    p.drawText(rect(), Qt::AlignCenter, m_look.initials);
}

AvatarWidget* getAvathar(const QString& name, QWidget* parent) {
    return new AvatarWidget(tinted(name, 40, 14, 600), parent);
}

AvatarWidget* getAvatharCustomSize(const QString& name, int size, double fontSize, QWidget* parent) {
    return new AvatarWidget(tinted(name, size, fontSize, 500), parent);
}

AvatarWidget* getAvatharFillColor(const QString& name, int size, double fontSize, std::optional<QColor> fillColor,
                                  QWidget* parent) {
    return new AvatarWidget({.size = size,
                             .fontSize = fontSize,
                             .weight = 600,
                             .background = fillColor.value_or(AvatharHelper::getRandomColor()),
                             .foreground = Qt::white,
                             .initials = AvatharHelper::initials(name)},
                            parent);
}

AvatarWidget* getUserAvathar(const UserModel& user, int size, double fontSize, QWidget* parent) {
    const QString path = user.dpImage && user.dpImage->path ? *user.dpImage->path : QString();
    // With a picture address the badge gets an empty name, so the user's initials do not show
    // while the picture loads, nor if the load fails.
    AvatarWidget* avatar =
        getAvatharCustomSize(path.isEmpty() ? user.name.value_or(QString()) : QString(), size, fontSize, parent);
    if (path.isEmpty()) return avatar;
    if (imageCache().contains(path))
        avatar->setImage(imageCache().value(path));
    else
        loadImage(avatar, path);
    return avatar;
}

AvatarWidget* getAccountAvathar(const AccountModel& account, QWidget* parent) {
    const QString type = account.type.value_or(QString());
    // Types are compared exactly, case included. Bank and cash accounts keep their initials in the
    // look, but the icon is painted before those are reached.
    AvatarLook look =
        tinted(account.name.value_or(QString()), 40, 14, type == QLatin1String("sundry-debtors") ? 500 : 600);
    if (type == QLatin1String("Bank Accounts"))
        look.icon = IconKind::bank;
    else if (type == QLatin1String("Cash-in-hand"))
        look.icon = IconKind::cash;
    return new AvatarWidget(look, parent);
}

}  // namespace kemora
