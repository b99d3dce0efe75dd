/*
 * Draws one check list line as a title over three tappable boxes, the box that matches the given
 * value getting a blue outline. A box's position is the link between its text, its picture and the
 * value that valueAt gives for it, and that value goes to the owner's callback on a tap. The boxes
 * have fixed sizes, so sizeBoxes works them out again after each resize, from the width of the
 * window and of the line itself.
 */
#include "app/modules/repairs/kit/widgets/check_line_widget.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/form_fields.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

// A choice box: its picture and text, centred; a release inside it is a tap.
class CheckChoiceBox : public QFrame {
public:
    CheckChoiceBox(std::function<void()> onTap, QWidget* parent = nullptr) : QFrame(parent), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Qt sends the release to the widget that took the press even when the pointer has left
        // it. The rect check lets a user cancel by sliding off the box.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

struct CheckChoice {
    const char* text;
    const char* picture;
};
// The order has to match valueAt: 0 is "Yes" and true, 1 is "No" and false, 2 is "N/A" and empty.
constexpr CheckChoice kCheckChoices[] = {{"Yes", "assets/svg/greenTickCircle.svg"},
                                         {"No", "assets/svg/redCircleClose.svg"},
                                         {"N/A", "assets/svg/noneCrircle.svg"}};

}  // namespace

CheckLineWidget::CheckLineWidget(const QString& title, int index, Value value, OnChanged onChanged, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("checkLine"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(5);
    auto* caption = new CustomText(title, {.size = 14, .weight = 400});
    caption->setObjectName(QStringLiteral("checkLineTitle"));
    column->addWidget(caption);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const bool light = getThemeStatus();
    const QColor ground = light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    for (int position = 0; position < 3; ++position) {
        const Value choiceValue = valueAt(position);
        auto* box = new CheckChoiceBox([onChanged, index, choiceValue] {
            if (onChanged) onChanged(index, choiceValue);
        });
        box->setObjectName(QStringLiteral("checkChoice"));
        box->setProperty("choice", QString::fromLatin1(kCheckChoices[position].text));
        // Two empty optionals compare equal, so a line without an answer shows "N/A" as selected.
        const bool selected = choiceValue == value;
        box->setProperty("selected", selected);
        // The border is there in both states, only transparent when not selected, so the content
        // does not shift by its pixel.
        box->setStyleSheet(
            QStringLiteral("QFrame#checkChoice { background: %1; border: 1px solid %2; border-radius: 6px; }")
                .arg(ground.name(QColor::HexArgb),
                     selected ? QStringLiteral("#3370B7") : QStringLiteral("transparent")));
        auto* shadow = new QGraphicsDropShadowEffect(box);
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 1);
        shadow->setColor(QColor(0, 0, 0, 40));
        box->setGraphicsEffect(shadow);
        auto* inside = new QHBoxLayout(box);
        inside->setContentsMargins(6, 0, 6, 0);
        inside->setSpacing(10);
        inside->addStretch();
        auto* picture =
            new kemora::SvgPicture(QString::fromLatin1(kCheckChoices[position].picture), QSize(22, 22), box);
        inside->addWidget(picture);
        inside->addWidget(new CustomText(QString::fromLatin1(kCheckChoices[position].text), {.size = 14}));
        inside->addStretch();
        row->addWidget(box);
        m_boxes << box;
    }
    row->addStretch();
    column->addLayout(row);
    // The line never asks for more width than it is given: where the boxes' own width does not fit
    // (a narrow window's nested cards), they share what there is, so no choice is cut off.
    setMinimumWidth(1);
    sizeBoxes();
}

void CheckLineWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sizeBoxes();
}

namespace {
// 120 × 50; on a window narrower than 768 a quarter of the window wide and 40 high.
QSize choiceSize(int windowWidth) {
    return windowWidth < 768 ? QSize(windowWidth / 4, 40) : QSize(120, 50);
}
}  // namespace

// Three boxes and the two gaps of 2 between them, which must agree with the row's spacing. A 1366
// wide window gives 3 * 120 + 4 = 364, a 400 wide one 3 * 100 + 4 = 304.
int CheckLineWidget::choicesWidth(int windowWidth) {
    return 3 * choiceSize(windowWidth).width() + 2 * 2;
}

void CheckLineWidget::sizeBoxes() {
    // A line without a parent is its own window, so the sizes set in the constructor may be
    // provisional; resizeEvent sets them again.
    QSize size = choiceSize(window() ? window()->width() : 1366);
    // Until WA_Resized is set, width() is only Qt's default and says nothing about the room there
    // is. After that a line too narrow for its boxes splits its own width: in a 400 wide window, a
    // line of 250 gives (250 - 4) / 3 = 82 a box instead of 100.
    if (testAttribute(Qt::WA_Resized) && width() < 3 * size.width() + 2 * 2)
        size.setWidth(qMax(1, (width() - 2 * 2) / 3));
    for (QWidget* box : std::as_const(m_boxes)) box->setFixedSize(size);
}

}  // namespace kemora::repairs_kit
