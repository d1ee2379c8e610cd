/*
 * The Initial Data dialog: a wine name and eight number fields. fields and setFields convert the
 * edits' text to and from CP1252 bytes. OK runs InitialDataRangeCheck, which passes a copy of the
 * fields through app::InitialDataRangeCheck and writes back any field it reformatted. If the check
 * returns a message, it is shown and the dialog stays open. Otherwise the dialog repaints, calls
 * pauser_.pause(200) and accepts.
 */
#include "app/dialogs/initial_data_dialog.h"

#include "app/shell/core_texts.h"
#include "app/shell/prompts.h"
#include "text/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// The edit's UTF-8 text converted to CP1252 bytes, the form the InitialDataFields strings hold.
std::string Bytes(const QLineEdit* edit) {
    return wine::Utf8ToCp1252(edit->text().toStdString());
}

void SetBytes(QLineEdit* edit, const std::string& text) {
    edit->setText(QString::fromStdString(wine::Cp1252ToUtf8(text)));
}

// A width of 0, used for the wine name, means no fixed width and no tooltip. Number fields get the
// fixed width and the number hint.
QLineEdit* Edit(const char* name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (width > 0) {
        edit->setFixedWidth(width);
        edit->setToolTip(NumberFieldHint());
    }
    return edit;
}

} // namespace

TInitialDataDlg::TInitialDataDlg(Prompter& prompter, Pauser& pauser, QWidget* parent)
    : QDialog(parent), prompter_(prompter), pauser_(pauser) {
    setObjectName(QStringLiteral("InitialDataDlg"));
    setWindowTitle(tr("Initial Data"));

    // Wide enough for seven zeros plus a 12 pixel margin.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12;
    WineName = Edit("WineName", 0, this);
    Alcohol = Edit("Alcohol", numberWidth, this);
    Tartaric = Edit("Tartaric", numberWidth, this);
    IonicStrength = Edit("IonicStrength", numberWidth, this);
    pH = Edit("pH", numberWidth, this);
    TA = Edit("TA", numberWidth, this);
    Malic = Edit("Malic", numberWidth, this);
    K = Edit("K", numberWidth, this);
    BufCpy = Edit("BufCpy", numberWidth, this);

    auto* prompt = new QLabel(tr("Enter the initial data for this wine."), this);
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);

    // The name on the left, the values for the whole wine on the right.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->addWidget(new QLabel(tr("Wine Name"), this), 0, 0);
    top->addWidget(WineName, 1, 0);
    top->setColumnStretch(0, 1);
    top->setColumnMinimumWidth(1, 16);
    // QT_TR_NOOP only marks the labels for extraction; tr(label) translates them when they are
    // placed.
    const std::pair<const char*, QLineEdit*> right[] = {
        {QT_TR_NOOP("Alcohol"), Alcohol},
        {QT_TR_NOOP("Tartaric"), Tartaric},
        {QT_TR_NOOP("Ionic Strength"), IonicStrength}};
    int r = 0;
    for (const auto& [label, edit] : right) {
        top->addWidget(new QLabel(tr(label), this), r, 2, Qt::AlignRight);
        top->addWidget(edit, r++, 3);
    }

    auto* analysis = new QGridLayout;
    analysis->setHorizontalSpacing(8);
    // "pH", "TA" and "K+" are not marked for translation, so tr leaves them unchanged unless a
    // translation exists for them.
    const std::pair<const char*, QLineEdit*> columns[] = {{"pH", pH},
                                                          {"TA", TA},
                                                          {QT_TR_NOOP("Malic"), Malic},
                                                          {"K+", K},
                                                          {QT_TR_NOOP("Buf Cpy"), BufCpy}};
    analysis->addWidget(new QLabel(tr("Initial Data"), this), 1, 0);
    int c = 1;
    for (const auto& [label, edit] : columns) {
        analysis->addWidget(new QLabel(tr(label), this), 0, c, Qt::AlignHCenter);
        analysis->addWidget(edit, 1, c++);
    }
    // The edits take columns 1 to 5. Stretching column 6 keeps them packed to the left.
    analysis->setColumnStretch(6, 1);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // OK does not accept directly: the range check decides whether the dialog closes.
    connect(OKBtn, &QPushButton::clicked, this, &TInitialDataDlg::InitialDataRangeCheck);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(prompt);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(analysis);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(428, 292);
}

InitialDataFields TInitialDataDlg::fields() const {
    return {Bytes(WineName), Bytes(Alcohol), Bytes(Tartaric), Bytes(IonicStrength), Bytes(pH),
            Bytes(TA),       Bytes(Malic),   Bytes(K),        Bytes(BufCpy)};
}

void TInitialDataDlg::setFields(const InitialDataFields& f) {
    SetBytes(WineName, f.WineName);
    SetBytes(Alcohol, f.Alcohol);
    SetBytes(Tartaric, f.Tartaric);
    SetBytes(IonicStrength, f.IonicStrength);
    SetBytes(pH, f.pH);
    SetBytes(TA, f.TA);
    SetBytes(Malic, f.Malic);
    SetBytes(K, f.K);
    SetBytes(BufCpy, f.BufCpy);
}

void TInitialDataDlg::InitialDataRangeCheck() {
    const InitialDataFields before = fields();
    InitialDataFields after = before;
    // The check gets the wine name as typed, in UTF-8, besides the byte fields it may reformat.
    const std::string message = app::InitialDataRangeCheck(after, WineName->text().toStdString());

    // Fields the check reformatted show their new text; the others (the
    // failing one among them) keep the text as typed.
    const std::pair<std::string InitialDataFields::*, QLineEdit*> numbers[] = {
        {&InitialDataFields::Alcohol, Alcohol},
        {&InitialDataFields::Tartaric, Tartaric},
        {&InitialDataFields::IonicStrength, IonicStrength},
        {&InitialDataFields::pH, pH},
        {&InitialDataFields::TA, TA},
        {&InitialDataFields::Malic, Malic},
        {&InitialDataFields::K, K},
        {&InitialDataFields::BufCpy, BufCpy}};
    for (const auto& [field, edit] : numbers)
        if (after.*field != before.*field)
            SetBytes(edit, after.*field);

    // A failed check leaves the dialog open with the texts as typed, apart from the fields already
    // reformatted above.
    if (!message.empty()) {
        prompter_.message(MessageKind::Information, CoreText(message), Buttons::Ok, Answer::Ok);
        return;
    }
    // The repaint makes the reformatted texts visible before the pause and before the dialog
    // closes.
    repaint();
    pauser_.pause(200);
    accept();
}

} // namespace orva::app
