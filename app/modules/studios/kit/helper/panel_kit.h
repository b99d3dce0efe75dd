// The property panels of both template designers, as data: a panel is a caption, an accent colour
// and a list of rows, each a label, a control kind, the node (or style node) key it writes, how the
// typed text is read and what is redrawn after the write. One builder turns a row list into widgets
// for a node of either generation; each node kind is one row table, written once.
#pragma once

#include "app/data/pdf_studio.h"
#include "app/data/theme/color_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/studios/kit/helper/open_groups.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/collapsible_section.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoro/QCoroTask>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <variant>

namespace kemora::studios_kit::panel {

enum class Control {
    Text,       // any text
    Title,      // the element's title: every change goes to the host's title handler
    Unsigned,   // "^\d*\.?\d*", read as a decimal
    Signed,     // "^-?\d*\.?\d*", read as a decimal
    Whole,      // digits and one point allowed, only a whole number stored
    WholeFree,  // no filter, only a whole number stored (receipt column width)
    Colour,     // the stored colour text and a swatch opening the colour picker
    DropDown,
    Check,
    ValuePicker,  // the searchable placeholder picker with its clear button
    Heading,      // a caption, writes nothing
    Custom,       // built by the row's own `build`
    Group,        // a collapsible section holding `rows` (closed at first unless `open`)
};

// What a write redraws (combined with |). Store alone redraws nothing.
enum Refresh : int { Store = 0, Template = 1, Node = 2, Both = 3, Previews = 4 };

template <class N>
using Key = std::variant<std::monostate, std::optional<QString> N::*, std::optional<double> N::*,
                         std::optional<bool> N::*, std::optional<qint64> N::*>;

template <class N>
struct Host;

template <class N>
struct Row {
    QString label;
    Control control = Control::Text;
    Key<N> key;
    QString target;  // "" the element; else the `type` of the style node in `tableStyles`
    int refresh = Store;
    QStringList options;                          // drop-down entries
    QString unset;                                // shown while the key is unset; a check box: "on" ticks it
    bool sameRow = false;                         // stands beside the previous row
    std::function<bool(const N&)> shown;          // the row is built only when this answers true
    std::function<void(N&, bool)> alsoOnCheck;    // further flags a tick changes (the page rule)
    std::function<bool(const QString&)> accepts;  // a further parse rule; refused text shows `message`
    QString message;
    std::function<QList<TemplateValueModel>()> values;      // a value picker's entries (else the host's)
    std::function<QWidget*(N*, Host<N>&, QWidget*)> build;  // Control::Custom
    QString hint;                                           // a drop-down's text while nothing is chosen
    int decimals = -1;         // a number field shows this many decimals (else its shortest form)
    QList<Row<N>> rows;        // Control::Group: the rows inside
    bool open = false;         // Control::Group: starts opened
    bool besideTools = false;  // a column card's field: a 100 × 30 box beside its caption, on the tools' line
};

// A collapsible group of rows.
template <class N>
Row<N> group(const QString& label, QList<Row<N>> rows, bool open = false) {
    return Row<N>{.label = label, .control = Control::Group, .rows = std::move(rows), .open = open};
}

template <class N>
struct Panel {
    QString caption;
    QColor accent;
    QList<Row<N>> rows;
    QColor closeColour = QColor(0xFFE53935);  // the header's close icon
    // What the card stands on: the accent as a left rule (none), or its stripe over the first 2 % of
    // the width and the pane colour over the rest (pane: white, or 0xFF142438 when dark;
    // translucentPane: the white at 60 %).
    enum class Ground { none, pane, translucentPane } ground = Ground::none;
    // No card and no heading row: the rows alone, with a thin grey line along the left edge.
    bool bare = false;
};

// A panel of `table` by the element's type; null for a type without one.
template <class N>
const Panel<N>* panelOf(const QHash<QString, Panel<N>>& table, const QString& type) {
    const auto it = table.constFind(type);
    return it == table.constEnd() ? nullptr : &*it;
}

// "Fixed" excludes "Last Page" and "Tax Page"; those two may stand together.
template <class N>
void fixedRule(N& n, bool on) {
    if (on) n.isLastPage = n.isTaxPage = false;
}
template <class N>
void pageRule(N& n, bool on) {
    if (on) n.fixed = false;
}
template <class N>
Row<N> fixedRow(bool sameRow = true) {
    return {.label = "Fixed",
            .control = Control::Check,
            .key = &N::fixed,
            .refresh = Both,
            .sameRow = sameRow,
            .alsoOnCheck = fixedRule<N>};
}
template <class N>
QList<Row<N>> lastTaxRows() {
    return {
        {.label = "Last Page",
         .control = Control::Check,
         .key = &N::isLastPage,
         .refresh = Both,
         .alsoOnCheck = pageRule<N>},
        {.label = "Tax Page",
         .control = Control::Check,
         .key = &N::isTaxPage,
         .refresh = Both,
         .sameRow = true,
         .alsoOnCheck = pageRule<N>},
    };
}

// The four border boxes of an element (or of its style node `target`), two to a line.
template <class N>
QList<Row<N>> borderSides(const QString& target = {}) {
    return {
        {.label = "Left Border", .control = Control::Check, .key = &N::leftBorder, .target = target, .refresh = Both},
        {.label = "Right Border",
         .control = Control::Check,
         .key = &N::rightBorder,
         .target = target,
         .refresh = Both,
         .sameRow = true},
        {.label = "Top Border", .control = Control::Check, .key = &N::topBorder, .target = target, .refresh = Both},
        {.label = "Bottom Border",
         .control = Control::Check,
         .key = &N::bottomBorder,
         .target = target,
         .refresh = Both,
         .sameRow = true},
    };
}

// A sunken line between two rows.
template <class N>
Row<N> divider() {
    Row<N> row{.label = "", .control = Control::Custom};
    row.build = [](N*, Host<N>&, QWidget* parent) -> QWidget* {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    return row;
}

// What a panel needs of its designer.
template <class N>
struct Host {
    std::function<void(int refresh)> refresh;
    std::function<QCoro::Task<QString>(QString current)> pickColour;
    std::function<void()> removeElement;  // the header's close icon (asks first)
    std::function<void(const QString&)> onTitle;
    std::function<bool()> alive;  // the element is still in the template
    // The node of that id as the template holds it now (null: gone). A panel stays in place while
    // one of its fields is typed in, and the template's lists may have been copied (and moved)
    // since it was built, so a write looks its node up instead of keeping its address.
    std::function<N*(const QString& id)> find;
    // A table's columns: "Add New Heading", a column's "Remove" (both ask first), a move to a gap.
    std::function<void(const QString& tableId)> addHead;
    std::function<void(const QString& columnId)> removeColumn;
    std::function<void(const QString& tableId, int from, int gap)> moveColumn;
    // A heading group's "Add New Heading" (receipt tables of stored templates).
    std::function<void(const QString& groupId)> addGroupHead;
    QList<TemplateValueModel> values;
    // Where the panel is shown: the opened groups are remembered per place, and forgotten when that
    // place shows another element ("" the properties pane).
    QString scope;
};

// The editing calls both designers' controllers answer alike (`C`: its colour picker, its asked
// removals and column moves); none reaches the controller once it is gone.
template <class N, class C>
void wireEdits(Host<N>& host, QPointer<C> self, const QString& id) {
    host.pickColour = [self](QString current) -> QCoro::Task<QString> {
        if (!self) co_return current;
        co_return co_await self->showColorPicker(current);
    };
    host.removeElement = [self, id] {
        if (self) fire(self->confirmRemove(id));
    };
    host.alive = [self, id] { return self && self->findNode(id); };
    host.addHead = [self](const QString& tableId) {
        if (self) fire(self->addTableHead(tableId));
    };
    host.removeColumn = [self](const QString& columnId) {
        if (self) fire(self->confirmRemoveColumn(columnId));
    };
    host.moveColumn = [self](const QString& tableId, int from, int gap) {
        if (N* table = self ? self->findNode(tableId) : nullptr) self->moveTableColumn(*table, from, gap);
    };
}

inline int panelDepth = 0;  // > 0 while a panel is built inside another (an embedded child)

// The field that was being typed in when its write rebuilt the panel: the rebuilt panel gives it
// the focus back, so typing goes on.
inline QString pendingFocus;
inline int pendingCursor = 0;

// A stored number as the fields show it: shortest form, whole numbers with ".0".
inline QString numberText(double v) {
    QString s = QString::number(v, 'g', 15);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

// A node's list of either generation (the second keeps "absent" apart from "empty").
template <class T>
QList<T>* listOf(std::optional<QList<T>>& list) {
    return list ? &*list : nullptr;
}
template <class T>
QList<T>* listOf(QList<T>& list) {
    return &list;
}

// The node of `id` anywhere in `list`: children, footer cells and style nodes.
template <class N>
N* findDeep(QList<N>* list, const QString& id) {
    if (!list || id.isEmpty()) return nullptr;
    for (N& n : *list) {
        if (n.id && *n.id == id) return &n;
        for (QList<N>* inner : {listOf(n.children), listOf(n.tableFooter), listOf(n.tableStyles)})
            if (N* found = findDeep(inner, id)) return found;
    }
    return nullptr;
}

// The node a control writes, looked up when it writes (see Host::find); a node without an id, or a
// host that cannot look up, keeps the address the panel was built with.
template <class N>
std::function<N*()> liveNode(Host<N>& host, N* built) {
    const QString id = built && built->id ? *built->id : QString();
    if (id.isEmpty() || !host.find) return [built] { return built; };
    return [find = host.find, id] { return find(id); };
}

// The first style node of `type` in the node's `tableStyles`, or null.
template <class N>
N* styleNode(N* node, const QString& type) {
    QList<N>* styles = node ? listOf(node->tableStyles) : nullptr;
    if (!styles) return nullptr;
    for (N& s : *styles)
        if (s.type.value_or(QString()) == type) return &s;
    return nullptr;
}

template <class N>
N* targetOf(N* node, const Row<N>& row) {
    return row.target.isEmpty() ? node : styleNode(node, row.target);
}

// The object name a row's control carries: its label, after its style node's type when it has one.
template <class N>
QString controlName(const Row<N>& row) {
    if (row.label.isEmpty() && row.control == Control::Title) return QStringLiteral("title");
    return row.target.isEmpty() ? row.label : row.target + QLatin1Char('/') + row.label;
}

template <class N>
std::optional<QString> textOf(N* n, const Key<N>& key) {
    if (!n) return std::nullopt;
    if (auto* k = std::get_if<std::optional<QString> N::*>(&key)) return n->**k;
    if (auto* k = std::get_if<std::optional<double> N::*>(&key))
        return (n->**k) ? std::optional<QString>(numberText(*(n->**k))) : std::nullopt;
    if (auto* k = std::get_if<std::optional<qint64> N::*>(&key))
        return (n->**k) ? std::optional<QString>(QString::number(*(n->**k))) : std::nullopt;
    return std::nullopt;
}

// The text a field shows for the row's key: a number with the row's decimals when it has them.
template <class N>
std::optional<QString> shownText(N* n, const Row<N>& row) {
    if (row.decimals >= 0 && n)
        if (auto* k = std::get_if<std::optional<double> N::*>(&row.key))
            return (n->**k) ? std::optional<QString>(QString::number(*(n->**k), 'f', row.decimals)) : std::nullopt;
    return textOf(n, row.key);
}

template <class N>
std::optional<bool> flagOf(N* n, const Key<N>& key) {
    if (!n) return std::nullopt;
    if (auto* k = std::get_if<std::optional<bool> N::*>(&key)) return n->**k;
    return std::nullopt;
}

template <class N>
void setFlag(N* n, const Key<N>& key, bool on) {
    if (auto* k = std::get_if<std::optional<bool> N::*>(&key); k && n) n->** k = on;
}

// Stores typed text by the row's parse rule; false when the text is refused (nothing stored).
template <class N>
bool storeText(N* n, const Row<N>& row, const QString& text) {
    if (!n) return false;
    if (row.accepts && !row.accepts(text)) return false;
    if (auto* k = std::get_if<std::optional<QString> N::*>(&row.key)) {
        n->** k = text;
        return true;
    }
    if (auto* k = std::get_if<std::optional<double> N::*>(&row.key)) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || text.endsWith(QLatin1Char('-'))) return false;
        n->** k = v;
        return true;
    }
    if (auto* k = std::get_if<std::optional<qint64> N::*>(&row.key)) {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok) return false;
        n->** k = v;
        return true;
    }
    return false;
}

inline QLabel* rowCaption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(10);
    l->setFont(f);
    l->setMinimumWidth(20);  // four captions in one row clip rather than widen the pane
    l->setToolTip(text);
    return l;
}

template <class N>
QWidget* buildControl(const Row<N>& row, N* node, Host<N>& host, QWidget* parent) {
    N* t = targetOf(node, row);
    const QString name = controlName(row);
    const std::function<N*()> live = liveNode(host, node);
    auto after = [&host, r = row.refresh] {
        if (host.refresh && r != Store) host.refresh(r);
    };
    switch (row.control) {
        case Control::Heading: {
            auto* l = new QLabel(row.label, parent);
            l->setObjectName(name);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            return l;
        }
        case Control::Custom:
            return row.build ? row.build(node, host, parent) : new QWidget(parent);
        case Control::Check: {
            auto* box = new QCheckBox(row.label, parent);
            box->setObjectName(name);
            box->setMinimumWidth(40);  // a narrow pane clips a long label instead of scrolling sideways
            box->setToolTip(row.label);
            box->setChecked(flagOf(t, row.key).value_or(row.unset == QLatin1String("on")));
            Row<N> r = row;
            QObject::connect(box, &QCheckBox::clicked, box, [r, live, after](bool on) {
                N* target = targetOf(live(), r);
                setFlag(target, r.key, on);
                if (target && r.alsoOnCheck) r.alsoOnCheck(*target, on);
                after();
            });
            return box;
        }
        case Control::DropDown: {
            const QString current = textOf(t, row.key).value_or(row.unset);
            Row<N> r = row;
            QWidget* w = customDropDown(
                row.label, row.options,
                [r, live, after](const QString& picked) {
                    if (N* target = targetOf(live(), r); target)
                        if (auto* k = std::get_if<std::optional<QString> N::*>(&r.key)) target->** k = picked;
                    after();
                },
                current, parent);
            w->setObjectName(name);
            if (QComboBox* box = dropDownOf(w)) {  // narrow panes: the list, not the pane, gives way
                box->setMinimumContentsLength(3);
                box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                if (!row.hint.isEmpty()) box->setPlaceholderText(row.hint);
            }
            return w;
        }
        case Control::Colour: {
            auto* line = new QWidget(parent);
            line->setObjectName(name);
            auto* h = new QHBoxLayout(line);
            h->setContentsMargins(0, 2, 0, 2);
            h->addWidget(rowCaption(row.label, line));
            h->addStretch(1);
            const QString stored = textOf(t, row.key).value_or(QString());
            auto* text = new QLabel(stored, line);
            text->setStyleSheet(QStringLiteral("color: grey;"));
            h->addWidget(text);
            auto* swatch = new QPushButton(line);
            swatch->setObjectName(QStringLiteral("swatch"));
            swatch->setFixedSize(20, 20);
            const QString shownText = stored.isEmpty() ? row.unset : stored;
            const QColor colour = parseColorText(shownText).value_or(QColor(Qt::transparent));
            swatch->setStyleSheet(QStringLiteral("border-radius: 10px; border: 1px solid #B0B0B0; background: %1;")
                                      .arg(colour.name(QColor::HexArgb)));
            h->addWidget(swatch);
            Row<N> r = row;
            QObject::connect(swatch, &QPushButton::clicked, swatch, [r, live, &host, stored] {
                if (!host.pickColour) return;
                auto refresh = host.refresh;
                fire([](Row<N> r, std::function<N*()> live, std::function<void(int)> refresh,
                        std::function<bool()> alive, QCoro::Task<QString> picking) -> QCoro::Task<> {
                    const QString picked = co_await std::move(picking);
                    if (alive && !alive()) co_return;  // the element went while the picker was open
                    if (N* target = targetOf(live(), r); target)
                        if (auto* k = std::get_if<std::optional<QString> N::*>(&r.key)) target->** k = picked;
                    if (refresh) refresh(r.refresh | Previews | Node);
                }(r, live, refresh, host.alive, host.pickColour(stored)));
            });
            return line;
        }
        case Control::ValuePicker: {
            auto* line = new QWidget(parent);
            line->setObjectName(name);
            auto* v = new QVBoxLayout(line);
            v->setContentsMargins(0, 0, 0, 0);
            if (!row.label.isEmpty()) v->addWidget(rowCaption(row.label, line));
            auto* h = new QHBoxLayout;
            v->addLayout(h);
            const QList<TemplateValueModel> entries = row.values ? row.values() : host.values;
            Row<N> r = row;
            auto* search = new ValueDropDownSearch(
                entries,
                [r, live](const TemplateValueModel& e) {
                    if (N* target = targetOf(live(), r); target)
                        if (auto* k = std::get_if<std::optional<QString> N::*>(&r.key)) target->** k = e.value;
                },
                nullptr, nullptr, line);
            search->setObjectName(QStringLiteral("search"));
            // A listed placeholder shows by its caption; any other value (a caption typed around a
            // placeholder, "Bill No: $invoiceNumber") as it is stored, so the field never hides what prints.
            const QString stored = textOf(t, row.key).value_or(QString());
            if (!stored.isEmpty()) {
                search->lineEdit()->setText(stored);
                for (const TemplateValueModel& e : entries)
                    if (e.value == stored) {
                        search->lineEdit()->setText(e.title);
                        break;
                    }
            }
            h->addWidget(search, 1);
            auto* clear = new QPushButton(line);
            clear->setIcon(makeIcon(IconKind::refresh, ThemeHelper::primaryColor(), 18));
            clear->setToolTip(QStringLiteral("Clear"));
            clear->setObjectName(QStringLiteral("clear"));
            clear->setFixedWidth(30);
            QObject::connect(clear, &QPushButton::clicked, clear, [r, live, &host] {
                if (N* target = targetOf(live(), r); target)
                    if (auto* k = std::get_if<std::optional<QString> N::*>(&r.key)) target->** k = QString();
                if (host.refresh) host.refresh(Node);
            });
            h->addWidget(clear);
            return line;
        }
        default:
            break;
    }
    // The text and number fields.
    const std::optional<QString> stored = shownText(t, row);
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    if (!row.label.isEmpty()) v->addWidget(rowCaption(row.label, box));
    auto* edit = new QLineEdit(stored.value_or(row.unset), box);
    edit->setObjectName(QStringLiteral("field"));
    edit->setMinimumWidth(40);
    static const QRegularExpression unsignedRule(QStringLiteral("^\\d*\\.?\\d*$"));
    static const QRegularExpression signedRule(QStringLiteral("^-?\\d*\\.?\\d*$"));
    if (row.control == Control::Unsigned || row.control == Control::Whole)
        edit->setValidator(new QRegularExpressionValidator(unsignedRule, edit));
    else if (row.control == Control::Signed)
        edit->setValidator(new QRegularExpressionValidator(signedRule, edit));
    v->addWidget(edit);
    QLabel* message = nullptr;
    if (!row.message.isEmpty()) {
        message = new QLabel(row.message, box);
        message->setObjectName(QStringLiteral("message"));
        message->setStyleSheet(QStringLiteral("color: #D32F2F;"));
        message->setVisible(false);
        v->addWidget(message);
    }
    Row<N> r = row;
    if (row.control == Control::Title) {
        edit->setText(node && node->title ? *node->title : QString());
        QObject::connect(edit, &QLineEdit::textEdited, box, [&host, edit, name](const QString& text) {
            pendingFocus = name;
            pendingCursor = edit->cursorPosition();
            if (host.onTitle) host.onTitle(text);
            if (edit->hasFocus()) pendingFocus.clear();  // the panel stayed in place
        });
        return box;
    }
    QObject::connect(edit, &QLineEdit::textEdited, box, [r, live, after, message, edit, name](const QString& text) {
        const bool stored = storeText(targetOf(live(), r), r, text);
        if (message) message->setVisible(!stored && r.accepts && !r.accepts(text));
        if (stored && r.refresh != Store) {
            pendingFocus = name;
            pendingCursor = edit->cursorPosition();
            after();
            if (edit->hasFocus()) pendingFocus.clear();  // the panel stayed in place
        }
    });
    return box;
}

// Lays `rows` out in `column`, a row marked `sameRow` beside the one before it; a group becomes a
// collapsible section whose rows are laid out inside it. `path` names the enclosing groups.
template <class N>
void addRows(const QList<Row<N>>& rows, N* node, Host<N>& host, QWidget* parent, QVBoxLayout* column,
             const QString& path) {
    QHBoxLayout* pair = nullptr;
    const QString nodeId = node && node->id ? *node->id : QString();
    for (const Row<N>& row : rows) {
        if (row.control == Control::Group) {
            const QString key = nodeId + QLatin1Char('\n') + path + QLatin1Char('/') + row.label;
            const QString scope = host.scope;
            const bool open = row.open || studios_kit::panel::openGroups[scope].open.contains(key);
            auto* section = new CollapsibleSection(row.label, open, parent);
            section->setObjectName(controlName(row));
            QObject::connect(section, &CollapsibleSection::toggled, section, [scope, key](bool on) {
                if (on)
                    studios_kit::panel::openGroups[scope].open.insert(key);
                else
                    studios_kit::panel::openGroups[scope].open.remove(key);
            });
            addRows(row.rows, node, host, section->bodyWidget(), section->body(), path + QLatin1Char('/') + row.label);
            column->addWidget(section);
            pair = nullptr;
            continue;
        }
        if (row.shown && !(targetOf(node, row) && row.shown(*targetOf(node, row)))) continue;
        QWidget* w = buildControl(row, node, host, parent);
        if (row.sameRow && pair) {
            pair->addWidget(w, 1);
            continue;
        }
        pair = new QHBoxLayout;
        pair->setSpacing(10);
        pair->addWidget(w, 1);
        column->addLayout(pair);
    }
}

// The card: the element header (caption, close icon), then the rows, pairs side by side.
template <class N>
QWidget* buildPanel(const Panel<N>& panel, N* node, Host<N> hostIn, QWidget* parent) {
    // A place that now shows another element starts with every group closed.
    const QString nodeId = node && node->id ? *node->id : QString();
    if (panelDepth == 0) {
        studios_kit::panel::OpenGroups& groups = studios_kit::panel::openGroups[hostIn.scope];
        if (groups.nodeId != nodeId) {
            groups.nodeId = nodeId;
            groups.open.clear();
        }
    }
    struct Depth {
        Depth() { ++panelDepth; }
        ~Depth() { --panelDepth; }
    } depth;
    auto* card = new QWidget(parent);
    card->setObjectName(QStringLiteral("elementPanel"));
    auto* hostStore = new QObject(card);  // the host lives as long as the card
    auto* host = new Host<N>(std::move(hostIn));
    QObject::connect(hostStore, &QObject::destroyed, [host] { delete host; });
    card->setAttribute(Qt::WA_StyledBackground, true);
    using Ground = typename Panel<N>::Ground;
    if (panel.bare) {
        card->setStyleSheet(QStringLiteral("#elementPanel { border-left: 1px solid rgba(128, 128, 128, 128); }"));
    } else if (panel.ground == Ground::none) {
        card->setStyleSheet(QStringLiteral("#elementPanel { border-left: 4px solid %1; border-radius: 6px; }")
                                .arg(panel.accent.name(QColor::HexArgb)));
    } else {
        QColor pane = getThemeStatus() ? QColor(Qt::white) : QColor::fromRgba(0xFF142438);
        if (panel.ground == Ground::translucentPane && getThemeStatus()) pane.setAlphaF(0.6);
        const QString accent = panel.accent.name(QColor::HexArgb), ground = pane.name(QColor::HexArgb);
        card->setStyleSheet(QStringLiteral("#elementPanel { border-radius: 6px; background: qlineargradient(x1:0, "
                                           "y1:0, x2:1, y2:0, stop:0 %1, stop:0.02 %1, stop:0.0201 %2, stop:1 %2); }")
                                .arg(accent, ground));
    }
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 5, 20, 5);
    column->setSpacing(8);
    if (panel.bare) {
        addRows(panel.rows, node, *host, card, column, QString());
        column->addStretch(1);
        return card;
    }
    auto* header = new QHBoxLayout;
    auto* caption = new QLabel(panel.caption, card);
    caption->setObjectName(QStringLiteral("elementHeading"));
    QFont f = caption->font();
    f.setPointSize(13);
    f.setBold(true);
    caption->setFont(f);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(panel.accent.name(QColor::HexArgb)));
    header->addWidget(caption);
    header->addStretch(1);
    auto* close = new QPushButton(card);
    close->setObjectName(QStringLiteral("removeElement"));
    close->setIcon(makeIcon(IconKind::close, readableInk(panel.closeColour, kReadableText), 18));
    close->setFixedSize(26, 26);
    close->setFlat(true);
    close->setStyleSheet(QStringLiteral("border: none;"));
    QObject::connect(close, &QPushButton::clicked, close, [host] {
        if (host->removeElement) host->removeElement();
    });
    header->addWidget(close);
    column->addLayout(header);
    addRows(panel.rows, node, *host, card, column, QString());
    column->addStretch(1);
    if (!pendingFocus.isEmpty()) {
        if (auto* box = card->findChild<QWidget*>(pendingFocus))
            if (auto* edit = box->findChild<QLineEdit*>(QStringLiteral("field"))) {
                edit->setFocus();
                edit->setCursorPosition(pendingCursor);
            }
        pendingFocus.clear();
    }
    return card;
}

// One column's card: the rows `rows` gives for a head, then its tools: the left / right moves (`tableId`
// and `index` name its place), "Remove" and, when `handle`, the grip it is dragged by.
template <class N>
QFrame* columnCard(N* head, const QList<Row<N>>& rows, Host<N>& host, const QString& tableId, int index, bool moves,
                   DragHandle** handle, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("head%1").arg(index));
    card->setFrameShape(QFrame::StyledPanel);
    auto* cv = new QVBoxLayout(card);
    QList<Row<N>> above, beside;
    for (const Row<N>& r : rows) (r.besideTools ? beside : above) << r;
    addRows(above, head, host, card, cv, QStringLiteral("head%1").arg(index));
    auto* tools = new QHBoxLayout;
    for (const Row<N>& r : beside) {
        QWidget* w = buildControl(r, head, host, card);
        if (auto* line = qobject_cast<QBoxLayout*>(w->layout())) {
            line->setDirection(QBoxLayout::LeftToRight);
            line->setSpacing(8);
        }
        if (auto* edit = w->findChild<QLineEdit*>(QStringLiteral("field"))) edit->setFixedSize(100, 30);
        tools->addWidget(w);
    }
    tools->addStretch(1);
    if (moves && host.moveColumn) {
        auto* left = new QPushButton(card);
        left->setIcon(makeIcon(IconKind::chevronLeft, ThemeHelper::primaryColor(), 18));
        left->setObjectName(QStringLiteral("moveLeft"));
        auto* right = new QPushButton(card);
        right->setIcon(makeIcon(IconKind::chevronRight, ThemeHelper::primaryColor(), 18));
        right->setObjectName(QStringLiteral("moveRight"));
        for (QPushButton* b : {left, right}) {
            b->setFixedWidth(32);
            tools->addWidget(b);
        }
        QObject::connect(left, &QPushButton::clicked, card,
                         [&host, tableId, index] { host.moveColumn(tableId, index, index - 1); });
        QObject::connect(right, &QPushButton::clicked, card,
                         [&host, tableId, index] { host.moveColumn(tableId, index, index + 2); });
    }
    auto* remove = new QPushButton(QStringLiteral("Remove"), card);
    remove->setIcon(makeIcon(IconKind::close, QColor(0xFFE53935), 16));
    remove->setObjectName(QStringLiteral("removeColumn"));
    remove->setStyleSheet(QStringLiteral("color: #E53935;"));
    const QString id = head->id.value_or(QString());
    QObject::connect(remove, &QPushButton::clicked, card, [&host, id] {
        if (host.removeColumn) host.removeColumn(id);
    });
    tools->addWidget(remove);
    if (handle) {
        *handle = new DragHandle(card);
        tools->addWidget(*handle);
    }
    cv->addLayout(tools);
    return card;
}

// A reorderable list of head cards: a card is dragged by its grip only; while it moves a line
// marks the gap it would land in, and the drop moves the head (with its footer cell) there.
class HeadCardList : public QWidget {
public:
    explicit HeadCardList(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("headCards"));
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_marker = new QFrame(this);
        m_marker->setObjectName(QStringLiteral("dropMarker"));
        m_marker->setFixedHeight(3);
        m_marker->setStyleSheet(QStringLiteral("background: #1565C0;"));
        m_marker->hide();
    }
    QVBoxLayout* cards() const { return m_layout; }
    // `position`: the head's place in the table's list (cards of other nodes count there too).
    void addCard(QWidget* card, int position, DragHandle* handle, std::function<void(int from, int gap)> drop) {
        m_layout->addWidget(card);
        m_places.append({card, position});
        if (!handle) return;
        handle->onStart = [this, card](QPoint global) {
            card->setStyleSheet(
                QStringLiteral("QFrame#%1 { background: rgba(21, 101, 192, 0.12); }").arg(card->objectName()));
            showMarker(global);
        };
        handle->onMove = [this](QPoint global) { showMarker(global); };
        handle->onDrop = [this, card, position, drop](QPoint global) {
            m_marker->hide();
            card->setStyleSheet(QString());
            const int gap = gapAt(mapFromGlobal(global).y());
            // The move rebuilds the panel, this list and the grip included: leave the handler first.
            QTimer::singleShot(0, [drop, position, gap] { drop(position, gap); });
        };
    }
    // The gap a drop at `y` falls into, counted in the table's list: before the first card whose
    // middle is below `y`, else after the last.
    int gapAt(int y) const {
        for (const Place& p : m_places)
            if (p.card->geometry().center().y() > y) return p.position;
        return m_places.isEmpty() ? 0 : m_places.last().position + 1;
    }

private:
    void showMarker(QPoint global) {
        const int y = mapFromGlobal(global).y();
        int at = 0;
        for (const Place& p : m_places) {
            if (p.card->geometry().center().y() > y) break;
            at = p.card->geometry().bottom() + m_layout->spacing() / 2;
        }
        m_marker->setGeometry(0, qMax(0, at - 1), width(), 3);
        m_marker->show();
        m_marker->raise();
    }
    struct Place {
        QWidget* card;
        int position;
    };
    QVBoxLayout* m_layout;
    QFrame* m_marker;
    QList<Place> m_places;
};

// The editor of one node of a table's head list: a column ("tbHead") gets its card; a group of
// columns ("tablerow", found in stored receipts) gets a "Table Heading" section with the editors of
// its own nodes and an "Add New Heading"; any other node gets nothing.
template <class N>
QWidget* headEditor(N* head, const QList<Row<N>>& rows, Host<N>& host, int index, QWidget* parent) {
    const QString type = head->type.value_or(QString());
    if (type == QLatin1String("tbHead")) return columnCard(head, rows, host, QString(), index, false, nullptr, parent);
    if (type != QLatin1String("tablerow")) return nullptr;
    const QString groupId = head->id.value_or(QString());
    const QString key = groupId + QStringLiteral("\nTable Heading");
    const QString scope = host.scope;
    auto* section = new CollapsibleSection(QStringLiteral("Table Heading"),
                                           studios_kit::panel::openGroups[scope].open.contains(key), parent);
    section->setObjectName(QStringLiteral("group%1").arg(index));
    QObject::connect(section, &CollapsibleSection::toggled, section, [scope, key](bool on) {
        if (on)
            studios_kit::panel::openGroups[scope].open.insert(key);
        else
            studios_kit::panel::openGroups[scope].open.remove(key);
    });
    QList<N>* children = listOf(head->children);
    for (int i = 0; children && i < children->size(); ++i)
        if (QWidget* w = headEditor(&(*children)[i], rows, host, i, section->bodyWidget()))
            section->body()->addWidget(w);
    auto* add = new QPushButton(makeIcon(IconKind::add, QColor(0xFF1565C0), 16), QStringLiteral("Add New Heading"),
                                section->bodyWidget());
    add->setObjectName(QStringLiteral("addGroupHeading"));
    add->setStyleSheet(QStringLiteral("color: #1565C0;"));
    QObject::connect(add, &QPushButton::clicked, add, [&host, groupId] {
        if (host.addGroupHead) host.addGroupHead(groupId);
    });
    section->body()->addWidget(add, 0, Qt::AlignRight);
    return section;
}

// The "Heading" section of a table: an editor per node of its head list, of the rows `headRows`
// gives for the table (written once per generation), then "Add New Heading". With `draggable` the
// columns are reordered by the grip on their cards.
template <class N>
Row<N> headingSection(std::function<QList<Row<N>>(N* table)> headRows, bool draggable = false) {
    Row<N> row{.label = QStringLiteral("Heading"), .control = Control::Custom};
    row.build = [headRows, draggable](N* table, Host<N>& host, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("heading"));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        const QList<Row<N>> rows = headRows(table);
        QList<N>* columns = listOf(table->children);
        const int n = columns ? int(columns->size()) : 0;
        const QString tableId = table->id.value_or(QString());
        auto* list = new HeadCardList(box);
        for (int i = 0; i < n; ++i) {
            N* head = &(*columns)[i];
            if (head->type.value_or(QString()) != QLatin1String("tbHead")) {
                if (QWidget* w = headEditor(head, rows, host, i, list)) list->addCard(w, i, nullptr, {});
                continue;
            }
            DragHandle* handle = nullptr;
            QFrame* card = columnCard(head, rows, host, tableId, i, true, draggable ? &handle : nullptr, list);
            auto move = host.moveColumn;
            list->addCard(card, i, handle, [move, tableId](int from, int gap) {
                if (move) move(tableId, from, gap);
            });
        }
        v->addWidget(list);
        auto* add = new QPushButton(makeIcon(IconKind::add, box->palette().color(QPalette::ButtonText), 16),
                                    QStringLiteral("Add New Heading"), box);
        add->setObjectName(QStringLiteral("addHeading"));
        QObject::connect(add, &QPushButton::clicked, add, [&host, tableId] {
            if (host.addHead) host.addHead(tableId);
        });
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        line->addWidget(add);
        v->addLayout(line);
        return box;
    };
    return row;
}

// The "Footer" section: field i, captioned with column i's title, writes footer cell i; without a
// cell i the field starts empty and stores nothing.
template <class N>
Row<N> footerSection() {
    Row<N> row{.label = QStringLiteral("Footer"), .control = Control::Custom};
    row.build = [](N* table, Host<N>& host, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("footer"));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        QList<N>* columns = listOf(table->children);
        QList<N>* cells = listOf(table->tableFooter);
        const int n = columns ? int(columns->size()) : 0;
        for (int i = 0; i < n; ++i) {
            N* cell = cells && i < cells->size() ? &(*cells)[i] : nullptr;
            const Row<N> r{
                .label = columns->at(i).title.value_or(QString()), .control = Control::Text, .key = &N::title};
            QWidget* w = buildControl(r, cell, host, box);
            w->setObjectName(QStringLiteral("footer%1").arg(i));
            v->addWidget(w);
        }
        return box;
    };
    return row;
}

// Row V2: the title and the value each added as a part; the parts as chips; the separator, which
// an emptied field does not clear.
template <class N>
Row<N> rowPartsSection(const QString& titleLabel) {
    Row<N> row{.label = QStringLiteral("Parts"), .control = Control::Custom};
    row.build = [titleLabel](N* node, Host<N>& host, QWidget* parent) -> QWidget* {
        auto* box = new QWidget(parent);
        box->setObjectName(QStringLiteral("rowV2"));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        const std::function<N*()> live = liveNode(host, node);
        auto addPart = [live, &host](std::optional<QString> N::*key) {
            N* now = live();
            if (!now) return;
            const QString text = (now->*key).value_or(QString());
            if (text.isEmpty()) return;
            now->valuesList.append(text);
            now->*key = QString();
            if (host.refresh) host.refresh(Template);
        };
        // The add buttons: a plus icon of 20 on the primary colour, 50 wide, 5 from their field.
        auto plusButton = [box](const char* name, std::function<void()> tap) {
            auto* b = new IconButtonTo(ThemeHelper::primaryColor(), Qt::white, QColor(Qt::white), std::move(tap),
                                       {.icon = IconKind::add, .iconsize = 20, .showBorder = false}, box);
            b->setObjectName(QLatin1String(name));
            b->setFixedWidth(50);
            return b;
        };
        auto* titleLine = new QHBoxLayout;
        titleLine->setSpacing(5);
        // The title goes through the host's title handler, as every element's title does.
        titleLine->addWidget(buildControl(Row<N>{.label = titleLabel, .control = Control::Title}, node, host, box), 1);
        titleLine->addWidget(plusButton("addTitle", [addPart] { addPart(&N::title); }), 0, Qt::AlignBottom);
        v->addLayout(titleLine);
        auto* valueLine = new QHBoxLayout;
        valueLine->setSpacing(5);
        QWidget* picker =
            buildControl(Row<N>{.label = QStringLiteral("Value"), .control = Control::ValuePicker, .key = &N::value},
                         node, host, box);
        if (auto* clear = picker->findChild<QPushButton*>(QStringLiteral("clear"))) clear->hide();
        valueLine->addWidget(picker, 1);
        valueLine->addWidget(plusButton("addValue", [addPart] { addPart(&N::value); }), 0, Qt::AlignBottom);
        v->addLayout(valueLine);
        // The parts as chips, wrapping onto further lines; a chip's red cross removes its part.
        auto* chipArea = new QWidget(box);
        chipArea->setObjectName(QStringLiteral("chips"));
        auto* chips = new FlowLayout(chipArea, 6);
        for (int i = 0; i < node->valuesList.size(); ++i) {
            auto* chip = new QFrame(chipArea);
            chip->setObjectName(QStringLiteral("chipBox%1").arg(i));
            chip->setStyleSheet(
                QStringLiteral("QFrame#chipBox%1 { background: rgba(21, 101, 192, 0.2); border-radius: 12px; }")
                    .arg(i));
            auto* h = new QHBoxLayout(chip);
            h->setContentsMargins(10, 2, 4, 2);
            h->setSpacing(4);
            h->addWidget(new QLabel(node->valuesList.at(i), chip));
            auto* cancel = new QPushButton(chip);
            cancel->setObjectName(QStringLiteral("chip%1").arg(i));
            cancel->setIcon(makeIcon(IconKind::close, QColor(0xFFE53935), 14));
            cancel->setFixedSize(20, 20);
            cancel->setStyleSheet(QStringLiteral("border: none;"));
            QObject::connect(cancel, &QPushButton::clicked, cancel, [live, &host, i] {
                if (N* now = live(); now && i < now->valuesList.size()) now->valuesList.removeAt(i);
                if (host.refresh) host.refresh(Template);
            });
            h->addWidget(cancel);
            chips->addWidget(chip);
        }
        v->addWidget(chipArea);
        return box;
    };
    return row;
}

}  // namespace kemora::studios_kit::panel
