/*
 * Declares a plain QWidget page; a given parent owns it.
 */
#pragma once

#include <QWidget>

namespace kemora::leads {

class LeadsView : public QWidget {
    Q_OBJECT
public:
    explicit LeadsView(QWidget* parent = nullptr);
};

}  // namespace kemora::leads
