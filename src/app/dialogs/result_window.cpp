/*
 * Builds the modal result window: a read-only, unwrapped fixed-pitch memo, a findings list hidden
 * until showFindings has something to show, and a centred OK button, all in a layout that fixes
 * the dialog's size. Lines arrive as Windows-1252 bytes and are converted to UTF-8 for display.
 * ShowCalculationResults creates a window, fills the memo and the findings, and runs it until it
 * is closed.
 */
#include "app/dialogs/result_window.h"

#include "app/shell/core_texts.h"
#include "calculators/field_checks.h"
#include "text/codepage.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace orva::app {

TQRMMessage1::TQRMMessage1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QRMMessage1"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Message = new QPlainTextEdit(this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setReadOnly(true);
    Message->setLineWrapMode(QPlainTextEdit::NoWrap);
    Message->setFocusPolicy(Qt::NoFocus);
    // Courier New 8 pt where it is installed, else the system's fixed-pitch
    // font at the same size.
    QFont font = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                     ? QFont(QStringLiteral("Courier New"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(8);
    Message->setFont(font);
    QPalette palette = Message->palette();
    // The memo's background takes the button colour, setting the read-only text apart from
    // editable fields.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Message->setPalette(palette);
    // Room for the widest result (about fifty characters) and ten lines.
    const QFontMetrics metrics(font);
    // Width is the larger of 361 px and 52 'M' advances, height the larger of 129 px and ten line
    // spacings; with an 8 px advance and 13 px spacing that gives 416 by 130.
    Message->setFixedSize(std::max(361, metrics.horizontalAdvance(QString(52, QLatin1Char('M')))),
                          std::max(129, metrics.lineSpacing() * 10));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Findings = new QListWidget(this);
    Findings->setObjectName(QStringLiteral("CalculationFindings"));
    Findings->setFixedWidth(Message->width());
    // Room for two findings of two lines each.
    Findings->setFixedHeight(Findings->fontMetrics().lineSpacing() * 5 +
                             2 * Findings->frameWidth() + 8);
    Findings->setWordWrap(true);
    Findings->setIconSize(QSize(16, 16));
    Findings->setFocusPolicy(Qt::NoFocus);
    Findings->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(Message);
    layout->addWidget(Findings);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so showing or hiding the findings
    // list resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TQRMMessage1::addLine(const std::string& line) {
    Message->appendPlainText(QString::fromStdString(wine::Cp1252ToUtf8(line)));
}

QStringList TQRMMessage1::lines() const {
    // An empty memo yields one empty string, since split keeps empty parts.
    return Message->toPlainText().split(QLatin1Char('\n'));
}

void TQRMMessage1::showFindings(const std::vector<findings::Finding>& found) {
    // The list is cleared first, so each call replaces the previous findings.
    Findings->clear();
    for (const findings::Finding& f : found) {
        // Errors get the critical icon, warnings the warning icon, and every other severity the
        // information icon.
        const QStyle::StandardPixmap icon =
            f.severity == findings::Severity::kError     ? QStyle::SP_MessageBoxCritical
            : f.severity == findings::Severity::kWarning ? QStyle::SP_MessageBoxWarning
                                                         : QStyle::SP_MessageBoxInformation;
        auto* item =
            new QListWidgetItem(style()->standardIcon(icon),
                                QString::fromStdString(wine::Cp1252ToUtf8(f.sentence)), Findings);
        // The finding's code is shown only as a tooltip.
        item->setToolTip(QString::fromStdString(f.code));
    }
    Findings->setVisible(!found.empty());
}

void TQRMMessage1::showEvent(QShowEvent* event) {
    // The result window stands in the middle of the screen.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // The move comes before the base event, so the window appears in place; a 400 by 300 window on
    // an area centred at (960, 520) moves to about (761, 371).
    QDialog::showEvent(event);
}

void ShowCalculationResults(const std::vector<std::string>& lines, QWidget* parent) {
    // Delegates with an empty findings list, so the list stays hidden.
    ShowCalculationResults(lines, {}, parent);
}

void ShowCalculationResults(const std::vector<std::string>& lines,
                            const std::vector<findings::Finding>& found, QWidget* parent) {
    TQRMMessage1 form(parent);
    form.setWindowTitle(CoreText(calculators::kResultCaption));
    form.Message->clear();
    for (const std::string& line : lines)
        form.addLine(line);
    form.showFindings(found);
    form.exec();
}

} // namespace orva::app
