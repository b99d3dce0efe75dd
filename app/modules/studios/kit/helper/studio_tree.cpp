#include "app/modules/studios/kit/helper/studio_tree.h"

#include <QJsonDocument>

namespace kemora::studios_kit {

using template_widget_model_v2::TemplateWidgetModelV2;

QByteArray rowDragData(const RowDrag& drag) {
    return drag.listParent.toUtf8() + '\n' + QByteArray::number(drag.index);
}

std::optional<RowDrag> readRowDrag(const QByteArray& data) {
    const qsizetype cut = data.lastIndexOf('\n');
    if (cut < 0) return std::nullopt;
    const QByteArray digits = data.mid(cut + 1);
    // Digits alone: toInt would also take a sign, spaces around and a leading "+".
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    bool ok = false;
    const int index = digits.toInt(&ok);
    if (!ok) return std::nullopt;
    const QByteArray parent = data.left(cut);
    const QString listParent = QString::fromUtf8(parent);
    // A parent that is no valid UTF-8 names no node of ours, and would read as another id.
    if (listParent.toUtf8() != parent) return std::nullopt;
    return RowDrag{listParent, index};
}

namespace {

void renewIds(TemplateWidgetModelV2& node, const std::function<QString()>& newId) {
    node.id = newId();
    if (node.children)
        for (TemplateWidgetModelV2& child : *node.children) renewIds(child, newId);
}

void renewIds(TemplateWidgetModel& node, const std::function<QString()>& newId) {
    node.id = newId();
    for (TemplateWidgetModel& child : node.children) renewIds(child, newId);
}

}  // namespace

std::optional<TemplateWidgetModelV2> pastedNodeV2(const QJsonObject& copied, int generation,
                                                  const std::function<QString()>& newId) {
    if (copied.isEmpty() || generation != 2) return std::nullopt;
    TemplateWidgetModelV2 node = TemplateWidgetModelV2::fromJson(copied);
    renewIds(node, newId);
    return node;
}

std::optional<TemplateWidgetModel> pastedNodeV1(const QJsonObject& copied, int generation,
                                                const std::function<QString()>& newId) {
    // The other designer keeps its own node format in the buffer: that is no node of this one.
    if (generation != 1 || !copied.value(QStringLiteral("id")).isString()) return std::nullopt;
    TemplateWidgetModel node = templateWidgetModelFromJson(QJsonDocument(copied).toJson(QJsonDocument::Compact));
    if (!node.id) return std::nullopt;
    renewIds(node, newId);
    return node;
}

}  // namespace kemora::studios_kit
