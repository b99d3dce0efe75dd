/*
 * Builds the dialogs, sheets and file picker that the settings controllers open. Each window
 * follows one path: a builder lambda makes the widget, the Navigator shows it, a tap calls back()
 * and the awaited or started task then goes on. Controllers are held through QPointer and tested
 * again in later callbacks, because they can be deleted while a dialog is open. With no Navigator
 * instance the functions that open or close something do nothing, and the printer sheet reports no
 * choice.
 */
#include "app/modules/administration/settings/views/settings_dialogs.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/settings/controllers/notification_settings_controller.h"
#include "app/modules/administration/settings/controllers/passcode_settings_controller.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/platform/file_picker.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::settings {

namespace {

// Lets plain code that cannot co_await start a coroutine. A QCoro task runs at once up to its
// first suspension, and dropping the handle at the end of this function leaves the coroutine to
// finish on its own; its result is lost.
template <class Task>
void startDialogTask(Task&& task) {
    Task t = std::forward<Task>(task);
    Q_UNUSED(t);
}

// The caption doubles as the object name, so changing the text also changes the name by which the
// button is found. The button is the connection's context, so the callback goes when the button
// does.
QPushButton* dialogButton(const QString& text, const std::function<void()>& onTap) {
    auto* b = new QPushButton(text);
    b->setObjectName(text);
    QObject::connect(b, &QPushButton::clicked, b, onTap);
    return b;
}

// The desktop's open-file dialog for one file of the given kinds.
class DialogFilePicker : public FilePicker {
public:
    // Extensions come without a dot: "png" and "jpg" give the filter "(*.png *.jpg)".
    // getOpenFileName blocks until the user is done, so this coroutine never suspends; a cancelled
    // dialog returns an empty path, which becomes nullopt.
    QCoro::Task<std::optional<QString>> pickFile(QStringList extensions) override {
        QStringList patterns;
        for (const QString& e : extensions) patterns << QStringLiteral("*.") + e;
        if (patterns.isEmpty()) patterns << QStringLiteral("*");  // no extensions: a file of any type
        const QString path = QFileDialog::getOpenFileName(nullptr, QString(), QString(),
                                                          QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' '))));
        if (path.isEmpty()) co_return std::nullopt;
        co_return path;
    }
};

}  // namespace

QCoro::Task<> passcodeDialog(QPointer<PasscodeSettingsController> guard, bool value) {
    Navigator* nav = Navigator::instance();
    if (!nav || !guard) co_return;
    auto dialog = nav->showDialog([guard, value]() -> QWidget* {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("passcodeDialog"));
        auto* column = new QVBoxLayout(box);
        auto* title = new QLabel(QStringLiteral("Alert"));
        title->setFont(appFont(13, 600));
        column->addWidget(title);
        column->addWidget(new QLabel(QStringLiteral("Please enter your 4 digit passcode")));
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("passcode"));
        edit->setPlaceholderText(QStringLiteral("4 digit passcode"));
        edit->setEchoMode(QLineEdit::Password);
        // The pattern limits which characters can be typed, not how many; an empty field matches
        // too.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        // The digits reach the controller through this binding, which is why confirmPasscode below
        // is passed only the switch's new value.
        if (guard) bindLineEdit(edit, &guard->passcodeController);
        column->addWidget(edit);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(dialogButton(QStringLiteral("No"), [] {
            if (Navigator* n = Navigator::instance()) n->back();
        }));
        QPushButton* yes = dialogButton(QStringLiteral("Yes"), [guard, value, box] {
            if (!guard) return;
            QPointer<QWidget> dialogBox(box);
            // The lambda captures nothing and takes its data as parameters on purpose: parameters
            // are copied into the coroutine's frame, while captures live in the lambda object,
            // which is gone once the click handler returns and the coroutine may still be
            // suspended.
            auto confirm = [](QPointer<PasscodeSettingsController> g, bool v, QPointer<QWidget> d) -> QCoro::Task<> {
                auto ask = g->confirmPasscode(v);
                const bool close = co_await std::move(ask);
                // A false answer leaves the dialog open for another try. The box is tested because
                // the user may have closed it during the wait, and back() would then leave
                // whatever is on top instead.
                if (close && d)
                    if (Navigator* n = Navigator::instance()) n->back();
            };
            startDialogTask(confirm(guard, value, dialogBox));
        });
        yes->setStyleSheet(QStringLiteral("color: white; background: #d32f2f; padding: 4px 14px;"));
        buttons->addWidget(yes);
        column->addLayout(buttons);
        return box;
    });
    co_await std::move(dialog);
}

void placeholderDialog(QPointer<NotificationSettingsController> guard) {
    Navigator* nav = Navigator::instance();
    if (!nav || !guard) return;
    // A third of the window each way; the list scrolls when the window is short.
    const QSize size = nav->host() ? nav->host()->size() / 3 : QSize(400, 300);
    startDialogTask(nav->showDialog([guard, size]() -> QWidget* {
        auto* box = new QScrollArea;
        box->setObjectName(QStringLiteral("whatsappPlaceholders"));
        box->setWidgetResizable(true);
        box->setFrameShape(QFrame::NoFrame);
        // The floor keeps the picker usable in a small window: a host of 600 x 900 gives 200 x
        // 300, which is widened to 240 x 300.
        box->setFixedSize(size.expandedTo(QSize(240, 160)));
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        box->setWidget(inner);
        if (!guard) return box;
        for (const WhatsappTemplateValueModel& v : guard->whatsappTemplateValues) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(v.title), 1);
            auto* add =
                new RoundedIconButton(IconKind::add, {.iconColor = ThemeHelper::primaryColor(),
                                                      .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                                      .iconSize = 14,
                                                      .padding = 6,
                                                      .onTap = [guard, token = v.value] {
                                                          // The token was copied into the handler, so it stays
                                                          // valid even if the controller's list changes while
                                                          // the picker is open.
                                                          if (guard) guard->appendTemplateValue(token);
                                                          if (Navigator* n = Navigator::instance()) n->back();
                                                      }});
            add->setObjectName(v.title);
            add->setToolTip(QStringLiteral("Add"));
            row->addWidget(add);
            column->addLayout(row);
        }
        column->addStretch();
        return box;
    }));
}

QCoro::Task<std::optional<QString>> systemPrinterSheet(QStringList ids) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    auto sheet = nav->showDialog(
        [ids]() -> QWidget* {
            auto* list = new QListWidget;
            list->setObjectName(QStringLiteral("systemPrinters"));
            list->setMinimumSize(360, 200);
            for (const QString& id : ids)
                list->addItem(new QListWidgetItem(makeIcon(IconKind::print, Qt::darkGray, 18), id));
            QObject::connect(list, &QListWidget::itemClicked, list, [](QListWidgetItem* item) {
                if (Navigator* n = Navigator::instance()) n->back(item->text());
            });
            return list;
        },
        {.bottomSheet = true});
    const NavResult result = co_await std::move(sheet);
    // A sheet closed without a tap has no result, which is turned into an empty string and then
    // into nullopt. The item's text is the printer id itself, so it must not be decorated for
    // display.
    const QString chosen = result ? result->toString() : QString();
    if (chosen.isEmpty()) co_return std::nullopt;
    co_return chosen;
}

void openPrintersList() {
    if (Navigator* nav = Navigator::instance()) startDialogTask(nav->push([] { return new PrintersView; }));
}

void closePrintersList() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

void installDesktopFilePicker() {
    // The picker is installed by address, so it has to outlive this call: the static lives until
    // the program ends, and calling again passes the same object.
    static DialogFilePicker files;
    FilePicker::install(&files);
}

}  // namespace kemora::settings
