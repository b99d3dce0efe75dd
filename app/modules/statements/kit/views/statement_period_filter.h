// The period of a statement's filter panel: the date line and "Select Date".
#pragma once

#include "app/widgets/date_fields.h"
#include "app/widgets/form_fields.h"

#include <QColor>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::statements_kit {

// "(<from> to <to>)" once both dates of `report` are set, else nothing.
template <class Report>
QString statementPeriodText(const Report* report) {
    const QString from = report->fromDateController.text.value(), to = report->toDateController.text.value();
    return from.isEmpty() || to.isEmpty() ? QString()
                                          : QLatin1Char('(') + from + QStringLiteral(" to ") + to + QLatin1Char(')');
}

// "Date:" and the report's `dateLabel` in `options`, redrawn whenever that label changes.
template <class Report>
CustomText* statementDateCaption(Report* report, CustomTextOptions options = {}) {
    QPointer<Report> self(report);
    auto* caption = new CustomText(QStringLiteral("Date:") + report->dateLabel(), options);
    QPointer<CustomText> c(caption);
    report->dateLabel.subscribe(caption, [self, c] {
        if (self && c) c->setText(QStringLiteral("Date:") + self->dateLabel());
    });
    return caption;
}

// `caption`, then the period in small grey ("periodLine"), following the report's `dateLabel`.
template <class Report>
QHBoxLayout* statementDateLine(Report* report, QWidget* caption) {
    QPointer<Report> self(report);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(caption);
    auto* range = new CustomText(statementPeriodText<Report>(report), {.size = 13, .color = QColor(Qt::gray)});
    range->setObjectName(QStringLiteral("periodLine"));
    QPointer<CustomText> r(range);
    report->dateLabel.subscribe(range, [self, r] {
        if (self && r) r->setText(statementPeriodText<Report>(self));
    });
    dateLine->addWidget(range, 1);
    return dateLine;
}

// "Select Date" ("<pickerName>"): a choice writes both dates of `report` and refreshes its label.
template <class Report>
QWidget* statementPeriodChoice(Report* report, const QString& pickerName) {
    QPointer<Report> self(report);
    auto* picker =
        new DateFilterDropDown(QStringLiteral("Select Date"), [self](const QString& start, const QString& end) {
            if (!self) return;
            self->fromDateController.setText(start);
            self->toDateController.setText(end);
            self->dateLabel.refresh();
        });
    picker->setObjectName(pickerName);
    return picker;
}

// The date line over the period choice, into `column`.
template <class Report>
void addStatementPeriod(QVBoxLayout* column, Report* report, QWidget* caption, const QString& pickerName) {
    column->addLayout(statementDateLine(report, caption));
    column->addWidget(statementPeriodChoice(report, pickerName));
}

}  // namespace kemora::statements_kit
