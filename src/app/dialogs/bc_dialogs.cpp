/*
 * Builds the two buffer capacity titration dialogs out of Qt widgets. The constants dialog puts
 * three rows in a grid: label, line edit, unit and a hidden warning. Each edit's textChanged
 * signal rechecks only its own row through findings::CheckConstant and shows the warning while a
 * finding comes back; OK is never blocked. The titration dialog sets a radio group of point counts
 * beside eight pH and eight buret edits. Both end with the same OK/Cancel row and keep a fixed
 * size taken from their layout.
 */
#include "app/dialogs/bc_dialogs.h"

#include "app/dialogs/radio_group_box.h"
#include "app/shell/core_texts.h"
#include "findings/findings.h"
#include "text/codepage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// Creates OK and Cancel as children of the dialog and returns them through the reference
// parameters, so each dialog can store them in its own fields. OK is the default button, so Enter
// accepts. The row layout has no parent until the caller adds it to a layout. A free function has
// no class tr(), so the translation context is named outright.
QHBoxLayout* ButtonRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QCoreApplication::translate("orva::app::BCDialogs", "OK"), dialog);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    cancel = new QPushButton(QCoreApplication::translate("orva::app::BCDialogs", "Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace

TBCConstantDlg::TBCConstantDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Values Used In BC Calculation"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    struct RowText {
        const char* Label;
        const char* Box;
        const char* Unit;
        QLineEdit** Edit;
    };
    // Each row's position is its line number, and that number indexes Warning, WarningText and the
    // which/boxes arrays in checkConstant, so the order wine, water, molarity must stay the same
    // in all three places.
    const RowText rows[] = {{QT_TR_NOOP("Volume of Wine Sample"), "WineVolume", "ml", &WineVolume},
                            {QT_TR_NOOP("Volume of Water"), "WaterVolume", "ml", &WaterVolume},
                            {QT_TR_NOOP("Molarity of Titrant"), "Molarity", "M", &Molarity}};
    auto* grid = new QGridLayout;
    int line = 0;
    for (const RowText& row : rows) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(row.Box));
        box->setFixedWidth(80);
        box->setToolTip(NumberFieldHint());
        *row.Edit = box;
        auto* label = new QLabel(tr(row.Label), this);
        label->setBuddy(box);
        grid->addWidget(label, line, 0, Qt::AlignRight);
        grid->addWidget(box, line, 1);
        // The unit text is shown as written and is not translated.
        grid->addWidget(new QLabel(QString::fromLatin1(row.Unit), this), line, 2);
        // The warning beside the box, shown as the user types.
        auto* warning = new QWidget(this);
        warning->setObjectName(QString::fromLatin1(row.Box) + QStringLiteral("Warning"));
        auto* icon = new QLabel(warning);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
        auto* text = new QLabel(warning);
        auto* warningRow = new QHBoxLayout(warning);
        warningRow->setContentsMargins(0, 0, 0, 0);
        warningRow->addWidget(icon);
        warningRow->addWidget(text);
        warningRow->addStretch();
        // Stays hidden until checkConstant finds the text bad. setText also emits textChanged, so
        // text filled in by code is checked as well.
        warning->hide();
        Warning[static_cast<std::size_t>(line)] = warning;
        WarningText[static_cast<std::size_t>(line)] = text;
        grid->addWidget(warning, line, 3);
        // line is captured by value so each connection keeps its own row; a reference would see
        // the counter after the loop, which is 3.
        connect(box, &QLineEdit::textChanged, this, [this, line]() { checkConstant(line); });
        ++line;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(ButtonRow(this, OKButton, CancelButton));
    // With a fixed size constraint the dialog follows the layout's size hint, so it grows when a
    // warning appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// row must be 0, 1 or 2 and is mapped to the constant kind and its box. The text is converted from
// UTF-8 to code page 1252 before it is checked.
void TBCConstantDlg::checkConstant(int row) {
    using findings::Constant;
    const Constant which[] = {Constant::kWineVolume, Constant::kWaterVolume, Constant::kMolarity};
    const QLineEdit* boxes[] = {WineVolume, WaterVolume, Molarity};
    const auto r = static_cast<std::size_t>(row);
    const bool bad =
        findings::CheckConstant(which[r], wine::Utf8ToCp1252(boxes[r]->text().toStdString()))
            .has_value();
    // The water volume gets its own message because it may be 0; the other two must be above 0.
    WarningText[r]->setText(which[r] == Constant::kWaterVolume ? tr("Not a number of 0 or more")
                                                               : tr("Not a number above 0"));
    Warning[r]->setToolTip(
        tr("The titration is worked out with this value; OK still stores the text as typed."));
    // Runs on every keystroke, so correcting the text hides the warning again.
    Warning[r]->setVisible(bad);
}

TBCTitrationDlg::TBCTitrationDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Enter Buffer Capacity Titration Data"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // tr looks the text up when the dialog is built; QT_TR_NOOP only marks a string for
    // extraction.
    auto heading = [this](const char* text, const char* hint) {
        auto* label = new QLabel(tr(text), this);
        label->setToolTip(tr(hint));
        label->setAlignment(Qt::AlignHCenter);
        return label;
    };
    n = new RadioGroupBox(QString(),
                          {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                           QStringLiteral("7"), QStringLiteral("8")},
                          this);
    n->setObjectName(QStringLiteral("n"));
    // Starts on the first item, "4".
    n->setItemIndex(0);

    auto* grid = new QGridLayout;
    grid->addWidget(heading("n", QT_TR_NOOP("enter the number of data points")), 0, 0);
    grid->addWidget(heading("pH", QT_TR_NOOP("enter pH values")), 0, 1);
    grid->addWidget(heading(QT_TR_NOOP("Buret"), QT_TR_NOOP("enter buret readings")), 0, 2);
    // The radio group spans grid rows 1 to 8 of column 0, beside the eight edit rows.
    grid->addWidget(n, 1, 0, 8, 1, Qt::AlignTop);
    // Edit i goes to grid row i + 1 because row 0 holds the headings. Object names count from 1:
    // pH1 to pH8, Buret1 to Buret8.
    for (int i = 0; i < 8; ++i) {
        pH[i] = new QLineEdit(this);
        pH[i]->setObjectName(QStringLiteral("pH%1").arg(i + 1));
        pH[i]->setFixedWidth(80);
        pH[i]->setToolTip(NumberFieldHint());
        Buret[i] = new QLineEdit(this);
        Buret[i]->setObjectName(QStringLiteral("Buret%1").arg(i + 1));
        Buret[i]->setFixedWidth(80);
        Buret[i]->setToolTip(NumberFieldHint());
        grid->addWidget(pH[i], i + 1, 1);
        grid->addWidget(Buret[i], i + 1, 2);
    }
    grid->setHorizontalSpacing(24);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(ButtonRow(this, OKButton, CancelButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace orva::app
