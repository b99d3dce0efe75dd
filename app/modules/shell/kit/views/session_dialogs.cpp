#include "app/modules/shell/kit/views/session_dialogs.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kemora::shell_kit {

QWidget* loadingDialog() {
    QVBoxLayout* layout = nullptr;
    QWidget* card = kemora::dialogCard(220, &layout);
    card->setObjectName(QStringLiteral("loadingDialog"));
    QPalette pal = card->palette();
    pal.setColor(QPalette::Window, QColor(0x0B, 0x14, 0x3A));
    card->setPalette(pal);
    layout->addWidget(kemora::authText(QStringLiteral("Alert"), 14, 500, Qt::AlignCenter, Qt::white));
    layout->addWidget(new kemora::SvgPicture(QStringLiteral("assets/icons/icon.svg"), {56, 56}), 0, Qt::AlignHCenter);
    auto* spinner = new Spinner(26, 3);
    spinner->setColor(Qt::white);
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    return card;
}

QWidget* passcodeDialog(UserstateController* state, bool isClosable) {
    QVBoxLayout* layout = nullptr;
    QWidget* card = kemora::dialogCard(380, &layout);
    card->setObjectName(QStringLiteral("passcodeDialog"));
    layout->addWidget(kemora::authText(QStringLiteral("Alert"), 18, 600, Qt::AlignLeft, QColor(palette::kAccent)));
    layout->addWidget(kemora::authText(QStringLiteral("Please enter your 4 digit passcode"), 13));
    auto* field = new CustomInputFormField({.controller = &state->passcodeController,
                                            .hintText = QStringLiteral("4 digit passcode"),
                                            .autofocus = true,
                                            .isPassword = true,
                                            .required = false,
                                            .keyboardType = InputKind::number,
                                            .onFieldSubmitted = [state](const QString&) { state->passcodeConfirm(); }});
    layout->addWidget(field);
    auto* row = new QHBoxLayout;
    row->addStretch();
    if (isClosable)
        row->addWidget(new CancelButton([state] { state->passcodeCancel(); }, QStringLiteral("No"), {100, 38}));
    row->addWidget(new SaveButton(QStringLiteral("Yes"), [state] { state->passcodeConfirm(); }, {100, 38}));
    layout->addLayout(row);
    return card;
}

namespace {
QWidget* questionCard(const QString& name, const QString& picture, const QString& question, const QString& line,
                      QVBoxLayout** layout) {
    QWidget* card = kemora::dialogCard(500, layout);
    card->setObjectName(name);
    (*layout)->addWidget(new kemora::SvgPicture(picture, {200, 140}), 0, Qt::AlignHCenter);
    (*layout)->addWidget(kemora::authText(question, 20, 500, Qt::AlignCenter));
    (*layout)->addWidget(kemora::authText(line, 12, 300, Qt::AlignCenter, QColor(0x80, 0x80, 0x80)));
    (*layout)->addSpacing(8);
    return card;
}
}  // namespace

QWidget* exitConfirmDialog() {
    QVBoxLayout* layout = nullptr;
    QWidget* card =
        questionCard(QStringLiteral("exitConfirmDialog"), QStringLiteral("assets/svg/exit_illu.svg"),
                     QStringLiteral("Are you Sure You Want to Leave ?"), QStringLiteral("Click to proceed"), &layout);
    auto* row = new QHBoxLayout;
    row->addWidget(new CancelButton([] { Navigator::instance()->back(false); }, QStringLiteral("No"), {200, 40}));
    row->addWidget(new SaveButton(QStringLiteral("Yes"), [] { Navigator::instance()->back(true); }, {200, 40}));
    layout->addLayout(row);
    return card;
}

QWidget* logoutQuestionDialog(UserstateController* state) {
    QVBoxLayout* layout = nullptr;
    QWidget* card =
        questionCard(QStringLiteral("logoutQuestionDialog"), QStringLiteral("assets/svg/exit_illu.svg"),
                     QStringLiteral("Do you want to save this account?"),
                     QStringLiteral("By saving your session.\n You will be able to login faster next time"), &layout);
    QPointer<UserstateController> s(state);
    const auto signOut = [s](bool keep) {
        Navigator::instance()->back();
        if (s) s->logoutV2(keep);
    };
    auto* row = new QHBoxLayout;
    row->addWidget(new CancelButton({}, QStringLiteral("Cancel"), {140, 40}));
    row->addWidget(new CancelButton([signOut] { signOut(false); }, QStringLiteral("No"), {140, 40}));
    row->addWidget(new SaveButton(QStringLiteral("Yes"), [signOut] { signOut(true); }, {140, 40}));
    layout->addLayout(row);
    return card;
}

namespace {
QCoro::Task<> askThenClose(QPointer<QWidget> window, bool* asking) {
    *asking = true;
    auto ask = Navigator::instance()->showDialog([] { return exitConfirmDialog(); }, {.dismissible = true});
    const NavResult answer = co_await std::move(ask);
    *asking = false;
    if (!window || !answer || !answer->toBool()) co_return;
    window->setProperty(WindowCloseGuard::property(), false);
    window->close();
}
}  // namespace

bool WindowCloseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->property(property()).toBool() || !Navigator::instance()) return false;
    event->ignore();
    if (!m_asking) askThenClose(window, &m_asking);
    return true;
}

}  // namespace kemora::shell_kit
