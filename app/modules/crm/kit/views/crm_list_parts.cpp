/*
 * Puts the two export buttons into a list's head and the grid, loading sign and pager into its
 * column. The updaters in `addGridAndPager` run once while the page is built, to set the first
 * state, and again whenever a field they subscribe to changes. The export callbacks are moved into
 * their buttons.
 */
#include "app/modules/crm/kit/views/crm_list_parts.h"

#include "app/widgets/buttons.h"
#include "app/widgets/placeholders.h"

#include <QHBoxLayout>

namespace kemora::crm_kit {

void addExportButtons(QHBoxLayout* head, std::function<void()> toPdf, std::function<void()> toExcel, QWidget* page) {
    auto* pdf = new IconButtonV2({.bgColor = QColor::fromRgba(0xFFEB6363u),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap = std::move(toPdf),
                                  .title = QStringLiteral("PDF"),
                                  .icon = IconKind::pdf,
                                  .gap = 5},
                                 page);
    pdf->setObjectName(QStringLiteral("exportPdf"));
    head->addWidget(pdf);
    auto* excel = new ExcelButton(std::move(toExcel), {}, std::nullopt, page);
    excel->setObjectName(QStringLiteral("exportExcel"));
    head->addWidget(excel);
}

void addGridAndPager(QVBoxLayout* column, QWidget* page, QWidget* grid, const QObject* controller,
                     const Rx<bool>& isLoading, GridAndPager parts) {
    QPointer<const QObject> alive(controller);
    auto* loading = new CustomLoading(page);
    loading->setObjectName(parts.loadingName);
    column->addWidget(grid, 1);
    // Grid and sign have the same stretch, and a hidden widget takes no room, so whichever is
    // shown fills the height above the pager.
    column->addWidget(loading, 1, Qt::AlignCenter);
    auto* pagerBox = new QVBoxLayout;
    column->addLayout(pagerBox);
    const auto pager = [alive, pagerBox, build = parts.pager] {
        // The old pager goes before the check, so none stays behind to act on a controller that is
        // gone.
        retireLayoutContents(pagerBox);
        if (!alive) return;
        pagerBox->addWidget(build());
    };
    // A bare pointer, read only after the `alive` check: `isLoading` must live as long as
    // `controller`.
    const Rx<bool>* flag = &isLoading;
    const auto busy = [alive, flag, grid, loading] {
        if (!alive) return;
        grid->setVisible(!flag->value());
        loading->setVisible(flag->value());
    };
    pager();
    busy();
    for (const RxBase* field : parts.pagerFields) field->subscribe(page, pager);
    isLoading.subscribe(page, busy);
}

}  // namespace kemora::crm_kit
