/*
 * Builds the search page in a wide and a narrow layout over one shared controller. Both layouts
 * take their fields from inputs(), which writes the chosen category to typeController, binds the
 * query field to queryController and starts searchHandler. isLoading flows back through
 * subscriptions: it locks the field and the button, and in the wide layout it also shows an
 * overlay. As the category and the query live in the controller, a newly built layout can pick
 * them up again.
 */
#include "app/modules/catalogue/search/views/search_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/search/controllers/search_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::search {

namespace {

// name() gives this as "#142438", the form that the style sheets below take.
const QColor kDarkCard = QColor(0xFF142438);

// Works on its own copy, so the caller's colour keeps its alpha. Callers print the result with
// HexArgb, since the default name() drops the alpha and the tint would turn solid.
QColor tinted(QColor c, double alpha) {
    c.setAlphaF(alpha);
    return c;
}

// The logo box: 300 × 100, rounded, white in the light theme and dark blue in the dark one.
QWidget* logoBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("searchLogo"));
    box->setFixedSize(300, 100);
    // getThemeStatus() is true for the light theme. The "#searchLogo" selector keeps the
    // background and the radius off the child widgets.
    box->setStyleSheet(QStringLiteral("#searchLogo { background: %1; border-radius: 12px; }")
                           .arg(getThemeStatus() ? QStringLiteral("white") : kDarkCard.name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(20, 10, 20, 10);
    row->addStretch(1);
    row->addWidget(new kemora::SvgPicture(QStringLiteral("assets/icons/icon.svg"), {56, 56}, box));
    auto* name = new QLabel(QStringLiteral("Kemora"), box);
    name->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: 600; background: transparent;"));
    row->addWidget(name);
    row->addStretch(1);
    return box;
}

// A category card: its icon in the accent colour in a tinted square, the title over the hint. It has
// no action: only the drop-down chooses the category.
QWidget* categoryCard(const SearchCategoryModel& cat, ScreenClass size, QWidget* parent) {
    // One index picks from all three size lists: small gives 20, 15 and 10, medium gives 30, 20
    // and 12, and any other class gives 40, 25 and 15.
    const int step = size == ScreenClass::small ? 0 : (size == ScreenClass::medium ? 1 : 2);
    const int iconSize = QList<int>{20, 30, 40}.at(step);
    const int titleSize = QList<int>{15, 20, 25}.at(step);
    const int hintSize = QList<int>{10, 12, 15}.at(step);
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("searchTile"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#searchTile { background: %1; border-radius: 12px; }")
                            .arg(getThemeStatus() ? QStringLiteral("white") : kDarkCard.name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    auto* icon = new QLabel(card);
    icon->setObjectName(QStringLiteral("searchTileIcon"));
    icon->setAlignment(Qt::AlignCenter);
    // The square leaves 10 pixels round the icon on each side, so a 30 pixel icon sits in a 50
    // pixel square. The fallback letter is three quarters of the icon size in whole numbers: 30 *
    // 3 / 4 gives 22.
    icon->setFixedSize(iconSize + 20, iconSize + 20);
    icon->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 8px; font-size: %3px; font-weight: 700;")
            .arg(tinted(cat.color, 0.1).name(QColor::HexArgb), cat.color.name())
            .arg(iconSize * 3 / 4));
    // The icon is null when the desktop theme has none of that name. The card then shows the first
    // letter of the title; Purchase, Products and Projects all show "P" and differ by colour.
    const QIcon themed = QIcon::fromTheme(cat.icon);
    if (!themed.isNull()) {
        QPixmap p = themed.pixmap(iconSize, iconSize);
        QPainter painter(&p);
        // SourceIn keeps the alpha of the drawn icon and takes the colour from the fill, so the
        // whole shape turns into the accent colour and its transparent parts stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(p.rect(), cat.color);
        // The painter has to let go of the pixmap before the label takes a copy of it.
        painter.end();
        icon->setPixmap(p);
    } else {
        icon->setText(cat.title.left(1));
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(cat.title, card);
    title->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: 500; background: transparent;").arg(titleSize));
    auto* hint = new QLabel(cat.hint, card);
    hint->setStyleSheet(QStringLiteral("font-size: %1px; color: #888; background: transparent;").arg(hintSize));
    hint->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(hint);
    row->addWidget(icon);
    row->addLayout(texts, 1);
    return card;
}

// The category drop-down, the query field and the arrow button over the controller.
struct Inputs {
    QComboBox* type;
    QWidget* queryBox;
};

// Returns the two widgets without placing them, because the wide layout sets them side by side and
// the narrow one puts them under each other.
Inputs inputs(SearchAppController* c, QWidget* parent) {
    QPointer<SearchAppController> controller(c);
    auto* type = new QComboBox(parent);
    type->setObjectName(QStringLiteral("searchCategory"));
    type->setPlaceholderText(QStringLiteral("Select Category"));
    type->setFixedWidth(250);
    for (const SearchCategoryModel& cat : c->categories) type->addItem(cat.title);
    // Comes after the items are added, since findText searches them. With no category chosen it
    // returns -1, which selects nothing and leaves the placeholder showing.
    type->setCurrentIndex(type->findText(c->typeController.text.value()));

    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("searchBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#searchBox { border: 1px solid %1; border-radius: 10px; }")
                           .arg(tinted(ThemeHelper::primaryColor(), 0.4).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 2, 4, 2);
    auto* query = new QLineEdit(box);
    query->setObjectName(QStringLiteral("searchQuery"));
    query->setPlaceholderText(QStringLiteral("Search..."));
    query->setFixedWidth(350);
    query->setFrame(false);
    query->addAction(makeIcon(IconKind::search, inkColor(), 16), QLineEdit::LeadingPosition);
    bindLineEdit(query, &c->queryController);
    auto* go = new QPushButton(box);
    go->setIcon(makeIcon(IconKind::arrowRight, ThemeHelper::primaryColor(), 20));
    go->setObjectName(QStringLiteral("searchButton"));
    go->setFlat(true);
    go->setToolTip(QStringLiteral("Search"));
    go->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; border: none; padding: 2px 10px;")
                          .arg(ThemeHelper::primaryColor().name()));
    row->addWidget(query);
    row->addWidget(go);

    // activated fires for a choice by the user and not for setCurrentIndex, so the setup above
    // does not write back to the controller. The focus then moves on to the query.
    QObject::connect(type, &QComboBox::activated, box, [controller, type, query](int) {
        if (!controller) return;
        controller->typeController.setText(type->currentText());
        query->setFocus();
    });
    auto run = [controller] {
        // Enter does not pass through the button, so disabling the button alone would not stop a
        // second search. searchHandler sets isLoading before its first wait, so the next call
        // already sees it.
        if (!controller || controller->isLoading.value()) return;
        auto task = controller->searchHandler();
        Q_UNUSED(task);
    };
    QObject::connect(query, &QLineEdit::returnPressed, box, run);
    QObject::connect(go, &QPushButton::clicked, box, run);
    // Tied to the button's lifetime. The query field is captured as a plain pointer, which holds
    // because both are children of the same box.
    c->isLoading.subscribe(go, [go, query, controller] {
        if (!controller) return;
        go->setEnabled(!controller->isLoading.value());
        query->setReadOnly(controller->isLoading.value());
    });
    return {type, box};
}

QWidget* largeLayout(SearchAppController* c, ScreenClass size) {
    PageScaffold s = makePageScaffold(QString());
    auto* stack = new QStackedLayout;
    // StackAll keeps the body visible beneath the overlay; the default mode would show just one of
    // them.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* body = new QWidget(s.page);
    auto* column = new QVBoxLayout(body);
    column->addStretch(1);
    column->addWidget(logoBox(body), 0, Qt::AlignHCenter);
    column->addStretch(1);
    const Inputs in = inputs(c, body);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(in.type);
    row->addSpacing(12);
    row->addWidget(in.queryBox);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    auto* cards = new QGridLayout;
    cards->setSpacing(14);
    // Three cards a row, six at most: index 4 lands in row 1, column 1. The size check covers a
    // shorter list.
    for (int i = 0; i < 6 && i < c->categories.size(); ++i)
        cards->addWidget(categoryCard(c->categories.at(i), size, body), i / 3, i % 3);
    for (int col = 0; col < 3; ++col) cards->setColumnStretch(col, 1);
    column->addLayout(cards);
    column->addStretch(1);
    // While a search runs: the primary colour at 10 % over the body, a ring round the icon.
    auto* overlay = new QWidget(s.page);
    overlay->setObjectName(QStringLiteral("searchLoading"));
    overlay->setAttribute(Qt::WA_StyledBackground);
    overlay->setStyleSheet(QStringLiteral("#searchLoading { background: %1; }")
                               .arg(tinted(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    auto* overlayColumn = new QVBoxLayout(overlay);
    overlayColumn->addWidget(new CustomLoading(overlay), 0, Qt::AlignCenter);
    stack->addWidget(body);
    stack->addWidget(overlay);
    QPointer<SearchAppController> controller(c);
    auto show = [overlay, controller] {
        if (!controller) return;
        overlay->setVisible(controller->isLoading.value());
        // The body was added first and is the stack's current widget, so the overlay has to be
        // raised to lie above it.
        if (controller->isLoading.value()) overlay->raise();
    };
    // Run once by hand, so that a layout built in the middle of a search starts with the right
    // state.
    show();
    c->isLoading.subscribe(overlay, show);
    s.body->addLayout(stack, 1);
    return s.page;
}

QWidget* smallLayout(SearchAppController* c) {
    PageScaffold s = makePageScaffold(QString());
    s.body->addSpacing(30);
    s.body->addWidget(logoBox(s.page), 1, Qt::AlignHCenter);
    const Inputs in = inputs(c, s.page);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(in.type, 0, Qt::AlignHCenter);
    middle->addWidget(in.queryBox, 0, Qt::AlignHCenter);
    middle->addStretch(1);
    s.body->addLayout(middle, 2);
    auto* cards = new QGridLayout;
    cards->setSpacing(10);
    // Two cards a row here, so index 5 lands in row 2, column 1. The cards take the small sizes
    // whatever the host's width.
    for (int i = 0; i < 6 && i < c->categories.size(); ++i)
        cards->addWidget(categoryCard(c->categories.at(i), ScreenClass::small, s.page), i / 2, i % 2);
    s.body->addLayout(cards);
    return s.page;
}

}  // namespace

SearchView::SearchView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SearchView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<SearchAppController>();
    SearchAppController* c = r.find<SearchAppController>();
    // Shown as a dialog over the shell: a card of its own, so the page below does not show through.
    setAutoFillBackground(true);
    QPalette card = palette();
    // Window is the palette role that autoFillBackground paints with.
    card.setColor(QPalette::Window, getThemeStatus() ? QColor(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(2));
    setPalette(card);
    const QWidget* host = Navigator::instance() ? Navigator::instance()->host() : nullptr;
    // Leaves 32 pixels in each direction: a host of 1366 × 768 gives a minimum of 1334 × 736. It
    // is computed once, so a later resize of the host does not change it.
    if (host) setMinimumSize(host->size() - QSize(32, 32));
    // Measured on the host, because this widget has no final width yet. Without a host the width
    // counts as 1366. The class is captured by value, so the wide layout's card sizes stay as
    // chosen here.
    const ScreenClass size = ResponsiveWidget::classOf(host ? host->width() : 1366);
    auto* responsive =
        new ResponsiveWidget([c, size] { return largeLayout(c, size); }, {}, [c] { return smallLayout(c); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(responsive);
}

}  // namespace kemora::search
