/*
 * Declares the add-lead page, which fills itself in its constructor.
 */
#pragma once

#include <QWidget>

namespace kemora::add_lead {

class AddLeadView : public QWidget {
    Q_OBJECT
public:
    explicit AddLeadView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_lead
