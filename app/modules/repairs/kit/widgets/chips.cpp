/*
 * Builds a row of chips that wraps and a text field with an add button. The wrapping is done by
 * FlowBox, whose place() serves both for measuring and for moving the children, so the height it
 * asks for and the layout it makes follow the same rule. A chip reports its index in the list it
 * was built from, so the row has to be built again once that list changes.
 */
#include "app/modules/repairs/kit/widgets/chips.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kemora::repairs_kit {

namespace {
// Lays its children out left to right, wrapping at its width.
class FlowBox : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override { return QSize(200, heightForWidth(200)); }
    // The least height is taken at the current width, so chips that wrap into more lines ask for
    // more height.
    QSize minimumSizeHint() const override { return QSize(60, heightForWidth(qMax(60, width()))); }

protected:
    void resizeEvent(QResizeEvent*) override { place(width(), true); }
    // A child that comes or goes can change the number of lines, so the parent layout is told to
    // ask for the size again.
    void childEvent(QChildEvent* e) override {
        QWidget::childEvent(e);
        updateGeometry();
    }

private:
    // Walks the children with (x, y) as the next free corner and `line` as the tallest child of
    // the current line, and returns the total height. At width 200, three children of 90 × 28 go
    // to x 0, x 96 and, as 192 + 90 is over 200, to a second line at y 34, which gives 62.
    int place(int width, bool apply) const {
        int x = 0, y = 0, line = 0;
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // isHidden() and not isVisible(): children of a box not yet on screen are not visible,
            // but they must count when its height is asked.
            if (!w || w->isHidden()) continue;
            const QSize s = w->sizeHint();
            // The x > 0 test keeps a child wider than the box from leaving an empty line above it;
            // its width is then cut to the box's.
            if (x > 0 && x + s.width() > width) {
                x = 0;
                y += line + 6;
                line = 0;
            }
            if (apply) w->setGeometry(x, y, qMin(s.width(), width), s.height());
            x += s.width() + 6;
            line = qMax(line, s.height());
        }
        return y + line;
    }
};
}  // namespace

QWidget* chipRow(const QStringList& texts, std::function<void(int index)> onRemove, const QString& objectName) {
    auto* box = new FlowBox;
    box->setObjectName(objectName);
    for (int i = 0; i < texts.size(); ++i) {
        auto* chip = new QFrame(box);
        chip->setObjectName(QStringLiteral("chip"));
        chip->setStyleSheet(QStringLiteral("#chip{border:1px solid rgba(128,128,128,90);border-radius:14px;}"));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(10, 3, 4, 3);
        row->setSpacing(4);
        row->addWidget(new QLabel(texts.at(i), chip));
        auto* remove = new QToolButton(chip);
        remove->setObjectName(QStringLiteral("removeChip"));
        remove->setAutoRaise(true);
        remove->setIcon(makeIcon(IconKind::close, QColor::fromRgba(0xFFE5484D), 14));
        remove->setToolTip(QStringLiteral("Remove"));
        // `i` is fixed when the chip is made, so the second chip calls onRemove(1). The callback
        // must be set, as it is called without a check.
        QObject::connect(remove, &QToolButton::clicked, box, [onRemove, i] { onRemove(i); });
        row->addWidget(remove);
        chip->show();
    }
    return box;
}

QWidget* entryWithAdd(TextController* text, const QString& hint, std::function<void()> onAdd,
                      const QString& objectName) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(36);
    // `onAdd` gets no argument; the typed text is reached through the bound controller.
    bindLineEdit(edit, text);
    QObject::connect(edit, &QLineEdit::returnPressed, box, [onAdd] { onAdd(); });
    row->addWidget(edit, 1);
    auto* add = new RoundedIconButton(IconKind::add,
                                      {.circleColor = ThemeHelper::primaryColor(),
                                       .iconSize = 16,
                                       .padding = 8,
                                       .onTap = onAdd,
                                       .tooltip = QStringLiteral("Add")},
                                      box);
    // The button is named after the field: "part" gives "partAdd".
    add->setObjectName(objectName + QStringLiteral("Add"));
    row->addWidget(add);
    return box;
}

}  // namespace kemora::repairs_kit
