/*
 * A dialog that shows the result of reading a laboratory analyses file. read_ is called with the
 * state of the estimate check box, and the AnalysesFile it returns is kept in file_. fill turns
 * file_ into a summary line, a table of wines with check boxes and a table of refused rows.
 * Toggling the check box reads the file again and refills both tables, which re-ticks every wine.
 * updateOpen enables Open only while some wine is checked. chosenWines maps checked table rows
 * back to file_.wines by index, which holds because the rows are filled in that order and nothing
 * here reorders them.
 */
#include "app/dialogs/import_analyses_dialog.h"

#include "app/shell/core_texts.h"
#include "text/codepage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// The size is passed explicitly, so the view needs no terminating null.
QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A stored field value as text, without surrounding whitespace.
QString Stored(std::string_view cell) {
    return Utf8(cell).trimmed();
}

// The flags leave out ItemIsEditable, so cells can be selected but not edited; the alignment
// always adds vertical centring.
QTableWidgetItem* Item(const QString& text, Qt::Alignment align = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// The table starts with no rows and one column per heading; fill sets the row count.
QTableWidget* Table(const QStringList& headings, const char* name, QWidget* parent) {
    auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->setVisible(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setAlternatingRowColors(true);
    t->horizontalHeader()->setHighlightSections(false);
    return t;
}

} // namespace

TImportAnalysesDlg::TImportAnalysesDlg(const QString& fileName, Reader read, QWidget* parent)
    : QDialog(parent), fileName_(fileName), read_(std::move(read)) {
    setObjectName(QStringLiteral("ImportAnalysesDlg"));
    setWindowTitle(tr("Import Analyses"));

    summary_ = new QLabel(this);
    summary_->setWordWrap(true);

    // The headings of the values are those of the Initial Data dialog.
    const auto initial = [](const char* label) {
        return QCoreApplication::translate("orva::app::TInitialDataDlg", label);
    };
    Wines = Table({tr("Line"), initial("Wine Name"), QStringLiteral("pH"), QStringLiteral("TA"),
                   initial("Malic"), initial("Tartaric"), QStringLiteral("K+"), initial("Buf Cpy"),
                   initial("Alcohol"), initial("Ionic Strength")},
                  "Wines", this);
    Wines->setToolTip(tr("Values marked * were estimated"));

    refusedTitle_ = new QLabel(this);
    Refused = Table({tr("Line"), tr("Column"), tr("Value"), tr("Reason")}, "Refused", this);
    Refused->horizontalHeader()->setStretchLastSection(true);
    Refused->setWordWrap(true);

    EstimateMissing =
        new QCheckBox(tr("&Estimate missing tartaric acid, potassium and buffer capacity"), this);
    EstimateMissing->setObjectName(QStringLiteral("EstimateMissing"));
    // The estimates are made by read_, so a toggle reads the file again rather than changing the
    // shown cells.
    connect(EstimateMissing, &QCheckBox::toggled, this, [this]() { load(); });

    SelectAllBtn = new QPushButton(tr("Select &All"), this);
    SelectAllBtn->setObjectName(QStringLiteral("SelectAllBtn"));
    SelectNoneBtn = new QPushButton(tr("Select &None"), this);
    SelectNoneBtn->setObjectName(QStringLiteral("SelectNoneBtn"));
    OpenBtn = new QPushButton(tr("&Open"), this);
    OpenBtn->setObjectName(QStringLiteral("OpenBtn"));
    OpenBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(SelectAllBtn, &QPushButton::clicked, this, [this]() { setAllChecked(true); });
    connect(SelectNoneBtn, &QPushButton::clicked, this, [this]() { setAllChecked(false); });
    connect(OpenBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // itemChanged fires when the user toggles a check box. fill blocks this signal while it
    // rebuilds the table.
    connect(Wines, &QTableWidget::itemChanged, this, [this]() { updateOpen(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SelectAllBtn);
    buttons->addWidget(SelectNoneBtn);
    buttons->addStretch();
    buttons->addWidget(OpenBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(summary_);
    layout->addWidget(Wines, 3);
    layout->addWidget(EstimateMissing);
    layout->addWidget(refusedTitle_);
    layout->addWidget(Refused, 2);
    layout->addLayout(buttons);
    resize(860, 560);
    load();
}

// Faults found by the file reader (TooLong, BadQuote) come first, whatever the row refusal holds.
// For RefusalKind::None, or any kind the switch does not handle, the refusal's own message is
// shown, read as UTF-8.
QString TImportAnalysesDlg::RefusalText(const lab::RefusedRow& row) {
    using lab::RefusalKind;
    if (row.reader == lab::FileRefusal::TooLong)
        return tr("The row is longer than %1 bytes or has more than %2 fields.")
            .arg(lab::kMaxRecordBytes)
            .arg(lab::kMaxFields);
    if (row.reader == lab::FileRefusal::BadQuote)
        return tr("A double quote stands inside a field that is not quoted, or text follows a "
                  "closing quote.");
    const lab::RowRefusal& r = row.refusal;
    switch (r.kind) {
    case RefusalKind::RowEndsEarly:
        return tr("The row ends before this column.");
    case RefusalKind::TooManyFields:
        return tr("The row has %1 fields, the header %2.").arg(r.fields).arg(r.headerFields);
    case RefusalKind::NoValue:
        return tr("No value. Tick the box above to have it estimated.");
    case RefusalKind::NoEstimate:
        return tr("It cannot be estimated: %1").arg(CoreText(r.sentence));
    case RefusalKind::OutOfRange:
        return CoreText(r.sentence);
    case RefusalKind::None:
        break;
    }
    return Utf8(r.message);
}

// Reads the file again with the current check box state, then redraws everything from the new
// file_.
void TImportAnalysesDlg::load() {
    file_ = read_(EstimateMissing->isChecked());
    fill();
}

void TImportAnalysesDlg::fill() {
    const QString name = QFileInfo(fileName_).fileName();
    QString summary;
    // A missing column is reported before a header problem, and only when neither applies are the
    // counts shown. %n selects the translated plural form of each count.
    if (!file_.missingColumn.empty())
        summary = tr("%1: the header names no column %2.").arg(name, Utf8(file_.missingColumn));
    else if (!file_.headerProblem.empty())
        summary = tr("%1 holds no header line.").arg(name);
    else
        summary = tr("%1: %n wine(s) can be opened", nullptr, static_cast<int>(file_.wines.size()))
                      .arg(name) +
                  tr(", %n row(s) refused.", nullptr, static_cast<int>(file_.refused.size()));
    if (!file_.unknownColumns.empty()) {
        QStringList unknown;
        for (const std::string& u : file_.unknownColumns)
            unknown << Utf8(u);
        summary +=
            QLatin1Char(' ') + tr("Columns ignored: %1.").arg(unknown.join(QStringLiteral(", ")));
    }
    if (file_.truncated)
        summary += QLatin1Char(' ') + tr("Only the first 10000 rows were read.");
    summary_->setText(summary);

    // Without the blocker, every setItem would emit itemChanged and run updateOpen; it runs once
    // at the end of fill instead.
    const QSignalBlocker block(Wines);
    Wines->setRowCount(static_cast<int>(file_.wines.size()));
    const Qt::Alignment right = Qt::AlignRight;
    for (int i = 0; i < Wines->rowCount(); ++i) {
        const lab::LabWine& lab = file_.wines[static_cast<std::size_t>(i)];
        const wine::TWineClass& w = lab.wine;
        // Column 0 holds the file line and the check box, and each wine starts ticked.
        auto* line = Item(QString::number(lab.line), right);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Checked);
        Wines->setItem(i, 0, line);
        // Wine names are held as CP1252 bytes and are converted to UTF-8 for display.
        Wines->setItem(i, 1, Item(Utf8(wine::Cp1252ToUtf8(w.WineName.view()))));
        const auto estimated = [](const QString& text, bool marked) {
            return marked ? text + QLatin1Char('*') : text;
        };
        // The order matches headings 2 to 9. Only tartaric, K and buffer capacity can be
        // estimated, and those values get a trailing '*'.
        const QString values[] = {Stored(w.pH[0].view()),
                                  Stored(w.TA[0].view()),
                                  Stored(w.MA[0].view()),
                                  estimated(Stored(w.Tartaric[0].view()), lab.estimatedTartaric),
                                  estimated(Stored(w.K[0].view()), lab.estimatedK),
                                  estimated(Stored(w.BC[0].view()), lab.estimatedBC),
                                  Stored(w.EtOH.view()),
                                  Stored(w.IonStr[0].view())};
        int c = 2;
        for (const QString& v : values)
            Wines->setItem(i, c++, Item(v, right));
    }
    Wines->resizeColumnsToContents();

    refusedTitle_->setText(file_.refused.empty() ? tr("No row was refused.")
                                                 : tr("Rows that cannot be opened:"));
    Refused->setRowCount(static_cast<int>(file_.refused.size()));
    // Each refused row fills one table row: its line, column, value as found, and the reason text
    // from RefusalText.
    for (int i = 0; i < Refused->rowCount(); ++i) {
        const lab::RefusedRow& row = file_.refused[static_cast<std::size_t>(i)];
        Refused->setItem(i, 0, Item(QString::number(row.refusal.line), right));
        Refused->setItem(i, 1, Item(Utf8(row.refusal.column)));
        Refused->setItem(i, 2, Item(Utf8(row.refusal.value)));
        Refused->setItem(i, 3, Item(RefusalText(row)));
    }
    Refused->resizeColumnsToContents();
    Refused->resizeRowsToContents();
    updateOpen();
}

// setCheckState also emits itemChanged, which runs updateOpen. The explicit call keeps Open
// correct even when no signal fires, for example with an empty table.
void TImportAnalysesDlg::setAllChecked(bool checked) {
    for (int i = 0; i < Wines->rowCount(); ++i)
        Wines->item(i, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    updateOpen();
}

void TImportAnalysesDlg::updateOpen() {
    bool any = false;
    // The loop stops at the first checked row; with no rows, Open stays disabled.
    for (int i = 0; i < Wines->rowCount() && !any; ++i)
        any = Wines->item(i, 0)->checkState() == Qt::Checked;
    OpenBtn->setEnabled(any);
}

// Copies of the checked wines, taken from file_ by row index.
std::vector<lab::LabWine> TImportAnalysesDlg::chosenWines() const {
    std::vector<lab::LabWine> chosen;
    for (int i = 0; i < Wines->rowCount(); ++i)
        if (Wines->item(i, 0)->checkState() == Qt::Checked)
            chosen.push_back(file_.wines[static_cast<std::size_t>(i)]);
    return chosen;
}

} // namespace orva::app
