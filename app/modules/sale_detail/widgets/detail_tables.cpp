#include "app/modules/sale_detail/widgets/detail_tables.h"

#include "app/data/models/transaction_model.h"
#include "app/helpers/theme_helper.h"
#include "app/session/session_state.h"
#include "app/widgets/form_fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::sale_detail {

namespace {

const QColor kTableOrange = QColor::fromRgba(0xFFF6761A);

CustomText* tableText(const QString& t, double size = 12, int weight = 400, std::optional<QColor> color = std::nullopt,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return new CustomText(t, {.size = size, .color = color, .weight = weight, .align = align});
}

}  // namespace

QString paymentAccountText(const TransactionModel& t) {
    return (t.from ? t.from->name.value_or(QString()) : QString()) + QStringLiteral(" -> ") + (t.to ? t.to->name.value_or(QString()) : QString());
}

QWidget* threeColumnTable(const QString& title, const QList<QPair<QStringList, QList<QWidget*>>>& blocks, bool scopedCellBorder) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("table:") + title);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* heading = tableText(title, 15, 600);
    heading->setObjectName(QStringLiteral("heading"));
    column->addWidget(heading);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    int row = 0;
    const QString border = withOpacity(inkColor(), 0.15).name(QColor::HexArgb);
    for (const auto& [headers, values] : blocks) {
        for (int i = 0; i < headers.size(); ++i) {
            auto* h = tableText(headers.at(i), 11, 600, std::nullopt, Qt::AlignCenter);
            h->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;padding:5px;").arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb), border));
            grid->addWidget(h, row, i);
        }
        for (int i = 0; i < values.size(); ++i) {
            auto* holder = new QWidget;
            if (scopedCellBorder) {
                holder->setObjectName(QStringLiteral("tableCell"));
                holder->setAttribute(Qt::WA_StyledBackground);
                holder->setStyleSheet(QStringLiteral("#tableCell{border:1px solid %1;}").arg(border));
            } else {
                holder->setStyleSheet(QStringLiteral("border:1px solid %1;").arg(border));
            }
            auto* l = new QHBoxLayout(holder);
            l->setContentsMargins(5, 5, 5, 5);
            if (values.at(i)) l->addWidget(values.at(i), 0, Qt::AlignCenter);
            grid->addWidget(holder, row + 1, i);
        }
        row += 2;
    }
    for (int i = 0; i < 3; ++i) grid->setColumnStretch(i, 1);
    column->addLayout(grid);
    return box;
}

QWidget* paymentLinesTable(const QList<TransactionModel>& lines, int decimals, const QList<int>& stretches) {
    auto* payments = new QGridLayout;
    payments->setSpacing(0);
    const QStringList heads{QStringLiteral("Date"), QStringLiteral("Transaction NO"), QStringLiteral("Account "), QStringLiteral("Amount")};
    for (int i = 0; i < 4; ++i) {
        auto* h = tableText(heads.at(i), 11, 600);
        h->setStyleSheet(QStringLiteral("background:%1;padding:6px;").arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
        payments->addWidget(h, 0, i);
        payments->setColumnStretch(i, stretches.value(i, 1));
    }
    int row = 1;
    for (const TransactionModel& t : lines) {
        payments->addWidget(tableText(t.date ? t.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm AP")) : QString()), row, 0);
        payments->addWidget(tableText(t.transactionNo.value_or(QString()), 12, 500, kTableOrange), row, 1);
        auto* account = new QVBoxLayout;
        account->addWidget(tableText(paymentAccountText(t)));
        account->addWidget(tableText(t.description.value_or(QString()), 11, 400, withOpacity(inkColor(), 0.55)));
        payments->addLayout(account, row, 2);
        payments->addWidget(tableText(QString::number(t.amount.value_or(0), 'f', decimals)), row, 3);
        ++row;
    }
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("paymentTable"));
    holder->setLayout(payments);
    return holder;
}

QWidget* productTotalBlock(int lines, const QString& amount, int width, const QColor& tone) {
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("productTotal"));
    box->setFixedWidth(width);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 6, 0, 6);
    auto* first = new QHBoxLayout;
    first->addWidget(tableText(QStringLiteral("Product Total (") + QString::number(lines) + QStringLiteral(" item )"), 12, 500), 1);
    first->addWidget(tableText(amount, 12, 500, std::nullopt, Qt::AlignRight | Qt::AlignVCenter));
    col->addLayout(first);
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    col->addWidget(rule);
    auto* second = new QHBoxLayout;
    second->addWidget(tableText(QStringLiteral("Total Amount"), 13, 600), 1);
    auto* total = tableText(symbol + QLatin1Char(' ') + amount, 13, 600, tone, Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(QStringLiteral("grandTotal"));
    second->addWidget(total);
    col->addLayout(second);
    return box;
}

}  // namespace kemora::sale_detail
