/*
 * Holds the two choosers of the sign-in, the country list and the platform list, and the table of
 * platforms behind the second. Both go through one helper that opens a bottom sheet and lets a
 * callback fill its card. A choice is written to the AuthController and not returned to the
 * caller, so the pages learn of it by watching the controller's values.
 */
#include "app/data/constant/dial_countries.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <functional>

namespace kemora::auth {

namespace {

// The sign-in pages' choosers: one card in a bottom sheet the user may dismiss. `fill` lays the card
// out, given the controller guarded: a choice may come after the controller has gone.
void openAuthSheet(AuthController* controller, const QString& name,
                   std::function<void(QWidget* card, QVBoxLayout* layout, const QPointer<AuthController>& c)> fill) {
    // Without a navigator there is nowhere to show the sheet, and the call quietly does nothing.
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QPointer<AuthController> c(controller);
    // The builder keeps its own copies of the guard, the name and the callback, so it does not
    // lean on the arguments of this call.
    auto sheet = nav->showDialog(
        [c, name, fill = std::move(fill)] {
            QVBoxLayout* layout = nullptr;
            QWidget* card = dialogCard(0, &layout);
            card->setObjectName(name);
            fill(card, layout, c);
            return card;
        },
        {.dismissible = true, .bottomSheet = true});
    // Nothing waits for the sheet's result, since the click handlers deliver the choice
    // themselves.
    Q_UNUSED(sheet);
}

}  // namespace

void openCountryPicker(AuthController* controller) {
    openAuthSheet(controller, QStringLiteral("countryPicker"),
                  [](QWidget* card, QVBoxLayout* layout, const QPointer<AuthController>& c) {
                      // The card may grow from 150 to 500. The list takes the spare height and
                      // scrolls when the countries need more.
                      card->setMinimumHeight(150);
                      card->setMaximumHeight(500);
                      layout->addWidget(authText(QStringLiteral("Select Country"), 16, 600));
                      auto* search = new QLineEdit;
                      search->setObjectName(QStringLiteral("countrySearch"));
                      search->setPlaceholderText(QStringLiteral("Search.."));
                      layout->addWidget(search);
                      auto* list = new QListWidget;
                      list->setObjectName(QStringLiteral("countryList"));
                      // Each change of the search text rebuilds the list from nothing. The clear
                      // comes first, or the matches of the earlier text would stay above the new
                      // ones.
                      const auto fill = [list](const QString& text) {
                          list->clear();
                          for (const DialCountry& country : filterDialCountries(text)) {
                              auto* item =
                                  new QListWidgetItem(country.name + QStringLiteral("  ") + country.dialCode, list);
                              // The code is stored apart from the shown text, so a click need not
                              // cut it out of "name  code".
                              item->setData(Qt::UserRole, country.dialCode);
                          }
                      };
                      // The search field starts empty and sends no change signal for that, so the
                      // first filling is done by hand.
                      fill({});
                      QObject::connect(search, &QLineEdit::textChanged, list, fill);
                      // The sheet closes even when the controller has gone; only the writing of
                      // the code is skipped. Setting the text also refreshes the number page's
                      // code field, which subscribes to it.
                      QObject::connect(list, &QListWidget::itemClicked, list, [c](QListWidgetItem* item) {
                          if (c) c->countryCodeController.setText(item->data(Qt::UserRole).toString());
                          Navigator::instance()->back();
                      });
                      layout->addWidget(list, 1);
                  });
}

const QList<PlatformChoice>& platformChoices() {
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run. The type strings have to equal kBackOfficeUser and kHrmUser, because the answer readers
    // compare against the latter to tell staff users apart. The number page's platform switch also
    // works from this list and expects two entries.
    static const QList<PlatformChoice> choices = {
        {QStringLiteral("Kemora ERP"), QStringLiteral("Are you a ERP user?  Click Here"),
         QStringLiteral("kemora_user")},
        {QStringLiteral("HRM My-Portal"), QStringLiteral("Are you a HRM user?  Click Here"),
         QStringLiteral("kemora_hrm_user")},
    };
    return choices;
}

void openPlatformChooser(AuthController* controller) {
    openAuthSheet(controller, QStringLiteral("platformChooser"),
                  [](QWidget*, QVBoxLayout* layout, const QPointer<AuthController>& c) {
                      layout->addWidget(authText(QStringLiteral("Choose Your Platform"), 17, 600, Qt::AlignCenter));
                      layout->addWidget(authText(QStringLiteral("Click on any of the apps below to continue to login"),
                                                 12, 400, Qt::AlignCenter));
                      auto* divider = new QFrame;
                      divider->setFrameShape(QFrame::HLine);
                      layout->addWidget(divider);
                      for (const PlatformChoice& choice : platformChoices()) {
                          // The type is copied into the tile's handler. Unlike the country list,
                          // the handler does not close the sheet itself and leaves what follows to
                          // chooseUserType.
                          auto* tile = new TapFrame([c, type = choice.userType] {
                              if (c) c->chooseUserType(type);
                          });
                          tile->setObjectName(QStringLiteral("platformTile"));
                          tile->setAccessibleName(choice.title);
                          auto* t = new QVBoxLayout(tile);
                          t->addWidget(authText(choice.title, 14, 600));
                          t->addWidget(authText(choice.subtitle, 12, 400, Qt::AlignLeft, QColor(0x80, 0x80, 0x88)));
                          layout->addWidget(tile);
                      }
                  });
}

}  // namespace kemora::auth
