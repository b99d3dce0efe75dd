/*
 * Builds the strip at the bottom of the form, with the number of lines at the left and the save
 * button at the right. It keeps no data of its own: the number is read from the controller's
 * adjustmentLines and drawn again through a subscription, and a click is handed to the callback
 * given by the caller.
 */
#include "app/modules/stock/add_stock_adjustment/widgets/stock_voucher_foot.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/stock/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kemora::add_stock_adjustment {

BottomTotalArea::BottomTotalArea(AddStockAdjustmentController* controller, std::function<void()> onSave,
                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("adjustmentTotalArea"));
    setFixedHeight(70);
    // A QWidget subclass does not paint its style sheet background without this attribute, so the
    // fill and top border would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "#adjustmentTotalArea { background: palette(window); border-top: 1px solid rgba(128,128,128,60); }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 0, 0);
    m_items = new QLabel;
    m_items->setObjectName(QStringLiteral("itemsFigure"));
    row->addWidget(m_items);
    row->addStretch(1);
    m_save = new QPushButton;
    m_save->setIcon(makeIcon(IconKind::check, Qt::white, 34));
    m_save->setIconSize(QSize(34, 34));
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setToolTip(QStringLiteral("Save"));
    m_save->setFixedSize(150, 70);
    m_save->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; font-size: 30px; border: none; border-radius: 5px; }"
            "QPushButton:disabled { background: rgba(128,128,128,120); }")
            .arg(ThemeHelper::primaryColor().name()));
    // An empty std::function throws when called, so a foot made without a callback ignores the
    // click.
    connect(m_save, &QPushButton::clicked, this, [onSave] {
        if (onSave) onSave();
    });
    disableWhile(m_save, controller->isSaving);
    row->addWidget(m_save);
    auto redraw = [this, controller] {
        m_items->setText(QStringLiteral("<span style=\"font-size:16px\">Items: </span><span style=\"font-size:16px; "
                                        "font-weight:600\">%1</span>")
                             .arg(controller->adjustmentLines.size()));
    };
    controller->adjustmentLines.subscribe(this, redraw);
    // The label has no text until this first draw, which shows the lines already there.
    redraw();
}

}  // namespace kemora::add_stock_adjustment
