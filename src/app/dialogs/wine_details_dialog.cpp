#include "app/dialogs/wine_details_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orva::app {

namespace {

constexpr plan::VolumeUnit kUnits[] = {plan::VolumeUnit::Litre, plan::VolumeUnit::Hectolitre,
                                       plan::VolumeUnit::USGallon,
                                       plan::VolumeUnit::ImperialGallon};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TWineDetailsDlg::TWineDetailsDlg(Prompter& prompter, const plan::WineDetails& details,
                                 plan::VolumeUnit defaultUnit, QWidget* parent)
    : QDialog(parent), prompter_(prompter), details_(details) {
    setObjectName(QStringLiteral("WineDetailsDlg"));
    setWindowTitle(QStringLiteral("Wine Details"));

    Volume = new QLineEdit(Text(details.volume), this);
    Volume->setObjectName(QStringLiteral("Volume"));
    Volume->setToolTip(QStringLiteral("Batch volume, above 0 and at most 10 000 000 litres"));
    VolumeUnit = new QComboBox(this);
    VolumeUnit->setObjectName(QStringLiteral("VolumeUnit"));
    for (plan::VolumeUnit u : kUnits)
        VolumeUnit->addItem(QString::fromLatin1(plan::VolumeUnitSymbol(u)),
                            QString::fromLatin1(plan::VolumeUnitCode(u)));
    const plan::VolumeUnit shown = details.volume.empty() ? defaultUnit : details.volumeUnit;
    VolumeUnit->setCurrentIndex(
        VolumeUnit->findData(QString::fromLatin1(plan::VolumeUnitCode(shown))));
    Label = new QLineEdit(Text(details.label), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setToolTip(QStringLiteral("Lot or vessel, up to 40 characters"));
    AnalysisDate = new QLineEdit(Text(details.analysisDate), this);
    AnalysisDate->setObjectName(QStringLiteral("AnalysisDate"));
    AnalysisDate->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    Notes = new QPlainTextEdit(Text(details.notes), this);
    Notes->setObjectName(QStringLiteral("Notes"));
    Notes->setToolTip(QStringLiteral("Up to 2 000 characters"));

    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(Volume, 1);
    volumeRow->addWidget(VolumeUnit);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Volume:"), volumeRow);
    form->addRow(QStringLiteral("&Lot or vessel:"), Label);
    form->addRow(QStringLiteral("&Analysis date:"), AnalysisDate);
    form->addRow(QStringLiteral("&Notes:"), Notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() {
        if (WineDetailsRangeCheck())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(460, 340);
}

bool TWineDetailsDlg::WineDetailsRangeCheck() {
    plan::WineDetails input;
    input.volume = Volume->text().toStdString();
    input.volumeUnit = plan::VolumeUnitFromCode(VolumeUnit->currentData().toString().toStdString())
                           .value_or(plan::VolumeUnit::Litre);
    input.label = Label->text().toStdString();
    input.analysisDate = AnalysisDate->text().toStdString();
    input.notes = Notes->toPlainText().toStdString();
    plan::WineDetails checked;
    if (const auto message = plan::CheckWineDetails(input, checked)) {
        prompter_.message(MessageKind::Warning, QString::fromStdString(*message), Buttons::Ok,
                          Answer::Ok);
        return false;
    }
    details_ = checked;
    return true;
}

} // namespace orva::app
