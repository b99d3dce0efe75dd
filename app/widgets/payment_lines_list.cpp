/*
 * Shows an observable list of payment lines as rows and rebuilds them all whenever that list
 * changes. The widget does not alter the list: a remove button passes its row's index to the
 * callback, and if the owner then drops the line, the notification brings the rows up to date. The
 * list is not owned and has to outlive the widget.
 */
#include "app/widgets/payment_lines_list.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora {

PaymentLinesList::PaymentLinesList(const RxList<TransactionModel>* lines, std::function<void(int)> onRemove,
                                   PaymentLinesListOptions options, QWidget* parent)
    : QWidget(parent), m_lines(lines), m_remove(std::move(onRemove)), m_options(std::move(options)) {
    setObjectName("paymentLinesList");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    auto* title = new QLabel(m_options.title);
    title->setStyleSheet("font-size: 16px; font-weight: 600;");
    root->addWidget(title);
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    m_rows = pane.body;
    m_rowsLayout = pane.column;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    root->addWidget(scroll, 1);
    if (m_options.boxed) {
        // A QWidget subclass does not paint a style sheet background without this attribute, so
        // the box would be missing.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet("#paymentLinesList { background: palette(base); border-radius: 5px; }");
    }
    m_lines->subscribe(this, [this] { rebuild(); });
    // Draws the lines the list already holds, without waiting for a change.
    rebuild();
}

// Counts the lines and not the layout's items, of which there are two per line plus the stretch.
int PaymentLinesList::rowCount() const {
    return static_cast<int>(m_lines->size());
}

void PaymentLinesList::rebuild() {
    // A remove button's click can lead here through the owner's callback while that button is
    // still emitting its signal, so the old rows must not be destroyed on the spot.
    deleteLayoutRowsLater(m_rowsLayout);
    for (int i = 0; i < m_lines->size(); ++i) {
        const TransactionModel& line = m_lines->at(i);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("paymentLine_%1").arg(i));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(4, 6, 4, 6);
        h->addWidget(new QLabel(line.name.value_or(QString())), 1);
        // A missing amount shows as zero. With two decimals 12.5 reads "12.50"; QString::number()
        // uses no thousands separators and ignores the locale.
        h->addWidget(new QLabel(QString::number(line.amount.value_or(0.0), 'f', m_options.decimals)));
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removePaymentLine_%1").arg(i));
        remove->setIcon(makeIcon(IconKind::close, QColor(0xf0, 0x8c, 0x00), 16));
        remove->setAutoRaise(true);
        remove->setToolTip(QStringLiteral("Remove"));
        // The index captured by value stays right because each change of the list renumbers the
        // rows: with row 1 of three removed, the former row 2 is rebuilt as row 1.
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (m_remove) m_remove(i);
        });
        h->addWidget(remove);
        m_rowsLayout->addWidget(row);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setStyleSheet("color: palette(mid);");
        m_rowsLayout->addWidget(divider);
    }
    m_rowsLayout->addStretch(1);
}

}  // namespace kemora
