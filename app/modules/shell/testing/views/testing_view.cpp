#include "app/modules/shell/testing/views/testing_view.h"

#include "app/modules/shell/kit/controllers/whatsapp_bot_controller.h"
#include "app/modules/shell/testing/controllers/testing_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::testing {

TestingView::TestingView(QWidget* parent) : QWidget(parent) {
    Registry::instance().find<TestingController>();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("TestingView"), this, true);
    outer->addWidget(page.page);
    QVBoxLayout* layout = page.body;
    layout->addSpacing(50);
    auto* send = new SaveButton(
        QStringLiteral("Send Message"),
        [] {
            // Only a session that started with the cloud bot switch on has a bot to send through.
            if (!Registry::instance().isRegistered("WhatsappBotController")) {
                snackbarV2(AlertType::warning, QStringLiteral("WhatsApp bot is not running"));
                return;
            }
            const QString number = installation::contactValue(QStringLiteral("whatsappTestNumber"));
            if (number.isEmpty()) {
                snackbarV2(AlertType::warning, QStringLiteral("No WhatsApp test number is set for this installation"));
                return;
            }
            if (auto* bot = Registry::instance().find<WhatsappBotController>()) {
                auto sending = bot->sendMessage(number, QStringLiteral("Test Message"));
                Q_UNUSED(sending);
            }
        },
        {.width = 200, .height = 45}, nullptr, {}, page.page);
    send->setObjectName(QStringLiteral("sendMessageButton"));
    layout->addWidget(send, 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace kemora::testing
