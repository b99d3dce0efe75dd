/*
 * Builds the search dialog in its constructor: a grid of category tiles above a row with a
 * category box, a query field and a button. The texts the user enters are kept in the
 * SearchAppController, which also runs the search. Its isSearching flag comes back through a
 * subscription that locks the button and field, so the view holds no search state of its own.
 */
#include "app/modules/search/views/search_view.h"

#include "app/modules/search/controllers/search_controller.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/text_binding.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemora::search {

SearchView::SearchView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SearchView"));
    Registry& r = Registry::instance();
    // Registered only when missing, so a controller that is already there, with its query text, is
    // used again.
    if (!r.isRegistered<SearchAppController>()) r.lazyPut<SearchAppController>();
    SearchAppController* c = r.find<SearchAppController>();
    // Shown as a dialog over the shell: a card of its own, so the page below does not show through,
    // and a width that gives every tile its whole hint.
    setAutoFillBackground(true);
    QPalette card = palette();
    card.setColor(QPalette::Window, getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
    card.setColor(QPalette::WindowText, getThemeStatus() ? QColor(0x11, 0x11, 0x11) : QColor(Qt::white));
    setPalette(card);
    const QWidget* host = Navigator::instance() ? Navigator::instance()->host() : nullptr;
    // The minimum follows the host so the card fits narrow windows with 32 to spare: a host 600
    // wide gives 568, one 1000 wide gives 760. With no navigator or host it is 760, the same as
    // the maximum.
    setMinimumWidth(qMin(760, host ? host->width() - 32 : 760));
    setMaximumWidth(760);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    auto* title = new QLabel(QStringLiteral("Search"), this);
    QFont f = title->font();
    f.setPointSize(18);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    column->addWidget(title);

    auto* cards = new QGridLayout;
    for (qsizetype i = 0; i < c->categories.size(); ++i) {
        const SearchCategoryModel& cat = c->categories.at(i);
        auto* card = new QLabel(cat.title + QStringLiteral("\n") + cat.hint, this);
        card->setObjectName(QStringLiteral("searchTile"));
        card->setAlignment(Qt::AlignCenter);
        card->setWordWrap(true);
        card->setMinimumHeight(72);
        card->setMinimumWidth(120);
        card->setContentsMargins(6, 4, 6, 4);
        card->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px; font-weight: 600;")
                                .arg(cat.color.name()));
        // Four tiles to a row: index 5 lands in row 1, column 1.
        cards->addWidget(card, static_cast<int>(i / 4), static_cast<int>(i % 4));
    }
    column->addLayout(cards);

    auto* row = new QHBoxLayout;
    auto* type = new QComboBox(this);
    type->setObjectName(QStringLiteral("searchCategory"));
    type->setPlaceholderText(QStringLiteral("Select Category"));
    for (const SearchCategoryModel& cat : c->categories) type->addItem(cat.title);
    // Done after the items are added, so that no category is preselected and the placeholder
    // shows.
    type->setCurrentIndex(-1);
    auto* query = new QLineEdit(this);
    query->setObjectName(QStringLiteral("searchQuery"));
    query->setPlaceholderText(QStringLiteral("Search..."));
    bindLineEdit(query, &c->queryController);
    auto* button = new QPushButton(QStringLiteral("Search"), this);
    button->setObjectName(QStringLiteral("searchButton"));
    row->addWidget(type, 1);
    row->addWidget(query, 3);
    row->addWidget(button);
    column->addLayout(row);
    column->addStretch();

    QPointer<SearchAppController> controller(c);
    // The activated signal comes from a user's choice, not from setCurrentIndex, so building the
    // view leaves the controller's type text alone. Focus then moves to the query, ready for
    // typing.
    connect(type, &QComboBox::activated, this, [controller, type, query](int) {
        if (!controller) return;
        controller->typeController.setText(type->currentText());
        query->setFocus();
    });
    // Shared by the Return key and the button. The isSearching test stops a second search from
    // starting while one runs, whichever of the two triggers it. The task is not awaited; its
    // progress shows through isSearching.
    auto run = [controller] {
        if (!controller || controller->isSearching.value()) return;
        auto task = controller->searchHandler();
        Q_UNUSED(task);
    };
    connect(query, &QLineEdit::returnPressed, this, run);
    connect(button, &QPushButton::clicked, this, run);
    // The subscription is tied to this view. The field turns read-only rather than disabled, so
    // the query stays readable during the search.
    c->isSearching.subscribe(this, [button, query, c] {
        button->setEnabled(!c->isSearching.value());
        query->setReadOnly(c->isSearching.value());
    });
}

}  // namespace kemora::search
