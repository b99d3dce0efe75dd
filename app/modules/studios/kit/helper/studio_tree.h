// What both designers' element trees read apart from their widgets: the drag of a row (which list it
// reorders and which entry) as its drop carries it, the move a drop makes, and the node a paste puts
// in from the copy buffer.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kemora::studios_kit {

// A row's drag: the id of the list's parent ("" for the template's own list) and the entry's index.
struct RowDrag {
    QString listParent;
    int index = -1;
    bool operator==(const RowDrag&) const = default;
};

// The drag's data: "<parent id>\n<index>", the index in decimal digits. A parent id may hold line
// breaks of its own: the index is after the last one.
QByteArray rowDragData(const RowDrag& drag);
// Only data in that form reads (an index of digits alone that fits an int); anything else a drop may
// carry is no row, and moves nothing.
std::optional<RowDrag> readRowDrag(const QByteArray& data);

// Moves entry `from` of `list` into gap `gap` (0 before the first entry, size() after the last);
// false, and nothing moves, when either is outside the list.
template <class Node>
bool moveInList(QList<Node>& list, qsizetype from, qsizetype gap) {
    if (from < 0 || from >= list.size() || gap < 0 || gap > list.size()) return false;
    Node moved = list.takeAt(from);
    list.insert(from < gap ? gap - 1 : gap, std::move(moved));
    return true;
}

// The node a paste puts in: the copied node when it was copied in the designer of `generation` (1
// the first, 2 the second), read as that designer's node and with a new id from `newId` on it and on
// every node under it. Nothing for an empty buffer, another designer's node, or one without an id
// (first generation).
std::optional<template_widget_model_v2::TemplateWidgetModelV2> pastedNodeV2(const QJsonObject& copied, int generation,
                                                                            const std::function<QString()>& newId);
std::optional<TemplateWidgetModel> pastedNodeV1(const QJsonObject& copied, int generation,
                                                const std::function<QString()>& newId);

}  // namespace kemora::studios_kit
