// A section that opens and closes under its title: the title line (a chevron and the caption, with
// a rule under it) and the body beneath, shown only while the section is open. The body is built
// with the section, so its controls exist (and keep their values) while it is closed.
#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace kemora {

class CollapsibleSection : public QWidget {
    Q_OBJECT
public:
    CollapsibleSection(const QString& title, bool open, QWidget* parent = nullptr);
    QPushButton* header() const { return m_header; }
    QWidget* bodyWidget() const { return m_body; }
    QVBoxLayout* body() const { return m_bodyLayout; }
    QString title() const { return m_title; }
    bool isOpen() const { return m_open; }
    // Opens or closes it as a click on the title would (announced by `toggled`).
    void setOpen(bool open);
    // The rule under the title; grey by default.
    void setRuleColor(const QColor& color);
    // The caption's font weight (CSS-like, 100..900).
    void setTitleWeight(int weight);

Q_SIGNALS:
    void toggled(bool open);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showState();

    QString m_title;
    bool m_open;
    QColor m_rule;
    QPushButton* m_header;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
};

}  // namespace kemora
