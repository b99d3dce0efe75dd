// The printers list and the settings dialogs (passcode, WhatsApp placeholders, system printers).
#include "app/modules/administration/kit/controllers/settings_controller.h"
#include "app/modules/administration/settings/views/add_printer_view.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::settings {

namespace {

template <class Task>
void startPrinterTask(Task&& task) {
    Task t = std::forward<Task>(task);
    Q_UNUSED(t);
}

QPushButton* printerButton(const QString& text, const QString& name, const std::function<void()>& onTap) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    QObject::connect(b, &QPushButton::clicked, b, onTap);
    return b;
}

QWidget* printerRow(SettingsController* c, int index, const PrinterModel& p, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("printer_%1").arg(index));
    card->setFrameShape(QFrame::StyledPanel);
    auto* box = small ? static_cast<QBoxLayout*>(new QVBoxLayout(card)) : new QHBoxLayout(card);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(p.name.value_or(QString()));
    name->setFont(appFont(11, 500));
    texts->addWidget(name);
    const QString type = p.type.value_or(QString()).section(QLatin1Char('.'), 1);
    texts->addWidget(new QLabel(p.address.value_or(QStringLiteral("-")) + QStringLiteral("   [") + type + QLatin1Char(']')));
    box->addLayout(texts, 1);
    auto stepper = [&](const QString& label, qint64 value, const QString& key, const std::function<void(int)>& step) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label));
        row->addWidget(printerButton(QStringLiteral("-"), key + QStringLiteral("Minus"), [step] { step(-1); }));
        auto* shown = new QLabel(QString::number(value));
        shown->setObjectName(key);
        row->addWidget(shown);
        row->addWidget(printerButton(QStringLiteral("+"), key + QStringLiteral("Plus"), [step] { step(1); }));
        box->addLayout(row);
    };
    stepper(QStringLiteral("Method"), p.method.value_or(0), QStringLiteral("method"), [c, index](int d) { c->stepPrinterMethod(index, d); });
    if (!small)
        stepper(QStringLiteral("Bill"), p.billType.value_or(0), QStringLiteral("billType"),
                [c, index](int d) { c->stepPrinterBillType(index, d); });
    auto* roles = new QGridLayout;
    const std::pair<QString, bool> flags[] = {{QStringLiteral("Invoice"), p.isForInvoice.value_or(false)},
                                              {QStringLiteral("Barcode"), p.isForBarcode.value_or(false)},
                                              {QStringLiteral("Reports"), p.isForReports.value_or(false)},
                                              {QStringLiteral("KOT"), p.isForKot.value_or(false)}};
    int n = 0;
    for (const auto& [role, on] : flags) {
        QPushButton* b = printerButton(role, role, [c, index, role = role] { c->togglePrinterRole(index, role); });
        b->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 6px; padding: 4px 10px;")
                             .arg(on ? QStringLiteral("#2e7d32") : QStringLiteral("#ef6c00")));
        roles->addWidget(b, small ? n / 2 : 0, small ? n % 2 : n);
        ++n;
    }
    roles->addWidget(printerButton(QStringLiteral("Delete"), QStringLiteral("delete"), [c, index] { c->removePrinterHandler(index); }),
                     small ? 2 : 0, small ? 0 : n);
    box->addLayout(roles);
    return card;
}

QWidget* printersLayout(bool small) {
    SettingsController* c = Registry::instance().find<SettingsController>();
    PageScaffold scaffold = makePageScaffold(QStringLiteral("Printers Config"));
    scaffold.page->setObjectName(small ? QStringLiteral("PrintersViewSmallScreen") : QStringLiteral("PrintersViewLargeScreen"));
    if (!c) return scaffold.page;
    auto openAdd = [] {
        if (Navigator* nav = Navigator::instance()) startPrinterTask(nav->push([] { return new AddPrinterView; }));
    };
    QPushButton* add = printerButton(small ? QStringLiteral("+") : QStringLiteral("Add Printer"), QStringLiteral("Add Printer"), openAdd);
    if (!small) {
        // A long press offers the system's printers.
        add->setAutoRepeat(false);
        add->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(add, &QWidget::customContextMenuRequested, add, [c] { startPrinterTask(c->setPrinter()); });
    }
    scaffold.actions->addWidget(add);
    scaffold.actions->addWidget(printerButton(small ? QStringLiteral("⏏") : QStringLiteral("Disconnect All"),
                                              QStringLiteral("Disconnect All"), [c] { c->disconnectAll(); }));
    scaffold.actions->addWidget(printerButton(small ? QStringLiteral("⇄") : QStringLiteral("Connect All"), QStringLiteral("Connect All"),
                                              [c] { startPrinterTask(c->connectAll()); }));
    scaffold.actions->addWidget(printerButton(small ? QStringLiteral("✓") : QStringLiteral("Save Changes"), QStringLiteral("Save Changes"),
                                              [c] { startPrinterTask(c->savePrinterHandler()); }));
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scaffold.body->addWidget(scroll);
    auto fill = [c, rows, small] {
        deleteLayoutRowsLater(rows);
        SessionState* s = SessionState::current();
        if (s)
            for (int i = 0; i < s->printers.size(); ++i) rows->addWidget(printerRow(c, i, s->printers.at(i), small));
        rows->addStretch();
    };
    fill();
    if (SessionState* s = SessionState::current()) s->printers.subscribe(content, fill);
    return scaffold.page;
}

QCoro::Task<> passcodeDialog(bool value) {
    Navigator* nav = Navigator::instance();
    SettingsController* c = Registry::instance().find<SettingsController>();
    if (!nav || !c) co_return;
    QPointer<SettingsController> guard(c);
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
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        if (guard) bindLineEdit(edit, &guard->passcodeController);
        column->addWidget(edit);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(printerButton(QStringLiteral("No"), QStringLiteral("No"), [] {
            if (Navigator* n = Navigator::instance()) n->back();
        }));
        QPushButton* yes = printerButton(QStringLiteral("Yes"), QStringLiteral("Yes"), [guard, value, box] {
            if (!guard) return;
            QPointer<QWidget> dialogBox(box);
            auto confirm = [](QPointer<SettingsController> g, bool v, QPointer<QWidget> d) -> QCoro::Task<> {
                auto ask = g->confirmPasscode(v);
                const bool close = co_await std::move(ask);
                if (close && d)
                    if (Navigator* n = Navigator::instance()) n->back();
            };
            startPrinterTask(confirm(guard, value, dialogBox));
        });
        yes->setStyleSheet(QStringLiteral("color: white; background: #d32f2f; padding: 4px 14px;"));
        buttons->addWidget(yes);
        column->addLayout(buttons);
        return box;
    });
    co_await std::move(dialog);
}

void placeholderDialog() {
    Navigator* nav = Navigator::instance();
    SettingsController* c = Registry::instance().find<SettingsController>();
    if (!nav || !c) return;
    QPointer<SettingsController> guard(c);
    startPrinterTask(nav->showDialog([guard]() -> QWidget* {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("whatsappPlaceholders"));
        box->setMinimumSize(320, 260);
        auto* column = new QVBoxLayout(box);
        if (!guard) return box;
        for (const WhatsappTemplateValueModel& v : guard->whatsappTemplateValues) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(v.title), 1);
            row->addWidget(printerButton(QStringLiteral("+"), v.title, [guard, token = v.value] {
                if (guard) guard->appendTemplateValue(token);
                if (Navigator* n = Navigator::instance()) n->back();
            }));
            column->addLayout(row);
        }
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
            for (const QString& id : ids) list->addItem(new QListWidgetItem(makeIcon(IconKind::document, Qt::darkGray, 18), id));
            QObject::connect(list, &QListWidget::itemClicked, list, [](QListWidgetItem* item) {
                if (Navigator* n = Navigator::instance()) n->back(item->text());
            });
            return list;
        },
        {.bottomSheet = true});
    const NavResult result = co_await std::move(sheet);
    const QString chosen = result ? result->toString() : QString();
    if (chosen.isEmpty()) co_return std::nullopt;
    co_return chosen;
}

// The desktop's open-file dialog for one file of the given kinds.
class DialogFilePicker : public FilePicker {
public:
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

PrintersView::PrintersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PrintersView"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new ResponsiveWidget([] { return printersLayout(false); }, {}, [] { return printersLayout(true); }));
}

void installSettingsDialogs() {
    static DialogFilePicker files;
    FilePicker::install(&files);
    SettingsController::confirmHook = [](QString question) { return alertBox(std::move(question)); };
    SettingsController::passcodeDialogHook = &passcodeDialog;
    SettingsController::whatsappTemplateDialogHook = &placeholderDialog;
    SettingsController::systemPrinterSheetHook = &systemPrinterSheet;
    SettingsController::openPrintersHook = [] {
        if (Navigator* nav = Navigator::instance()) startPrinterTask(nav->push([] { return new PrintersView; }));
    };
    SettingsController::closePrintersHook = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
}

}  // namespace kemora::settings
