#include "app/modules/shell/auth/views/country_picker.h"

#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/widgets/auth_widgets.h"
#include "app/platform/ui/navigator.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::auth {

const QList<Country>& countryList() {
    static const QList<Country> list = {
        {QStringLiteral("Australia"), QStringLiteral("+61")},      {QStringLiteral("Bahrain"), QStringLiteral("+973")},
        {QStringLiteral("Bangladesh"), QStringLiteral("+880")},    {QStringLiteral("Canada"), QStringLiteral("+1")},
        {QStringLiteral("China"), QStringLiteral("+86")},          {QStringLiteral("Egypt"), QStringLiteral("+20")},
        {QStringLiteral("France"), QStringLiteral("+33")},         {QStringLiteral("Germany"), QStringLiteral("+49")},
        {QStringLiteral("India"), QStringLiteral("+91")},          {QStringLiteral("Indonesia"), QStringLiteral("+62")},
        {QStringLiteral("Ireland"), QStringLiteral("+353")},       {QStringLiteral("Italy"), QStringLiteral("+39")},
        {QStringLiteral("Japan"), QStringLiteral("+81")},          {QStringLiteral("Jordan"), QStringLiteral("+962")},
        {QStringLiteral("Kenya"), QStringLiteral("+254")},         {QStringLiteral("Kuwait"), QStringLiteral("+965")},
        {QStringLiteral("Malaysia"), QStringLiteral("+60")},       {QStringLiteral("Maldives"), QStringLiteral("+960")},
        {QStringLiteral("Nepal"), QStringLiteral("+977")},         {QStringLiteral("Netherlands"), QStringLiteral("+31")},
        {QStringLiteral("New Zealand"), QStringLiteral("+64")},    {QStringLiteral("Nigeria"), QStringLiteral("+234")},
        {QStringLiteral("Oman"), QStringLiteral("+968")},          {QStringLiteral("Pakistan"), QStringLiteral("+92")},
        {QStringLiteral("Philippines"), QStringLiteral("+63")},    {QStringLiteral("Qatar"), QStringLiteral("+974")},
        {QStringLiteral("Saudi Arabia"), QStringLiteral("+966")},  {QStringLiteral("Singapore"), QStringLiteral("+65")},
        {QStringLiteral("South Africa"), QStringLiteral("+27")},   {QStringLiteral("Spain"), QStringLiteral("+34")},
        {QStringLiteral("Sri Lanka"), QStringLiteral("+94")},      {QStringLiteral("Thailand"), QStringLiteral("+66")},
        {QStringLiteral("United Arab Emirates"), QStringLiteral("+971")},
        {QStringLiteral("United Kingdom"), QStringLiteral("+44")}, {QStringLiteral("United States"), QStringLiteral("+1")},
        {QStringLiteral("Vietnam"), QStringLiteral("+84")},
    };
    return list;
}

QList<Country> filterCountries(const QString& search) {
    const QString s = search.trimmed();
    QList<Country> out;
    for (const Country& c : countryList())
        if (s.isEmpty() || c.name.contains(s, Qt::CaseInsensitive) || c.dialCode.contains(s)) out.append(c);
    return out;
}

void openCountryPicker(AuthController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QPointer<AuthController> c(controller);
    auto sheet = nav->showDialog(
        [c] {
            QVBoxLayout* layout = nullptr;
            QWidget* card = dialogCard(0, &layout);
            card->setObjectName(QStringLiteral("countryPicker"));
            card->setMinimumHeight(150);
            card->setMaximumHeight(500);
            layout->addWidget(authText(QStringLiteral("Select Country"), 16, 600));
            auto* search = new QLineEdit;
            search->setObjectName(QStringLiteral("countrySearch"));
            search->setPlaceholderText(QStringLiteral("Search.."));
            layout->addWidget(search);
            auto* list = new QListWidget;
            list->setObjectName(QStringLiteral("countryList"));
            const auto fill = [list](const QString& text) {
                list->clear();
                for (const Country& country : filterCountries(text)) {
                    auto* item = new QListWidgetItem(country.name + QStringLiteral("  ") + country.dialCode, list);
                    item->setData(Qt::UserRole, country.dialCode);
                }
            };
            fill({});
            QObject::connect(search, &QLineEdit::textChanged, list, fill);
            QObject::connect(list, &QListWidget::itemClicked, list, [c](QListWidgetItem* item) {
                if (c) c->countryCodeController.setText(item->data(Qt::UserRole).toString());
                Navigator::instance()->back();
            });
            layout->addWidget(list, 1);
            return card;
        },
        {.dismissible = true, .bottomSheet = true});
    Q_UNUSED(sheet);
}

const QList<PlatformChoice>& platformChoices() {
    static const QList<PlatformChoice> choices = {
        {QStringLiteral("Kemora ERP"), QStringLiteral("Are you a ERP user?  Click Here"), QStringLiteral("kemora_user")},
        {QStringLiteral("HRM My-Portal"), QStringLiteral("Are you a HRM user?  Click Here"), QStringLiteral("kemora_hrm_user")},
    };
    return choices;
}

void openPlatformChooser(AuthController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QPointer<AuthController> c(controller);
    auto sheet = nav->showDialog(
        [c] {
            QVBoxLayout* layout = nullptr;
            QWidget* card = dialogCard(0, &layout);
            card->setObjectName(QStringLiteral("platformChooser"));
            layout->addWidget(authText(QStringLiteral("Choose Your Platform"), 17, 600, Qt::AlignCenter));
            layout->addWidget(authText(QStringLiteral("Click on any of the apps below to continue to login"), 12, 400,
                                       Qt::AlignCenter));
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            layout->addWidget(divider);
            for (const PlatformChoice& choice : platformChoices()) {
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
            return card;
        },
        {.dismissible = true, .bottomSheet = true});
    Q_UNUSED(sheet);
}

}  // namespace kemora::auth
