#include "app/modules/repairs/repair_notification_settings/views/repair_notification_settings_view.h"

#include "app/data/constant.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/repairs/kit/views/repair_dialogs.h"
#include "app/modules/repairs/repair_notification_settings/controllers/repair_notification_settings_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_notification_settings {

namespace {

using Ctl = RepairNotificationSettingsController;

void showPlaceholders(QPointer<Ctl> c, QWidget* context) {
    repairs_kit::showPlaceholderPicker(context, context ? context->window() : nullptr, [c](const QString& token) {
        if (c) c->appendPlaceholder(token);
    });
}

QWidget* body(QPointer<Ctl> c, bool small) {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(small ? 10 : 20, 20, small ? 10 : 20, 20);
    v->setSpacing(15);
    // The four switch cards in order, wrapping to further lines as the window narrows.
    auto* switchBox = new QWidget;
    switchBox->setObjectName(QStringLiteral("notificationSwitches"));
    auto* switches = new FlowLayout(switchBox, 15);
    switches->setContentsMargins(0, 0, 0, 0);
    const settings_model::RepairNotification& n = c->notification.value();
    const QList<std::tuple<QString, QString, bool, std::function<void(bool)>>> rows = {
        {QStringLiteral("Add Job Sheet Alert"),
         QStringLiteral("Automatically send whatsapp notification for add job sheet"),
         n.isAddJobSheetLocal.value_or(false),
         [c](bool on) {
             if (c) c->addJobSheetNotificationHandle(on);
         }},
        {QStringLiteral("Status Change Alert"),
         QStringLiteral("Automatically send whatsapp notification for change status"),
         n.isStatusChangeLocal.value_or(false),
         [c](bool on) {
             if (c) c->statusChangeNotificationHandler(on);
         }},
        {QStringLiteral("Add Job Sheet Alert(Api)"),
         QStringLiteral("Automatically send whatsapp notification for add job sheet"),
         n.isAddJobSheetApi.value_or(false),
         [c](bool on) {
             if (c) c->addJobSheetNotificationHandleOnline(on);
         }},
        {QStringLiteral("Status Change Alert(Api)"),
         QStringLiteral("Automatically send whatsapp notification for change status"),
         n.isStatusChangeApi.value_or(false), [c](bool on) {
             if (c) c->statusChangeNotificationHandleOnline(on);
         }}};
    for (int i = 0; i < rows.size(); ++i) {
        const auto& [title, description, value, onChanged] = rows.at(i);
        auto* card = new administration_kit::TooggleSwichCardV2(title, description, value, onChanged);
        card->setObjectName(QStringLiteral("notificationSwitch"));
        card->setAccessibleName(title);
        switches->addWidget(card);
    }
    v->addWidget(switchBox);
    if (!small) v->addWidget(dividerLine());
    auto* edit = new QPlainTextEdit(c->templateController.text.value());
    edit->setObjectName(QStringLiteral("notificationTemplate"));
    edit->setPlaceholderText(QStringLiteral("Hello Name!"));
    // Three lines on the large layout, five on the small one.
    edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * (small ? 5 : 3) +
                         2 * int(edit->document()->documentMargin()) + 2 * edit->frameWidth() + 2);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [c, edit] {
        if (c && c->templateController.text.value() != edit->toPlainText())
            c->templateController.setText(edit->toPlainText());
    });
    c->templateController.text.subscribe(edit, [c, edit] {
        if (c && edit->toPlainText() != c->templateController.text.value())
            edit->setPlainText(c->templateController.text.value());
    });
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(edit, 1);
    auto* plus = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                                       .iconSize = 14,
                                                       .padding = 8,
                                                       .onTap = [c, content] { showPlaceholders(c, content); },
                                                       .tooltip = QStringLiteral("Add a placeholder")});
    plus->setObjectName(QStringLiteral("notificationPlaceholders"));
    templateRow->addWidget(plus, 0, Qt::AlignTop);
    if (small) {
        v->addWidget(new CustomText(QStringLiteral("Add Job Sheet WhatsApp Template"), {.size = 14, .weight = 500}));
        v->addLayout(templateRow);
    } else {
        auto* line = new QHBoxLayout;
        line->addWidget(
            new CustomText(QStringLiteral("Add Job Sheet WhatsApp Template:"), {.size = 14, .weight = 500}));
        line->addLayout(templateRow, 1);
        v->addLayout(line);
    }
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    auto* save = new SaveButton(QStringLiteral("Save"), [c] {
        if (c) c->setLocalWhatsAppTemplateAddJobSheet();
    });
    save->setObjectName(QStringLiteral("notificationSave"));
    saveRow->addWidget(save);
    v->addLayout(saveRow);
    if (!small) v->addWidget(dividerLine());
    v->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

}  // namespace

QWidget* repairNotificationSettingsView() {
    QPointer<Ctl> c(Registry::instance().find<Ctl>());
    auto* root = new QWidget;
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Repair Notification Settings"), root);
    column->addWidget(s.page);
    s.body->addWidget(new ResponsiveWidget([c] { return body(c, false); }, {}, [c] { return body(c, true); }), 1);
    return root;
}

}  // namespace kemora::repair_notification_settings
