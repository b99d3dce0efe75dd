#include "app/modules/inventry/controllers/inventry_controller.h"

#include "app/data/api/services/category_services.h"
#include "app/data/api/services/product_services.h"
#include "app/platform/timing.h"

#include <QPointer>
#include <QTimer>

namespace kemora {

namespace {
constexpr int kSearchDelayMs = 250;
}

InventryController::InventryController(QObject* parent) : Controller(parent), m_searchTimer(new QTimer(this)) {
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer, &QTimer::timeout, this, [this] {
        if (m_pendingText.isEmpty()) {
            isSearching.set(false);
            return;
        }
        searchNow(m_pendingText, m_searchNumber);
    });
}

QCoro::Task<> InventryController::getCategories() {
    QPointer<InventryController> self(this);
    auto loading = CategoryServices::getCategory();
    const auto list = co_await std::move(loading);
    if (!self || !list) co_return;
    categories.assign(*list);
}

void InventryController::searchProductHandler(const QString& text) {
    // A newer keystroke makes any answer still on its way stale.
    ++m_searchNumber;
    searchedProducts.assign({});
    m_pendingText = text;
    isSearching.set(true);
    m_searchTimer->start(timing::scaled(kSearchDelayMs));
}

QCoro::Task<> InventryController::searchNow(QString text, quint64 number) {
    QPointer<InventryController> self(this);
    auto call = ProductServices::searchProducts(text);
    const auto found = co_await std::move(call);
    if (!self || number != m_searchNumber) co_return;
    isSearching.set(false);
    if (found) searchedProducts.assign(*found);
}

}  // namespace kemora
