/*
 * Builds one label/value row entirely in the constructor, which settles the value's look and
 * whether it is a link; no setter changes it later. Colours are read from the theme at that
 * moment, except the rule under the row, whose colour is read at each paint. The value can be read
 * back as the caller passed it, even when the label holds link markup.
 */
#include "app/modules/documents/kit/widgets/line_data_widget.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace kemora::documents_kit {

LineDataWidget::LineDataWidget(const QString& label, const QString& value, LineDataOptions options, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(label, this)), m_value(new QLabel(this)) {
    setObjectName(QStringLiteral("lineData"));
    auto* row = new QHBoxLayout(this);
    // The bottom margin also leaves room for the rule that paintEvent draws on the widget's last
    // pixel row.
    row->setContentsMargins(0, 6, 0, 7);
    row->setSpacing(8);
    m_label->setFont(appFont(12, 400));
    QPalette muted = m_label->palette();
    muted.setColor(QPalette::WindowText, withOpacity(inkColor(), 0.7));
    m_label->setPalette(muted);
    row->addWidget(m_label);
    row->addStretch(1);
    const bool link = bool(options.onTap);
    m_value->setFont(appFont(12, options.highlighted || link ? 600 : 500));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only whether maxLines exceeds 1 counts here: 2 and 5 both just turn wrapping on.
    m_value->setWordWrap(options.maxLines > 1);
    QPalette tone = m_value->palette();
    tone.setColor(QPalette::WindowText, options.highlighted || link ? ThemeHelper::primaryColor() : inkColor());
    m_value->setPalette(tone);
    if (link) {
        // The value goes into rich text, so it is escaped: "A & B <1>" must show as typed and not
        // be parsed as markup.
        m_value->setText(QStringLiteral("<a href=\"#\" style=\"color:%1;\">%2</a>")
                             .arg(ThemeHelper::primaryColor().name(), value.toHtmlEscaped()));
        m_value->setTextFormat(Qt::RichText);
        m_value->setCursor(Qt::PointingHandCursor);
        connect(m_value, &QLabel::linkActivated, this, [fn = options.onTap](const QString&) { fn(); });
        // text() now returns the anchor markup, so value() needs this copy.
        m_value->setProperty("plainText", value);
    } else {
        m_value->setTextFormat(Qt::PlainText);
        m_value->setText(value);
    }
    row->addWidget(m_value);
    // The layout makes this row the parent of the trailing widget, which is then deleted with it.
    if (options.trailing) row->addWidget(options.trailing);
}

QString LineDataWidget::label() const {
    return m_label->text();
}

QString LineDataWidget::value() const {
    const QVariant plain = m_value->property("plainText");
    return plain.isValid() ? plain.toString() : m_value->text();
}

void LineDataWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(withOpacity(inkColor(), 0.12));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace kemora::documents_kit
