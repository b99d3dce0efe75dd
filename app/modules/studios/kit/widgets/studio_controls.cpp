/*
 * Builds the designers' input widgets and reports what the user does with them through callbacks.
 * The text fields listen to textEdited, which Qt sends for the user's edits but not for setText,
 * so the code can correct or fill a field without calling itself again. The search field keeps its
 * offered entries and the popup's model row for row alike, and a choice is looked up by its row.
 * The drag handle keeps only a flag between press and release and leaves the moving to its
 * callbacks.
 */
#include "app/modules/studios/kit/widgets/studio_controls.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/widget_style.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kemora::studios_kit {

namespace {

constexpr int kFieldHeight = 32;

// Compact and filled, in the theme's field colours.
void styleField(QLineEdit* edit) {
    edit->setFixedHeight(kFieldHeight);
    edit->setFont(appFont(13));
    // getThemeStatus is true for the light theme, so dark is its opposite.
    const bool dark = !getThemeStatus();
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, dark ? ThemeHelper::getDarkThemeColor(3) : QColor(0xFFEBECF1));
    p.setColor(QPalette::Text, dark ? QColor(Qt::white) : QColor(0xFF071524));
    edit->setPalette(p);
    edit->setFrame(false);
    edit->setTextMargins(8, 0, 8, 0);
}

// The enter key moves on to the next field, as on the panels' forms.
void focusNextOnReturn(QLineEdit* edit) {
    // The field is sender and context at once, so the connection ends with it. The search field
    // doesn't use this helper, as Enter there takes the highlighted suggestion.
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit] {
        if (QWidget* next = edit->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
    });
}

// Caption over sample, the highlighted row in the theme's focus colour.
class SuggestionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Room for the two lines paint draws. The popup's limits are worked out from this 44, so a
    // change here has to be made there too.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {200, 44}; }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        // A factor of 100 leaves the highlight colour as it is and 160 lightens it, so a selected
        // row stands out from one merely under the pointer; selection wins when both apply.
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
            p->fillRect(option.rect,
                        option.palette.highlight().color().lighter(option.state & QStyle::State_Selected ? 100 : 160));
        const QRect r = option.rect.adjusted(10, 4, -10, -4);
        p->setFont(appFont(13, 500));
        p->setPen(option.palette.text().color());
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        p->setFont(appFont(11));
        p->setPen(option.palette.placeholderText().color());
        p->drawText(r, Qt::AlignLeft | Qt::AlignBottom, index.data(Qt::UserRole + 1).toString());
        p->restore();
    }
};

}  // namespace

QString numberOnlyPrefix(const QString& text) {
    // Each part of the pattern may be empty, so it matches any text, if need be with nothing: ".5"
    // stays ".5", "1,5" gives "1" and "-3" gives "". The static pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^\\d*\\.?\\d*"));
    return pattern.match(text).captured(0);
}

// ---- CustomTextField ---------------------------------------------------------------------------

CustomTextField::CustomTextField(CustomTextFieldOptions options, TextChanged onChanged, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(options.initValue, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!options.title.isEmpty()) {
        m_caption = new QLabel(options.title, this);
        m_caption->setFont(appFont(12));
        column->addWidget(m_caption);
        column->addSpacing(5);
    }
    styleField(m_edit);
    column->addWidget(m_edit);
    column->addSpacing(8);
    focusNextOnReturn(m_edit);
    // Copied out because the handler outlives the options, which end with the constructor. The
    // filter acts on edits only; the start text is shown as given.
    const bool numberOnly = options.isNumberOnly;
    connect(m_edit, &QLineEdit::textEdited, this,
            [this, numberOnly, onChanged = std::move(onChanged)](const QString& typed) {
                QString text = typed;
                if (numberOnly) {
                    text = numberOnlyPrefix(typed);
                    if (text != typed) {
                        // setText moves the cursor to the end, so its place is noted first and
                        // held within the shorter text. Typing "a" after "12" gives "12a" with the
                        // cursor at 3; the field goes back to "12" with the cursor at 2.
                        const int cursor = std::min<int>(m_edit->cursorPosition(), text.size());
                        m_edit->setText(text);
                        m_edit->setCursorPosition(cursor);
                    }
                }
                // Gets the filtered text, so the caller sees what the field shows. It is called
                // even when the filter has brought back the former text.
                if (onChanged) onChanged(text);
            });
}

// An empty result means the text passes; blanks count as text.
QString CustomTextField::validationError() const {
    return m_edit->text().isEmpty() ? QStringLiteral("This field can't be empty") : QString();
}

// ---- CustomTextFieldTable ----------------------------------------------------------------------

CustomTextFieldTable::CustomTextFieldTable(const QString& initValue, TextChanged onChanged, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(initValue, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    styleField(m_edit);
    column->addWidget(m_edit);
    focusNextOnReturn(m_edit);
    connect(m_edit, &QLineEdit::textEdited, this, [onChanged = std::move(onChanged)](const QString& text) {
        if (onChanged) onChanged(text);
    });
}

QString CustomTextFieldTable::validationError() const {
    return m_edit->text().isEmpty() ? QStringLiteral("Field Required") : QString();
}

// ---- ValueDropDownSearch -----------------------------------------------------------------------

ValueDropDownSearch::ValueDropDownSearch(QList<TemplateValueModel> entries, Chosen onChosen, TextController* text,
                                         FocusNode* focus, QWidget* parent)
    : QWidget(parent),
      m_entries(std::move(entries)),
      m_onChosen(std::move(onChosen)),
      m_text(text),
      m_edit(new QLineEdit(this)),
      m_completer(new QCompleter(this)),
      m_model(new QStandardItemModel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    styleField(m_edit);
    column->addWidget(m_edit);
    // setText sends no textEdited, so filling in the start text opens no suggestions.
    if (m_text) m_edit->setText(m_text->text.value());
    if (focus) bindFocus(m_edit, focus);

    // The list is filtered here (captions only), so the completer shows its model as it is.
    m_completer->setModel(m_model);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // Attached with setWidget and not with the line edit's setCompleter, so the field doesn't
    // complete by itself: refilter opens the popup and choose writes the text.
    m_completer->setWidget(m_edit);
    m_completer->setMaxVisibleItems(9);  // 9 rows of 44: at most 400 high
    m_completer->popup()->setItemDelegate(new SuggestionDelegate(m_completer->popup()));
    m_completer->popup()->setMaximumHeight(400);

    // The controller gets the raw text before the list is filtered. m_onChosen is left out here,
    // since typing is no choice.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (m_text) m_text->text.set(typed);
        refilter(typed);
    });
    // The completer filters nothing, so the row it reports is also the row in m_shown.
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { choose(index.row()); });
}

void ValueDropDownSearch::refilter(const QString& typed) {
    // Filters the full list each time, so entries come back when characters are deleted. The model
    // below must be filled in the same order, as choose finds the entry by row.
    m_shown = filterValueList(m_entries, typed);
    m_model->clear();
    for (const TemplateValueModel& entry : std::as_const(m_shown)) {
        auto* item = new QStandardItem(entry.title);
        // The delegate reads the sample line from this same role; change both together.
        item->setData(entry.description, Qt::UserRole + 1);
        m_model->appendRow(item);
    }
    if (m_shown.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    // Opens the popup along the field's rectangle, or refreshes it when it is already open.
    m_completer->complete(m_edit->rect());
}

void ValueDropDownSearch::choose(int row) {
    if (row < 0 || row >= m_shown.size()) return;
    // A copy, because the callbacks below may lead to a new filtering that replaces m_shown.
    const TemplateValueModel entry = m_shown.at(row);
    m_completer->popup()->hide();
    m_edit->setText(entry.title);
    if (m_text) m_text->setText(entry.title);
    if (m_onChosen) m_onChosen(entry);
}

// ---- customDropDown ----------------------------------------------------------------------------

QWidget* customDropDown(const QString& title, const QStringList& items, TextChanged onChanged, const QString& current,
                        QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* caption = new QLabel(title, box);
    caption->setFont(appFont(15, 700));
    column->addWidget(caption);
    auto* combo = new QComboBox(box);
    combo->setObjectName(QStringLiteral("studioDropDown"));
    combo->setFont(appFont(13));
    combo->setMinimumHeight(kFieldHeight);
    combo->addItems(items);
    // addItems on an empty combo box selects the first item. A text not in the list gives index
    // -1, which clears that choice, so the box doesn't show a value the template lacks.
    combo->setCurrentIndex(items.indexOf(current));
    column->addWidget(combo);
    // `activated` comes for every choice, the current item again included.
    QObject::connect(combo, &QComboBox::activated, box, [combo, onChanged = std::move(onChanged)](int index) {
        if (onChanged && index >= 0) onChanged(combo->itemText(index));
    });
    return box;
}

QComboBox* dropDownOf(QWidget* customDropDown) {
    // Found by the object name customDropDown sets, so the two must keep the same name. Null in
    // gives null out.
    return customDropDown ? customDropDown->findChild<QComboBox*>(QStringLiteral("studioDropDown")) : nullptr;
}

void paintGrip(QPainter& painter, const QRectF& area, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The dots lie 3 left and right of the centre and 5 apart in height. In the 24 by 28 handle,
    // centred at 12, 14, that puts them at x 9 and 15 and y 9, 14 and 19.
    const QPointF mid = area.center();
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 3; ++row)
            painter.drawEllipse(QPointF(mid.x() + (col ? 3.0 : -3.0), mid.y() + (row - 1) * 5.0), 1.6, 1.6);
    painter.restore();
}

DragHandle::DragHandle(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("dragHandle"));
    setFixedSize(24, 28);
    setCursor(Qt::OpenHandCursor);
    setToolTip(QStringLiteral("Drag to reorder"));
}

void DragHandle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor grey(Qt::gray);
    grey.setAlphaF(0.5);
    paintGrip(p, rect(), grey);
}

void DragHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    // Set before onStart runs, so isDragging is already true inside the callback. Qt keeps sending
    // moves to the pressed widget until the release, so the drag goes on outside the handle.
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    if (onStart) onStart(event->globalPosition().toPoint());
    event->accept();
}

void DragHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) return QLabel::mouseMoveEvent(event);
    if (onMove) onMove(event->globalPosition().toPoint());
    event->accept();
}

void DragHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
    // The flag, cursor and event are settled before onDrop, which comes last: a drop may rebuild
    // the list this handle sits in, and nothing of the handle is used after the call.
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    event->accept();
    if (onDrop) onDrop(event->globalPosition().toPoint());
}

QWidget* SkeltonContainer(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("studioSkelton"));
    const QColor panel = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    // The rule names the object, so the background and rounded corners apply to the card and not
    // to the bars inside it.
    box->setStyleSheet(QStringLiteral("#studioSkelton { background: %1; border-radius: 10px; }").arg(panel.name()));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    // A short bar with a small square at the row's end, then two rows of two wide bars.
    auto* first = new QHBoxLayout;
    first->addWidget(new Skelton(20, 120, 6, box));
    first->addStretch(1);
    first->addWidget(new Skelton(20, 20, 4, box));
    column->addLayout(first);
    for (int row = 0; row < 2; ++row) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(12);
        // Equal stretch factors share the row's width evenly between the two bars.
        pair->addWidget(new Skelton(36, -1, 8, box), 1);
        pair->addWidget(new Skelton(36, -1, 8, box), 1);
        column->addLayout(pair);
    }
    // Takes up the spare height, so the bars stay at the top of a tall pane.
    column->addStretch(1);
    return box;
}

}  // namespace kemora::studios_kit
