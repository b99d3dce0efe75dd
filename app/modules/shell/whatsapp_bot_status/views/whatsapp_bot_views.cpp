#include "app/modules/shell/whatsapp_bot_status/views/whatsapp_bot_views.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/qr_code_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::whatsapp_bot_status {

namespace {

QColor wbInk() {
    return getThemeStatus() ? QColor::fromRgba(0xFF071524) : QColor(Qt::white);
}

QLabel* wbLabel(const QString& s, double size, QColor color, int weight, QWidget* parent) {
    QLabel* l = inkLabel(s, size, color, weight, parent, true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The panels' pictures, drawn: a phone with a green tick when connected, a grey one with a cross.
QLabel* botPicture(bool connected, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(connected ? QStringLiteral("botConnectedPicture") : QStringLiteral("botDisconnectedPicture"));
    const qreal dpr = parent ? parent->devicePixelRatioF() : 1.0;
    QPixmap pm(QSize(180, 180) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tone = connected ? QColor::fromRgba(0xFF3BCF88) : QColor::fromRgba(0xFFEB6363);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(tone.red(), tone.green(), tone.blue(), 40));
    p.drawEllipse(QRectF(10, 10, 160, 160));
    p.setBrush(getThemeStatus() ? QColor(Qt::white) : QColor::fromRgba(0xFF142438));
    p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 3));
    p.drawRoundedRect(QRectF(62, 40, 56, 100), 10, 10);
    p.setPen(QPen(tone, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (connected) {
        p.drawLine(QPointF(76, 92), QPointF(88, 104));
        p.drawLine(QPointF(88, 104), QPointF(106, 78));
    } else {
        p.drawLine(QPointF(78, 76), QPointF(102, 104));
        p.drawLine(QPointF(102, 76), QPointF(78, 104));
    }
    p.end();
    l->setPixmap(pm);
    l->setFixedSize(180, 180);
    return l;
}

// Two controls side by side, one above the other when the row is too narrow for both.
class SideBySide : public QWidget {
public:
    SideBySide(QWidget* first, QWidget* second, int gap, QWidget* parent)
        : QWidget(parent), m_box(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        m_box->setContentsMargins(0, 0, 0, 0);
        m_box->setSpacing(gap);
        m_box->addWidget(first, 0, Qt::AlignCenter);
        m_box->addWidget(second, 0, Qt::AlignCenter);
        m_needed = first->sizeHint().width() + second->sizeHint().width() + gap;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const auto direction = width() >= m_needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_box->direction() != direction) m_box->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    QBoxLayout* m_box;
    int m_needed = 0;
};

}  // namespace

// ---- dialog --------------------------------------------------------------------------------------

WhatsappBotStatusDialog::WhatsappBotStatusDialog(WhatsappBotController* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("whatsappBotStatusDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const RxBase* field :
         std::initializer_list<const RxBase*>{&c->isLoading, &c->isConnected, &c->isWaitingForLogin, &c->loginMode,
                                              &c->qrCode, &c->linkCode, &c->isHeadless, &c->errors})
        field->subscribe(this, [this] { rebuild(); });
    rebuild();
}

void WhatsappBotStatusDialog::rebuild() {
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    if (m_c->isLoading.value()) {
        m_shown = Shown::loading;
        auto* box = new QWidget(this);
        auto* l = new QVBoxLayout(box);
        l->addStretch();
        l->addWidget(new CustomLoading(box), 0, Qt::AlignCenter);
        l->addStretch();
        m_body = box;
    } else if (m_c->isConnected.value()) {
        m_shown = Shown::connected;
        m_body = new WhatsappBotConnected(m_c, this);
    } else {
        m_shown = Shown::signIn;
        // Switches, the number, the code and the error lines can outgrow the dialog: it scrolls.
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* panel = new WhatsappBotAdd(m_c);
        scroll->setWidget(panel);
        panel->setAutoFillBackground(false);
        scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        scroll->viewport()->setAutoFillBackground(false);
        m_body = scroll;
    }
    layout()->addWidget(m_body);
}

void WhatsappBotStatusDialog::open(WhatsappBotController* c) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QPointer<WhatsappBotController> bot(c);
    auto opening = nav->showDialog([bot]() -> QWidget* {
        if (!bot) return new QWidget;
        auto* content = new WhatsappBotStatusDialog(bot);
        const QColor ground = getThemeStatus() ? QColor(Qt::white) : QColor::fromRgba(0xFF071524);
        return makeDialogFrame(
            content, ground,
            [](QSize window) {
                const bool small = window.width() < ResponsiveWidget::mediumFrom;
                return small ? QSize(int(window.width() * 0.9), int(window.height() * 0.5))
                             : QSize(int(window.width() * 0.35), int(window.height() * 0.6));
            },
            20);
    });
    Q_UNUSED(opening);
}

// ---- sign-in panel -------------------------------------------------------------------------------

WhatsappBotAdd::WhatsappBotAdd(WhatsappBotController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("whatsappBotAdd"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addStretch();
    auto* qrBox = new QWidget(this);
    qrBox->setObjectName(QStringLiteral("qrBox"));
    qrBox->setFixedSize(200, 200);
    qrBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    qrBox->setStyleSheet(QStringLiteral("#qrBox { background: white; border-radius: 10px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(qrBox);  // the box's light shadow
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 40));
    qrBox->setGraphicsEffect(shadow);
    auto* qrLayout = new QVBoxLayout(qrBox);
    qrLayout->setContentsMargins(0, 0, 0, 0);
    if (!c->isLoading.value() && !c->qrCode.value().isEmpty()) {
        auto* qr = new QrCodeView(c->qrCode.value(), 10, qrBox);
        qr->setObjectName(QStringLiteral("qrCode"));
        qrLayout->addWidget(qr);
    } else {
        auto* waiting = wbLabel(QStringLiteral("QR Code Will Appear Here"), 13, Qt::gray, 400, qrBox);
        waiting->setObjectName(QStringLiteral("qrPlaceholder"));
        qrLayout->addWidget(waiting);
    }
    column->addWidget(qrBox, 0, Qt::AlignHCenter);

    if (c->isWaitingForLogin.value()) {
        auto* mode = new CustomToggleButtonV2(
            c->loginMode.value() == QLatin1String("QR"),
            [c](bool qr) { c->loginMode.set(qr ? QStringLiteral("QR") : QStringLiteral("Code")); },
            {.label = QStringLiteral("Login With QR / Code")}, this);
        mode->setObjectName(QStringLiteral("loginModeSwitch"));
        auto* gui = new CustomToggleButtonV2(
            !c->isHeadless.value(),
            [c](bool) {
                auto changing = c->changeHeadlessMode();
                Q_UNUSED(changing);
            },
            {.label = QStringLiteral("GUI")}, this);
        gui->setObjectName(QStringLiteral("guiSwitch"));
        column->addWidget(new SideBySide(mode, gui, 20, this));
        if (c->loginMode.value() == QLatin1String("Code")) {
            auto* phone = new CustomInputFormField({.controller = &c->phoneController,
                                                    .hintText = QStringLiteral("Eg. 91xxxxxxxxx"),
                                                    .isStatic = !c->linkCode.value().isEmpty(),
                                                    .required = true},
                                                   this);
            phone->setObjectName(QStringLiteral("whatsappNumber"));
            column->addWidget(
                new FormChildWithTitle(QStringLiteral("Whatsapp Number"), phone, {.isRequired = true}, this));
        }
    }
    if (!c->linkCode.value().isEmpty() && !c->isLoading.value()) {
        const QColor green = QColor::fromRgba(0xFF3BCF88);
        column->addWidget(wbLabel(QStringLiteral("Your Device Link Code is"), 13, green, 500, this));
        auto* code = wbLabel(c->linkCode.value(), 20, green, 700, this);
        code->setObjectName(QStringLiteral("linkCode"));
        code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(code);
    }
    auto* reconnect = new SaveButton(
        QStringLiteral("Re-Connect"),
        [c] {
            auto r = c->refreshQrCode(false);
            Q_UNUSED(r);
        },
        {.width = 200, .height = 45}, nullptr,
        [c] {
            auto r = c->refreshQrCode(true);
            Q_UNUSED(r);
        },
        this);
    reconnect->setObjectName(QStringLiteral("reconnect"));
    column->addWidget(reconnect, 0, Qt::AlignHCenter);
    for (const QString& e : c->errors.value()) {
        auto* line = wbLabel(QStringLiteral("* ") + e, 11, QColor::fromRgba(0xFFEB6363), 400, this);
        line->setObjectName(QStringLiteral("botError"));
        line->setMaximumHeight(3 * QFontMetrics(line->font()).lineSpacing() + 2);
        column->addWidget(line);
    }
    column->addStretch();
}

WhatsappBotConnected::WhatsappBotConnected(WhatsappBotController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("whatsappBotConnected"));
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(botPicture(true, this), 0, Qt::AlignHCenter);
    column->addWidget(wbLabel(QStringLiteral("Whatsapp Already Contacted"), 15, wbInk(), 500, this));
    auto* logout = new CancelButton(
        [c] {
            auto l = c->logoutHandler(true);
            Q_UNUSED(l);
        },
        QStringLiteral("Logout"), {.width = 200, .height = 45}, this);
    logout->setObjectName(QStringLiteral("botLogout"));
    column->addWidget(logout, 0, Qt::AlignHCenter);
    column->addStretch();
}

WhatsappBotDisconnected::WhatsappBotDisconnected(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("whatsappBotDisconnected"));
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(botPicture(false, this), 0, Qt::AlignHCenter);
    column->addWidget(wbLabel(QStringLiteral("Whatsapp Not Connected"), 15, wbInk(), 500, this));
    // The bot's own status dialog: its state, its sign-in and its "Re-Connect".
    auto* again = new IconButtonTo(
        ThemeHelper::primaryColor(), Qt::white, std::nullopt,
        [] {
            if (auto* bot = Registry::instance().find<WhatsappBotController>()) bot->getWhatsappBotStatusDialog();
        },
        {.title = QStringLiteral("Re Connect"), .showBorder = false}, this);
    again->setObjectName(QStringLiteral("botReconnectPage"));
    again->setFixedWidth(200);
    column->addWidget(again, 0, Qt::AlignHCenter);
    column->addStretch();
}

WhatsappBotStatusView::WhatsappBotStatusView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("whatsappBotStatusView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("WhatsappBotStatusView"), this, true);
    layout->addWidget(page.page);
    page.body->addWidget(new WhatsappBotDisconnected(page.page), 1);
}

}  // namespace kemora::whatsapp_bot_status
