/*
 * Shows a wine's findings as a list under its report and highlights the report lines of rows that
 * have errors. Show fills the list and the count label, hides the strip when there is nothing to
 * show, then scans the report document for each error row. It stores the findings and emits
 * findingsShown last. ProfileFromSettings separately maps the stored profile name to a legal
 * profile.
 */
#include "app/wine/findings_strip.h"

#include "text/codepage.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// Notes, and any severity not listed here, get the information icon.
QIcon SeverityIcon(const QStyle* style, findings::Severity s) {
    switch (s) {
    case findings::Severity::kError:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case findings::Severity::kWarning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case findings::Severity::kNote:
        break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

// A missing, non-numeric or negative value gives no limit.
std::optional<double> Limit(const QSettings& settings, const QString& key) {
    bool ok = false;
    const double v = settings.value(key).toDouble(&ok);
    return ok && v >= 0 ? std::optional<double>(v) : std::nullopt;
}

} // namespace

// Starts hidden; Show makes it visible once there are findings.
FindingsStrip::FindingsStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FindingsStrip"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    count_ = new QLabel(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("FindingsList"));
    list_->setMaximumHeight(96);
    list_->setIconSize(QSize(16, 16));
    layout->addWidget(count_);
    layout->addWidget(list_);
    hide();
}

QString FindingsStrip::CountText(const std::vector<findings::Finding>& found) {
    if (found.empty())
        return {};
    const auto c = findings::CountFindings(found);
    QStringList parts;
    if (c.errors > 0)
        parts << (c.errors == 1 ? tr("1 error") : tr("%1 errors").arg(c.errors));
    if (c.warnings > 0)
        parts << (c.warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(c.warnings));
    if (c.notes > 0)
        parts << (c.notes == 1 ? tr("1 note") : tr("%1 notes").arg(c.notes));
    // The total counts the findings themselves, so two errors and one note give "3 findings: 2
    // errors, 1 note".
    const auto total = static_cast<int>(found.size());
    const QString list = parts.join(QStringLiteral(", "));
    return total == 1 ? tr("1 finding: %1").arg(list) : tr("%1 findings: %2").arg(total).arg(list);
}

void FindingsStrip::Show(const std::vector<findings::Finding>& found, QPlainTextEdit* report) {
    list_->clear();
    for (const auto& f : found) {
        // Findings not tied to a treatment are listed against the file.
        const QString where = f.treatment == findings::kNoTreatment
                                  ? QStringLiteral("file")
                                  : QStringLiteral("%1").arg(f.treatment);
        auto* item = new QListWidgetItem(SeverityIcon(style(), f.severity),
                                         where + QStringLiteral("  ") +
                                             QString::fromStdString(wine::Cp1252ToUtf8(f.sentence)),
                                         list_);
        item->setToolTip(QString::fromStdString(f.code));
    }
    count_->setText(CountText(found));
    setVisible(!found.empty());

    // Rows with an error: the report line that begins with the row's number
    // gets a pale red background; its text stays as it is.
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& f : found) {
        if (f.severity != findings::Severity::kError || f.treatment == findings::kNoTreatment)
            continue;
        // The trailing space keeps treatment 3's prefix "  3 " from matching a line for row 30. A
        // line must also hold more than the prefix plus one character.
        const QString start = QStringLiteral("  %1 ").arg(f.treatment);
        for (QTextBlock b = report->document()->begin(); b.isValid(); b = b.next()) {
            if (!b.text().startsWith(start) || b.text().size() <= start.size() + 1)
                continue;
            QTextEdit::ExtraSelection mark;
            mark.format.setBackground(QColor(255, 205, 205));
            mark.format.setProperty(QTextFormat::FullWidthSelection, true);
            mark.cursor = QTextCursor(b);
            marks << mark;
            // Only the first matching line is marked for each error finding.
            break;
        }
    }
    // Replacing the extra selections clears any marks left by a previous Show.
    report->setExtraSelections(marks);
    // Stored before the signal is emitted, so handlers that read found() see the new list.
    found_ = found;
    emit findingsShown();
}

findings::LegalProfile ProfileFromSettings() {
    const QSettings settings;
    const QString name = settings.value(QStringLiteral("findings/profile")).toString();
    if (name == QLatin1String("eu-wine"))
        return findings::EuWineProfile();
    if (name == QLatin1String("eu-must"))
        return findings::EuGrapesMustProfile();
    // The custom profile takes each limit on its own, so any of them can be absent; exclusive
    // defaults to false.
    if (name == QLatin1String("custom"))
        return findings::CustomProfile(
            Limit(settings, QStringLiteral("findings/custom/acidification")),
            Limit(settings, QStringLiteral("findings/custom/deacidification")),
            settings.value(QStringLiteral("findings/custom/exclusive"), false).toBool(),
            Limit(settings, QStringLiteral("findings/custom/minimumTA")));
    // A missing or unrecognised profile name means no legal profile.
    return findings::NoProfile();
}

} // namespace orva::app
