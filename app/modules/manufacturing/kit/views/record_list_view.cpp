/*
 * Pushes list routes and builds the scrolling column of cards that small list pages show, refilled
 * from scratch whenever the caller's watch reports a change.
 */
#include "app/modules/manufacturing/kit/views/record_list_view.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/retire_widget.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::manufacturing_kit {

void pushRoute(const QString& route, const QVariantList& arguments) {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(route, arguments);
        Q_UNUSED(task);
    }
}

QString twoPlaces(std::optional<double> v) {
    return v ? QString::number(*v, 'f', 2) : QString();
}

QWidget* cardColumn(const QString& objectName, QObject* owner, std::function<void(QVBoxLayout*)> fill,
                    const std::function<void(QObject* context, std::function<void()> changed)>& watch) {
    QPointer<QObject> alive(owner);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The guard comes first because fill reads the controller's records: once the owner is gone, a
    // late change leaves the last cards in place.
    auto refill = [alive, scroll, fill = std::move(fill)] {
        if (!alive) return;
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        column->setSpacing(10);
        fill(column);
        column->addStretch(1);
        swapScrollContent(scroll, inner);
    };
    // The area is the watch's context, so that the subscription does not outlive the raw scroll
    // pointer held by the lambda.
    watch(scroll, refill);
    refill();
    return scroll;
}

void addToColumn(QVBoxLayout* column, QWidget* card) {
    column->addWidget(card);
}

}  // namespace kemora::manufacturing_kit
