/*
 * Takes one bench trial (acid, dose, measured pH), checks it, calibrates the wine's buffer
 * capacity from it and shows the current and calibrated forecasts side by side. calibrate() keeps
 * its outcome in result_, and writeCalibrated() works only from that stored result. The Write
 * button therefore stays disabled until a calibration has run without error and explained the
 * trial. Writing happens only after the user answers Yes, through ApplyCalibratedBufferCapacity.
 */
#include "app/dialogs/calibrate_dialog.h"

#include "app/flows/explore_flows.h"
#include "app/shell/command_host.h"
#include "app/wine/wine_window.h"
#include "chemistry/number_text.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orva::app {

CalibrateDialog::CalibrateDialog(CommandHost& host, TMDIChild& window, QWidget* parent)
    : QDialog(parent), host_(host), window_(window) {
    setObjectName(QStringLiteral("CalibrateDialog"));
    setWindowTitle(tr("Calibrate from Bench Trial"));
    auto* prompt = new QLabel(tr("Enter the acid and dose added to a sample of the wine and the pH "
                                 "measured afterwards."),
                              this);
    prompt->setWordWrap(true);
    auto* acid = new QGroupBox(tr("Acid"), this);
    Tartaric = new QRadioButton(tr("&Tartaric"), acid);
    Malic = new QRadioButton(tr("&Malic"), acid);
    Tartaric->setChecked(true);
    auto* acidRow = new QHBoxLayout(acid);
    acidRow->addWidget(Tartaric);
    acidRow->addWidget(Malic);
    Dose = new QLineEdit(this);
    Dose->setObjectName(QStringLiteral("Dose"));
    Dose->setPlaceholderText(tr("g/L, 0.01 to 10"));
    MeasuredpH = new QLineEdit(this);
    MeasuredpH->setObjectName(QStringLiteral("MeasuredpH"));
    MeasuredpH->setPlaceholderText(tr("1 to 5"));
    auto* form = new QFormLayout;
    form->addRow(acid);
    form->addRow(tr("&Dose (g/L):"), Dose);
    form->addRow(tr("Measured &pH:"), MeasuredpH);
    Result = new QPlainTextEdit(this);
    Result->setReadOnly(true);
    // Fixed-width font so that the padded columns of the result lines stay lined up under each
    // other.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Result->setFont(fixed);
    Result->setMinimumHeight(120);
    CalibrateButton = new QPushButton(tr("&Calibrate"), this);
    CalibrateButton->setDefault(true);
    WriteButton = new QPushButton(tr("&Write to Initial Data"), this);
    // Only calibrate() enables it, and only once a result exists with no error and explains the
    // trial.
    WriteButton->setEnabled(false);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    box->addButton(CalibrateButton, QDialogButtonBox::ActionRole);
    box->addButton(WriteButton, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(form);
    layout->addWidget(Result, 1);
    layout->addWidget(box);
    connect(CalibrateButton, &QPushButton::clicked, this, [this]() { calibrate(); });
    connect(WriteButton, &QPushButton::clicked, this, [this]() { writeCalibrated(); });
    // Only Close sits in the box's reject role. Calibrate and Write are action roles, so neither
    // of them closes the dialog.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, 360);
}

bool CalibrateDialog::calibrate() {
    explore::BenchTrial trial;
    trial.acid = Tartaric->isChecked() ? explore::BenchAcid::Tartaric : explore::BenchAcid::Malic;
    trial.dose = Dose->text().toStdString();
    trial.pH = MeasuredpH->text().toStdString();
    // BenchTrialCheck may rewrite trial.dose and trial.pH to their formatted text. It returns an
    // empty string when both pass, or else the message of the refused field.
    const std::string problem = explore::BenchTrialCheck(trial);
    // As in the data dialogs: fields that passed show their formatted value.
    if (problem.empty() || problem != explore::kDoseMessage)
        Dose->setText(QString::fromStdString(trial.dose));
    // The measured pH is rewritten only on a full pass. When only the pH is refused, the dose
    // still shows its formatted value.
    if (problem.empty())
        MeasuredpH->setText(QString::fromStdString(trial.pH));
    // On a refused field nothing is calibrated; result_ and the Write button keep whatever an
    // earlier run left.
    if (!problem.empty()) {
        host_.prompter().message(MessageKind::Information, QString::fromStdString(problem),
                                 Buttons::Ok, Answer::Ok);
        return false;
    }
    // The calibration runs on the window's current wine. When its error text is set, it replaces
    // the whole report.
    result_ = explore::Calibrate(window_.WineClass, trial);
    const explore::CalibrationResult& r = *result_;
    QString lines;
    if (!r.error.empty()) {
        lines = QString::fromStdString(r.error);
    } else {
        lines =
            tr("Dose forecast as %1 g/L (TA target %2)\n")
                .arg(QString::fromStdString(r.modelledDose).trimmed(),
                     QString::fromStdString(r.targetCell)) +
            tr("Current buffer capacity:    %1   forecast pH %2\n")
                .arg(QString::fromStdString(r.currentBC), QString::fromStdString(r.currentpH)) +
            tr("Calibrated buffer capacity: %1   forecast pH %2   residual %3\n\n")
                .arg(QString::fromStdString(r.calibratedBC), QString::fromStdString(r.calibratedpH),
                     QString::fromStdString(chemistry::FixedPoint(r.residual, 0, 2))) +
            QString::fromStdString(r.message);
    }
    Result->setPlainText(lines);
    // This is the same condition writeCalibrated checks again before asking anything.
    WriteButton->setEnabled(r.error.empty() && r.explained);
    return true;
}

bool CalibrateDialog::writeCalibrated() {
    // Without a stored, explained result nothing is asked and nothing is written.
    if (!result_ || !result_->explained)
        return false;
    const QString question =
        tr("Write the calibrated buffer capacity %1 into the initial data of this "
           "wine? Every treatment is forecast again.")
            .arg(QString::fromStdString(result_->calibratedBC));
    if (host_.prompter().message(MessageKind::Information, question, Buttons::YesNo, Answer::Yes) !=
        Answer::Yes)
        return false;
    // On success the button is disabled so the same value is not written twice. A No or a failed
    // write leaves it enabled.
    const bool written = ApplyCalibratedBufferCapacity(host_, window_, result_->calibratedBC);
    if (written)
        WriteButton->setEnabled(false);
    return written;
}

} // namespace orva::app
