/*
 * Lays out a title bar and a single button, and answers a press with a warning toast when no
 * "WhatsappBotController" is registered.
 */
#include "app/modules/testing/views/testing_view.h"

#include "app/modules/testing/controllers/testing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/widgets/placeholder_widgets.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::testing {

TestingView::TestingView(QWidget* parent) : QWidget(parent) {
    Registry::instance().find<TestingController>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeTitleBar(QStringLiteral("TestingView")));
    layout->addSpacing(50);
    auto* send = new QPushButton(QStringLiteral("Send Message"), this);
    send->setObjectName(QStringLiteral("sendMessageButton"));
    send->setFixedSize(200, 45);
    layout->addWidget(send, 0, Qt::AlignHCenter);
    // The stretch takes the spare height and so keeps the button near the top.
    layout->addStretch();
    // The registry is asked at each press, not when the view is built, so a bot registered later
    // is noticed.
    connect(send, &QPushButton::clicked, this, [] {
        // The WhatsApp bot arrives with its own screens; until it runs there is nobody to send.
        if (!Registry::instance().isRegistered("WhatsappBotController"))
            snackbarV2(AlertType::warning, QStringLiteral("WhatsApp bot is not running"));
    });
}

}  // namespace kemora::testing
