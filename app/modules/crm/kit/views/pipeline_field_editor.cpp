/*
 * Builds the side dialog that sorts a form's fields into a general group, an additional group and
 * a list of unused ones. showPipelineFieldEditor opens it, editorBody lays out the board, and
 * FieldRowDelegate paints the cards and knows where their handle and × lie. The controller's three
 * field lists hold the state: the board's signals only call the controller, and a change in any of
 * the lists refills all three columns. Columns are known by position, 0 general, 1 additional and
 * 2 unused, so the order in which they are added must match the indexes tested in the signal
 * handlers.
 */
#include "app/modules/crm/kit/views/pipeline_field_editor.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/bindings/create_custom_field_binding.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/board/board_kit.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::crm_kit {

namespace {

// Stored in the card's map as an int and cast back by kindOf. A card without the key reads as 0,
// which is fixed, a kind with neither handle nor ×, so fixed has to stay first.
enum class Kind { fixed, field, spacer, unused };

// getThemeStatus() is true for the light theme here: dark ink then goes with the white card that
// paint fills, and white ink with the dark one.
QColor ink() {
    return getThemeStatus() ? QColor::fromRgba(0xFF071524u) : QColor(Qt::white);
}

// What a row of a group or a card of the unused list shows.
QVariantMap rowData(Kind kind, const QString& title, const QString& type, bool required, bool capitalised = true) {
    // kindOf and paint look these keys up by the same strings; a key renamed only here would
    // silently read as its default, such as an empty title or a false flag.
    return {{QStringLiteral("kind"), int(kind)},
            {QStringLiteral("title"), title},
            {QStringLiteral("type"), type},
            {QStringLiteral("required"), required},
            {QStringLiteral("capitalised"), capitalised}};
}

// A group row: handle, the field's preview (a disabled input with the title as its hint, a drop-down
// labelled with it for "select", nothing for other kinds) and "×"; fixed rows without handle and "×".
// An unused card: handle glyph, title and kind.
class FieldRowDelegate : public BoardCardDelegate {
public:
    using BoardCardDelegate::BoardCardDelegate;
    static Kind kindOf(const QModelIndex& index) {
        return Kind(index.data(BoardItemModel::CardRole).toMap().value(QStringLiteral("kind")).toInt());
    }
    // Only a field row has a handle; the other kinds give an empty rectangle, even the unused
    // card, whose glyph paint places by itself. The square is centred in height: a card 46 high
    // with its top at 1 puts it at y = 1 + 26 / 2 = 14.
    QRect handleRect(const QRect& card, const QModelIndex& index) const override {
        if (kindOf(index) != Kind::field) return {};
        return {card.left() + 4, card.top() + (card.height() - 20) / 2, 20, 20};
    }
    // Used by paint to draw the × and by the tap handler to test a tap, so the two agree as long
    // as both pass the card shrunk by one pixel on each side.
    static QRect removeRect(const QRect& card) {
        return {card.right() - 26, card.top() + (card.height() - 20) / 2, 20, 20};
    }
    // The card takes the list's visible width less the spacing on both sides, but at least 120: a
    // viewport of 300 with a spacing of 4 gives 292. Without a QListView behind the option the
    // width is 200. An unused card is taller than a group row because it has two lines of text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* list = qobject_cast<const QListView*>(option.widget);
        const int w = list ? list->viewport()->width() - 2 * list->spacing() : 200;
        const Kind k = kindOf(index);
        return {std::max(120, w), k == Kind::spacer ? 24 : k == Kind::unused ? 54 : 48};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariantMap m = index.data(BoardItemModel::CardRole).toMap();
        const Kind k = kindOf(index);
        // The spacer only takes up height below the last additional field. It leaves before the
        // painter is saved, so there is nothing to restore.
        if (k == Kind::spacer) return;
        // The tap handler shrinks its card by the same pixel; change both together, or the ×
        // answers beside the place where it is drawn.
        const QRect card = option.rect.adjusted(1, 1, -1, -1);
        const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool dragged = isDragged(option, index);
        p->setPen(QPen(dragged ? ThemeHelper::primaryColor() : ThemeHelper::getCommenBorderColor(), dragged ? 2 : 1));
        p->setBrush(getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
        p->drawRoundedRect(QRectF(card), 6, 6);
        QColor grey(Qt::gray);
        const QString title = m.value(QStringLiteral("title")).toString();
        const QString type = m.value(QStringLiteral("type")).toString();
        QFont f = option.font;
        if (k == Kind::unused) {
            p->drawPixmap(QRect(card.left() + 6, card.top() + 16, 20, 20), iconPixmap(IconKind::menu, grey, 18, dpr));
            f.setWeight(QFont::Medium);
            p->setFont(f);
            p->setPen(ink());
            p->drawText(QRect(card.left() + 34, card.top() + 6, card.width() - 40, 20),
                        Qt::AlignLeft | Qt::AlignVCenter, title);
            f.setWeight(QFont::Normal);
            f.setPixelSize(11);
            p->setFont(f);
            p->setPen(grey);
            // Kinds are shown with one capital, "TEXT" and "text" both as "Text", unless the
            // controller's capitalisedKinds() is false; then the string appears as it came.
            const QString shownType = (type.isEmpty() || !m.value(QStringLiteral("capitalised")).toBool())
                                          ? type
                                          : type.left(1).toUpper() + type.mid(1).toLower();
            p->drawText(QRect(card.left() + 34, card.top() + 27, card.width() - 40, 18),
                        Qt::AlignLeft | Qt::AlignVCenter, shownType);
            p->restore();
            return;
        }
        if (k == Kind::field) p->drawPixmap(handleRect(card, index), iconPixmap(IconKind::menu, grey, 18, dpr));
        // The preview box.
        const QRect box(card.left() + 30, card.top() + 8, card.width() - 64, card.height() - 16);
        // Fixed rows get a box whatever their type, since fill gives them an empty one. The box
        // keeps clear of both icons: on a card from x = 1 to 298 it spans 31 to 264, between the
        // handle's end at 24 and the × at 272.
        if (k == Kind::fixed || type == QLatin1String("text") || type == QLatin1String("number") ||
            type == QLatin1String("select")) {
            p->setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(QRectF(box), 5, 5);
            p->setPen(grey);
            p->setFont(f);
            QString hint = title + (m.value(QStringLiteral("required")).toBool() ? QStringLiteral(" *") : QString());
            // The 24 pixels cut off on the right keep the hint clear of the drop-down arrow; the
            // cut is made for the other types too.
            p->drawText(box.adjusted(8, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter, hint);
            if (type == QLatin1String("select"))
                p->drawPixmap(QRect(box.right() - 20, box.center().y() - 7, 14, 14),
                              iconPixmap(IconKind::chevronDown, grey, 14, dpr));
        }
        if (k == Kind::field)
            p->drawPixmap(removeRect(card), iconPixmap(IconKind::close, QColor::fromRgba(0xFFEB6363u), 16, dpr));
        p->restore();
    }
};

QString fieldType(const CustomFieldWidgetModel& f) {
    return f.type.value_or(QString());
}

// A column's heading, under its button when it has one.
QWidget* heading(const QString& text, QWidget* action = nullptr) {
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(8, 6, 8, 6);
    if (action) column->addWidget(action, 0, Qt::AlignLeft);
    auto* t = new CustomText(text, {.size = 14, .weight = 600}, w);
    t->setObjectName(QStringLiteral("fieldGroupTitle"));
    column->addWidget(t);
    return w;
}

// c must be live here, as the chip and the heading are read from it straight away; the lambdas
// test it again because they can run after the controller is gone. small is fixed when the body is
// built, so resizing the window later changes neither the column share nor what openCreateField is
// told.
QWidget* editorBody(QPointer<PipelineCustomizeFieldController> c, bool small) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("fieldEditorBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 6, 0, 6);
    if (const QString chipText = c->chipText(); !chipText.isEmpty()) {
        auto* chip = new CustomText(chipText, {.size = 12, .color = ThemeHelper::primaryColor()}, body);
        chip->setObjectName(QStringLiteral("pipelineChip"));
        column->addWidget(chip);
    }
    auto* board = new BoardView(body);
    board->setObjectName(QStringLiteral("fieldBoard"));
    board->setColumnShare(small ? 0.8 : 0.15, 180);
    column->addWidget(board, 1);
    auto* general = new BoardItemModel;
    auto* additional = new BoardItemModel;
    auto* unused = new BoardItemModel;
    auto* generalHead = heading(c->generalHeading());
    board->addColumn(new BoardColumn(generalHead, general, new FieldRowDelegate));
    board->addColumn(
        new BoardColumn(heading(QStringLiteral("Additional Information")), additional, new FieldRowDelegate));
    auto* create = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                     .titleColor = QColor(Qt::white),
                                     .iconColor = QColor(Qt::white),
                                     .onTap = [c, small] { openCreateField(c, small); },
                                     .title = QStringLiteral("Custom Field"),
                                     .icon = IconKind::add,
                                     .gap = 6});
    create->setObjectName(QStringLiteral("createCustomField"));
    board->addColumn(new BoardColumn(heading(QStringLiteral("Unused Fields"), create), unused, new FieldRowDelegate));
    for (int i = 0; i < 3; ++i) board->columns().at(i)->setObjectName(QStringLiteral("fieldColumn%1").arg(i));
    // Rebuilds all the columns from the controller's lists, so a drop, a move or a removal needs
    // no patching of cards here. Fixed rows go in before the general fields and shift their row
    // numbers. Once the controller is gone, the cards stay as they are.
    const auto fill = [c, general, additional, unused] {
        if (!c) return;
        QList<BoardCard> g;
        int fixedIndex = 0;
        for (const auto& [title, required] : c->fixedRowTitles())
            g << BoardCard{QStringLiteral("fixed-%1").arg(fixedIndex++), rowData(Kind::fixed, title, {}, required)};
        for (const CustomFieldWidgetModel& f : c->generalFormLines)
            g << BoardCard{f.id.value_or(QString()), rowData(Kind::field, f.title.value_or(QString()), fieldType(f),
                                                             f.isRequired.value_or(false))};
        general->setCards(g);
        QList<BoardCard> a;
        for (const CustomFieldWidgetModel& f : c->additionalFormLines)
            a << BoardCard{f.id.value_or(QString()), rowData(Kind::field, f.title.value_or(QString()), fieldType(f),
                                                             f.isRequired.value_or(false))};
        // The spacer comes last and matches no entry of additionalFormLines, so the field rows
        // before it keep the same index as in the list.
        a << BoardCard{QStringLiteral("spacer"), rowData(Kind::spacer, {}, {}, false)};
        additional->setCards(a);
        QList<BoardCard> u;
        // Cards follow the list's order, so a card's row is also its index in unusedFields, which
        // is what dropField is given.
        for (const CustomFieldWidgetModel& f : c->unusedFields)
            u << BoardCard{f.id.value_or(QString()), rowData(Kind::unused, f.title.value_or(QString()), fieldType(f),
                                                             false, c->capitalisedKinds())};
        unused->setCards(u);
    };
    // The first fill is made by hand; later ones come from the subscriptions, and a controller
    // step that changes two lists can cause more than one.
    fill();
    c->generalFormLines.subscribe(board, fill);
    c->additionalFormLines.subscribe(board, fill);
    c->unusedFields.subscribe(board, fill);
    // The signal names the target column but no place in it, so where the field lands within the
    // group is up to dropField.
    QObject::connect(board, &BoardView::cardDropped, board, [c](int from, int row, int to) {
        // Only fields of the unused list travel, into either group.
        if (c && from == 2 && to < 2) c->dropField(row, to == 0);
    });
    // Rows are passed on as the board counts them: in the general column oldRow and gap still
    // include the fixed rows, unlike the index given to removeField below.
    QObject::connect(board, &BoardView::cardReordered, board, [c](int column, int oldRow, int gap) {
        if (c && column < 2) c->moveField(column == 0, oldRow, gap);
    });
    // Only the × of a field row reacts. The tap is tested against a card rebuilt at (0, 0) with
    // the row's size: a row of 300 by 48 shrinks to x from 1 to 298, and taps with x from 272 to
    // 291 and y from 14 to 33 count.
    QObject::connect(board, &BoardView::cardTapped, board, [c, board](int column, int row, QPoint inCard) {
        if (!c || column >= 2) return;
        BoardColumn* col = board->columns().at(column);
        const QModelIndex index = col->model()->index(row);
        if (FieldRowDelegate::kindOf(index) != Kind::field) return;
        const QRect card(QPoint(0, 0), col->list()->visualRect(index).size());
        if (!FieldRowDelegate::removeRect(card.adjusted(1, 1, -1, -1)).contains(inCard)) return;
        // Fixed rows are not in generalFormLines, so they are taken off: with two of them, row 3
        // is the field at index 1. The additional group has none, and its row is used as it is.
        c->removeField(column == 0, column == 0 ? row - c->fixedRows() : row);
    });
    return body;
}

}  // namespace

// Opens nothing if owner is null or the binding gives no editor. A pipeline on a wide window
// passes itself along and gets no callBack; its lead sources are added only when a
// CrmLandingController is registered.
void openCreateField(PipelineCustomizeFieldController* owner, bool small) {
    QPointer<PipelineCustomizeFieldController> c(owner);
    if (!c) return;
    Registry& r = Registry::instance();
    CreateCustomFieldController* editor = CreateCustomFieldBinding::editor();
    CustomFieldWidgetModel field;
    field.ref = c->ref();
    CreateCustomFieldController::Extras extras;
    // The contact form's fields belong to no pipeline: the editor hears of the new field at once.
    if (small || c->ref() != QLatin1String("crmPipeline")) {
        // The field editor may be closed and its controller gone by the time this runs, hence the
        // weak pointer and the second test.
        extras.callBack = [c] {
            if (c) fire(c->getCustomField());
        };
    } else {
        extras.pipeLine = c->pipeline.value();
        if (auto* landing = r.findIfRegistered<CrmLandingController>()) extras.leadSourceList = landing->leadSources();
    }
    if (editor) editor->createCustomFieldDialog(false, field, extras);
}

// Does nothing without a Navigator or a controller. The builder holds the controller weakly and
// returns a bare widget if it has gone before the dialog is built.
void showPipelineFieldEditor(PipelineCustomizeFieldController* controller) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) return;
    QPointer<PipelineCustomizeFieldController> c(controller);
    DialogOptions options;
    options.dismissible = false;
    options.alignment = Qt::AlignRight | Qt::AlignTop;
    options.margins = QMargins();
    fire(nav->showDialog(
        [c]() -> QWidget* {
            if (!c) return new QWidget;
            // Measured once, when the dialog is built; a missing host counts as wide. The size
            // function below measures the window for itself: 1200 gives a frame 600 wide, 700 the
            // full 700.
            const bool small = Navigator::instance() && Navigator::instance()->host() &&
                               Navigator::instance()->host()->width() < ResponsiveWidget::mediumFrom;
            auto* frame = new SideDialogueWrapper(c->dialogTitle(), editorBody(c, small),
                                                  [c] {
                                                      if (c) fire(c->saveHandler());
                                                  },
                                                  {.onCancel = [c] {
                                                      if (c) c->cancel();
                                                  }});
            frame->setObjectName(c->ref() == QLatin1String("crmContact") ? QStringLiteral("contactFieldEditor")
                                                                         : QStringLiteral("pipelineFieldEditor"));
            return makeDialogFrame(
                frame, dialogBackground(),
                [](QSize window) {
                    return QSize(window.width() < ResponsiveWidget::mediumFrom ? window.width() : window.width() / 2,
                                 window.height());
                },
                0);
        },
        options));
}

}  // namespace kemora::crm_kit
