// The drawn pieces of the profit reports' bill tables and cards: a box outlined by painting (rounded
// all round, or a line at its right or bottom edge) and a text that opens something when clicked.
// Painted rather than styled, so a page of many bills builds quickly.
#pragma once

#include "app/widgets/form_fields.h"

#include <QWidget>
#include <functional>

namespace kemora::sales_profit_report {

enum class Outline { rounded, rightEdge, bottomEdge, none };

class OutlineBox : public QWidget {
    Q_OBJECT
public:
    explicit OutlineBox(Outline outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Outline m_outline;
};

class LinkText : public CustomText {
    Q_OBJECT
public:
    LinkText(const QString& text, CustomTextOptions options, std::function<void()> open, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_open;
};

}  // namespace kemora::sales_profit_report
