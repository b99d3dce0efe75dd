/*
 * Loads the categories and the first 25 products at start and runs the delayed product search.
 * Each keystroke passes through searchProductHandler, which restarts one timer; when it fires,
 * searchNow sends the request. The search number ties a reply to its keystroke, so late replies
 * are dropped.
 */
#include "app/modules/inventry/controllers/inventry_controller.h"

#include "app/data/api/services/category_services.h"
#include "app/data/api/services/product_services.h"
#include "app/modules/dashboard/helpers/startup_helper.h"
#include "app/platform/timing.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {
constexpr int kSearchDelayMs = 250;
}

InventryController::InventryController(QObject* parent)
    : Controller(parent),
      products(new ListReload(
          [] { return ProductServices::searchProductsV2(QueryParams().add(QStringLiteral("pageNo"), 1).add(QStringLiteral("limit"), 25)); },
          500, this)),
      m_searchTimer(new QTimer(this)) {
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer, &QTimer::timeout, this, [this] {
        // An emptied search box sends no request, so the searching flag has to be cleared here.
        if (m_pendingText.isEmpty()) {
            isSearching.set(false);
            return;
        }
        searchNow(m_pendingText, m_searchNumber);
    });
}

void InventryController::onInit() {
    auto task = getCategories();
    Q_UNUSED(task);
    getProducts();
}

QCoro::Task<> InventryController::getCategories() {
    co_await dashboard::StartupHelper::track(QStringLiteral("Categories"), CategoryServices::getCategory(), this,
                                  [this](const QList<CategoryModel>& list) { categories.assign(list); });
}

void InventryController::getProducts() { products->schedule(); }

void InventryController::searchProductHandler(const QString& text) {
    // A newer keystroke makes any answer still on its way stale.
    ++m_searchNumber;
    searchedProducts.assign({});
    m_pendingText = text;
    isSearching.set(true);
    // Starting a running timer restarts it: at unscaled delays, keystrokes at 0, 100 and 200 ms
    // give one search at 450 ms.
    m_searchTimer->start(timing::scaled(kSearchDelayMs));
}

QCoro::Task<> InventryController::searchNow(QString text, quint64 number) {
    QPointer<InventryController> self(this);
    auto call = ProductServices::searchProducts(text);
    const auto found = co_await std::move(call);
    // If "a" was search 1 and "ab" is search 2, the reply to 1 stops here and isSearching stays
    // true for 2.
    if (!self || number != m_searchNumber) co_return;
    isSearching.set(false);
    // After a failed search the list stays empty, since the keystroke already cleared it.
    if (found) searchedProducts.assign(*found);
}

}  // namespace kemora
