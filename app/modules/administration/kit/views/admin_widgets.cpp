/*
 * Builds the side panel, the loading veil and the page title that the administration screens
 * share. Opening a panel shows a dialog through the navigator, notes the id of its entry, and
 * leaves a small coroutine waiting on the dialog's task to run the caller's closing callback. That
 * id is what a caller keeps to close this same panel later.
 */
#include "app/modules/administration/kit/views/admin_widgets.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/responsive_widget.h"

#include <QLabel>
#include <QPointer>

namespace kemora::administration_kit {

namespace {

QCoro::Task<> runWhenPanelCloses(QCoro::Task<NavResult> task, std::function<void()> onClosed) {
    co_await std::move(task);
    if (onClosed) onClosed();
}

}  // namespace

OwnerId openSidePanel(std::function<QWidget*()> content, bool dismissible, std::function<void()> onClosed) {
    Navigator* nav = Navigator::instance();
    if (!nav) return 0;
    DialogOptions options;
    options.dismissible = dismissible;
    options.alignment = Qt::AlignRight | Qt::AlignTop;
    options.margins = QMargins();
    auto task = nav->showDialog(
        [content = std::move(content)] {
            return makeDialogFrame(
                content(), dialogBackground(),
                [](QSize window) {
                    // A window 1200 wide gives a panel of 400; one 700 wide is below the limit, so
                    // the panel takes all 700.
                    const int w = window.width() < ResponsiveWidget::mediumFrom ? window.width() : window.width() / 3;
                    return QSize(w, window.height());
                },
                5);
        },
        options);
    // Read directly after showDialog, while the new panel is the top entry; a dialog opened in
    // between would yield its id instead.
    const OwnerId id = nav->topId();
    auto watch = runWhenPanelCloses(std::move(task), std::move(onClosed));
    Q_UNUSED(watch);
    return id;
}

void coverWhileLoading(QWidget* body, const Rx<bool>& busy) {
    new kemora::LoadingOverlay(busy, body);
}

QLabel* adminTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("pageTitle"));
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.35);
    f.setWeight(QFont::DemiBold);
    title->setFont(f);
    return title;
}

}  // namespace kemora::administration_kit
