/*
 * Builds the staff ID card and the small staff widgets it is made of, which other staff pages can
 * use too. staffIdCard passes to idCard, which stacks a tinted head with the photo band, name and
 * department, then the detail rows, then the barcode. One flag, businessLogo, switches the card
 * between its two layouts: it sets the photo and head sizes and the width of the band, and adds
 * the logo. The record is read once while building, so a changed record needs a new card.
 */
#include "app/modules/hrm/kit/widgets/staff_id_card.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::hrm_kit {

namespace {

// The unique id as a Code 128 symbol, bars at whole pixels, no text line.
class StaffBarcode : public QWidget {
public:
    StaffBarcode(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
        setObjectName(QStringLiteral("staffBarcode"));
        // The symbol is drawn without its text, so the id is offered to assistive tools here.
        setAccessibleName(text);
        setFixedHeight(90);
        if (!text.isEmpty()) {
            pdf::Barcode::Result code = pdf::Barcode::create(pdf::Symbology::Code128, text, 100, 50, false, Qt::black);
            // If no symbol could be made, or the text is empty, m_code stays null and only the
            // white ground is painted.
            if (code.element) m_code = std::move(code.element);
        }
    }
    ~StaffBarcode() override = default;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!m_code) return;
        const int modules = qMax(1, m_code->modules().width());
        const int room = width() - 40;
        // Whole pixels for each module keep the bars even. With a width of 340 the room is 300, 20
        // being kept free on each side; 101 modules then get 2 px each, 202 in all.
        const int perModule = qMax(1, room / modules);
        const double w = double(perModule * modules);
        // The inner minimum matters when there are more modules than pixels: 350 modules in a room
        // of 300 still count 1 px each, and the symbol is squeezed to 300. Layout has to come
        // before paint.
        m_code->layout(pdf::Constraints::tight({qMin<double>(w, room), 50}));
        pdf::PaintContext ctx{&p};
        // Rounding down starts the symbol on a whole pixel: (340 - 202) / 2 gives 69. The 20
        // above, the 50 of the bars and 20 below make up the fixed height of 90.
        m_code->paint(ctx, QPointF(std::floor((width() - qMin<double>(w, room)) / 2), 20));
    }

private:
    QString m_text;
    std::unique_ptr<pdf::Barcode> m_code;
};

// The business logo in a 150 x 50 box with corners of 10, kept whole and centred.
class BusinessLogoBox : public QWidget {
public:
    // Loads the logo once, at construction. A missing state controller, an unset path and a logo
    // that cannot be read all end in a null image and so in the fallback below.
    explicit BusinessLogoBox(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("idCardBusinessLogo"));
        setFixedSize(150, 50);
        UserstateController* state = Registry::instance().findIfRegistered<UserstateController>();
        const QString path = state ? state->settingsModel.value().logoPath.value_or(QString()) : QString();
        if (!path.isEmpty()) m_logo = SettingsHelper::getBusinessLogo(path);
        // No logo of the business's own: the application's, as the portal's bar shows.
        if (m_logo.isNull()) m_logo.load(QStringLiteral(":/assets/icons/icon.png"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 10, 10);
        // Set before drawing, so a logo that fills the box has its corners cut as well.
        p.setClipPath(box);
        if (m_logo.isNull()) return;
        // A 300 x 200 logo becomes 75 x 50 and starts at x 37; a logo smaller than the box is
        // enlarged in the same way.
        const QSize fitted = m_logo.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), m_logo);
    }

private:
    QImage m_logo;
};

// The head has a fixed height and the rows below it take what they need. Changing a size in the
// head therefore means checking that its contents still fit the height set near its end.
QWidget* idCard(const HrmUserModel& s, QWidget* parent, bool businessLogo) {
    QFrame* frame = staffCard("idCard", 4, parent, true);
    frame->setMaximumWidth(420);
    frame->setMinimumWidth(300);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 10);
    auto* head = new QFrame(frame);
    head->setObjectName(QStringLiteral("idCardHead"));
    head->setStyleSheet(
        QStringLiteral("#idCardHead { background: %1; border-top-left-radius: 4px; border-top-right-radius: 4px; }")
            .arg(withOpacity(ThemeHelper::primaryColor(), 0.08).name(QColor::HexArgb)));
    auto* headColumn = new QVBoxLayout(head);
    // No left margin, so the band starts at the very edge of the card.
    headColumn->setContentsMargins(0, 10, 10, 10);
    headColumn->addWidget(new CustomText(
        QStringLiteral("Kemora"), {.size = 14, .weight = 700, .align = Qt::AlignRight | Qt::AlignVCenter}, head));
    auto* band = new QFrame(head);
    band->setObjectName(QStringLiteral("idBand"));
    // The right end is rounded by 76, or by half the band where the band is lower than that takes.
    const int bandRadius = qMin(76, ((businessLogo ? 140 : 114) + 20) / 2);
    // On the portal's card half the band is (140 + 20) / 2 = 80, so the radius is 76; on the other
    // it is (114 + 20) / 2 = 67. The second arg fills both places marked %2.
    band->setStyleSheet(
        QStringLiteral("#idBand { background: %1; border-top-right-radius: %2px; border-bottom-right-radius: %2px; }")
            .arg(ThemeHelper::primaryColor().name())
            .arg(bandRadius));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(10, 10, 10, 10);
    // The stretch pushes the photo to the band's rounded end.
    bandRow->addStretch(1);
    // The photo sits in a white circle at the band's end: 140 on the portal's card, 114 here.
    const int circle = businessLogo ? 140 : 114;
    auto* ring = new QFrame(band);
    ring->setObjectName(QStringLiteral("idCardPhotoRing"));
    ring->setFixedSize(circle, circle);
    ring->setStyleSheet(QStringLiteral("#idCardPhotoRing { background: white; border-radius: %1px; }").arg(circle / 2));
    auto* ringLayout = new QVBoxLayout(ring);
    ringLayout->setContentsMargins(3, 3, 3, 3);
    // The photo is 6 smaller than the circle, which leaves a white rim of 3 on each side: 134 in
    // 140, or 108 in 114.
    ringLayout->addWidget(staffPhotoOrInitials(s, circle - 6, ring));
    bandRow->addWidget(ring);
    auto* bandLine = new QHBoxLayout;
    if (businessLogo) {
        bandLine->addWidget(band, 3);  // three quarters of the card, the last quarter left open
        bandLine->addStretch(1);
    } else {
        band->setFixedWidth(250);
        bandLine->addWidget(band);
        bandLine->addStretch(1);
    }
    headColumn->addLayout(bandLine);
    if (businessLogo) {
        headColumn->addSpacing(20);
        headColumn->addWidget(new BusinessLogoBox(head), 0, Qt::AlignHCenter);
        headColumn->addSpacing(10);
    }
    auto* name = new CustomText(staffFullName(s),
                                {.size = businessLogo ? 19.0 : 17.0,
                                 .color = ThemeHelper::primaryColor(),
                                 .weight = 500,
                                 .align = Qt::AlignCenter},
                                head);
    name->setObjectName(QStringLiteral("idCardName"));
    headColumn->addWidget(name);
    headColumn->addWidget(new CustomText(
        s.department ? s.department->name.value_or(QString()) : QString(),
        {.size = 12, .color = getThemeStatus() ? QColor(Qt::gray) : QColor(Qt::white), .align = Qt::AlignCenter},
        head));
    // Takes up what the fixed head height leaves over, so the name and department stay close to
    // the band.
    headColumn->addStretch(1);
    head->setFixedHeight(businessLogo ? 335 : 270);
    column->addWidget(head);
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(20, 10, 20, 0);
    rows->setSpacing(10);
    rows->addWidget(staffDetailRow(QStringLiteral("Phone No :"), staffDigitsOr(s.phone, QStringLiteral("N/A")), frame,
                                   "idCardPhone"));
    // The staff form stores a left-out e-mail or birth date as empty text: that reads as missing too.
    const auto orNa = [](const std::optional<QString>& v) { return v && !v->isEmpty() ? *v : QStringLiteral("N/A"); };
    rows->addWidget(staffDetailRow(QStringLiteral("Date of Birth :"), orNa(s.dob), frame, "idCardDob"));
    rows->addWidget(staffDetailRow(QStringLiteral("Email :"), orNa(s.mailId), frame, "idCardEmail"));
    rows->addWidget(staffDetailRow(QStringLiteral("Blood Group :"), QStringLiteral("N/A"), frame));
    column->addLayout(rows);
    column->addWidget(dividerLine());
    // A record without a unique id gives an empty text, for which the barcode widget shows a blank
    // white field.
    column->addWidget(new StaffBarcode(s.uId.value_or(QString()), frame));
    return frame;
}

}  // namespace

// Only a missing number gives the substitute text; a stored 0 is shown as "0".
QString staffDigitsOr(const std::optional<qint64>& n, const QString& none) {
    return n ? QString::number(*n) : none;
}

QColor staffCardGround() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
}

// The name serves both as object name and as style selector, so it must be a plain identifier
// without spaces. The selector also keeps the background and radius off the widgets placed inside
// the card.
QFrame* staffCard(const char* name, int radius, QWidget* parent, bool shadow) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
                             .arg(QString::fromLatin1(name), staffCardGround().name())
                             .arg(radius));
    if (shadow) {
        auto* effect = new QGraphicsDropShadowEffect(frame);
        effect->setColor(QColor(0, 0, 0, 26));
        effect->setOffset(0, 4);
        effect->setBlurRadius(10);
        // The frame takes ownership of the effect. A widget holds one graphics effect at a time,
        // so setting another would delete this shadow.
        frame->setGraphicsEffect(effect);
    }
    return frame;
}

// Label and value have equal stretch, so the values of rows placed below each other line up. The
// name goes to the value label, not to the row, and may be null.
QWidget* staffDetailRow(const QString& label, const QString& value, QWidget* parent, const char* name) {
    auto* line = new QWidget(parent);
    auto* r = new QHBoxLayout(line);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(new CustomText(label, {.size = 14, .weight = 500}, line), 1);
    auto* v = new CustomText(value, {.size = 14}, line);
    if (name) v->setObjectName(QString::fromLatin1(name));
    r->addWidget(v, 1);
    return line;
}

QWidget* staffPhotoOrInitials(const HrmUserModel& s, int size, QWidget* parent) {
    const QString image = s.image.value_or(QString());
    // Only an https address is loaded. A missing image, a plain file name or an http address falls
    // through to the initials.
    if (image.startsWith(QLatin1String("https://"))) {
        auto* photo = new NetworkImage(image, QSize(size, size), &paintImagePlaceholder, parent);
        // Half the size turns the square picture into a circle.
        photo->setRadius(size / 2.0);
        return photo;
    }
    // The third argument grows with the size: 108 gives 36.
    return getAvatharCustomSize(staffFullName(s), size, size / 3.0, parent);
}

QWidget* staffIdCard(const HrmUserModel& staff, QWidget* parent, bool businessLogo) {
    return idCard(staff, parent, businessLogo);
}

}  // namespace kemora::hrm_kit
