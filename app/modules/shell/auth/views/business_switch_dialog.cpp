/*
 * Builds the card that lists the user's businesses, marks the current one and switches to the one
 * that is tapped. Each row starts with an error mark in place of its logo, and a coroutine swaps
 * in the real picture if it arrives and can be read. A tap on the row and a click on its radio
 * button run the same handler, which hands the business to the UserstateController.
 */
#include "app/modules/shell/auth/views/business_switch_dialog.h"

#include "app/data/api/base_api.h"
#include "app/modules/shell/auth/controllers/business_switch_controller.h"
#include "app/platform/picture_reading.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace kemora::auth {

namespace {

// The error mark shown where a logo cannot be shown.
QPixmap errorMark(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xF3, 0xE8, 0xE8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(pm.rect());
    p.setPen(QPen(QColor(0xE5, 0x48, 0x4D), 3, Qt::SolidLine, Qt::RoundCap));
    // At size 70 the stroke runs from about y 20 to 41 and the dot sits at about 50. The round cap
    // of the pen is what turns the single point into a dot.
    p.drawLine(QPointF(size * 0.5, size * 0.28), QPointF(size * 0.5, size * 0.58));
    p.drawPoint(QPointF(size * 0.5, size * 0.72));
    return pm;
}

// Both arguments are held by value because the dialog may close while the bytes are on their way.
// The guarded label is then null and the result is dropped. A failed download or an unreadable
// picture returns early too, which leaves the error mark in place.
QCoro::Task<> loadLogo(QPointer<QLabel> label, QString url) {
    auto call = ApiReq::getLogoBytes(url);
    const auto bytes = co_await std::move(call);
    if (!label || !bytes) co_return;
    const QImage image = readPicture(*bytes).image;
    if (image.isNull()) co_return;
    QPixmap round(70, 70);
    round.fill(Qt::transparent);
    QPainter p(&round);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(0, 0, 70, 70);
    p.setClipPath(clip);
    p.drawImage(QRect(0, 0, 70, 70), image.scaled(70, 70, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    label->setPixmap(round);
    // The object name changes together with the picture, so it tells whether the row shows a logo
    // or the error mark.
    label->setObjectName(QStringLiteral("businessLogo"));
}

QString orNa(const std::optional<QString>& v) {
    return v && !v->isEmpty() ? *v : QStringLiteral("N/A");
}

}  // namespace

QWidget* businessSwitchDialog(BusinessSwitchController* c) {
    QVBoxLayout* layout = nullptr;
    QWidget* card = dialogCard(500, &layout);
    card->setObjectName(QStringLiteral("businessSwitchDialog"));
    layout->addWidget(authText(QStringLiteral("Switch Business"), 18, 600));
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* rows = pane.column;
    scroll->setMinimumHeight(260);
    UserstateController* state = Registry::instance().find<UserstateController>();
    const QString currentId = state ? state->business.value().id.value_or(QString()) : QString();
    for (const BusinessModel& b : c->businesses) {
        // The business is copied into the handler, so a row does not depend on the controller's
        // list after it is built. The user state is looked up again at each tap and may be gone by
        // then.
        const auto choose = [b] {
            if (auto* s = Registry::instance().find<UserstateController>()) s->switchToBusinessHandler(b);
        };
        auto* row = new TapFrame(choose);
        row->setObjectName(QStringLiteral("businessRow"));
        auto* h = new QHBoxLayout(row);
        auto* logo = new QLabel;
        logo->setObjectName(QStringLiteral("businessLogoError"));
        logo->setFixedSize(70, 70);
        logo->setPixmap(errorMark(70));
        // The task is not awaited: a QCoro task starts at once and runs on after its handle is
        // dropped, so the rows do not wait for the logos.
        if (b.logo && !b.logo->isEmpty()) loadLogo(logo, *b.logo);
        h->addWidget(logo);
        auto* texts = new QVBoxLayout;
        texts->addWidget(authText(b.name.value_or(QString()), 14, 600));
        const QColor grey(0x80, 0x80, 0x88);
        texts->addWidget(
            authText(QStringLiteral("Branches: %1").arg(b.branches.value_or(0)), 12, 400, Qt::AlignLeft, grey));
        texts->addWidget(authText(QStringLiteral("Tax No: ") + orNa(b.gstin), 12, 400, Qt::AlignLeft, grey));
        texts->addWidget(authText(QStringLiteral("Phone No: ") + orNa(b.contactNo), 12, 400, Qt::AlignLeft, grey));
        h->addLayout(texts, 1);
        auto* radio = new QRadioButton;
        radio->setAutoExclusive(false);
        // Without the check for an empty id, a business that has no id would be marked as current
        // whenever the current id is unknown.
        radio->setChecked(!currentId.isEmpty() && b.id.value_or(QString()) == currentId);
        h->addWidget(radio);
        // Qt has already changed the button when `clicked` arrives. The handler puts back the
        // state from when the row was built, so the mark keeps showing the current business and
        // not the last click.
        QObject::connect(radio, &QRadioButton::clicked, radio, [radio, choose, checked = radio->isChecked()] {
            radio->setChecked(checked);
            choose();
        });
        rows->addWidget(row);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        rows->addWidget(divider);
    }
    rows->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    return card;
}

}  // namespace kemora::auth
