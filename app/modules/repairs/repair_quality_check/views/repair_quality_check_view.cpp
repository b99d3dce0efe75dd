#include "app/modules/repairs/repair_quality_check/views/repair_quality_check_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/widgets/check_line_widget.h"
#include "app/modules/repairs/repair_quality_check/controllers/repair_quality_check_controller.h"
#include "app/modules/vouchers/kit/widgets/voucher_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_quality_check {

namespace {

QWidget* linesCard(RepairQualityCheckController* c) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("qualityCheckCard"));
    auto* grid = new QGridLayout(card);
    grid->setAlignment(Qt::AlignTop);
    QPointer<RepairQualityCheckController> guard(c);
    const auto rebuild = [guard, grid, card] {
        vouchers_kit::retireLayoutItems(grid);
        if (!guard || !guard->hasCheckList()) return;
        const int columns = [w = card->window() ? card->window()->width() : 1366] {
            switch (ResponsiveWidget::classOf(w)) {
                case ScreenClass::small:
                    return 1;
                case ScreenClass::medium:
                    return 2;
                case ScreenClass::large:
                    return 3;
                case ScreenClass::extraLarge:
                    return 4;
            }
            return 1;
        }();
        const QList<job_sheet_model::CheckList> lines = guard->qualityCheckList.value();
        for (int i = 0; i < lines.size(); ++i) {
            auto* line = new repairs_kit::CheckLineWidget(lines[i].title.value_or(QString()), i, lines[i].value,
                                                          [guard](int index, std::optional<bool> value) {
                                                              if (guard) guard->setAnswer(index, value);
                                                          });
            line->setObjectName(QStringLiteral("qualityCheckLine"));
            grid->addWidget(line, i / columns, i % columns);
        }
    };
    rebuild();
    c->qualityCheckList.subscribe(card, rebuild);
    return card;
}

QWidget* layout(RepairQualityCheckController* c, bool small) {
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("RepairQualityCheckSmallView")
                              : QStringLiteral("RepairQualityCheckLargeView"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Quality Check"));
    title->setObjectName(QStringLiteral("qualityCheckTitle"));
    title->setFont(appFont(16, 600));
    title->setContentsMargins(16, 12, 16, 12);
    if (small) {
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(
            QStringLiteral("QLabel { color: white; background: %1; }").arg(ThemeHelper::primaryColor().name()));
    }
    column->addWidget(title);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->setWidget(linesCard(c));
    column->addWidget(scroll, 1);
    QPointer<RepairQualityCheckController> guard(c);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 12);
    if (!small) buttons->addStretch(1);
    auto* cancel =
        new CancelButton([] { RepairQualityCheckController::cancel(); }, QStringLiteral("Cancel"), {200, 45, small});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new SaveButton(QStringLiteral("Save"),
                                [guard] {
                                    if (guard) guard->saveHandler();
                                },
                                {200, 45, small});
    save->setObjectName(QStringLiteral("saveButton"));
    disableWhile(save, c->isLoading);
    buttons->addWidget(cancel, small ? 1 : 0);
    buttons->addWidget(save, small ? 1 : 0);
    column->addLayout(buttons);
    busyCover(page, QStringLiteral("qualityCheckBusy"), c->isLoading);
    return page;
}

}  // namespace

QWidget* repairQualityCheckView() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairQualityCheckController>();
    QPointer<RepairQualityCheckController> c(r.find<RepairQualityCheckController>());
    auto* view = new ResponsiveWidget([c]() -> QWidget* { return c ? layout(c, false) : new QWidget; }, {},
                                      [c]() -> QWidget* { return c ? layout(c, true) : new QWidget; });
    view->setObjectName(QStringLiteral("RepairQualityCheckView"));
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

void addQualityCheckHandler(bool isSmallScreen, bool isEdit, const JobSheetModel& jobSheet,
                            std::function<void()> onSaved) {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairQualityCheckController>();
    RepairQualityCheckController* c = r.find<RepairQualityCheckController>();
    if (!c) return;
    c->setDataOnInit(jobSheet, isEdit);
    c->closeSaved = [] {
        if (Navigator* nav = Navigator::instance()) nav->back(true);
    };
    const CloseCallback done = [onSaved](const QVariant& value) {
        if (value.toBool() && onSaved) onSaved();
    };
    const DialogContent content = [] {
        QWidget* v = repairQualityCheckView();
        v->setFocus();
        return v;
    };
    if (isSmallScreen) {
        CustomDialogue::showBottomSheet(nullptr, content, done, false);
        return;
    }
    Navigator* nav = Navigator::instance();
    const QWidget* host = nav ? nav->host() : nullptr;
    const QSize window = host ? host->size() : QSize(1366, 768);
    CustomDialogue::showDialogue(nullptr, content, done, qRound(window.width() * 0.9), qRound(window.height() * 0.9),
                                 false);
}

}  // namespace kemora::repair_quality_check
