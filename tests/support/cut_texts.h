// Texts a user cannot read whole: the shown labels and buttons under a widget whose text is wider than
// the part of them that is on screen (the room their style leaves for the text, or less where a parent
// clips them, as a scroll area's viewport does). Each entry names the text and the widths, for a
// failure message.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace kemora::test {

// Where a button draws its text and icon, by its style (a style sheet's padding included).
inline QRect buttonContents(QAbstractButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    }
    if (qobject_cast<QRadioButton*>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    if (qobject_cast<QCheckBox*>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
    return button->contentsRect();
}

inline QStringList cutTexts(const QWidget* root) {
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString text;
        int decoration = 0;
        QRect textRoom;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                continue;
            text = label->text();
            textRoom = label->contentsRect();
            decoration = label->margin() * 2 + qMax(0, label->indent());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            textRoom = buttonContents(button);
            if (!button->icon().isNull()) decoration = button->iconSize().width() + 4;
        } else {
            continue;
        }
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty()) continue;
        const QRect shown = w->visibleRegion().boundingRect();
        if (shown.isEmpty()) continue;
        const int room = textRoom.intersected(shown).width() - decoration;
        int needed = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            needed = qMax(needed, w->fontMetrics().horizontalAdvance(line));
        if (needed > room)
            cut << QStringLiteral("\"%1\" (%2): needs %3 px, has %4")
                       .arg(text, QString::fromLatin1(w->metaObject()->className()))
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

}  // namespace kemora::test
