/*
 * Builds the no-connection card and registers it with NetworkManager, whose presenter opens it
 * through the Navigator; its Retry button leads back to that manager.
 */
#include "app/modules/shell/auth/views/no_internet_dialog.h"

#include "app/helpers/network_connection_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/buttons.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::auth {

QWidget* noInternetDialog(NetworkManager* manager) {
    QVBoxLayout* layout = nullptr;
    QWidget* card = kemora::dialogCard(420, &layout);
    card->setObjectName(QStringLiteral("noInternetDialog"));
    layout->addWidget(new kemora::SvgPicture(QStringLiteral("assets/svg/noInternet.svg"), {200, 140}), 0,
                      Qt::AlignHCenter);
    auto* title =
        static_cast<QLabel*>(kemora::authText(QStringLiteral("Oops! Something Went Wrong"), 20, 500, Qt::AlignCenter));
    layout->addWidget(title);
    layout->addWidget(kemora::authText(QStringLiteral("No Internet connection found.\n Check your connection."), 13,
                                       400, Qt::AlignCenter));
    // The guarded pointer turns null if the manager is destroyed while the card is open; Retry
    // then only closes the dialog.
    QPointer<NetworkManager> m(manager);
    auto* retry = new SaveButton(QStringLiteral("Retry"),
                                 [m] {
                                     // Closing comes before retrying: if the retry presents a new
                                     // dialog at once, a later back() would close that one
                                     // instead.
                                     Navigator::instance()->back();
                                     if (m) m->retry();
                                 },
                                 {.height = 40, .expand = true});
    retry->setObjectName(QStringLiteral("retryButton"));
    layout->addWidget(retry);
    return card;
}

void installNoInternetDialog() {
    NetworkManager::setDialogPresenter([](NetworkManager* manager) {
        // Without a navigator there is nowhere to show the card, so the request is dropped.
        if (!Navigator::instance()) return;
        // Not dismissible, so the card's own way out is Retry.
        auto dialog =
            Navigator::instance()->showDialog([manager] { return noInternetDialog(manager); }, {.dismissible = false});
        Q_UNUSED(dialog);
    });
}

}  // namespace kemora::auth
