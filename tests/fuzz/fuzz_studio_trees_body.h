// The body shared by the studio trees fuzzer and its corpus replay test: what both designers' element
// trees read apart from their widgets. An input is the data a drop carries (raw bytes up to the first
// zero byte) and, after it, one JSON object: "template" (a template as the gallery hands it over, both
// generations' node lists), "paste" (the node in the copy buffer), "generation" (the designer it was
// copied in) and "moves" (numbers, read two at a time as a row's index and a drop's gap).
//
// Beyond not crashing:
// - a drop's data reads as a row only in the form a row's drag writes it, and then writes back to the
//   same data's row; every row of both trees writes a drag that reads back to its own list and index;
// - a move keeps the list's nodes (the same ids, in number), puts the moved one in its gap, and one
//   outside the list changes nothing;
// - a paste takes only a node of its own designer's generation, with a new id on every node and the
//   copied node's shape otherwise.
#pragma once

#include "app/data/models/record_fields.h"
#include "app/data/models/template_model.h"
#include "app/modules/studios/kit/helper/studio_tree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void studioFail(const char* what, const QString& a = {}, const QString& b = {}) {
    std::fprintf(stderr, "studio trees: %s [%s] [%s]\n", what, qPrintable(a.left(200)), qPrintable(b.left(200)));
    std::abort();
}

inline void checkDropData(const QByteArray& data) {
    const std::optional<studios_kit::RowDrag> drag = studios_kit::readRowDrag(data);
    if (!drag) return;
    if (drag->index < 0) studioFail("a drop read to a negative row");
    const qsizetype cut = data.lastIndexOf('\n');
    const QByteArray digits = data.mid(cut + 1);
    for (const char c : digits)
        if (c < '0' || c > '9')
            studioFail("a drop read with more than digits for its row", QString::fromLatin1(digits));
    if (digits.toLongLong() != drag->index) studioFail("a drop read to another row", QString::fromLatin1(digits));
    if (data.left(cut) != drag->listParent.toUtf8()) studioFail("a drop read to another list", drag->listParent);
    if (studios_kit::readRowDrag(studios_kit::rowDragData(*drag)) != drag)
        studioFail("a drop's row written reads otherwise");
}

template <class Node>
QString nodeId(const Node& node) {
    return node.id.value_or(QString());
}

template <class Node>
void checkList(QList<Node> list, const QString& parentId, QList<qint64>& moves) {
    for (int i = 0; i < list.size(); ++i) {
        const studios_kit::RowDrag drag{parentId, i};
        if (studios_kit::readRowDrag(studios_kit::rowDragData(drag)) != drag)
            studioFail("a row's drag does not read back to it", parentId, QString::number(i));
    }
    if (moves.size() < 2) return;
    const qint64 from = moves.takeFirst() % (list.size() + 2) - 1;  // one outside either end too
    const qint64 gap = moves.takeFirst() % (list.size() + 3) - 1;
    QList<Node> moved = list;
    const bool done = studios_kit::moveInList(moved, from, gap);
    const bool inside = from >= 0 && from < list.size() && gap >= 0 && gap <= list.size();
    if (done != inside) studioFail("a move inside refused, or one outside made");
    QStringList before;
    QStringList after;
    for (const Node& n : list) before << nodeId(n);
    for (const Node& n : moved) after << nodeId(n);
    if (!done) {
        if (after != before) studioFail("a refused move changed the list");
        return;
    }
    const qsizetype at = from < gap ? gap - 1 : gap;
    if (after.at(at) != before.at(from)) studioFail("the moved node is not in its gap");
    QStringList rest = before;
    rest.removeAt(from);
    after.removeAt(at);
    if (after != rest) studioFail("a move changed the other nodes");
}

inline void walkV2(const QList<TemplateWidgetModelV2>& list, const QString& parentId, QList<qint64>& moves,
                   int& count) {
    checkList(list, parentId, moves);
    for (const TemplateWidgetModelV2& node : list) {
        ++count;
        if (node.children) walkV2(*node.children, nodeId(node), moves, count);
    }
}

inline void walkV1(const QList<TemplateWidgetModel>& list, const QString& parentId, QList<qint64>& moves, int& count) {
    checkList(list, parentId, moves);
    for (const TemplateWidgetModel& node : list) {
        ++count;
        walkV1(node.children, nodeId(node), moves, count);
    }
}

// The ids of a tree in order, and its shape with the ids taken out.
inline void idsOf(QJsonValue value, QStringList& ids) {
    if (value.isArray()) {
        for (const QJsonValue& v : value.toArray()) idsOf(v, ids);
        return;
    }
    if (!value.isObject()) return;
    const QJsonObject object = value.toObject();
    if (object.contains(QLatin1String("id"))) ids << object.value(QLatin1String("id")).toString();
    idsOf(object.value(QLatin1String("children")), ids);
}

inline QJsonValue withoutIds(QJsonValue value) {
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray()) out.append(withoutIds(v));
        return out;
    }
    if (!value.isObject()) return value;
    QJsonObject object = value.toObject();
    object.remove(QLatin1String("id"));
    if (object.contains(QLatin1String("children")))
        object.insert(QLatin1String("children"), withoutIds(object.value(QLatin1String("children"))));
    return object;
}

template <class Node>
void checkPasted(const std::optional<Node>& pasted, const QJsonObject& shape, int made, bool expected) {
    if (pasted.has_value() != expected) studioFail("a paste of another designer's node, or none of its own");
    if (!pasted) return;
    QStringList ids;
    idsOf(shape, ids);
    if (ids.size() != made) studioFail("a pasted node kept an old id, or a new one was made for nothing");
    for (int k = 0; k < made; ++k)
        if (ids.at(k) != QStringLiteral("new%1").arg(k)) studioFail("a pasted node without its new id", ids.at(k));
}

inline void feedStudioTrees(const QByteArray& data) {
    const qsizetype zero = data.indexOf('\0');
    checkDropData(zero < 0 ? data : data.left(zero));
    if (zero < 0) return;
    QList<RecordIssue> issues;
    const QJsonObject object = records::objectFromText(data.mid(zero + 1), &issues);
    QList<qint64> moves;
    for (const QJsonValue& v : object.value(QLatin1String("moves")).toArray())
        moves << qint64(std::abs(v.toDouble()) < 1e9 ? std::abs(v.toDouble()) : 0);

    const TemplateModel templ = TemplateModel::fromJson(object.value(QLatin1String("template")).toObject());
    int count = 0;
    walkV2(templ.widgetLinesV2, QString(), moves, count);
    walkV1(templ.widgetLines, QString(), moves, count);

    const QJsonObject copied = object.value(QLatin1String("paste")).toObject();
    const int generation = object.value(QLatin1String("generation")).toInt();
    int made = 0;
    const auto newId = [&made]() -> QString { return QStringLiteral("new%1").arg(made++); };
    const std::optional<TemplateWidgetModelV2> v2 = studios_kit::pastedNodeV2(copied, generation, newId);
    checkPasted(v2, v2 ? v2->toJson() : QJsonObject(), made, !copied.isEmpty() && generation == 2);
    if (v2) {
        // The shape a paste puts in is the copied node's as this designer reads it.
        const TemplateWidgetModelV2 read = TemplateWidgetModelV2::fromJson(copied);
        if (withoutIds(v2->toJson()) != withoutIds(read.toJson())) studioFail("a pasted node of another shape");
    }
    made = 0;
    const std::optional<TemplateWidgetModel> v1 = studios_kit::pastedNodeV1(copied, generation, newId);
    const bool v1Expected = generation == 1 && copied.value(QLatin1String("id")).isString();
    if (v1)
        checkPasted(v1, v1->toJson(), made, true);
    else if (v1Expected && templateWidgetModelFromJson(QJsonDocument(copied).toJson()).id)
        studioFail("a first designer's node not pasted");
    if (v1 && !v1Expected) studioFail("a first designer's paste of another node");
}

}  // namespace kemora::fuzz
