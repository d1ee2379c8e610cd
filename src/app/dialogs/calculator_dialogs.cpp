/*
 * TCalcDataDlg lays out a grid of labelled number boxes from a row table, and each subclass adds
 * OK and Cancel and wires OK to its own range check. RangeCheck reads the boxes as code page 1252
 * texts and passes them to a check that may rewrite them and may name the first field that fails.
 * It writes the passed texts back, then either shows the failure message or pauses and accepts.
 * data() returns the texts in row order.
 */
#include "app/dialogs/calculator_dialogs.h"

#include "app/shell/core_texts.h"
#include "app/shell/prompts.h"
#include "text/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orva::app {

// The order of rows sets the index of each box in boxes_. No buttons are added here; the subclass
// must call addButtons after this constructor has made the vertical layout.
TCalcDataDlg::TCalcDataDlg(const QString& caption, const std::vector<Row>& rows, Prompter& prompter,
                           Pauser& pauser, QWidget* parent)
    : QDialog(parent), prompter_(prompter), pauser_(pauser) {
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* grid = new QGridLayout;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(rows[i].Box));
        box->setFixedWidth(80);
        box->setToolTip(NumberFieldHint());
        auto* label = new QLabel(CoreText(rows[i].Label), this);
        label->setBuddy(box);
        grid->addWidget(label, i, 0, Qt::AlignRight);
        grid->addWidget(box, i, 1);
        grid->addWidget(new QLabel(CoreText(rows[i].Unit), this), i, 2);
        boxes_.push_back(box);
    }
    grid->setColumnMinimumWidth(2, 40);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// layout() is taken to be the QVBoxLayout made by the constructor; the cast is not checked. Only
// Cancel is connected here, and the caller wires OK to its range check, so OK can accept only
// through RangeCheck.
void TCalcDataDlg::addButtons(QPushButton* ok, QPushButton* cancel) {
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
}

// One text per box, in row order, converted from Qt's UTF-8 to code page 1252.
std::vector<std::string> TCalcDataDlg::texts() const {
    std::vector<std::string> result;
    for (const QLineEdit* box : boxes_)
        result.push_back(wine::Utf8ToCp1252(box->text().toStdString()));
    return result;
}

// check may rewrite values in place. If the failure has Index 2, boxes 0 and 1 take their
// rewritten texts and box 2 onward keep what was typed.
void TCalcDataDlg::RangeCheck(const Check& check) {
    std::vector<std::string> values = texts();
    const std::optional<calculators::FieldFailure> failure = check(values);
    // The boxes that passed show their rewritten texts; the others stay as typed.
    const std::size_t passed = failure ? failure->Index : values.size();
    for (std::size_t i = 0; i < passed && i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(wine::Cp1252ToUtf8(values[i])));
    // On failure the dialog stays open and only the message is shown, with a single Ok button.
    if (failure) {
        prompter_.message(MessageKind::Information, CoreText(failure->Message), Buttons::Ok,
                          Answer::Ok);
        return;
    }
    // repaint draws the rewritten texts at once, so they are visible during the pause before the
    // dialog closes.
    repaint();
    pauser_.pause(200);
    accept();
}

void TCalcDataDlg::showEvent(QShowEvent* event) {
    // The calculator dialogs stand in the middle of the screen.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

// The boxes_ indices used below follow this table, as do data() and the range check lambda, so
// adding a row means shifting all three.
TBCTACalcDlg::TBCTACalcDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TCalcDataDlg(tr("Data For BC/TA Calculation"),
                   {{"pH", "pH", ""},
                    {"TA", "TA", "g/L"},
                    {"Tartaric Acid", "Tartaric", "g/L"},
                    {"Malic Acid", "Malic", "g/L"},
                    {"Alcohol", "Alcohol", "% v/v"},
                    {"Ionic Strength", "IonicStrength", "mM"}},
                   prompter, pauser, parent) {
    pH = boxes_[0];
    TA = boxes_[1];
    Tartaric = boxes_[2];
    Malic = boxes_[3];
    Alcohol = boxes_[4];
    IonicStrength = boxes_[5];
    OkayButton = new QPushButton(tr("OK"), this);
    OkayButton->setObjectName(QStringLiteral("OkayButton"));
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    addButtons(OkayButton, CancelButton);
    connect(OkayButton, &QPushButton::clicked, this, &TBCTACalcDlg::BCTACalcRangeCheck);
}

calculators::BCTAData TBCTACalcDlg::data() const {
    const std::vector<std::string> t = texts();
    return {t[0], t[1], t[2], t[3], t[4], t[5]};
}

void TBCTACalcDlg::BCTACalcRangeCheck() {
    // Copies the texts into BCTAData and lets the calculator check rewrite them. The fields are
    // copied back in row order so RangeCheck can put them into the right boxes.
    RangeCheck([](std::vector<std::string>& t) {
        calculators::BCTAData d{t[0], t[1], t[2], t[3], t[4], t[5]};
        auto failure = calculators::BCTACalcRangeCheck(d);
        t = {d.pH, d.TA, d.Tartaric, d.Malic, d.Alcohol, d.IonicStrength};
        return failure;
    });
}

// Same pattern with five rows and no tartaric field, so Malic is index 2 here.
TTartaricKCalcDlg::TTartaricKCalcDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TCalcDataDlg(tr("Data For Tartaric/K+ Calculation"),
                   {{"pH", "pH", ""},
                    {"TA", "TA", "g/L"},
                    {"Malic Acid", "Malic", "g/L"},
                    {"Alcohol", "Alcohol", "% v/v"},
                    {"Ionic Strength", "IonicStrength", "mM"}},
                   prompter, pauser, parent) {
    pH = boxes_[0];
    TA = boxes_[1];
    Malic = boxes_[2];
    Alcohol = boxes_[3];
    IonicStrength = boxes_[4];
    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(tr("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    addButtons(BitBtn1, BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &TTartaricKCalcDlg::TartaricKCalcRangeCheck);
}

calculators::TartaricKData TTartaricKCalcDlg::data() const {
    const std::vector<std::string> t = texts();
    return {t[0], t[1], t[2], t[3], t[4]};
}

void TTartaricKCalcDlg::TartaricKCalcRangeCheck() {
    // As in the BC/TA dialog, the fields are copied back in this dialog's own row order: pH, TA,
    // malic, alcohol, ionic strength.
    RangeCheck([](std::vector<std::string>& t) {
        calculators::TartaricKData d{t[0], t[1], t[2], t[3], t[4]};
        auto failure = calculators::TartaricKCalcRangeCheck(d);
        t = {d.pH, d.TA, d.Malic, d.Alcohol, d.IonicStrength};
        return failure;
    });
}

} // namespace orva::app
