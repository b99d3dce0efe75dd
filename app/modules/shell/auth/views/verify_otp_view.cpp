/*
 * Takes the one-time code and submits it through the AuthController. Keys and pasted text end up
 * in the controller's otpController, and the boxes are only a painted view of that text.
 * Completing the sixth digit and pressing the continue button both call submitOtp(). The large and
 * small layouts share one column builder and one controller, so the digits do not belong to either
 * layout. The page starts the countdown, and the resend button appears when it reaches zero.
 */
#include "app/modules/shell/auth/views/verify_otp_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/modules/shell/auth/views/login_view.h"
#include "app/platform/text_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::auth {

QWidget* createVerifyOtpView() {
    return new VerifyOtpView;
}

// The text is held by a plain pointer and not owned, so it must outlive the widget. The fixed size
// depends on m_box, which the initialiser list has set by then.
OtpBoxes::OtpBoxes(TextController* text, std::function<void()> onComplete, int boxSize, QWidget* parent)
    : QWidget(parent), m_text(text), m_onComplete(std::move(onComplete)), m_box(boxSize) {
    setObjectName(QStringLiteral("otpBoxes"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFixedSize(sizeHint());
    // Repaints on a change from any source, so the key and paste handlers only set the text and
    // code outside can clear it too.
    text->text.subscribe(this, [this] { update(); });
}

QSize OtpBoxes::sizeHint() const {
    // Each box takes its size plus a gap of 8, with room at the edges for a box to grow: 48 gives
    // 344 by 60, 42 gives 308 by 54.
    return {6 * (m_box + 8) + 8, m_box + 12};
}

void OtpBoxes::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QString code = m_text->text.value();
    // The marked box is the next one to fill: 0 for an empty code, 2 after two digits. With six
    // digits it stays on the last box, 5, and without focus -1 matches none.
    const int current = hasFocus() ? static_cast<int>(qMin<qsizetype>(code.size(), 5)) : -1;
    const QColor primary = ThemeHelper::primaryColor();
    for (int i = 0; i < 6; ++i) {
        const bool filled = i < code.size();
        const bool focused = i == current;
        const int grow = (filled || focused) ? 6 : 0;
        // Filled and focused boxes grow by 3 on each side around a fixed centre. With m_box 48 the
        // first box spans 7 to 49 when idle and 4 to 52 when grown, both centred on 28.
        QRectF box(4 + i * (m_box + 8) + (6 - grow) / 2.0, (12 - grow) / 2.0, m_box + grow - 6, m_box + grow - 6);
        QColor fill = getThemeStatus() ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x2A, 0x2A, 0x33);
        QColor border = QColor(0xC9, 0xC6, 0xD3);
        if (filled) fill = withOpacity(primary, 0.5);
        if (focused) border = QColor::fromRgba(palette::kSuccess);
        paintRounded(p, box, 8, fill, border, focused ? 2 : 1);
        if (filled) {
            p.setPen(palette().color(QPalette::WindowText));
            p.setFont(appFont(18, 600));
            p.drawText(box, Qt::AlignCenter, code.mid(i, 1));
        }
    }
}

void OtpBoxes::paste(const QString& pasted) {
    // A code copied from a message comes as "123456", "123 456" or "123-456": its digits fill the
    // boxes from the first empty one.
    QString digits;
    // Any other character rejects the whole paste, so "Code 123456" leaves the boxes as they were.
    for (const QChar ch : pasted)
        if (ch.isDigit())
            digits += ch;
        else if (!ch.isSpace() && ch != QLatin1Char('-'))
            return;
    if (digits.isEmpty()) return;
    // A whole code replaces what was typed; a part of one continues it.
    const QString code = digits.size() >= 6 ? digits.left(6) : QString(m_text->text.value() + digits).left(6);
    // After "12", pasting "3456" gives "123456"; pasting "9876543" drops the "12" and gives
    // "987654". The text is stored before the callback runs, so the callback can read the full
    // code from it.
    m_text->setText(code);
    if (code.size() == 6 && m_onComplete) m_onComplete();
}

void OtpBoxes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The code boxes are the page's input: typing goes to them as soon as the page shows, also after
    // the page switch and the layout choice have moved the focus while showing.
    setFocus(Qt::OtherFocusReason);
    // Runs once the pending events are through. Passing `this` cancels it if the widget is gone by
    // then, and the visibility check keeps a page hidden in the meantime from taking the focus.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) setFocus(Qt::OtherFocusReason);
    });
}

void OtpBoxes::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // A paste shortcut ends here even when the clipboard text is refused, so its key is not
        // handled as typing.
        if (const QClipboard* clipboard = QGuiApplication::clipboard()) paste(clipboard->text());
        return;
    }
    QString code = m_text->text.value();
    if (event->key() == Qt::Key_Backspace) {
        // Chopping an empty code changes nothing, so Backspace needs no check.
        code.chop(1);
        m_text->setText(code);
        return;
    }
    const QString typed = event->text();
    // Keys without text, such as the arrows, and digits after the sixth fail this test and go on
    // to the base class, which leaves them to the parent.
    if (typed.size() == 1 && typed.at(0).isDigit() && code.size() < 6) {
        m_text->setText(code + typed);
        if (m_text->text.value().size() == 6 && m_onComplete) m_onComplete();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Not calling the base class keeps the press here instead of passing it on to the parent.
void OtpBoxes::mousePressEvent(QMouseEvent*) {
    setFocus(Qt::MouseFocusReason);
}
void OtpBoxes::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}
void OtpBoxes::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

// Builds the row and keeps it in step with the controller's countdown; both labels that `show`
// writes to are children of the row, which is also the subscription's context.
QWidget* countdownRow(AuthController* c) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("countdownRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* count = new QLabel;
    count->setObjectName(QStringLiteral("countdownText"));
    count->setFont(appFont(13, 500));
    auto* resend = new IconButtonV2({.bgColor = Qt::transparent,
                                     .onTap = [c] { c->resendOtp(); },
                                     .title = QStringLiteral("Resend OTP"),
                                     .icon = IconKind::refresh,
                                     .gap = 6,
                                     .showBorder = true});
    resend->setObjectName(QStringLiteral("resendButton"));
    layout->addWidget(count);
    layout->addStretch();
    layout->addWidget(resend);
    const auto show = [c, count, resend] {
        count->setText(QStringLiteral("00:%1 s").arg(c->countdown.value()));
        // The button stays hidden while the count runs, so this row offers a new code only at 0.
        resend->setVisible(c->countdown.value() == 0);
    };
    c->countdown.subscribe(row, show);
    // Sets the text and the button's visibility before the first tick.
    show();
    return row;
}

namespace {
// Reads the number once, without a subscription: the pencil leads back to the previous page to
// change it.
QWidget* numberLine(AuthController* c) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* number =
        new QLabel(c->countryCodeController.text.value() + QLatin1Char(' ') + c->phoneController.text.value());
    number->setObjectName(QStringLiteral("enteredNumber"));
    number->setFont(appFont(15, 500));
    auto* pencil = new IconButtonV2(
        {.bgColor = Qt::transparent, .onTap = [] { navigatorBack(); }, .icon = IconKind::edit, .iconsize = 16});
    pencil->setObjectName(QStringLiteral("editNumber"));
    layout->addWidget(number);
    layout->addWidget(pencil);
    layout->addStretch();
    return row;
}

// Fills the column for both layouts. The small one pushes the continue button to the bottom with a
// stretch; the large one leaves that out, because its caller centres the whole group between two
// stretches.
void fillCodeColumn(QVBoxLayout* column, AuthController* c, int boxSize, bool small) {
    column->addWidget(authText(QStringLiteral("Confirm Your\nMobile Number"), small ? 24 : 26, 700));
    column->addWidget(numberLine(c));
    auto* boxes = new OtpBoxes(
        &c->otpController, [c] { c->submitOtp(); }, boxSize);
    bindFocus(boxes, &c->otpFocusNode);
    column->addWidget(boxes);
    column->addWidget(countdownRow(c));
    if (small) column->addStretch();
    column->addWidget(new ContinueButton(c->isLoading, [c] { c->submitOtp(); }));
    boxes->setFocus();
}
}  // namespace

VerifyOtpView::VerifyOtpView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VerifyOtpView"));
    AuthController* c = ensureAuthController();
    // Started by the page and not by the layouts, so changing between large and small does not
    // restart it.
    c->startCountdown();
    showBySize(
        this, [c] { return new VerifyOtpLargeView(c); }, [c] { return new VerifyOtpSmallScreenView(c); });
}

VerifyOtpLargeView::VerifyOtpLargeView(AuthController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VerifyOtpLargeView"));
    QList<QWidget*> spacers;
    QVBoxLayout* column = welcomeSplit(this, &spacers);
    column->addStretch();
    fillCodeColumn(column, c, 48, false);
    column->addStretch();
    QWidget* back = backButton();
    // Placed by hand outside the layout, so the arrow takes no space from the centred column;
    // parented last, it lies above the panels.
    back->setParent(this);
    back->move(16, 16);
}

VerifyOtpSmallScreenView::VerifyOtpSmallScreenView(AuthController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VerifyOtpSmallScreenView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 24);
    column->setSpacing(16);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton());
    bar->addStretch();
    column->addLayout(bar);
    // The smaller boxes need 308 plus the margins of 16 on both sides, so 340 in all; boxes of 48
    // would need 376.
    fillCodeColumn(column, c, 42, true);
}

}  // namespace kemora::auth
