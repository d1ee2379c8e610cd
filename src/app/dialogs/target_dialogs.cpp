/*
 * Builds the seven treatment target dialogs on one base class: TextsOf picks each command's
 * caption, instruction, target items, label and hint, and the TTargetDlg constructor lays them
 * out, adding the radio group only when there are items. The subclasses differ only in the slot
 * they connect to OK, and each slot calls RangeCheck, which checks the text against the command's
 * bounds and then either shows the refusal through the Prompter or rewrites the field, pauses
 * through the Pauser and accepts. MakeTargetDialog creates the subclass for a command and then
 * checks its spec's first item.
 */
#include "app/dialogs/target_dialogs.h"

#include "app/dialogs/radio_group_box.h"
#include "app/shell/core_texts.h"
#include "app/shell/prompts.h"
#include "text/codepage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// The untranslated source texts of one dialog; the pointers name strings marked in the TTargetDlg
// context, so the constructor's tr() finds their translations.
struct TargetDialogTexts {
    const char* Caption;
    const char* Message;
    QStringList Items; // empty: no choice of target
    const char* Label;
    const char* Hint;
};

// Shared by the five addition commands.
const char* const kAdditionMessage =
    QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Enter the target for the addition.");

TargetDialogTexts TextsOf(TreatmentCommand command) {
    // pH and TA are literals, not marked for translation, and serve as the target items of every
    // addition command.
    const QStringList pHTA{QStringLiteral("pH"), QStringLiteral("TA")};
    switch (command) {
    case TreatmentCommand::Tartaric:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Tartaric Addition"), kAdditionMessage,
                pHTA, QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Target value"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter target")};
    case TreatmentCommand::Malic:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Malic Addition"), kAdditionMessage,
                pHTA, QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Target value"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter target")};
    case TreatmentCommand::LMalic:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "L-Malic Addition"), kAdditionMessage,
                pHTA, QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Target value"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter target")};
    // Malolactic fermentation has no target items, so its dialog gets no radio group and
    // targetItem() returns 0.
    case TreatmentCommand::Malolactic:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Malolactic Fermentation"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg",
                                  "Enter the malic acid concentration expected at the end of the "
                                  "malolactic fermentation."),
                {},
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Final concentration"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter value")};
    // Bitartrate offers TA and K+ instead of pH and TA.
    case TreatmentCommand::Bitartrate:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Potassium bitartrate precipitation"),
                QT_TRANSLATE_NOOP(
                    "orva::app::TTargetDlg",
                    "Enter the TA or K+ concentration expected at the end of the precipitation."),
                {QStringLiteral("TA"), QStringLiteral("K+")},
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Final concentration"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter value")};
    case TreatmentCommand::K2CO3:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Potassium Carbonate Addition"),
                kAdditionMessage, pHTA, QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Target value"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter target")};
    case TreatmentCommand::K2CO3Hydrated:
        return {QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Hydrated Potassium Carbonate Addition"),
                kAdditionMessage, pHTA, QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "Target value"),
                QT_TRANSLATE_NOOP("orva::app::TTargetDlg", "enter target")};
    }
    return {};
}

} // namespace

TTargetDlg::TTargetDlg(TreatmentCommand command, Prompter& prompter, Pauser& pauser,
                       QWidget* parent)
    : QDialog(parent), command_(command), prompter_(prompter), pauser_(pauser) {
    const TargetDialogTexts texts = TextsOf(command);
    setWindowTitle(tr(texts.Caption));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Message = new QLabel(tr(texts.Message), this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);

    // Only commands with items get the radio group; the first item is checked here, and
    // MakeTargetDialog may change that afterwards.
    if (!texts.Items.isEmpty()) {
        TargetType = new RadioGroupBox(tr("Target"), texts.Items, this);
        TargetType->setObjectName(QStringLiteral("TargetType"));
        TargetType->setItemIndex(0);
    }
    TargetLabel = new QLabel(tr(texts.Label), this);
    TargetLabel->setObjectName(QStringLiteral("TargetLabel"));
    Target = new QLineEdit(this);
    Target->setObjectName(QStringLiteral("Target"));
    Target->setToolTip(tr(texts.Hint)); // says how decimals are typed where translated
    // The buddy ties the label to the value field, for accessibility and any mnemonic in the
    // translated label.
    TargetLabel->setBuddy(Target);

    btnOkay = new QPushButton(tr("OK"), this);
    btnOkay->setObjectName(QStringLiteral("btnOkay"));
    btnOkay->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Only Cancel is wired here; each subclass connects OK to its own check slot.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* value = new QVBoxLayout;
    value->addStretch();
    value->addWidget(TargetLabel);
    value->addWidget(Target);
    value->addStretch();
    auto* middle = new QHBoxLayout;
    if (TargetType)
        middle->addWidget(TargetType);
    middle->addSpacing(16);
    middle->addLayout(value);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOkay);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Message);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, and the message's 320 px minimum
    // width puts a floor under that width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Message->setMinimumWidth(320);

    // Focus starts in the value field; TAddK2CO3H2ODlg moves it to the target choice when shown.
    Target->setFocus();
}

int TTargetDlg::targetItem() const {
    // Returns 1 only when a radio group exists and its second item is checked; no group, no
    // checked item or the first item all give 0.
    return TargetType && TargetType->itemIndex() == 1 ? 1 : 0;
}

std::string TTargetDlg::targetText() const {
    // The field's text is read as UTF-8 and converted to Windows-1252 bytes for the checks.
    return wine::Utf8ToCp1252(Target->text().toStdString());
}

void TTargetDlg::RangeCheck() {
    const TargetBounds& bounds = SpecOf(command_).Bounds;
    // TargetRangeCheck returns the accepted text, or nothing when the value fails the command's
    // bounds.
    const std::optional<std::string> checked = TargetRangeCheck(targetText(), bounds);
    if (!checked) {
        // On failure the bounds' refusal text is shown with an OK button, and the dialog stays
        // open for another try.
        prompter_.message(MessageKind::Information, CoreText(bounds.Refusal), Buttons::Ok,
                          Answer::Ok);
        return;
    }
    // The accepted text, converted back from Windows-1252, replaces what was typed.
    Target->setText(QString::fromStdString(wine::Cp1252ToUtf8(*checked)));
    // repaint() draws the rewritten value at once, so it is on screen during the 200 ms pause
    // before accept() closes the dialog.
    repaint();
    pauser_.pause(200);
    accept();
}

TAddTartaricDlg::TAddTartaricDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::Tartaric, prompter, pauser, parent) {
    // Each subclass constructor wires OK to a slot that only calls RangeCheck, so all seven
    // dialogs share one check; the command passed to the base decides texts and bounds.
    connect(btnOkay, &QPushButton::clicked, this, &TAddTartaricDlg::AddTaRangeCheck);
}

TAddMalicDlg::TAddMalicDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::Malic, prompter, pauser, parent) {
    connect(btnOkay, &QPushButton::clicked, this, &TAddMalicDlg::AddMaRangeCheck);
}

TAddLMalicDlg::TAddLMalicDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::LMalic, prompter, pauser, parent) {
    connect(btnOkay, &QPushButton::clicked, this, &TAddLMalicDlg::AddLMaRangeCheck);
}

TMalolacticFermentDlg::TMalolacticFermentDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::Malolactic, prompter, pauser, parent) {
    connect(btnOkay, &QPushButton::clicked, this, &TMalolacticFermentDlg::MLFRangeCheck);
}

TKHTaDlg::TKHTaDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::Bitartrate, prompter, pauser, parent) {
    connect(btnOkay, &QPushButton::clicked, this, &TKHTaDlg::KHTaRangeCheck);
}

TAddK2CO3DLG::TAddK2CO3DLG(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::K2CO3, prompter, pauser, parent) {
    connect(btnOkay, &QPushButton::clicked, this, &TAddK2CO3DLG::AddK2CO3RangeCheck);
}

TAddK2CO3H2ODlg::TAddK2CO3H2ODlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : TTargetDlg(TreatmentCommand::K2CO3Hydrated, prompter, pauser, parent) {
    connect(btnOkay, &QPushButton::clicked, this, &TAddK2CO3H2ODlg::AddK2CO3H2ORangeCheck);
}

// Runs when the dialog is shown, after the constructor has focused the value field; with no item
// checked, itemIndex() is -1, button(-1) gives null and that focus stays.
void TAddK2CO3H2ODlg::showEvent(QShowEvent* event) {
    // This dialog opens with the choice of target in focus.
    if (QRadioButton* checked = TargetType->button(TargetType->itemIndex()))
        checked->setFocus();
    TTargetDlg::showEvent(event);
}

std::unique_ptr<TTargetDlg> MakeTargetDialog(TreatmentCommand command, Prompter& prompter,
                                             Pauser& pauser, QWidget* parent) {
    std::unique_ptr<TTargetDlg> dialog;
    switch (command) {
    case TreatmentCommand::Tartaric:
        dialog = std::make_unique<TAddTartaricDlg>(prompter, pauser, parent);
        break;
    case TreatmentCommand::Malic:
        dialog = std::make_unique<TAddMalicDlg>(prompter, pauser, parent);
        break;
    case TreatmentCommand::LMalic:
        dialog = std::make_unique<TAddLMalicDlg>(prompter, pauser, parent);
        break;
    case TreatmentCommand::Malolactic:
        dialog = std::make_unique<TMalolacticFermentDlg>(prompter, pauser, parent);
        break;
    case TreatmentCommand::Bitartrate:
        dialog = std::make_unique<TKHTaDlg>(prompter, pauser, parent);
        break;
    case TreatmentCommand::K2CO3:
        dialog = std::make_unique<TAddK2CO3DLG>(prompter, pauser, parent);
        break;
    case TreatmentCommand::K2CO3Hydrated:
        dialog = std::make_unique<TAddK2CO3H2ODlg>(prompter, pauser, parent);
        break;
    }
    // The command's spec then chooses the initially checked item, replacing the constructor's item
    // 0; an index with no button leaves item 0 checked.
    if (dialog->TargetType)
        dialog->TargetType->setItemIndex(SpecOf(command).FirstItem);
    return dialog;
}

} // namespace orva::app
