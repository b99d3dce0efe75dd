// Second-generation templates built in code, for the tests of that engine.
#pragma once

#include "app/templates/second_generation/get_template.h"
#include "tests/app/templates/engine_fixtures.h"

namespace kemora::test::v2 {

using Node = TemplateWidgetModelV2;

inline Node node(const QString& type, const QString& id = {}) {
    Node n(id.isEmpty() ? type : id);
    n.type = type;
    return n;
}

inline Node text(const QString& title, const QString& value = {}) {
    Node n = node(QStringLiteral("text"), title);
    n.title = title;
    if (!value.isEmpty()) n.value = value;
    return n;
}

inline Node holding(const QString& type, QList<Node> children) {
    Node n = node(type);
    n.children = std::move(children);
    return n;
}

// A container shown on every page, `w` × `h`, filled with `fill` (when given), no borders.
inline Node box(double w, double h, const QString& fill = {}, QList<Node> children = {}) {
    Node n = holding(QStringLiteral("container"), std::move(children));
    n.fixed = true;
    n.width = w;
    n.height = h;
    if (!fill.isEmpty()) n.fillColor = fill;
    n.leftBorder = n.rightBorder = n.topBorder = n.bottomBorder = false;
    return n;
}

inline TemplateModel templ(const QString& type, const QString& format, QList<Node> nodes = {}) {
    TemplateModel t;
    t.id = type + format;
    t.version = 2;
    t.type = type;
    t.pageFormat = format;
    t.widgetLinesV2 = std::move(nodes);
    return t;
}

inline templates::first_generation::DocumentResult print(
    const TemplateModel& t, templates::first_generation::TemplateData data,
    templates::first_generation::TemplateResources r = engine::resources()) {
    return test::await(templates::second_generation::getTemplate(t, std::move(data), std::move(r)));
}

// The box around every dark pixel of a page rendered at 72 dpi (one pixel a point).
inline QRect inkBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pdfprobe::Probe::dark(img, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace kemora::test::v2
