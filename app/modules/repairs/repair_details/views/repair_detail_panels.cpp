/*
 * Builds the cards of the job sheet detail page as plain widgets. The card builders that take the
 * page's controller copy its job sheet when called and do not watch it, so a reload shows only
 * once the cards are built again. Captions come from the registered RepairsController, with fixed
 * English texts when there is none, and the business's feature settings decide which optional
 * fields appear. Small helpers at the top make the labels, badges and rows the cards share.
 * Control leaves the cards at two points: the invoice button opens the sale, and a spare's action
 * opens a dialog that ends in a reload. Two builders may return nullptr, so their callers have to
 * check.
 */
#include "app/modules/repairs/repair_details/views/repair_detail_panels.h"

#include "app/helpers/repair_helper/date_time_diffrence.h"
#include "app/helpers/repair_helpers.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/controllers/repairs_controller.h"
#include "app/modules/repairs/kit/helpers/spare_line_texts.h"
#include "app/modules/repairs/kit/helpers/status_color.h"
#include "app/modules/repairs/kit/views/spare_request_dialog.h"
#include "app/modules/repairs/repair_details/controllers/repair_details_controller.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::repair_details {

namespace {

// fromRgba reads the number as alpha, red, green, blue, so the leading FF makes the colour opaque.
// Green marks what is paid, verified or handed in with the device; red marks the issue badge and
// an amount still due.
const QColor kGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kRed = QColor::fromRgba(0xFFEB6363);

// Looked up anew on each call and null when no RepairsController is registered, so every use needs
// a fallback text.
RepairsController* desk() {
    return Registry::instance().findIfRegistered<RepairsController>();
}

// Takes a pointer to a const getter so that one function serves all the captions with a fixed
// fallback. The getter runs only when the controller exists; otherwise the fallback is decoded as
// UTF-8.
QString caption(QString (RepairsController::*getter)() const, const char* fallback) {
    if (RepairsController* d = desk()) return (d->*getter)();
    return QString::fromUtf8(fallback);
}

// A missing or invalid date gives the current day, not an empty text. The conversion to local time
// comes before the day is taken: 23:30 UTC on the 4th reads as the 5th for a user two hours ahead.
QString dayText(const std::optional<QDateTime>& d) {
    return (d && d->isValid() ? d->toLocalTime().date() : timing::now().date()).toString(QStringLiteral("dd-MM-yyyy"));
}

// An empty box and a user without a name both give an empty text, so callers test one condition
// and choose their own placeholder.
QString nameOf(const Box<UserModel>& u) {
    return u ? u->name.value_or(QString()) : QString();
}

// Makes the wrapped label that most of the helpers below start from. Because it wraps, its height
// depends on the width its layout gives it, which matters wherever a label is added with an
// alignment. The object name is set only when one is given.
QLabel* text(const QString& t, double size = 13, int weight = 400, const QString& name = {}) {
    auto* l = new QLabel(t);
    l->setFont(appFont(size, weight));
    l->setWordWrap(true);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// Changes a copy of the label's palette and sets it back, so only the text colour differs. The ink
// colour is read here once; a theme change shows only on labels built afterwards.
QLabel* greyText(const QString& t, const QString& name = {}) {
    QLabel* l = text(t, 12, 400, name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, withOpacity(inkColor(), 0.6));
    l->setPalette(p);
    return l;
}

// A captioned value: the caption and ":" over a small icon and the value.
QWidget* detailItem(const QString& title, const QString& value, IconKind icon, const QString& name) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    column->addWidget(greyText(title + QLatin1Char(':')));
    auto* row = new QHBoxLayout;
    auto* mark = new QLabel;
    mark->setPixmap(iconPixmap(icon, ThemeHelper::primaryColor(), 14, box->devicePixelRatioF()));
    row->addWidget(mark);
    // The stretch hands the value all the width the icon leaves, so a long value wraps inside the
    // column.
    row->addWidget(text(value, 13, 500, name), 1);
    column->addLayout(row);
    return box;
}

// A captioned secret (the customer's unlock code): dots until "Show" is pressed, dots again on
// "Hide"; the page is rebuilt with each load, so it comes back masked. Nothing else is shown when
// there is no secret.
QWidget* maskedDetailItem(const QString& title, const QString& secret, IconKind icon, const QString& name) {
    // With no secret there is nothing to reveal, so the plain item is returned and no "Show"
    // button exists.
    if (secret.isEmpty()) return detailItem(title, QStringLiteral("N/A"), icon, name);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    column->addWidget(greyText(title + QLatin1Char(':')));
    auto* row = new QHBoxLayout;
    auto* mark = new QLabel;
    mark->setPixmap(iconPixmap(icon, ThemeHelper::primaryColor(), 14, box->devicePixelRatioF()));
    row->addWidget(mark);
    // As many dots as a line edit in password mode would show, so the length is no clearer here.
    const QString masked(int(secret.size()), QChar(0x2022));
    QLabel* value = text(masked, 13, 500, name);
    // Neither the dots nor the revealed text can be selected or copied from the label with the
    // mouse or keyboard.
    value->setTextInteractionFlags(Qt::NoTextInteraction);
    row->addWidget(value, 1);
    auto* reveal = new QToolButton;
    // The button's name derives from the value's: "password" gives "passwordShow".
    reveal->setObjectName(name + QStringLiteral("Show"));
    reveal->setCheckable(true);
    reveal->setAutoRaise(true);
    reveal->setText(QStringLiteral("Show"));
    reveal->setToolTip(QStringLiteral("Show the password"));
    reveal->setAccessibleName(QStringLiteral("Show the password"));
    reveal->setCursor(Qt::PointingHandCursor);
    // The label is the connection's context object, so the connection ends with it. The lambda
    // keeps its own copies of the secret and the dots, since both are locals or parameters that
    // are gone when the button is pressed.
    QObject::connect(reveal, &QToolButton::toggled, value, [value, reveal, secret, masked](bool shown) {
        value->setText(shown ? secret : masked);
        reveal->setText(shown ? QStringLiteral("Hide") : QStringLiteral("Show"));
        reveal->setToolTip(shown ? QStringLiteral("Hide the password") : QStringLiteral("Show the password"));
        // Reads back the tooltip set just above, so the two texts stay equal; this line has to
        // follow that one.
        reveal->setAccessibleName(reveal->toolTip());
    });
    row->addWidget(reveal);
    column->addLayout(row);
    return box;
}

// A caption at the left and its value at the right.
QWidget* sideBySide(const QString& title, const QString& value, const QString& name) {
    // The width is shared one part to two: in a row of 300 pixels the caption gets about 100 and
    // the value about 200, before spacing. Both wrap within their share.
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(greyText(title + QLatin1Char(':')), 1);
    QLabel* v = text(value, 13, 500, name);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(v, 2);
    return box;
}

// The stacked counterpart of sideBySide, used by the complaint card in its small layout, where a
// value needs the full width.
QWidget* captionOver(const QString& title, const QString& value, const QString& name) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 4);
    column->addWidget(greyText(title + QLatin1Char(':')));
    column->addWidget(text(value, 13, 500, name));
    return box;
}

// A picture of the program's assets, tinted.
class TintedSvg : public QWidget {
public:
    TintedSvg(const QString& path, const QColor& tint, int size) : m_path(path), m_tint(tint) {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The buffer is sized in device pixels to keep the picture sharp: a 48 pixel widget on a
        // screen with ratio 2 gets a 96 by 96 image. It is filled with transparency first, because
        // the tint below depends on the alpha of each pixel.
        QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends this painter before the image's pixel ratio is changed and the
            // image is drawn.
            QPainter ip(&image);
            QSvgRenderer(QStringLiteral(":/") + m_path).render(&ip, QRectF(QPointF(0, 0), QSizeF(image.size())));
            // SourceIn keeps the alpha already in the image and replaces its colour, so the fill
            // colours only the drawn shape, soft edges included. With the default mode the fill
            // would cover the whole square.
            ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            ip.fillRect(image.rect(), m_tint);
        }
        // Set only after painting, as the steps above work in raw device pixels. From here the 96
        // pixel image counts as 48 logical pixels and fits the widget exactly.
        image.setDevicePixelRatio(devicePixelRatioF());
        QPainter p(this);
        p.drawImage(0, 0, image);
    }

private:
    QString m_path;
    QColor m_tint;
};

// A small rounded label with an optional icon at its right end. It paints its tinted ground and
// icon itself and leaves the text to QLabel, so the text follows the label's font, margins and
// palette. The fill opacity runs from 0 to 1 and applies to the ground only; text and icon keep
// the full colour.
class Chip : public QLabel {
public:
    Chip(const QString& t, const QColor& color, double fillAlpha, IconKind trailing = IconKind::none)
        : QLabel(t), m_trailing(trailing) {
        setFont(appFont(11, 500));
        // With an icon the right margin grows to 26: the icon starts 22 pixels from the right edge
        // and is 14 wide, which leaves 8 pixels after it and 4 between it and the text. Change
        // these numbers together with the rectangle in paintEvent.
        setContentsMargins(8, 3, trailing == IconKind::none ? 8 : 26, 3);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
        m_color = color;
        m_fill = fillAlpha;
        // Keeps the chip from growing past its size hint, so the ground hugs the text instead of
        // filling the row.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A copy, because the lowered alpha must not reach m_color, which the icon is drawn with.
        QColor fill = m_color;
        fill.setAlphaF(m_fill);
        paintRounded(p, rect(), 5, fill, Qt::transparent, 0);
        if (m_trailing != IconKind::none)
            p.drawPixmap(QRect(width() - 22, (height() - 14) / 2, 14, 14),
                         iconPixmap(m_trailing, m_color, 14, devicePixelRatioF()));
        // QLabel::paintEvent opens its own painter on this widget, and two painters may not be
        // active on one device, so this one ends first. The base call comes last so that the text
        // lies over the ground.
        p.end();
        QLabel::paintEvent(e);
    }

private:
    QColor m_color;
    double m_fill = 0.1;
    IconKind m_trailing = IconKind::none;
};

// A text followed by a small icon in the text's colour (the "Paid" tick, the "Due" information mark).
QWidget* markedText(QLabel* label, IconKind icon, const QColor& color, const QString& name) {
    auto* row = new QWidget;
    // Row and mark get names derived from the text's: "paymentState" gives "paymentStateRow" and
    // "paymentStateMark".
    row->setObjectName(name + QStringLiteral("Row"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(label);
    auto* mark = new QLabel;
    mark->setObjectName(name + QStringLiteral("Mark"));
    mark->setPixmap(iconPixmap(icon, color, 16, mark->devicePixelRatioF()));
    h->addWidget(mark);
    // The stretch takes the spare width, which keeps the icon next to the text rather than at the
    // far end of the row.
    h->addStretch(1);
    return row;
}

// A circular badge with an icon: the tint of `color` behind the icon in `color`.
QWidget* roundBadge(IconKind icon, const QColor& color, const QString& name, int size = 36) {
    auto* badge = new QLabel;
    badge->setObjectName(name);
    badge->setFixedSize(size, size);
    const qreal dpr = badge->devicePixelRatioF();
    QPixmap picture(QSize(size, size) * dpr);
    // Set before painting, so the painter below works in logical units while the pixmap holds
    // device pixels. TintedSvg does the reverse and paints in raw pixels.
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(color, 0.14));
        p.drawEllipse(QRectF(0, 0, size, size));
        // The icon takes half the badge and is centred: a 36 pixel badge gets an 18 pixel icon at
        // offset 9.
        const int s = size / 2;
        p.drawPixmap((size - s) / 2, (size - s) / 2, iconPixmap(icon, color, s, dpr));
    }
    // Comes after the block above has ended the painter, since the label takes a copy of the
    // finished pixmap.
    badge->setPixmap(picture);
    return badge;
}

// A line of text after a small icon (the issue panel's servicer).
QWidget* iconLine(IconKind icon, QLabel* label) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto* mark = new QLabel;
    mark->setPixmap(iconPixmap(icon, withOpacity(inkColor(), 0.7), 14, mark->devicePixelRatioF()));
    h->addWidget(mark);
    h->addWidget(label, 1);
    return row;
}

// An invoice row: an icon, the caption and ": ", the value at the right end (up to five lines).
QWidget* invoiceRow(IconKind icon, const QString& title, const QString& value, const QString& name) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 4, 0, 4);
    auto* mark = new QLabel;
    mark->setObjectName(name + QStringLiteral("Icon"));
    mark->setPixmap(iconPixmap(icon, ThemeHelper::primaryColor(), 14, mark->devicePixelRatioF()));
    // Icon and caption are held at the top, so they stay level with the first line when the value
    // wraps.
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addWidget(greyText(title + QStringLiteral(": ")), 1, Qt::AlignTop);
    QLabel* v = text(value, 13, 500, name);
    v->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int lineHeight = v->fontMetrics().lineSpacing();
    // The cap is five lines plus 2 pixels: a line spacing of 16 gives 82. Text beyond that is cut
    // off, not elided.
    v->setMaximumHeight(lineHeight * 5 + 2);
    row->addWidget(v, 2);
    return box;
}

}  // namespace

// These captions are read from the RepairsController at each call, so a widget built later picks
// up a label that has changed in the meantime.
QString jobSheetCaption() {
    return caption(&RepairsController::getJobSheetLabel, "Job Sheet");
}
QString checkListCaption() {
    return caption(&RepairsController::getCheckListLabel, "Check List");
}
QString qualityCheckCaption() {
    return caption(&RepairsController::postRepairCheckListLabel, "Quality Check List");
}
QString attachmentsCaption() {
    return caption(&RepairsController::getAttachmentsLabel, "Attachments");
}

// The placeholder depends on the layout: a job sheet without a named servicer reads "Not Assigned"
// in the small layout and stays empty in the wide one.
QString servicerText(const JobSheetModel& js, bool small) {
    const QString name = nameOf(js.servicer);
    if (!name.isEmpty()) return name;
    return small ? QStringLiteral("Not Assigned") : QString();
}

// Here the wide layout gets the placeholder and the small one stays empty, the opposite of
// servicerText. A missing text and an empty one are treated alike.
QString complaintText(const JobSheetModel& js, bool small) {
    const QString v = js.problemReportedByTheCustomer.value_or(QString());
    return v.isEmpty() && !small ? QStringLiteral("N/A") : v;
}

// Both layouts have a placeholder, but with different wording, so this never returns an empty
// text.
QString adviceText(const JobSheetModel& js, bool small) {
    const QString v = js.commentByTechnician.value_or(QString());
    if (!v.isEmpty()) return v;
    return small ? QStringLiteral("No Comments") : QStringLiteral("N/A");
}

// Only a missing cost gives "N/A"; a cost of zero is a real value and reads "0.00". Two decimals
// are always written, without digit grouping: 1250.5 gives "1250.50".
QString estimatedCostText(const JobSheetModel& js) {
    return js.estimatedCost ? QString::number(*js.estimatedCost, 'f', 2) : QStringLiteral("N/A");
}

// The presence test comes first, as the optional may be read only when it holds a value. A missing
// value and an empty one both give "N/A".
QString customFieldValueText(const job_sheet_model::DataLine& line) {
    return line.value && !line.value->isEmpty() ? *line.value : QStringLiteral("N/A");
}

// Shows the local day and, in brackets, how it lies to the present moment. The same converted time
// feeds both parts, so they cannot disagree about the day. A missing or invalid date returns
// early, before it is dereferenced.
QString deliveryDateText(const JobSheetModel& js) {
    if (!js.expectedDeliveryDate || !js.expectedDeliveryDate->isValid()) return QStringLiteral("N/A");
    const QDateTime d = js.expectedDeliveryDate->toLocalTime();
    return d.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" (") + getDateTimeDuration(d, timing::now()) +
           QLatin1Char(')');
}

QWidget* emptyPicture(const QString& path, int size) {
    auto* picture = new EmptyDataWidget(path);
    picture->setFixedSize(size, size);
    return picture;
}

// Frames a card body; body, trailing and title may each be left out. A head row is made only when
// there is a title or a trailing widget. The layout makes the card the parent of what is passed
// in, so callers must not delete those widgets or reuse them in another card.
QWidget* detailCard(const QString& title, QWidget* body, QWidget* trailing, const QString& name) {
    auto* card = new QWidget;
    // The name has to be set before the style sheet, which selects the card by it. It must
    // therefore stay usable as a style sheet id, without spaces.
    card->setObjectName(name.isEmpty() ? QStringLiteral("detailCard") : name);
    // Lets a plain QWidget paint the ground and border its style sheet asks for.
    card->setAttribute(Qt::WA_StyledBackground);
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    // The id selector keeps the frame on the card itself; a bare rule would pass down and frame
    // every label inside. The border colour is written with HexArgb because the short form drops
    // the alpha, which would turn the faint line into a solid one.
    card->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-radius: 10px; border: 1px solid %3; }")
            .arg(card->objectName(), ground.name(), withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    if (!title.isEmpty() || trailing) {
        auto* head = new QHBoxLayout;
        head->addWidget(text(title, 15, 600, QStringLiteral("cardTitle")), 1);
        if (trailing) head->addWidget(trailing);
        column->addLayout(head);
    }
    if (body) column->addWidget(body, 1);
    return card;
}

// Returns nullptr when the status has no master record, which is also the outcome when no
// RepairStatusController is registered, as the list is then empty. Callers check the result before
// adding it to a layout.
QWidget* currentStatusWidget(const JobSheetModel& js) {
    QList<RepairStatusModel> statuses;
    if (auto* s = Registry::instance().findIfRegistered<RepairStatusController>())
        statuses = s->repairStatusList.value();
    const std::optional<QColor> color =
        RepairDetailsController::currentStatusColor(js.status.value_or(QString()), statuses);
    if (!color) return nullptr;
    auto* badge = new QLabel(js.status.value_or(QString()));
    badge->setObjectName(QStringLiteral("currentStatusBadge"));
    badge->setFont(appFont(11, 500));
    badge->setContentsMargins(10, 4, 10, 4);
    badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 5px; }")
                             .arg(color->name(QColor::HexArgb)));
    return badge;
}

// The two layouts differ only in the head: mobile puts the coloured status under the title, the
// wide one puts the creation day there and the status badge at the right. The details grid is the
// same in both.
QWidget* jobSheetInfoWidget(RepairDetailsController* c, bool isMobile) {
    const JobSheetModel js = c->jobSheet.value();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(roundBadge(IconKind::document, ThemeHelper::primaryColor(), QStringLiteral("jobSheetBadge")), 0,
                    Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(text(jobSheetCaption() + QStringLiteral(" No: ") + js.jobSheetNo.value_or(QString()), 15, 600,
                           QStringLiteral("jobSheetTitle")));
    if (isMobile) {
        QLabel* status = text(js.status.value_or(QString()), 12, 500, QStringLiteral("jobSheetStatus"));
        QPalette p = status->palette();
        p.setColor(QPalette::WindowText, repairs_kit::repair_helpers::getIndicatorColor(js.status.value_or(QString())));
        status->setPalette(p);
        titles->addWidget(status);
    } else {
        titles->addWidget(
            greyText(QStringLiteral("Created: ") + dayText(js.createdAt), QStringLiteral("jobSheetCreated")));
    }
    head->addLayout(titles, 1);
    if (!isMobile)
        if (QWidget* badge = currentStatusWidget(js)) head->addWidget(badge, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(dividerLine());
    auto* grid = new QGridLayout;
    // Collected first and placed afterwards, so a field that is switched off leaves no hole in the
    // grid.
    QList<QWidget*> items;
    if (c->isFeatureEnabledChecker(QStringLiteral("expectedDeliveryDate"))) {
        const QString label = desk() ? desk()->getExpectedDeliveryDateLabel() : QStringLiteral("Delivery Date");
        items << detailItem(label, deliveryDateText(js), IconKind::calendar, QStringLiteral("deliveryDate"));
    }
    // A job sheet that came without its author says so, as the advisor beside it does.
    const QString addedBy = nameOf(js.addedBy);
    items << detailItem(QStringLiteral("Added By"), addedBy.isEmpty() ? QStringLiteral("N/A") : addedBy, IconKind::user,
                        QStringLiteral("addedBy"));
    items << detailItem(QStringLiteral("Service Type"), js.serviceType.value_or(QString()), IconKind::wrench,
                        QStringLiteral("serviceType"));
    const QString advisor = nameOf(js.advisor);
    items << detailItem(desk() ? desk()->getAdvisorLabel() : QStringLiteral("Advisor"),
                        advisor.isEmpty() ? QStringLiteral("N/A") : advisor, IconKind::user, QStringLiteral("advisor"));
    items << detailItem(QStringLiteral("Created On"), dayText(js.createdAt), IconKind::calendar,
                        QStringLiteral("createdOn"));
    // Fills two columns row by row. With the delivery date there are five items and the last
    // stands alone at row 2, column 0; without it the other four fill two full rows.
    for (int i = 0; i < items.size(); ++i) grid->addWidget(items[i], i / 2, i % 2);
    column->addLayout(grid);
    column->addStretch(1);
    return detailCard(QString(), body, nullptr, QStringLiteral("jobSheetInfo"));
}

QWidget* deviceInfoWidget(RepairDetailsController* c) {
    const JobSheetModel js = c->jobSheet.value();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    // A job sheet without a device, or a device without a type, asks for the picture of an empty
    // type.
    const QString type = js.device ? js.device->type.value_or(QString()) : QString();
    // The picture shows the kind of device, while its tint comes from the job sheet's status, so
    // it changes colour as the repair moves on.
    head->addWidget(new TintedSvg(RepairDetailsController::getDeviceTypeImage(type),
                                  repairs_kit::repair_helpers::getIndicatorColor(js.status.value_or(QString())), 48));
    auto* titles = new QVBoxLayout;
    // The brand hangs on the device model, not on the device. Both links are optional, so each is
    // tested before the next is followed.
    const QString brand =
        js.deviceModel && js.deviceModel->brand ? js.deviceModel->brand->name.value_or(QString()) : QString();
    const QString device = js.device ? js.device->name.value_or(QString()) : QString();
    titles->addWidget(text(brand + QLatin1Char(' ') + device, 15, 600, QStringLiteral("deviceTitle")));
    titles->addWidget(greyText(
        QStringLiteral("Model No : ") + (js.deviceModel ? js.deviceModel->name.value_or(QString()) : QString()),
        QStringLiteral("deviceModel")));
    head->addLayout(titles, 1);
    column->addLayout(head);
    auto* row = new QHBoxLayout;
    const QString serial = js.serialNumber.value_or(QString());
    row->addWidget(detailItem(desk() ? desk()->getSerialNumberLabel() : QStringLiteral("Serial Number / IMEI"),
                              serial.isEmpty() ? QStringLiteral("N/A") : serial, IconKind::qrCode,
                              QStringLiteral("serialNumber")));
    // The code appears only when the business has this feature on, and then masked until the user
    // asks for it.
    if (c->isFeatureEnabledChecker(QStringLiteral("password")))
        row->addWidget(maskedDetailItem(desk() ? desk()->getPasswordLabel() : QStringLiteral("Password"),
                                        js.password.value_or(QString()), IconKind::idCard, QStringLiteral("password")));
    column->addLayout(row);
    column->addWidget(dividerLine());
    column->addWidget(text(QStringLiteral("Accessories"), 13, 600));
    // A missing list is read as an empty one, so both end in the "No Accessories Attached" line.
    const QList<job_sheet_model::Accessories> accessories =
        js.accessories.value_or(QList<job_sheet_model::Accessories>{});
    if (accessories.isEmpty()) {
        column->addWidget(greyText(QStringLiteral("No Accessories Attached"), QStringLiteral("noAccessories")));
    } else {
        // A wrapping row, in list order.
        auto* chipsBox = new QWidget;
        chipsBox->setObjectName(QStringLiteral("accessoryChips"));
        auto* chips = new FlowLayout(chipsBox, 6);
        chips->setContentsMargins(0, 0, 0, 0);
        for (const job_sheet_model::Accessories& a : accessories) {
            auto* chip = new Chip(a.name.value_or(QString()), kGreen, 0.12, IconKind::check);
            chip->setObjectName(QStringLiteral("accessoryChip"));
            chips->addWidget(chip);
        }
        column->addWidget(chipsBox);
    }
    column->addStretch(1);
    return detailCard(QString(), body, nullptr, QStringLiteral("deviceInfo"));
}

// In the wide layout the estimated cost sits in the head and each caption stands beside its value.
// The small layout moves the cost to a box of its own below the head and stacks captions over
// values. The same flag also selects the placeholders in servicerText, complaintText and
// adviceText.
QWidget* complaintInfoWidget(RepairDetailsController* c, bool small) {
    const JobSheetModel js = c->jobSheet.value();
    RepairsController* d = desk();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(roundBadge(IconKind::wrench, kRed, QStringLiteral("issueBadge")), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(text(jobSheetCaption() + QStringLiteral(" Issue"), 15, 600, QStringLiteral("issueTitle")));
    titles->addWidget(iconLine(IconKind::user, text((d ? d->getServicerLabel() : QStringLiteral("Servicer")) +
                                                        QStringLiteral(": ") + servicerText(js, small),
                                                    12, 400, QStringLiteral("servicerLine"))));
    head->addLayout(titles, 1);
    const bool cost = c->isFeatureEnabledChecker(QStringLiteral("estimatedCost"));
    const QString costLabel = d ? d->getEstimatedCostLabel() : QStringLiteral("Estimated Cost");
    // Makes a new label on each call, because a widget can sit in one layout only. The two places
    // that call it exclude each other, so a card holds at most one amount. Capturing the job sheet
    // by reference works because the lambda is called only within this function.
    const auto amountBox = [&js] {
        QLabel* amount = text(estimatedCostText(js), 13, 600, QStringLiteral("estimatedCost"));
        amount->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; border-radius: 5px; padding: 3px 8px; }")
                                  .arg(withOpacity(inkColor(), 0.25).name(QColor::HexArgb)));
        return amount;
    };
    if (cost && !small) {
        head->addWidget(greyText(costLabel + QStringLiteral(": ")));
        head->addWidget(amountBox());
    }
    column->addLayout(head);
    if (cost && small) {
        // A tinted box: the caption at the left, the amount in its bordered box at the right.
        column->addWidget(dividerLine());
        auto* tinted = new QWidget;
        tinted->setObjectName(QStringLiteral("estimatedCostBox"));
        tinted->setAttribute(Qt::WA_StyledBackground);
        tinted->setStyleSheet(QStringLiteral("#estimatedCostBox { background: %1; border-radius: 6px; }")
                                  .arg(withOpacity(ThemeHelper::primaryColor(), 0.08).name(QColor::HexArgb)));
        auto* h = new QHBoxLayout(tinted);
        h->setContentsMargins(10, 6, 10, 6);
        h->addWidget(greyText(costLabel + QLatin1Char(':')), 1);
        h->addWidget(amountBox());
        column->addWidget(tinted);
    }
    // Adds a divider and one captioned value, or nothing when the feature is off; the divider sits
    // behind the same test, so a hidden field leaves no double line.
    const auto item = [&](const QString& key, const QString& label, const QString& value, const QString& name) {
        // The customer's complaint is the exception: it is shown whatever the settings say.
        if (!c->isFeatureEnabledChecker(key) && key != QLatin1String("problemReportedByCustomer")) return;
        column->addWidget(dividerLine());
        column->addWidget(small ? captionOver(label, value, name) : sideBySide(label, value, name));
    };
    const QString condition = js.conditionOfTheProduct.value_or(QString());
    item(QStringLiteral("conditionOfTheProduct"),
         d ? d->getProductConditionLabel() : QStringLiteral("Condition Of The Product"),
         condition.isEmpty() ? QStringLiteral("N/A") : condition, QStringLiteral("condition"));
    item(QStringLiteral("problemReportedByCustomer"),
         d ? d->getProblemReportedByCustomerLabel() : QStringLiteral("Problem Reported By Customer"),
         complaintText(js, small), QStringLiteral("complaint"));
    item(QStringLiteral("commentByTechnician"), d ? d->getCommentsByTechnicionLabel() : QStringLiteral("Advice Given"),
         adviceText(js, small), QStringLiteral("advice"));
    // Handled apart from the lambda above because remarks get a tinted box across the full width
    // in both layouts.
    if (c->isFeatureEnabledChecker(QStringLiteral("remarks"))) {
        column->addWidget(dividerLine());
        column->addWidget(greyText((d ? d->getRemarksLabel() : QStringLiteral("Remarks")) + QLatin1Char(':')));
        const QString remarks = js.remarks.value_or(QString());
        QLabel* box = text(remarks.isEmpty() ? QStringLiteral("N/A") : remarks, 13, 400, QStringLiteral("remarks"));
        box->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 8px; }")
                               .arg(withOpacity(ThemeHelper::primaryColor(), 0.08).name(QColor::HexArgb)));
        column->addWidget(box);
    }
    column->addStretch(1);
    return detailCard(QString(), body, nullptr, QStringLiteral("complaintInfo"));
}

QWidget* invoiceInfoWidget(RepairDetailsController* c) {
    const JobSheetModel js = c->jobSheet.value();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // Both are needed: the flag alone gives nothing to show, and an invoice without the flag
    // counts as not generated. The early return also makes the dereference below valid.
    if (!js.isInvoiced.value_or(false) || !js.invoice) {
        column->addWidget(emptyPicture(QStringLiteral("assets/svg/no_activity.svg")), 0, Qt::AlignHCenter);
        // Centred by its own text, not by the layout: a layout's alignment sizes a wrapped label by its
        // one-line height, and a narrow card cut its second line.
        QLabel* none = greyText(QStringLiteral("The Invoice Has Not Been Generated Yet"), QStringLiteral("noInvoice"));
        none->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        column->addWidget(none);
        return detailCard(QStringLiteral("Invoice Details"), body, nullptr, QStringLiteral("invoiceInfo"));
    }
    // A reference into the local copy of the job sheet, valid only until this function returns.
    // That is why the tap handler below captures the id by value.
    const sale_model::SaleModel& sale = *js.invoice;
    const QString saleId = sale.id.value_or(QString());
    auto* open = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.08),
                                   .onTap =
                                       [saleId] {
                                           // Asked for at the moment of the tap, and the tap does
                                           // nothing when no navigator exists.
                                           if (Navigator* nav = Navigator::instance()) {
                                               // The pushed page's result is not waited for; the
                                               // task is named and marked unused only because
                                               // nothing is done with it here.
                                               auto task =
                                                   nav->pushNamed(QStringLiteral("/sale-detail"), QVariantList{saleId});
                                               Q_UNUSED(task);
                                           }
                                       },
                                   .title = QStringLiteral("#") + sale.invoiceNo.value_or(QString()),
                                   .titleWeight = 600,
                                   .icon = IconKind::document,
                                   .gap = 8,
                                   .radius = 8,
                                   .verticalPadding = 10});
    open->setObjectName(QStringLiteral("invoiceCard"));
    {  // the forward arrow at the card's end; taps go to the card
        auto* arrowRow = new QHBoxLayout(open);
        arrowRow->setContentsMargins(0, 0, 12, 0);
        arrowRow->addStretch(1);
        auto* arrow = new QLabel(open);
        arrow->setObjectName(QStringLiteral("invoiceCardArrow"));
        // Without this the arrow would take the mouse events over its own area, and a tap there
        // would miss the button.
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        arrow->setPixmap(iconPixmap(IconKind::arrowRight, inkColor(), 18, arrow->devicePixelRatioF()));
        arrowRow->addWidget(arrow);
    }
    column->addWidget(open);
    column->addWidget(invoiceRow(IconKind::calendar, QStringLiteral("Invoice Date"), dayText(sale.saleDate),
                                 QStringLiteral("invoiceDate")));
    const QString customer = sale.customer ? sale.customer->name.value_or(QString()) : QString();
    column->addWidget(invoiceRow(IconKind::user, QStringLiteral("Customer"),
                                 customer.isEmpty() ? QStringLiteral("N/A") : customer,
                                 QStringLiteral("invoiceCustomer")));
    column->addWidget(invoiceRow(IconKind::userAdd, QStringLiteral("Added By"), QStringLiteral("N/A"),
                                 QStringLiteral("invoiceAddedBy")));
    auto* tile = new QHBoxLayout;
    // An invoice that does not say whether it is paid is treated as due.
    const bool paid = sale.isPaid.value_or(false);
    auto* state = new QVBoxLayout;
    QLabel* mark = text(paid ? QStringLiteral("Paid") : QStringLiteral("Due"), 14, 600, QStringLiteral("paymentState"));
    // This palette is used again for the amount further down, so its text colour has to be settled
    // here.
    QPalette p = mark->palette();
    p.setColor(QPalette::WindowText, paid ? kGreen : kRed);
    mark->setPalette(p);
    state->addWidget(markedText(mark, paid ? IconKind::check : IconKind::info, paid ? kGreen : kRed,
                                QStringLiteral("paymentState")));
    if (paid) {
        std::optional<QDateTime> last;
        // Takes the last line in list order and compares no dates. The emptiness test has to come
        // first, as last() may not be called on an empty list.
        if (sale.paymentLines && !sale.paymentLines->isEmpty()) last = sale.paymentLines->last().date;
        state->addWidget(greyText(dayText(last), QStringLiteral("paidOn")));
    }
    tile->addLayout(state, 1);
    // A paid invoice shows its full total and a due one only what is still owed. For a total of
    // 500 with 200 outstanding, the amount is 500 once paid and 200 before that. A missing amount
    // counts as 0.
    QLabel* amount = text(getCurrencySymbol() + repairs_kit::plainAmountText(paid ? sale.finalTotal.value_or(0)
                                                                                  : sale.dueAmount.value_or(0)),
                          14, 600, QStringLiteral("invoiceAmount"));
    // Only an amount still owed takes over the red; a paid total keeps the normal text colour.
    if (!paid) amount->setPalette(p);
    tile->addWidget(amount);
    column->addLayout(tile);
    column->addStretch(1);
    return detailCard(QStringLiteral("Invoice Details"), body, nullptr, QStringLiteral("invoiceInfo"));
}

QWidget* customFieldWidgetInfo(RepairDetailsController* c, bool small) {
    const QList<job_sheet_model::DataLine> lines =
        c->jobSheet.value().dataLines.value_or(QList<job_sheet_model::DataLine>{});
    // With no extra fields there is no card at all, unlike the invoice and parts cards, which show
    // an empty state. The caller has to handle the nullptr.
    if (lines.isEmpty()) return nullptr;
    auto* body = new QWidget;
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(dividerLine());  // under the heading
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(grid);
    const int perRow = small ? 1 : 2;
    // Division rounded up: five fields at two per row give (5 + 1) / 2 = 3 rows.
    const int rows = int((lines.size() + perRow - 1) / perRow);
    // Fields go on the even grid rows, which leaves the odd ones for dividers. With two per row,
    // field 3 lands at row 2, column 1.
    for (int i = 0; i < lines.size(); ++i)
        grid->addWidget(sideBySide(lines[i].key.value_or(QString()), customFieldValueText(lines[i]),
                                   QStringLiteral("customFieldValue")),
                        (i / perRow) * 2, i % perRow);
    // One divider between neighbouring rows and none after the last: three rows of fields get
    // dividers at grid rows 1 and 3, each spanning all columns.
    for (int r = 0; r + 1 < rows; ++r) grid->addWidget(dividerLine(), r * 2 + 1, 0, 1, perRow);
    return detailCard(QStringLiteral("Other Info"), body, nullptr, QStringLiteral("customFieldInfo"));
}

// Draws the spares as a bordered grid. The wide layout has six columns; the small one keeps two
// and folds quantity, cost and the action button into the item cell. A missing list and an empty
// one both show the "No Parts Used" state.
QWidget* partsUsedTable(RepairDetailsController* c, bool small) {
    const JobSheetModel js = c->jobSheet.value();
    const QList<SparesUsedModel> spares = js.sparesUsed.value_or(QList<SparesUsedModel>{});
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (spares.isEmpty()) {
        column->addWidget(dividerLine());
        column->addWidget(emptyPicture(QStringLiteral("assets/svg/no_products_available.svg")), 0, Qt::AlignHCenter);
        column->addWidget(greyText(QStringLiteral("No Parts Used"), QStringLiteral("noPartsUsed")), 0,
                          Qt::AlignHCenter);
        return detailCard(QStringLiteral("Parts Used"), body, nullptr, QStringLiteral("partsUsed"));
    }
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("tablePartsUsed"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    // No spacing, so the cells' borders meet and read as one table.
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const QStringList heads =
        small ? QStringList{QStringLiteral("Item"), QStringLiteral("Billable")}
              : QStringList{QStringLiteral("S/N"),  QStringLiteral("Item"),     QStringLiteral("Qty"),
                            QStringLiteral("Cost"), QStringLiteral("Billable"), QStringLiteral("•••")};
    // Indexed with the heads in the loop below, so both lists must keep the same length in each
    // layout. The widths are shares: in the wide table the item takes 5 of 13 parts.
    const QList<int> stretch = small ? QList<int>{4, 1} : QList<int>{1, 5, 1, 2, 2, 2};
    const QString cellStyle =
        QStringLiteral("border: 1px solid %1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb));
    for (int i = 0; i < heads.size(); ++i) {
        QLabel* h = text(heads[i], 12, 600, QStringLiteral("partsHead"));
        h->setAlignment(Qt::AlignCenter);
        h->setStyleSheet(QStringLiteral("QLabel { background: %1; padding: 8px; %2 }")
                             .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb), cellStyle));
        grid->addWidget(h, 0, i);
        grid->setColumnStretch(i, stretch[i]);
    }
    // The dialog's callback can run after the page and its controller are gone. The guard is null
    // by then and the reload is skipped.
    QPointer<RepairDetailsController> guard(c);
    for (int r = 0; r < spares.size(); ++r) {
        // A copy, not a reference: the action below keeps the line until the button is pressed,
        // long after this list and the loop have ended.
        const SparesUsedModel line = spares[r];
        // Captures the whole job sheet and line by value, so the dialog works on what the table
        // showed when it was built. After the dialog reports back, the page reloads to pick up the
        // new state.
        const auto action = [guard, js, line] {
            repairs_kit::showSpareRequestDialog(js, line, [guard] {
                if (guard) {
                    auto task = guard->reload();
                    Q_UNUSED(task);
                }
            });
        };
        // Gives a new button per call, since each one belongs to a single cell. Within a row it is
        // called at most once: in the status line of the small layout, or in the last column of
        // the wide one.
        const auto actionButton = [action] {
            auto* b = new FormIconButton(IconKind::more, action);
            b->setObjectName(QStringLiteral("spareAction"));
            return b;
        };
        auto* item = new QWidget;
        item->setObjectName(QStringLiteral("partsCell"));
        item->setAttribute(Qt::WA_StyledBackground);
        // The selector limits the border to the cell; the labels and chips inside stay without
        // one.
        item->setStyleSheet(QStringLiteral("#partsCell { %1 }").arg(cellStyle));
        auto* itemColumn = new QVBoxLayout(item);
        itemColumn->addWidget(
            text(line.item ? line.item->name.value_or(QString()) : QString(), 13, 500, QStringLiteral("spareName")));
        // The small table has no columns for quantity and cost, so they are written under the name
        // as "quantity x cost", with a missing cost taken as 0.
        if (small)
            itemColumn->addWidget(greyText(repairs_kit::spareQuantityText(line.qty) + QStringLiteral(" x ") +
                                           repairs_kit::plainAmountText(line.cost.value_or(0))));
        const QString status = line.currentStatus.value_or(QString());
        if (!status.isEmpty()) {
            auto* statusRow = new QHBoxLayout;
            // The ground's opacity is given as 26 of 255, about a tenth.
            auto* chip = new Chip(status, repair_helpers::getSpareStatusColor(status), 26.0 / 255.0);
            chip->setObjectName(QStringLiteral("spareStatusChip"));
            statusRow->addWidget(chip);
            statusRow->addStretch(1);
            if (small) statusRow->addWidget(actionButton());
            itemColumn->addLayout(statusRow);
        }
        // The block about the replaced part depends on its name: without one, the part number,
        // condition and notes stay hidden too.
        if (line.originalSpare && line.originalSpare->partName) {
            const spare_part_model::OriginalSpareModel& og = *line.originalSpare;
            itemColumn->addWidget(dividerLine());
            QLabel* info = text(QStringLiteral("Original Part Info"), 12, 600, QStringLiteral("originalPartInfo"));
            if (og.isVerified.value_or(false))
                itemColumn->addWidget(markedText(info, IconKind::check, kGreen, QStringLiteral("originalPartInfo")));
            else
                itemColumn->addWidget(info);
            // Adds a line only when the value is present, so unknown details leave no bare
            // caption. The captions are decoded as Latin-1, which suits the plain ASCII texts
            // passed below.
            const auto add = [&](const char* caption, const std::optional<QString>& v) {
                if (v)
                    itemColumn->addWidget(
                        greyText(QString::fromLatin1(caption) + *v, QStringLiteral("originalPartLine")));
            };
            add("Part Name: ", og.partName);
            add("Part No: ", og.partNumber);
            // Tested here because the number has to become text before the lambda can take it. One
            // decimal is always written: 2 reads "2.0".
            if (og.quantity) add("Part Qty: ", QString::number(*og.quantity, 'f', 1));
            add("Condition: ", og.condition);
            add("Disposal Status: ", og.disposalStatus);
            add("Note: ", og.note);
        }
        // A bordered, centred text cell for the columns that hold a single value. It sets its own
        // style sheet because the one on the item cell applies to that cell only.
        const auto cell = [&](const QString& t, const QString& name) {
            QLabel* l = text(t, 13, 400, name);
            l->setAlignment(Qt::AlignCenter);
            l->setStyleSheet(QStringLiteral("QLabel { padding: 8px; %1 }").arg(cellStyle));
            return l;
        };
        // The small table ends its row here; going on would put widgets into columns that have no
        // heading.
        if (small) {
            grid->addWidget(item, r + 1, 0);
            grid->addWidget(
                cell(repairs_kit::plainAmountText(line.salePrice.value_or(0)), QStringLiteral("spareBillable")), r + 1,
                1);
            continue;
        }
        // Grid row 0 holds the headings, so spare r goes to row r + 1, and the serial number shown
        // starts at 1 in the same way.
        grid->addWidget(cell(QString::number(r + 1), QStringLiteral("spareSn")), r + 1, 0);
        grid->addWidget(item, r + 1, 1);
        grid->addWidget(cell(repairs_kit::spareQuantityText(line.qty), QStringLiteral("spareQty")), r + 1, 2);
        // In the wide table a missing cost or sale price leaves its cell empty, which sets it
        // apart from a real zero.
        grid->addWidget(
            cell(line.cost ? repairs_kit::plainAmountText(*line.cost) : QString(), QStringLiteral("spareCost")), r + 1,
            3);
        grid->addWidget(cell(line.salePrice ? repairs_kit::plainAmountText(*line.salePrice) : QString(),
                             QStringLiteral("spareBillable")),
                        r + 1, 4);
        // The button sits in a holder that fills the grid cell: the holder carries the border over
        // the full row height while the button stays centred at its own size.
        auto* holder = new QWidget;
        holder->setObjectName(QStringLiteral("partsCell"));
        holder->setAttribute(Qt::WA_StyledBackground);
        holder->setStyleSheet(QStringLiteral("#partsCell { %1 }").arg(cellStyle));
        auto* h = new QHBoxLayout(holder);
        h->addWidget(actionButton(), 0, Qt::AlignCenter);
        grid->addWidget(holder, r + 1, 5);
    }
    column->addWidget(table);
    return detailCard(QStringLiteral("Parts Used"), body, nullptr, QStringLiteral("partsUsed"));
}

}  // namespace kemora::repair_details
