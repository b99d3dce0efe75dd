/*
 * Holds the category list and runs a search from the two text controllers to the result page.
 * searchHandler raises isLoading, awaits the server and, when there is a result, pushes the found
 * records as the page's argument.
 */
#include "app/modules/catalogue/search/controllers/search_controller.h"

#include "app/data/api/services/search_services.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

SearchAppController::SearchAppController(QObject* parent) : Controller(parent) {
    const QString hint = QStringLiteral("Invoice No, Customer Name, etc");
    // The drop-down offers all of these in this order, while the cards show the first six, so
    // JobSheet and Leads appear in the drop-down only.
    categories = {
        {QStringLiteral("Sales"), hint, QColor(0xFF3BCF88), QStringLiteral("document-new")},
        {QStringLiteral("Purchase"), hint, QColor(0xFFF6761A), QStringLiteral("document-open")},
        {QStringLiteral("Vouchers"), hint, QColor(0xFF00E0FF), QStringLiteral("text-x-generic")},
        {QStringLiteral("Products"), hint, QColor(0xFFBE00CE), QStringLiteral("package-x-generic")},
        {QStringLiteral("Accounts"), hint, ThemeHelper::primaryColor(), QStringLiteral("system-users")},
        {QStringLiteral("Projects"), hint, QColor(0xFF9E43FF), QStringLiteral("folder")},
        {QStringLiteral("JobSheet"), hint, QColor(0xFFF6761A), QStringLiteral("document-properties")},
        {QStringLiteral("Leads"), hint, QColor(0xFFF6761A), QStringLiteral("network-wireless")},
    };
}

QCoro::Task<> SearchAppController::searchHandler() {
    QPointer<SearchAppController> self(this);
    isLoading.set(true);
    auto call = SearchServices::getSearchResult(
        {.type = typeController.text.value(), .query = queryController.text.value().trimmed()});
    const auto result = co_await std::move(call);
    // The controller can be destroyed during the await; from here on its members may be touched
    // only if self is still set.
    if (!self) co_return;
    if (result) {
        if (Navigator* nav = Navigator::instance()) {
            // The push is not awaited, so isLoading is cleared without waiting for the result page
            // to close.
            auto page =
                nav->pushNamed(QStringLiteral("/search-result"), QVariant(SearchServices::foundRecords(*result)));
            Q_UNUSED(page);
        }
    }
    isLoading.set(false);
}

}  // namespace kemora
