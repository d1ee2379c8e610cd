/*
 * Checks the default alcohol, tartaric and ionic-strength values against three rules, and converts
 * the three display check boxes to and from a bit value. The OK handler converts each box to the
 * wine code page and runs the free DefaultDataRangeCheck. It writes back the boxes that passed,
 * then either shows the first failure's message and stays open, or pauses briefly and accepts. The
 * grid's row labels come from the rules, so the rule order is also the row order.
 */
#include "app/dialogs/default_data_dialog.h"

#include "app/shell/core_texts.h"
#include "app/shell/prompts.h"
#include "text/codepage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orva::app {

// Each rule starts with its label and the lowest and highest value allowed, and ends with the
// refusal message. The same label names the row in the dialog.
const std::array<calculators::FieldRule, 3> kDefaultDataFieldRules = {{
    {"Alcohol", 0, 20, 4, 1, "Alcohol is out of Range. Please enter a value between 0 and 20."},
    {"Tartaric", 0, 20, 4, 2, "Tartaric is out of Range. Please enter a value between 0 and 20."},
    {"Ionic Strength", 0, 500, 3, 0,
     "Ionic Strength is out of Range. Please enter a value between 0 and 500."},
}};

std::optional<calculators::FieldFailure> DefaultDataRangeCheck(DefaultDataTexts& texts) {
    std::string* const boxes[] = {&texts.Alcohol, &texts.Tartaric, &texts.IonicStrength};
    // CheckFields pairs boxes with rules by position, so this array must keep the order of
    // kDefaultDataFieldRules.
    return calculators::CheckFields(boxes, kDefaultDataFieldRules);
}

// Alcohol is bit 1, Tartaric bit 2 and Ionic Strength bit 4; for example, Alcohol with Ionic
// Strength gives 1 + 4 = 5.
std::uint16_t DisplayFlagsOf(const DisplayChoice& choice) {
    return static_cast<std::uint16_t>((choice.Alcohol ? 1 : 0) + (choice.Tartaric ? 2 : 0) +
                                      (choice.IonicStrength ? 4 : 0));
}

DisplayChoice DisplayChoiceOf(std::uint16_t flags) {
    // A value above 7 carries a bit outside the three known ones, so every box is left clear. A
    // value of 5 checks Alcohol and Ionic Strength.
    if (flags > 7)
        return {};
    return {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
}

namespace {

// The boxes hold Unicode text while the checks work on the wine's single-byte code page, so every
// crossing between them converts.
QString FromCell(const std::string& text) {
    return QString::fromStdString(wine::Cp1252ToUtf8(text));
}
std::string ToCell(const QString& text) {
    return wine::Utf8ToCp1252(text.toStdString());
}

} // namespace

TDefaultDataDlg::TDefaultDataDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : QDialog(parent), prompter_(prompter), pauser_(pauser) {
    setWindowTitle(tr("Edit Default Values"));
    // Removes the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto makeEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFixedWidth(80);
        edit->setToolTip(NumberFieldHint());
        return edit;
    };
    auto makeBox = [this](const char* name, const char* row) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(name));
        // Each check box has no visible text, so it gets a spoken name built from its row label.
        box->setAccessibleName(tr("Display %1").arg(CoreText(row)));
        return box;
    };
    Alcohol = makeEdit("Alcohol");
    Tartaric = makeEdit("Tartaric");
    IonicStrength = makeEdit("IonicStrength");
    DisplayAlc = makeBox("DisplayAlc", "Alcohol");
    DisplayTartaric = makeBox("DisplayTartaric", "Tartaric");
    DisplayIonicStrength = makeBox("DisplayIonicStrength", "Ionic Strength");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Values"), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Display"), this), 0, 2, Qt::AlignHCenter);
    const std::array<QLineEdit*, 3> edits = {Alcohol, Tartaric, IonicStrength};
    const std::array<QCheckBox*, 3> boxes = {DisplayAlc, DisplayTartaric, DisplayIonicStrength};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(CoreText(kDefaultDataFieldRules[row].Label), this);
        label->setBuddy(edits[row]);
        grid->addWidget(label, row + 1, 0, Qt::AlignRight);
        grid->addWidget(edits[row], row + 1, 1);
        grid->addWidget(boxes[row], row + 1, 2, Qt::AlignHCenter);
    }
    grid->setHorizontalSpacing(16);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    // OK runs the range check instead of accept(); the dialog closes only from inside that check.
    connect(OKBtn, &QPushButton::clicked, this, &TDefaultDataDlg::DefaultDataRangeCheck);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TDefaultDataDlg::setDisplayChoice(const DisplayChoice& choice) {
    DisplayAlc->setChecked(choice.Alcohol);
    DisplayTartaric->setChecked(choice.Tartaric);
    DisplayIonicStrength->setChecked(choice.IonicStrength);
}

DisplayChoice TDefaultDataDlg::displayChoice() const {
    return {DisplayAlc->isChecked(), DisplayTartaric->isChecked(),
            DisplayIonicStrength->isChecked()};
}

void TDefaultDataDlg::DefaultDataRangeCheck() {
    DefaultDataTexts texts{ToCell(Alcohol->text()), ToCell(Tartaric->text()),
                           ToCell(IonicStrength->text())};
    // Qualified because the member of the same name would otherwise hide the free function.
    const std::optional<calculators::FieldFailure> failure =
        orva::app::DefaultDataRangeCheck(texts);
    // The boxes that passed show their rewritten texts; the others stay as typed.
    const std::size_t passed = failure ? failure->Index : 3;
    // A failure at index 1 (Tartaric) makes passed 1, so only Alcohol is rewritten; with no
    // failure all three are.
    const std::array<std::pair<QLineEdit*, const std::string*>, 3> boxes = {
        {{Alcohol, &texts.Alcohol},
         {Tartaric, &texts.Tartaric},
         {IonicStrength, &texts.IonicStrength}}};
    for (std::size_t i = 0; i < passed && i < boxes.size(); ++i)
        boxes[i].first->setText(FromCell(*boxes[i].second));
    // The refused box and those after it stay as typed, and the dialog stays open.
    if (failure) {
        prompter_.message(MessageKind::Information, CoreText(failure->Message), Buttons::Ok,
                          Answer::Ok);
        return;
    }
    // Repainting first lets the rewritten texts be seen during the 200 ms pause before the dialog
    // closes.
    repaint();
    pauser_.pause(200);
    accept();
}

} // namespace orva::app
