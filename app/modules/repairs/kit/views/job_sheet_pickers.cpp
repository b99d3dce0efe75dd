/*
 * Supplies the search dialogs and small parts that job sheet forms open over themselves. In the
 * customer search, typed text goes to the caller's `search`, the caller's `results` change, a
 * RebuildBox makes the cards again, and a tapped card closes the dialog with its account, which
 * the close callback passes to `picked`. The suggestion picker instead filters a list copied at
 * opening and reports each tap at once, without closing. Window sizes are measured once, at
 * opening, with 1366 x 768 assumed when there is no context widget.
 */
#include "app/modules/repairs/kit/views/job_sheet_pickers.h"

#include "app/modules/repairs/kit/views/quick_add_forms.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/kit/controllers/repair_devices_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

// The column has to be set up before rebuild(), because `fill` already runs inside this
// constructor. It therefore runs once before any watch() is made, must not be empty, and must cope
// with fields that have no data yet.
RebuildBox::RebuildBox(std::function<void(QVBoxLayout*, RebuildBox*)> fill, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
    rebuild();
}

// The old rows go before `fill` appends the new ones; without that, each change would add another
// full set below the last. Only rows are cleared: margins and spacing set on the column by `fill`
// stay until it sets them again.
void RebuildBox::rebuild() {
    retireLayoutRows(m_column);
    m_fill(m_column, this);
}

// The field takes all the spare width and the button keeps its 40 x 40. The row has no parent, so
// the caller must put it in a layout.
QWidget* besideButton(QWidget* field, IconKind icon, const char* name, const QString& tip,
                      std::function<void()> onTap) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    h->addWidget(field, 1);
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setIcon(makeIcon(icon, ThemeHelper::primaryColor(), 20));
    b->setFixedSize(40, 40);
    b->setCursor(Qt::PointingHandCursor);
    // The button is also the connection's context, so the stored callback goes away together with
    // it.
    QObject::connect(b, &QToolButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    // A field taller than the button, such as one with a title above its input, gets the button
    // level with its lower edge and not with the middle.
    h->addWidget(b, 0, Qt::AlignBottom);
    return row;
}

// Goes through quickAddDevice() so that the controller used is the registered one, made with its
// form attached.
void openAddDevice() {
    quickAddDevice()->addDevice();
}

void openAddModel() {
    quickAddModel()->addNewModel();
}

// `results` is expected to belong to `owner`: it is a plain pointer, and the guard on `owner` is
// what tells whether it may still be read. In a 1366 x 768 window the dialog is asked for at 683 x
// 614, or at 1366 x 614 when `adaptive`.
void showCustomerSearchDialog(QWidget* context, QObject* owner, RxList<AccountModel>* results,
                              std::function<void(const QString&)> search,
                              std::function<void(const AccountModel&)> picked, bool adaptive) {
    QPointer<QObject> c(owner);
    QWidget* window = context ? context->window() : nullptr;
    const int w = window ? window->width() : 1366, h = window ? window->height() : 768;
    // Asks for the starting list here because the text handler below ignores an empty text and
    // would never request it.
    search(QString());
    DialogContent content = [c, results, search, w, h] {
        auto* view = new QWidget;
        view->setObjectName(QStringLiteral("searchCustomersView"));
        auto* v = new QVBoxLayout(view);
        v->setContentsMargins(0, 0, 0, 10);
        auto* bar =
            new CustomText(QStringLiteral("Search Customers"), {.size = 15, .weight = 500, .align = Qt::AlignCenter});
        bar->setMinimumHeight(44);
        v->addWidget(bar);
        auto* query = new QLineEdit;
        query->setObjectName(QStringLiteral("customerSearch"));
        query->setPlaceholderText(QStringLiteral("Search Customers..."));
        query->addAction(makeIcon(IconKind::search, ThemeHelper::primaryColor(), 16), QLineEdit::LeadingPosition);
        // textEdited fires for the user's edits only, not for setText(). Emptying the field starts
        // no search: typing "ra" and deleting it searches "r", "ra" and "r", and the results of
        // that last "r" stay on show.
        QObject::connect(query, &QLineEdit::textEdited, query, [c, search](const QString& t) {
            if (c && !t.isEmpty()) search(t);
        });
        auto* body = new QVBoxLayout;
        body->setContentsMargins(10, 0, 10, 0);
        body->addWidget(query);
        body->addSpacing(20);
        auto* list = new RebuildBox([c, results, w, h](QVBoxLayout* column, RebuildBox*) {
            // Checked before `results` is touched; when the owner is gone, the box is left empty.
            if (!c) return;
            column->setSpacing(10);
            if (results->isEmpty()) {
                auto* empty = new QWidget;
                empty->setObjectName(QStringLiteral("customerSearchEmpty"));
                // Half the window's width and six tenths of its height, in whole pixels: 683 x 460
                // for a 1366 x 768 window.
                empty->setFixedSize(w / 2, h * 6 / 10);
                auto* e = new QVBoxLayout(empty);
                e->addStretch(1);
                e->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_activity.svg")), 0, Qt::AlignHCenter);
                e->addSpacing(20);
                e->addWidget(new CustomText(QStringLiteral("No Result Found"), {.size = 14, .align = Qt::AlignCenter}));
                e->addSpacing(50);
                e->addStretch(1);
                column->addWidget(empty, 0, Qt::AlignHCenter);
                return;
            }
            for (const AccountModel& a : results->value()) {
                // The accounts list's card in a bordered frame; the frame takes the tap (the card's
                // menu mark excepted: its own button, on top, opens the account's menu).
                auto* frame = new QToolButton;
                frame->setObjectName(QStringLiteral("customerCard"));
                frame->setAccessibleName(a.name.value_or(QString()));
                frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                frame->setStyleSheet(
                    QStringLiteral(
                        "QToolButton#customerCard { border: 1px solid #D0D5DD; border-radius: 10px; padding: 0; }"
                        "QToolButton#customerCard:hover, QToolButton#customerCard:pressed { background: %1; }")
                        .arg(ThemeHelper::primaryColor().name()));
                auto* inner = new QVBoxLayout(frame);
                inner->setContentsMargins(1, 1, 1, 1);
                auto* card = new accounts_kit::AccountCard(a, {}, nullptr);
                // Lets clicks fall through the card to the frame under it, which makes the whole
                // card one button. The card then gets no clicks of its own, which is why its menu
                // needs a separate button.
                card->setAttribute(Qt::WA_TransparentForMouseEvents);
                inner->addWidget(card);
                // The 2 covers the layout's margins of 1 above and below, which keep the card off
                // the border: a card at least 100 high gives a frame of 102.
                frame->setFixedHeight(card->minimumHeight() + 2);
                auto* menu = new QToolButton(frame);
                menu->setObjectName(QStringLiteral("customerCardMenu"));
                menu->setAccessibleName(QStringLiteral("Menu"));
                menu->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"));
                menu->setCursor(Qt::PointingHandCursor);
                QPointer<accounts_kit::AccountCard> cardGuard(card);
                QObject::connect(menu, &QToolButton::clicked, menu, [cardGuard] {
                    if (cardGuard) cardGuard->openMenu();
                });
                // Keeps the menu button over the mark painted on the card. The button is in no
                // layout, so nothing else places it. menuMark() is in the card's coordinates and
                // the button in the frame's: a mark at (300, 8) on a card at (1, 1) puts the
                // button at (301, 9). Returning false leaves the event to the card as well.
                struct Place : QObject {
                    accounts_kit::AccountCard* card;
                    QToolButton* mark;
                    Place(accounts_kit::AccountCard* c, QToolButton* m) : QObject(m), card(c), mark(m) {}
                    bool eventFilter(QObject*, QEvent* e) override {
                        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) {
                            mark->setGeometry(card->menuMark().translated(card->pos()));
                            mark->raise();
                        }
                        return false;
                    }
                };
                // The button is the filter's parent, so the filter is deleted with the button it
                // moves.
                card->installEventFilter(new Place(card, menu));
                // The account is captured by copy, since `results` may be replaced while the card
                // is still there. back() carries it as a QVariant to the close callback below;
                // without a Navigator the tap does nothing.
                QObject::connect(frame, &QToolButton::clicked, frame, [a] {
                    if (Navigator* nav = Navigator::instance()) nav->back(QVariant::fromValue(a));
                });
                column->addWidget(frame);
            }
            // Takes the height left over, so a few cards stay together at the top.
            column->addStretch(1);
        });
        // Made after the box, whose constructor has already filled it once; from here on each
        // change of the results makes the cards again.
        list->watch(*results);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(list);
        body->addWidget(scroll, 1);
        v->addLayout(body, 1);
        query->setFocus();
        return view;
    };
    // Only a close that carries an account leads to `picked`; one whose value can't be read as an
    // AccountModel changes nothing, and neither does a close after the owner was destroyed.
    CloseCallback closed = [c, picked](const QVariant& value) {
        if (c && value.canConvert<AccountModel>()) picked(value.value<AccountModel>());
    };
    // The small form's search covers a small window as a sheet (else the full width, 0.8 high);
    // the large forms' is a dialog half the window wide.
    if (adaptive)
        CustomDialogue::showAdaptiveDialogue(context, std::move(content), std::move(closed), w, h * 8 / 10);
    else
        CustomDialogue::showDialogue(context, std::move(content), std::move(closed), w / 2, h * 8 / 10);
}

void showSuggestionPicker(const QString& kind, QWidget* context, std::function<void(const QString& title)> onPick) {
    // Any kind other than "complaints" reads the conditions. The casts to the shared base give
    // both branches one type, so the rest needs no distinction.
    auto* master = kind == QLatin1String("complaints")
                       ? static_cast<RepairSuggestionsController*>(
                             Registry::instance().findIfRegistered<RepairComplaintsController>())
                       : static_cast<RepairSuggestionsController*>(
                             Registry::instance().findIfRegistered<RepairConditionsController>());
    // A copy taken at opening: the dialog doesn't follow later changes of the master list, and it
    // opens empty when the controller isn't registered.
    const QList<RepairSuggestionModel> all = master ? master->items.value() : QList<RepairSuggestionModel>{};
    QWidget* window = context ? context->window() : nullptr;
    const int w = window ? window->width() : 1366, h = window ? window->height() : 768;
    // A width of exactly 768 counts as large. A 1366 x 768 window gives a dialog of 455 x 256, a
    // 700 x 900 one gives 560 x 540.
    const bool small = w < 768;
    CustomDialogue::showDialogue(
        context,
        [onPick, all] {
            auto* view = new QWidget;
            view->setObjectName(QStringLiteral("searchComplaintsView"));
            auto* v = new QVBoxLayout(view);
            v->setContentsMargins(10, 20, 10, 10);
            auto* row = new QHBoxLayout;
            auto* search = new QLineEdit;
            search->setObjectName(QStringLiteral("suggestionSearch"));
            search->setPlaceholderText(QStringLiteral("Search Here"));
            row->addWidget(search, 1);
            auto* go = new QToolButton;
            go->setObjectName(QStringLiteral("suggestionSearchButton"));
            go->setIcon(makeIcon(IconKind::search, Qt::white, 18));
            go->setFixedSize(50, 36);
            go->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 5px; }")
                                  .arg(ThemeHelper::primaryColor().name()));
            row->addWidget(go);
            v->addLayout(row);
            v->addWidget(dividerLine());
            // Shared because the lambdas below are copied into the connections: `filter` changes
            // the list and `paint` must see that same list, not a copy of its own.
            auto shown = std::make_shared<QList<RepairSuggestionModel>>(all);
            auto* rows = new QWidget;
            auto* rowsColumn = new QVBoxLayout(rows);
            rowsColumn->setContentsMargins(0, 0, 0, 0);
            // Draws the rows anew from `shown`, clearing the earlier ones together with the
            // stretch at their end, which would otherwise pile up.
            const auto paint = [onPick, shown, rowsColumn] {
                deleteLayoutRowsLater(rowsColumn);
                for (const RepairSuggestionModel& s : *shown) {
                    const QString title = s.title.value_or(QString());
                    auto* line = new QWidget;
                    auto* h = new QHBoxLayout(line);
                    h->setContentsMargins(0, 2, 0, 2);
                    h->addWidget(new CustomText(title), 1);
                    auto* plus = new QToolButton;
                    plus->setObjectName(QStringLiteral("suggestionAdd"));
                    plus->setAccessibleName(title);
                    plus->setIcon(makeIcon(IconKind::add, ThemeHelper::primaryColor(), 18));
                    plus->setToolTip(QStringLiteral("Add"));
                    // Reports the title and leaves the dialog open, so several can be added in one
                    // visit; tapping the same row twice reports it twice.
                    QObject::connect(plus, &QToolButton::clicked, plus, [onPick, title] { onPick(title); });
                    h->addWidget(plus);
                    rowsColumn->addWidget(line);
                }
                rowsColumn->addStretch(1);
            };
            // Searches `all`, not the rows on show, so shortening the text brings rows back. Case
            // is ignored and any part matches: "SCR" finds "Broken screen". A suggestion without a
            // title counts as empty text and matches only an empty query.
            const auto filter = [shown, all, paint](const QString& q) {
                shown->clear();
                for (const RepairSuggestionModel& s : all)
                    if (q.isEmpty() || s.title.value_or(QString()).toLower().contains(q.toLower())) shown->append(s);
                paint();
            };
            QObject::connect(search, &QLineEdit::textEdited, search, [filter](const QString& t) {
                if (!t.isEmpty()) filter(t);
            });
            // Unlike typing, the button passes an empty text on, and an empty query keeps every
            // suggestion: after emptying the field, this is what brings the full list back.
            QObject::connect(go, &QToolButton::clicked, go, [filter, search] { filter(search->text()); });
            paint();
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(rows);
            v->addWidget(scroll, 1);
            return view;
        },
        {}, small ? w * 8 / 10 : w / 3, small ? h * 6 / 10 : h / 3);
}

}  // namespace kemora::repairs_kit
