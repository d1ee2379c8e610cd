#pragma once
// A captioned group of radio buttons with an item index, as the dialogs use
// for their choice of target, treatment number or number of points.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace orva::app {

class RadioGroupBox : public QGroupBox {
    Q_OBJECT
public:
    RadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // The index of the checked item, or -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);

    int count() const;
    QRadioButton* button(int index) const;

private:
    QButtonGroup* group_;
};

} // namespace orva::app
