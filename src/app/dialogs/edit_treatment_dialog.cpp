/*
 * Offers a choice of treatment number 0 to 6 as a radio group, with OK and Cancel stacked beside
 * it. OK accepts without any check, so the choice is simply left in RadioGroup.
 */
#include "app/dialogs/edit_treatment_dialog.h"

#include "app/dialogs/radio_group_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orva::app {

TEditTreatmentDlg::TEditTreatmentDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Edit Treatment"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Prompt = new QLabel(tr("Select the number of the treatment to be edited."), this);
    RadioGroup = new RadioGroupBox(tr("Treatment"),
                                   {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                    QStringLiteral("6")},
                                   this);
    RadioGroup->setObjectName(QStringLiteral("RadioGroup"));
    // Index 0 is the first label, 0, so accepting straight away gives treatment 0.
    RadioGroup->setItemIndex(0);

    OkayButton = new QPushButton(tr("OK"), this);
    OkayButton->setObjectName(QStringLiteral("OkayButton"));
    OkayButton->setDefault(true);
    // No check on OK: any of the seven items is a valid choice.
    connect(OkayButton, &QPushButton::clicked, this, &QDialog::accept);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OkayButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(RadioGroup);
    row->addSpacing(24);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt);
    layout->addLayout(row);
    // The dialog keeps the size of its layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace orva::app
