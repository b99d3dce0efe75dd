#include "app/modules/catalogue/inventry/views/category_view.h"

#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/inventry/views/inventry_pages.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kemora::inventry {

namespace {

const QColor kCategoryOrange = QColor::fromRgba(0xFFF6761A);

// "Edit" and "Delete", orange, side by side.
void paintCategoryActions(QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(appFont(12, 500));
    const QString labels[] = {QStringLiteral("Edit"), QStringLiteral("Delete")};
    const int h = std::min(28, cell.height() - 8);
    for (int i = 0; i < 2; ++i) {
        const double centreX = cell.left() + cell.width() * (2 * i + 1) / 4.0;
        const double w = std::min(70.0, cell.width() / 2.0 - 8);
        const QRectF box(centreX - w / 2, cell.center().y() - h / 2.0 + 0.5, w, h);
        paintRounded(p, box, 6, kCategoryOrange, Qt::transparent, 0);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, labels[i]);
    }
    p.restore();
}

QCoro::Task<> runCategoryForm(QPointer<InventryController> c, QString categoryId, bool reload) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    const bool edit = !categoryId.isEmpty();
    QVariantList arguments{QVariant(), edit};
    if (edit) arguments << categoryId;
    co_await nav->pushNamed(QStringLiteral("/add-category"), arguments);
    if (c && reload) co_await c->getCategories();
}

}  // namespace

void openCategoryForm(InventryController* c, const QString& categoryId, bool reload) {
    fire(runCategoryForm(c, categoryId, reload));
}

void openCategoryPage() {
    if (Navigator* nav = Navigator::instance()) fire(nav->push([] { return new CategoryView; }));
}

CategoryView::CategoryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CategoryView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* switcher = new ResponsiveWidget([] { return new CategoryLargeScreenView; }, {},
                                          [] { return new CategoryMobileScreenView; });
    column->addWidget(new PermissionCheckerView({QStringLiteral("Inventory Management")}, switcher, true, this));
}

// ---- large screen ----------------------------------------------------------------------------------

CategoryLargeScreenView::CategoryLargeScreenView(QWidget* parent) : QWidget(parent), m_c(inventory()) {
    setObjectName(QStringLiteral("categoryLarge"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, navigatorBack, this);
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    bar->addWidget(new CustomText(QStringLiteral("Categories"), {.size = 18, .weight = 600}, this));
    bar->addStretch(1);
    QPointer<InventryController> c(m_c);
    auto button = [&](const QString& label, IconKind icon, const char* name, std::function<void()> tap) {
        auto* b = new AppBarButton(label, icon, std::move(tap), {}, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    button(QStringLiteral("Refresh"), IconKind::refresh, "refreshButton", [c] {
        if (c) fire(c->getCategories());
    });
    button(QStringLiteral("PDF"), IconKind::pdf, "pdfButton", [c] {
        if (c) fire(plutoToPdf(QStringLiteral("Categories"), c->categoryGrid.gridState()));
    });
    button(QStringLiteral("Excel"), IconKind::excel, "excelButton", [c] {
        if (c) fire(exportGridToExcel(QStringLiteral("Categories"), c->categoryGrid.gridState()));
    });
    button(QStringLiteral("Import"), IconKind::excel, "importButton", [c] {
        if (c) fire(c->importCategoriesHandler());
    });
    button(QStringLiteral("New Category"), IconKind::add, "newCategoryButton", [c] {
        if (c) openCategoryForm(c, {});
    });
    column->addLayout(bar);

    for (GridColumn& col : m_c->categoryGrid.tableColumns)
        if (col.key == QLatin1String("action") && !col.painter) col.painter = paintCategoryActions;
    const QList<GridColumn> columns = m_c->categoryGrid.tableColumns;
    auto* rows = new RecordTableModel<CategoryModel>(
        columns,
        [columns](const CategoryModel& category, qsizetype i) {
            return categoryGridRow(columns, category, int(i + 1));
        },
        this);
    rows->bind(m_c->categories);
    auto* list = new ListGrid(m_c->categoryGrid, {.variant = ListGridVariant::localPaging, .rows = rows}, this);
    list->setObjectName(QStringLiteral("categoryGrid"));
    m_taps = new RowTaps(
        list, nullptr, [this] { return m_c->categoryGrid.tableColumns; }, {QStringLiteral("action")},
        [this](const RowTap& tap) {
            const QRect cell = tap.rect();
            if (tap.pos().x() - cell.left() < cell.width() / 2)
                openCategoryForm(m_c, tap.row.id);
            else
                fire(m_c->deleteCategorys(tap.row.id));
            return true;
        });
    column->addWidget(list, 1);
}

DataGrid* CategoryLargeScreenView::grid() const {
    return m_taps ? m_taps->grid() : nullptr;
}

// ---- small screen ----------------------------------------------------------------------------------

CategoryMobileScreenView::CategoryMobileScreenView(QWidget* parent) : QWidget(parent), m_c(inventory()) {
    setObjectName(QStringLiteral("categoryMobile"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    auto* bar = new QHBoxLayout;
    auto* back = new AppBarButtonMobile(IconKind::chevronLeft, navigatorBack, this);
    back->setObjectName(QStringLiteral("backButton"));
    bar->addWidget(back);
    bar->addWidget(new CustomText(QStringLiteral("Categories"), {.size = 18, .weight = 600}, this), 1);
    QPointer<InventryController> c(m_c);
    // A small window: icon buttons. The page narrow inside a wider window: the labelled buttons.
    auto* refresh = new AppBarButtonMobile(
        IconKind::refresh,
        [c] {
            if (c) fire(c->getCategories());
        },
        this);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    // On a small window "New Category" floats at the bottom right, under the list.
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 22,
                                       .padding = 14,
                                       .onTap =
                                           [c] {
                                               if (c) openCategoryForm(c, {});
                                           },
                                       .tooltip = QStringLiteral("New Category")},
                                      this);
    add->setObjectName(QStringLiteral("newCategoryButton"));
    m_iconButtons = {refresh, add};
    auto labelled = [&](const QString& label, IconKind icon, const char* name, std::function<void()> tap) {
        auto* b = new AppBarButton(label, icon, std::move(tap), {}, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
        m_textButtons << b;
    };
    labelled(QStringLiteral("Refresh"), IconKind::refresh, "refreshButton", [c] {
        if (c) fire(c->getCategories());
    });
    labelled(QStringLiteral("New Category"), IconKind::add, "newCategoryButton", [c] {
        if (c) openCategoryForm(c, {});
    });
    labelled(QStringLiteral("Import"), IconKind::excel, "importButton", [c] {
        if (c) fire(c->importCategoriesHandler());
    });
    column->addLayout(bar);
    showBarFor();
    m_swap.place(column);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(add);
    column->addLayout(addRow);
    m_c->isLoading.subscribe(this, [this] { showList(); });
    m_c->categories.subscribe(this, [this] { showList(); });
    showList();
}

void CategoryMobileScreenView::showBarFor() {
    const bool smallWindow = ResponsiveWidget::isSmallScreen(this);
    for (QWidget* b : std::as_const(m_iconButtons)) b->setVisible(smallWindow);
    for (QWidget* b : std::as_const(m_textButtons)) b->setVisible(!smallWindow);
}

void CategoryMobileScreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showBarFor();
}

void CategoryMobileScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showBarFor();
}

void CategoryMobileScreenView::showList() {
    if (m_c->isLoading()) {
        m_swap.showLoading();
        return;
    }
    QVBoxLayout* list = m_swap.showColumn(8);
    QPointer<InventryController> c(m_c);
    for (const CategoryModel& cat : m_c->categories.value()) {
        auto* tile = new QWidget;
        tile->setObjectName(QStringLiteral("categoryTile"));
        auto* row = new QHBoxLayout(tile);
        row->setContentsMargins(8, 6, 8, 6);
        auto* icon = new QLabel;
        icon->setPixmap(iconPixmap(IconKind::folder, ThemeHelper::primaryColor(), 22, devicePixelRatioF()));
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->addWidget(new CustomText(cat.name.value_or(QString()), {.size = 14, .weight = 600}));
        texts->addWidget(new CustomText(QStringLiteral("UID: ") + cat.uId.value_or(QString()), {.size = 11}));
        row->addLayout(texts, 1);
        auto* edit = new QPushButton(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("editCategory"));
        edit->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:6px 14px;}")
                .arg(kCategoryOrange.name()));
        const QString id = cat.id.value_or(QString());
        // The small screen's form leaves the list as it is when it closes.
        QObject::connect(edit, &QPushButton::clicked, edit, [c, id] {
            if (c) openCategoryForm(c, id, false);
        });
        row->addWidget(edit);
        list->addWidget(tile);
    }
    list->addStretch(1);
}

}  // namespace kemora::inventry
