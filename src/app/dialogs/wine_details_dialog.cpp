/*
 * Builds the dialog that edits a wine's batch volume and unit, lot or vessel, analysis date and
 * notes, and translates the messages of the checks on those details. The constructor fills the
 * widgets from the given details. OK runs WineDetailsRangeCheck, which reads the widgets into a
 * fresh WineDetails and passes it to plan::CheckWineDetails. If the check fails, the returned
 * English message is translated by WineDetailsMessage, the prompter shows it and the dialog stays
 * open. If it passes, the checked copy replaces details_ and the dialog closes.
 */
#include "app/dialogs/wine_details_dialog.h"

#include "app/shell/core_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// The combo box lists the units in this order, so an item's index follows its position here.
constexpr plan::VolumeUnit kUnits[] = {plan::VolumeUnit::Litre, plan::VolumeUnit::Hectolitre,
                                       plan::VolumeUnit::USGallon,
                                       plan::VolumeUnit::ImperialGallon};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Must equal the context written out in every QT_TRANSLATE_NOOP and translate call below, because
// a translation is found by its context together with its source text.
constexpr char kContext[] = "orva::app::TWineDetailsDlg";

// The fixed messages of the checks of the details, for lupdate; looked up by
// their English text.
// Sentences split over lines, not entries missing a comma.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
[[maybe_unused]] const char* const kMessages[] = {
    QT_TRANSLATE_NOOP("orva::app::TWineDetailsDlg", "Volume may have at most 6 decimals."),
    QT_TRANSLATE_NOOP("orva::app::TWineDetailsDlg",
                      "Lot or vessel holds characters that are not valid text."),
    QT_TRANSLATE_NOOP("orva::app::TWineDetailsDlg",
                      "Lot or vessel must be one line of at most 40 characters."),
    QT_TRANSLATE_NOOP("orva::app::TWineDetailsDlg",
                      "Analysis date must be a date written YYYY-MM-DD, from 1900-01-01 to "
                      "2999-12-31, or left empty."),
    QT_TRANSLATE_NOOP("orva::app::TWineDetailsDlg",
                      "Notes hold characters that are not valid text."),
};
// NOLINTEND(bugprone-suspicious-missing-comma)

} // namespace

// QCoreApplication::translate returns the source unchanged when it has no translation, so a
// different result means a translation was found; the fixed texts in kMessages take that path.
// Example: "Lot or vessel may hold at most 40 characters; it has 57." has no entry of its own, so
// the direct lookup gives it back unchanged; the label pattern then captures "57", and the
// translated pattern gets 57 as %1.
QString WineDetailsMessage(std::string_view english) {
    QString source = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    // Kept in a named QByteArray so the pointer from constData stays valid for the whole translate
    // call.
    const QByteArray key = source.toUtf8();
    if (QString direct = QCoreApplication::translate(kContext, key.constData()); direct != source)
        return direct;
    // The messages that carry a number of their own.
    static const QRegularExpression volume(QStringLiteral(
        "^Volume must be a number above 0 and at most (.+) \\(10 000 000 L\\), or left empty\\.$"));
    // Static, so each pattern is compiled once and then reused by every later call.
    static const QRegularExpression label(
        QStringLiteral("^Lot or vessel may hold at most 40 characters; it has (\\d+)\\.$"));
    static const QRegularExpression notes(
        QStringLiteral("^Notes may hold at most 2 000 characters; they have (\\d+)\\.$"));
    // The volume limit is captured as any text, while the two character counts are captured as
    // digits only.
    if (const auto m = volume.match(source); m.hasMatch())
        return QCoreApplication::translate(
                   "orva::app::TWineDetailsDlg",
                   "Volume must be a number above 0 and at most %1 (10 000 000 L), or left empty.")
            .arg(m.captured(1));
    if (const auto m = label.match(source); m.hasMatch())
        return QCoreApplication::translate(
                   "orva::app::TWineDetailsDlg",
                   "Lot or vessel may hold at most 40 characters; it has %1.")
            .arg(m.captured(1));
    if (const auto m = notes.match(source); m.hasMatch())
        return QCoreApplication::translate("orva::app::TWineDetailsDlg",
                                           "Notes may hold at most 2 000 characters; they have %1.")
            .arg(m.captured(1));
    // No translation and no pattern matched, so the English text is shown as it is.
    return source;
}

// details_ starts as a copy of the given details, so details() still returns them unchanged if the
// dialog is cancelled.
TWineDetailsDlg::TWineDetailsDlg(Prompter& prompter, const plan::WineDetails& details,
                                 plan::VolumeUnit defaultUnit, QWidget* parent)
    : QDialog(parent), prompter_(prompter), details_(details) {
    setObjectName(QStringLiteral("WineDetailsDlg"));
    setWindowTitle(tr("Wine Details"));

    Volume = new QLineEdit(Text(details.volume), this);
    Volume->setObjectName(QStringLiteral("Volume"));
    Volume->setToolTip(tr("Batch volume, above 0 and at most 10 000 000 litres") +
                       QLatin1Char('\n') + NumberFieldHint());
    VolumeUnit = new QComboBox(this);
    VolumeUnit->setObjectName(QStringLiteral("VolumeUnit"));
    for (plan::VolumeUnit u : kUnits)
        VolumeUnit->addItem(QString::fromLatin1(plan::VolumeUnitSymbol(u)),
                            QString::fromLatin1(plan::VolumeUnitCode(u)));
    // An empty volume shows defaultUnit instead of the stored unit. For example, a wine with no
    // volume yet opens on the caller's default unit.
    const plan::VolumeUnit shown = details.volume.empty() ? defaultUnit : details.volumeUnit;
    // The match is made on the unit code stored as item data, not on the symbol shown. If the code
    // is not found, findData gives -1 and the combo shows no selection.
    VolumeUnit->setCurrentIndex(
        VolumeUnit->findData(QString::fromLatin1(plan::VolumeUnitCode(shown))));
    Label = new QLineEdit(Text(details.label), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setToolTip(tr("Lot or vessel, up to 40 characters"));
    AnalysisDate = new QLineEdit(Text(details.analysisDate), this);
    AnalysisDate->setObjectName(QStringLiteral("AnalysisDate"));
    AnalysisDate->setPlaceholderText(tr("YYYY-MM-DD"));
    AnalysisDate->setToolTip(tr("The date of the analysis, written YYYY-MM-DD"));
    Notes = new QPlainTextEdit(Text(details.notes), this);
    Notes->setObjectName(QStringLiteral("Notes"));
    Notes->setToolTip(tr("Up to 2 000 characters"));

    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(Volume, 1);
    volumeRow->addWidget(VolumeUnit);
    auto* form = new QFormLayout;
    // The volume's row holds the unit as well: its label names the number.
    auto* volumeLabel = new QLabel(tr("&Volume:"), this);
    // The label is built by hand so that its mnemonic can be tied to the Volume field itself, not
    // to the row's layout.
    volumeLabel->setBuddy(Volume);
    form->addRow(volumeLabel, volumeRow);
    form->addRow(tr("&Lot or vessel:"), Label);
    form->addRow(tr("&Analysis date:"), AnalysisDate);
    form->addRow(tr("&Notes:"), Notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through the check instead of straight to accept(), so bad input keeps the dialog
    // open with everything the user typed.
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

// Only the widgets are read, never details_. On failure details_ keeps its earlier value, so
// details() is never left half updated.
bool TWineDetailsDlg::WineDetailsRangeCheck() {
    plan::WineDetails input;
    input.volume = Volume->text().toStdString();
    // Any code that VolumeUnitFromCode rejects falls back to litres.
    input.volumeUnit = plan::VolumeUnitFromCode(VolumeUnit->currentData().toString().toStdString())
                           .value_or(plan::VolumeUnit::Litre);
    input.label = Label->text().toStdString();
    input.analysisDate = AnalysisDate->text().toStdString();
    input.notes = Notes->toPlainText().toStdString();
    plan::WineDetails checked;
    if (const auto message = plan::CheckWineDetails(input, checked)) {
        prompter_.message(MessageKind::Warning, WineDetailsMessage(*message), Buttons::Ok,
                          Answer::Ok);
        return false;
    }
    // The checked copy is stored, not the raw input, so details() carries whatever
    // CheckWineDetails wrote into it.
    details_ = checked;
    return true;
}

} // namespace orva::app
