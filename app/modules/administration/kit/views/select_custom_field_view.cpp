/*
 * Shows the custom fields in a panel on the window's right edge and returns the tapped one to the
 * awaiting caller. The dialog function opens the panel through the Navigator and suspends. Its
 * content joins a strip of owner kinds, a spinner and a list of cards, which follow the
 * controller's observable values. A left click on a card goes back with that card's field as the
 * route result, and this resumes the coroutine. The controller may be destroyed while the panel is
 * open, so the callbacks hold it through a QPointer and test it first.
 */
#include "app/modules/administration/kit/views/select_custom_field_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::administration_kit {

namespace {

// The header band of the panel: the primary colour, the centred white title.
QLabel* panelHeader(const QString& title, QWidget* parent) {
    auto* header = new QLabel(title, parent);
    header->setObjectName(QStringLiteral("panelHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setFixedHeight(55);
    header->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: 600; font-size: 15px;"
                                         " border-bottom: 1px solid %2;")
                              .arg(ThemeHelper::primaryColor().name(), ThemeHelper::getCommenBorderColor().name()));
    return header;
}

// A card that closes the panel with its field.
class PickFieldCard : public QFrame {
public:
    // The card keeps its own copy of the field, so it can still answer a tap after the
    // controller's list has changed.
    PickFieldCard(const CustomFieldWidgetModel& field, QWidget* parent) : QFrame(parent), m_field(field) {
        setObjectName(QStringLiteral("pickFieldCard"));
        setCursor(Qt::PointingHandCursor);
        // The selector by object name keeps the border on the card alone. QLabel is itself a
        // QFrame, so a rule without a selector would also draw a border round the title, type and
        // arrow.
        setStyleSheet(QStringLiteral("#pickFieldCard { border: 1px solid %1; border-radius: 5px; }")
                          .arg(ThemeHelper::getCommenBorderColor().name()));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        auto* texts = new QVBoxLayout;
        auto* title = new QLabel(field.title.value_or(QString()), this);
        QFont f = title->font();
        f.setWeight(QFont::Medium);
        title->setFont(f);
        auto* type = new QLabel(CustomFieldSettingsController::typeWords(field.type), this);
        type->setStyleSheet(QStringLiteral("font-size: 12px;"));
        texts->addWidget(title);
        texts->addWidget(type);
        row->addLayout(texts, 1);
        auto* mark = new QLabel(this);
        mark->setPixmap(iconPixmap(IconKind::arrowRight, ThemeHelper::primaryColor(), 16));
        row->addWidget(mark);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The position is relative to the card, so a press that is dragged off the card before the
        // release picks nothing.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
        // The field travels as a QVariant; showSelectCustomFieldDialog unpacks the same type on
        // the other side.
        if (Navigator* nav = Navigator::instance()) nav->back(QVariant::fromValue(m_field));
    }

private:
    CustomFieldWidgetModel m_field;
};

// The controller must be alive on entry, as its values are read here without a test. The lambdas
// run later and do test it.
QWidget* pickFieldContent(QPointer<CustomFieldSettingsController> c) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("selectCustomFieldDialog"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(panelHeader(QStringLiteral("Select Custom Fields"), content));
    QStringList labels;
    // Labels follow the order of refTypes(), so a tab's index is the index of its kind in that
    // list.
    for (const QString& kind : CustomFieldSettingsController::refTypes())
        labels << CustomFieldSettingsController::refLabel(kind);
    auto* tabs = new SegmentedControlWithActions(labels, c->selectedRefIndex.value(), [c](int index) {
        if (c) c->selectRef(index);
    });
    tabs->setObjectName(QStringLiteral("pickFieldTabs"));
    // Brings the strip into line when the index changes in the controller by a way other than a
    // click on a tab.
    c->selectedRefIndex.subscribe(tabs, [tabs, c] {
        if (c) tabs->setSelectedIndex(c->selectedRefIndex.value());
    });
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(12, 10, 12, 6);
    tabRow->addWidget(tabs);
    // The strip was created without a parent; adding its row to this layout makes the content
    // widget its parent and owner.
    column->addLayout(tabRow);
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* spinner = new Spinner(25, 2.5, content);
    // The present value is applied by hand, so a load already running when the panel opens shows
    // its spinner; the subscription covers later changes.
    spinner->setVisible(c->isLoading.value());
    c->isLoading.subscribe(spinner, [spinner, c] {
        if (c) spinner->setVisible(c->isLoading.value());
    });
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = content, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* outer = pane.column;
    outer->setContentsMargins(12, 8, 12, 12);
    auto* cards = new QVBoxLayout;
    cards->setSpacing(10);
    outer->addLayout(cards);
    // The stretch takes the spare height, so a few cards stay together at the top and don't spread
    // over the panel.
    outer->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    // Rebuilds the whole list on a change. The old rows go first, so a controller that has gone
    // leaves an empty list, not stale cards.
    const auto fill = [cards, list, c] {
        retireLayoutRows(cards);
        if (!c) return;
        for (const CustomFieldWidgetModel& f : c->customFieldList) cards->addWidget(new PickFieldCard(f, list));
    };
    // Shows the fields already loaded at opening; the subscription serves later changes.
    fill();
    c->customFieldList.subscribe(list, fill);
    return content;
}

}  // namespace

// Gives nullopt when there is no navigator or controller, when the panel closes without a result,
// and when the result is of another type.
QCoro::Task<std::optional<CustomFieldWidgetModel>> showSelectCustomFieldDialog(CustomFieldSettingsController* c) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) co_return std::nullopt;
    // Taken before the wait, because the raw pointer may dangle by the time the dialog builder
    // runs.
    QPointer<CustomFieldSettingsController> controller(c);
    DialogOptions options;
    options.dismissible = true;
    options.alignment = Qt::AlignRight | Qt::AlignTop;
    // Zero margins, with the top right alignment and the full window height below, set the panel
    // flush against the window's edge.
    options.margins = QMargins();
    const NavResult result = co_await nav->showDialog(
        [controller]() -> QWidget* {
            // The builder has to return a widget, and pickFieldContent needs a live controller, so
            // an empty widget stands in.
            if (!controller) return new QWidget;
            return makeDialogFrame(
                pickFieldContent(controller), dialogBackground(),
                [](QSize window) {
                    // Below mediumFrom the panel covers the window, from there on a third of it: a
                    // window 600 wide gives 600, one 1200 wide gives 400.
                    const int w = window.width() < ResponsiveWidget::mediumFrom ? window.width() : window.width() / 3;
                    return QSize(w, window.height());
                },
                5);
        },
        options);
    if (!result || !result->canConvert<CustomFieldWidgetModel>()) co_return std::nullopt;
    co_return result->value<CustomFieldWidgetModel>();
}

}  // namespace kemora::administration_kit
