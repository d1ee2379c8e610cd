/*
 * Lays out one radio button per item under a caption and registers each in a QButtonGroup with its
 * index as the id, so the group's checked id is the item index.
 */
#include "app/dialogs/radio_group_box.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orva::app {

RadioGroupBox::RadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        radio->setObjectName(QStringLiteral("item%1").arg(i));
        group_->addButton(radio, i);
        layout->addWidget(radio);
    }
}

int RadioGroupBox::itemIndex() const {
    return group_->checkedId();
}

void RadioGroupBox::setItemIndex(int index) {
    // An index with no button, such as -1 or one past the end, changes nothing.
    if (QAbstractButton* radio = group_->button(index))
        radio->setChecked(true);
}

int RadioGroupBox::count() const {
    return static_cast<int>(group_->buttons().size());
}

QRadioButton* RadioGroupBox::button(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

} // namespace orva::app
