/*
 * Builds the page where the mobile number is entered, in a wide and a narrow layout put together
 * from the same fields. The typed number, the dialling code, the platform and the loading state
 * live in one shared AuthController. The widgets subscribe to its values and also fill themselves
 * once when built. The continue button and Enter in the number field both end in the controller's
 * getOtp. A demo line appears only for a server on this computer.
 */
#include "app/modules/shell/auth/views/login_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace kemora::auth {

AuthController* ensureAuthController() {
    Registry& registry = Registry::instance();
    // A controller already registered is kept, so the pages that ask here share one and its
    // values.
    registry.lazyPutIfMissing<AuthController>();
    return registry.find<AuthController>();
}

QWidget* createLoginView() {
    return new LoginView;
}

QWidget* backButton() {
    auto* back = new IconButtonV2({.bgColor = Qt::transparent,
                                   .onTap = [] { navigatorBack(); },
                                   .icon = IconKind::chevronLeft,
                                   .iconsize = 18,
                                   .horizontalPadding = 6,
                                   .verticalPadding = 6,
                                   .showBorder = true});
    back->setObjectName(QStringLiteral("backButton"));
    back->setAccessibleName(QStringLiteral("Back"));
    // The wide page places this button without a layout, so nothing else would give it its size.
    back->resize(back->sizeHint());
    return back;
}

QWidget* countryCodeField(AuthController* c, int width, int height) {
    auto* field = new QPushButton;
    field->setObjectName(QStringLiteral("countryCodeField"));
    // The narrow page changes this width again as it is resized.
    field->setFixedSize(width, height);
    field->setFont(appFont(14, 500));
    field->setStyleSheet(
        QStringLiteral("QPushButton{border:1px solid #C9C6D3;border-radius:8px;padding:0 10px;text-align:left;}"));
    // The drop-down arrow at the field's right edge, the code at its left.
    auto* arrow = new QLabel(field);
    arrow->setObjectName(QStringLiteral("countryCodeArrow"));
    arrow->setPixmap(iconPixmap(IconKind::chevronDown, inkColor(), 14, field->devicePixelRatioF()));
    // The arrow lies on top of the button; letting the mouse through makes a press on it count as
    // a press on the field.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inside = new QHBoxLayout(field);
    inside->setContentsMargins(10, 0, 10, 0);
    inside->addStretch(1);
    inside->addWidget(arrow);
    const auto show = [field, c] { field->setText(c->countryCodeController.text.value()); };
    // The subscription is bound to the field, and the direct call below fills in the code that is
    // already chosen.
    c->countryCodeController.text.subscribe(field, show);
    show();
    // The controller is the context object, so the click is disconnected when the controller goes.
    QObject::connect(field, &QPushButton::clicked, c, [c] { c->showCountryPicker(); });
    return field;
}

// Reduces a number as people write it to bare digits. With the code "+91", "+91 98470 00011" gives
// 919847000011, loses the leading 91 and ends as 9847000011, while "98470-00011" only loses its
// dash. The code is cut only when the text begins with a plus: a local number that happens to
// start with 91 keeps those digits. The cut comes before the limit, or the code would use up
// places of the number.
QString mobileNumberDigits(const QString& text, const QString& diallingCode) {
    QString digits;
    for (const QChar ch : text)
        if (ch.isDigit()) digits += ch;
    QString code = diallingCode;
    code.remove(QLatin1Char('+'));
    // The dialling code is chosen beside the field, so a number written with it loses it here.
    if (text.trimmed().startsWith(QLatin1Char('+')) && !code.isEmpty() && digits.startsWith(code))
        digits = digits.mid(code.size());
    return digits.left(kMobileNumberDigits);
}

QWidget* phoneField(AuthController* c, bool small) {
    InputFieldOptions options{
        .controller = &c->phoneController,
        .hintText = QStringLiteral("Enter Mobile Number"),
        .autofocus = small,
        .required = false,
        // Written numbers ("+91 98470 00011", "98470-00011") get in; only their digits stay.
        .keyboardType = InputKind::phone,
        .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
        .inputformatter = {[c](const QString&, const QString& typed) {
            // The code is read at each edit, so after a change of country the next edit is
            // measured against the new one.
            return mobileNumberDigits(typed, c->countryCodeController.text.value());
        }},
        .maxLength = 24,
        .inputsize = 14,
        .onFieldSubmitted = [c](const QString&) { c->getOtp(); },
    };
    // Both layouts use the same options, so the cleaning of the number and the submit on Enter
    // cannot drift apart. Only the narrow form takes the focus when it opens.
    QWidget* field = small ? new CustomInputFormFieldMobile(options) : new CustomInputFormField(options);
    field->setObjectName(QStringLiteral("phoneField"));
    // The form field wraps the line edit, so it has to be searched for. Qt sends this signal for
    // input past the maximum length as well as for refused signs.
    if (auto* edit = field->findChild<QLineEdit*>()) {
        // Letters and other signs are refused aloud, not dropped unseen.
        QObject::connect(edit, &QLineEdit::inputRejected, field,
                         [] { snackbarV2(AlertType::error, QStringLiteral("Please enter a valid Phone Number")); });
    }
    field->setMinimumHeight(small ? 55 : 45);
    return field;
}

namespace {
QWidget* numberRow(AuthController* c, int codeWidth, int height, bool small) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(countryCodeField(c, codeWidth, height));
    // The number takes the width that is left, while the code field keeps its fixed size.
    layout->addWidget(phoneField(c, small), 1);
    return row;
}

// The wide number page has no platform chooser before it ("Add Account" opens the back office's
// sign-in at once), so the page itself offers the other door: a staff member of the HRM portal
// switches to it here, and back. The line names the platform the number is checked against.
QWidget* platformSwitch(AuthController* c) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // authText is declared with a more general type, and this cast is not checked. It holds only
    // as long as that helper really makes a QLabel, which goes for the other casts of its result
    // too.
    auto* current = static_cast<QLabel*>(authText(QString(), 13, 600, Qt::AlignLeft, ThemeHelper::primaryColor()));
    current->setObjectName(QStringLiteral("signInPlatform"));
    column->addWidget(current);
    // A tap may come after the controller has gone, so the handlers test this guard first.
    QPointer<AuthController> controller(c);
    auto* other = new TapFrame([controller] {
        if (!controller) return;
        // Takes the first platform that is not the current one, which with two entries is a
        // toggle. A third entry would never be reached from here.
        for (const PlatformChoice& choice : platformChoices())
            if (choice.userType != controller->userType.value()) {
                controller->userType.set(choice.userType);
                // The return is needed. Coming from the second platform, the loop sets the first;
                // if it went on, the second would now differ from the current type and be set
                // straight back.
                return;
            }
    });
    other->setObjectName(QStringLiteral("platformSwitch"));
    other->setCursor(Qt::PointingHandCursor);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->setContentsMargins(0, 0, 0, 0);
    auto* otherText = static_cast<QLabel*>(authText(QString(), 12, 500, Qt::AlignLeft, QColor(0x80, 0x80, 0x88)));
    otherLayout->addWidget(otherText);
    column->addWidget(other);
    const auto show = [controller, current, other, otherText] {
        if (!controller) return;
        // One pass fills both labels: the entry that matches names the current platform, and the
        // other becomes the offer to switch. If the type matches neither, the upper label keeps
        // its text and the offer shows the last entry.
        for (const PlatformChoice& choice : platformChoices()) {
            if (choice.userType == controller->userType.value()) {
                current->setText(choice.title);
            } else {
                other->setAccessibleName(choice.title);
                otherText->setText(choice.title + QStringLiteral(": ") + choice.subtitle);
            }
        }
    };
    // Any change of the type refreshes the labels, whether it came from this switch or from
    // elsewhere.
    c->userType.subscribe(box, show);
    show();
    return box;
}

QWidget* termsLine() {
    return authText(QStringLiteral("By Continuing, you agree to our Terms & Privacy Policy."), 12, 400, Qt::AlignLeft,
                    QColor(0x80, 0x80, 0x88));
}

}  // namespace

QString demoSignInText(const QString& userType) {
    // The demo (scripts/run --demo) tells its number and code as "demoSignIn" ("<number> <code>",
    // and the number of a staff member of the portal after them; KEMORA_DEMO_SIGN_IN): shown only
    // while the server is on this computer, never for a real one. The portal's sign-in names the
    // staff member, or nobody when the demo names none.
    const QStringList parts =
        installation::contactValue(QStringLiteral("demoSignIn")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,15}$"));
    // The parts are number, code and, if given, the staff number. "1111 2222 3333" tells the back
    // office 1111 with code 2222 and the portal 3333 with the same code. One malformed part hides
    // the whole line.
    if (parts.size() < 2 || parts.size() > 3) return {};
    for (const QString& part : parts)
        if (!digits.match(part).hasMatch()) return {};
    const bool staff = userType == QLatin1String("kemora_hrm_user");
    // This has to come before the text is built, which reads the third part for staff.
    if (staff && parts.size() < 3) return {};
    const QUrl base(installation::apiBaseUrl());
    const QString host = base.host().toLower();
    if (!base.isValid() || (host != QLatin1String("localhost") && !QHostAddress(host).isLoopback())) return {};
    return QStringLiteral("Demo business on this computer: sign in with %1 and the code %2")
        .arg(staff ? parts.at(2) : parts.at(0), parts.at(1));
}

namespace {
// The demo's line under the form, for the platform chosen, when there is one (hidden otherwise).
QWidget* demoLine(AuthController* c, Qt::Alignment align) {
    auto* line = static_cast<QLabel*>(authText(QString(), 13, 600, align, QColor(0x2E, 0x7D, 0x32)));
    line->setObjectName(QStringLiteral("demoSignInLine"));
    // The text comes partly from settings, so it is shown as it stands and never read as markup.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    QPointer<AuthController> controller(c);
    // Runs again when the platform changes, as the portal's line may be absent while the back
    // office has one. An empty text hides the label, so it takes no room in the layout.
    const auto show = [controller, line] {
        const QString text = controller ? demoSignInText(controller->userType.value()) : QString();
        line->setText(text);
        line->setVisible(!text.isEmpty());
    };
    c->userType.subscribe(line, show);
    show();
    return line;
}
}  // namespace

LoginView::LoginView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoginView"));
    AuthController* c = ensureAuthController();
    // Both builders get the same controller, so what the user has entered is held there and not in
    // either layout.
    showBySize(
        this, [c] { return new LoginLargeScreen(c); }, [c] { return new LoginMobileView(c); });
}

LoginLargeScreen::LoginLargeScreen(AuthController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoginLargeScreen"));
    // Besides returning the form's column, this call hands over the spacers that resizeEvent shows
    // and hides.
    QVBoxLayout* column = welcomeSplit(this, &m_spacers);
    // This stretch and the one at the end keep the form in the middle of the height.
    column->addStretch();
    column->addWidget(authText(QStringLiteral("Get Started Now"), 26, 700));
    column->addWidget(authText(QStringLiteral("Enter Your Mobile Number"), 14, 500));
    column->addWidget(platformSwitch(c));
    column->addWidget(numberRow(c, 100, 45, false));
    column->addWidget(termsLine());
    column->addSpacing(6);
    column->addWidget(new ContinueButton(c->isLoading, [c] { c->getOtp(); }));
    column->addWidget(demoLine(c, Qt::AlignLeft));
    column->addStretch();

    QWidget* back = backButton();
    // The button floats over the split outside its layout, so it is placed by hand and raised
    // above what was added before it.
    back->setParent(this);
    back->move(16, 16);
    back->raise();
}

void LoginLargeScreen::resizeEvent(QResizeEvent* event) {
    // From 1366 the form takes the middle half of the right side; below it fills the right half.
    const bool wide = window()->width() >= ResponsiveWidget::largeFrom;
    for (QWidget* spacer : m_spacers) spacer->setVisible(wide);
    QWidget::resizeEvent(event);
}

void LoginMobileView::resizeEvent(QResizeEvent* event) {
    // The code field gets 27 percent of the page but never less than 80: a width of 400 gives 108,
    // and 250 would give 67, so 80 is used.
    if (m_code) m_code->setFixedWidth(qMax(80, static_cast<int>(width() * 0.27)));
    QWidget::resizeEvent(event);
}

LoginMobileView::LoginMobileView(AuthController* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoginMobileView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 24);
    layout->setSpacing(16);
    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton());
    bar->addStretch();
    layout->addLayout(bar);
    layout->addWidget(authText(QStringLiteral("Enter Your\nMobile Number"), 24, 700));
    QWidget* row = numberRow(c, 100, 55, true);
    // Found by its object name. If that name changes in countryCodeField, this is null and the
    // field silently keeps its first width.
    m_code = row->findChild<QWidget*>(QStringLiteral("countryCodeField"));
    layout->addWidget(row);
    auto* terms = static_cast<QLabel*>(termsLine());
    terms->setAlignment(Qt::AlignCenter);
    layout->addWidget(terms);
    layout->addWidget(demoLine(c, Qt::AlignCenter));
    layout->addStretch();
    // Placed after the stretch, so the button sits at the bottom of the page.
    layout->addWidget(new ContinueButton(c->isLoading, [c] { c->getOtp(); }));
}

}  // namespace kemora::auth
