/*
 * The Findings preferences page. A combo box picks the legal profile, and three limit boxes and a
 * check box either show a built-in profile's fixed limits, disabled, or the user's own limits,
 * enabled. showProfile runs on every change of the combo box. When it leaves "Custom" it stores
 * the typed texts in custom_ so they come back later, and shown_ records which profile the fields
 * now hold. check validates the custom texts through CheckCustomLimits. load fills custom_ from
 * the settings and then selects the stored profile; save writes the profile, and the limits only
 * for "Custom".
 */
#include "app/dialogs/findings_page.h"

#include "chemistry/number_text.h"
#include "findings/findings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace orva::app {

namespace {

// The keys under which the page keeps its state. save writes the four custom keys only while
// "Custom" is chosen, and load treats the presence of kExclusiveKey as the sign that custom limits
// were ever saved.
const QString kProfileKey = QStringLiteral("findings/profile");
const QString kAcidKey = QStringLiteral("findings/custom/acidification");
const QString kDeacidKey = QStringLiteral("findings/custom/deacidification");
const QString kExclusiveKey = QStringLiteral("findings/custom/exclusive");
const QString kMinimumTAKey = QStringLiteral("findings/custom/minimumTA");

QString Translate(const char* text) {
    return QCoreApplication::translate("orva::app::FindingsPage", text);
}

// A limit as typed: empty is no limit; otherwise a number text.
std::optional<double> LimitOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return chemistry::ParseNumberText(t.toStdString());
}

// QString::number with its default format, so 2.5 shows as "2.5"; no limit gives an empty box,
// which shows the "no limit" placeholder.
QString LimitText(const std::optional<double>& limit) {
    return limit ? QString::number(*limit) : QString();
}

// A missing key or a value that does not convert to a double gives no limit. A stored negative
// number is also read as no limit, so the boxes never show one.
std::optional<double> StoredLimit(const QSettings& settings, const QString& key) {
    bool ok = false;
    const double v = settings.value(key).toDouble(&ok);
    return ok && v >= 0 ? std::optional<double>(v) : std::nullopt;
}

QLineEdit* LimitBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(80);
    box->setPlaceholderText(Translate(QT_TRANSLATE_NOOP("orva::app::FindingsPage", "no limit")));
    return box;
}

} // namespace

// The rules follow the order of LimitFault::field (0 acidification, 1 deacidification, 2 minimum
// TA), and the first rule broken is the one reported. For example, {"3", "", "20"}: 3 is within 0
// to 10, the empty text is skipped, and 20 is above 15, so the fault is field 2. QT_TRANSLATE_NOOP
// only marks the messages for translation; Translate translates the chosen one when the fault is
// built.
std::optional<LimitFault> CheckCustomLimits(const CustomLimitTexts& texts) {
    struct Rule {
        const QString* text;
        double hi;
        const char* message;
    };
    const Rule rules[] = {
        {&texts.maxAcidification, 10,
         QT_TRANSLATE_NOOP("orva::app::FindingsPage",
                           "The acidification limit must be a number from 0 to 10 g/L as "
                           "tartaric acid, or empty for no limit.")},
        {&texts.maxDeacidification, 10,
         QT_TRANSLATE_NOOP("orva::app::FindingsPage",
                           "The deacidification limit must be a number from 0 to 10 g/L as "
                           "tartaric acid, or empty for no limit.")},
        {&texts.minimumTA, 15,
         QT_TRANSLATE_NOOP("orva::app::FindingsPage",
                           "The minimum TA must be a number from 0 to 15 g/L as tartaric acid, "
                           "or empty for no minimum.")},
    };
    // The bound 3 is the number of entries in rules.
    for (int i = 0; i < 3; ++i) {
        const Rule& rule = rules[i];
        if (rule.text->trimmed().isEmpty())
            continue;
        const auto value = LimitOf(*rule.text);
        // isfinite refuses infinities and NaN, which the range checks alone would let through,
        // because every comparison with NaN is false.
        if (!value || !std::isfinite(*value) || *value < 0 || *value > rule.hi)
            return LimitFault{i, Translate(rule.message)};
    }
    return std::nullopt;
}

FindingsPage::FindingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FindingsPage"));
    Profile = new QComboBox(this);
    Profile->setObjectName(QStringLiteral("Profile"));
    Profile->addItem(tr("None"), QStringLiteral("none"));
    Profile->addItem(tr("EU, wine"), QStringLiteral("eu-wine"));
    Profile->addItem(tr("EU, grapes and must"), QStringLiteral("eu-must"));
    Profile->addItem(tr("Custom"), QStringLiteral("custom"));

    Source = new QLabel(this);
    Source->setObjectName(QStringLiteral("ProfileSource"));
    Source->setWordWrap(true);

    auto* limits = new QGroupBox(tr("Limits, as g/L of tartaric acid"), this);
    MaxAcidification = LimitBox(limits, "MaxAcidification");
    MaxDeacidification = LimitBox(limits, "MaxDeacidification");
    MinimumTA = LimitBox(limits, "MinimumTA");
    Exclusive = new QCheckBox(tr("Acidification and deacidification of one wine &exclude each "
                                 "other"),
                              limits);
    Exclusive->setObjectName(QStringLiteral("Exclusive"));
    auto* form = new QFormLayout(limits);
    form->addRow(tr("&Acidification up to:"), MaxAcidification);
    form->addRow(tr("&Deacidification up to:"), MaxDeacidification);
    form->addRow(tr("&Minimum TA:"), MinimumTA);
    form->addRow(Exclusive);

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("LimitProblem"));
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));
    Problem->hide();

    auto* note = new QLabel(tr("The limits are a reminder, not legal advice: check the rules of "
                               "your wine zone."),
                            this);
    note->setWordWrap(true);

    auto* top = new QFormLayout;
    top->addRow(tr("Legal &profile:"), Profile);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Source);
    layout->addWidget(limits);
    layout->addWidget(Problem);
    layout->addWidget(note);
    layout->addStretch();

    // The first time "Custom" is chosen it starts from the EU wine limits; customExclusive_ starts
    // as true.
    custom_ = {LimitText(findings::EuWineProfile().maxAcidification),
               LimitText(findings::EuWineProfile().maxDeacidification),
               LimitText(findings::EuWineProfile().minimumTA)};
    shown_ = QStringLiteral("none");
    // Every change of the profile refills the fields, and when leaving "Custom" it first stores
    // what was typed.
    connect(Profile, &QComboBox::currentIndexChanged, this, [this]() { showProfile(); });
    for (QLineEdit* box : {MaxAcidification, MaxDeacidification, MinimumTA})
        connect(box, &QLineEdit::textEdited, Problem, &QLabel::hide);
    // shown_ is "none" here, so this first fill stores nothing into custom_.
    showProfile();
}

QString FindingsPage::choice() const {
    return Profile->currentData().toString();
}

// A choice the combo box does not hold falls back to index 0, "None". setCurrentIndex emits
// currentIndexChanged only when the index changes, and load relies on that.
void FindingsPage::setChoice(const QString& choice) {
    const int index = Profile->findData(choice);
    Profile->setCurrentIndex(index < 0 ? 0 : index);
}

void FindingsPage::showLimits(const std::optional<double>& acid,
                              const std::optional<double>& deacid, bool exclusive,
                              const std::optional<double>& minimumTA) {
    MaxAcidification->setText(LimitText(acid));
    MaxDeacidification->setText(LimitText(deacid));
    MinimumTA->setText(LimitText(minimumTA));
    Exclusive->setChecked(exclusive);
}

void FindingsPage::showProfile() {
    // Leaving "Custom": keep what was typed for when it comes back.
    if (shown_ == QLatin1String("custom")) {
        custom_ = {MaxAcidification->text(), MaxDeacidification->text(), MinimumTA->text()};
        customExclusive_ = Exclusive->isChecked();
    }
    const QString chosen = choice();
    shown_ = chosen;
    Problem->hide();
    const bool custom = chosen == QLatin1String("custom");
    for (QWidget* box :
         {static_cast<QWidget*>(MaxAcidification), static_cast<QWidget*>(MaxDeacidification),
          static_cast<QWidget*>(MinimumTA), static_cast<QWidget*>(Exclusive)})
        box->setEnabled(custom);
    if (custom) {
        MaxAcidification->setText(custom_.maxAcidification);
        MaxDeacidification->setText(custom_.maxDeacidification);
        MinimumTA->setText(custom_.minimumTA);
        Exclusive->setChecked(customExclusive_);
        Source->setText(tr("Your own limits, for example those of your country or wine zone. "
                           "Leave a limit empty for none."));
        return;
    }
    const QString eu = tr("Source: Regulation (EU) No 1308/2013, Annex VIII, Part I, Section C.");
    // "None" also goes through showLimits, with NoProfile's limits, so the disabled boxes never
    // keep the numbers of an earlier profile.
    findings::LegalProfile profile = findings::NoProfile();
    if (chosen == QLatin1String("eu-wine")) {
        profile = findings::EuWineProfile();
        Source->setText(tr("Acidification up to 2.5 g/L and deacidification up to 1 g/L, both as "
                           "tartaric acid, not both on one wine; a total acidity of at least "
                           "3.5 g/L as tartaric acid.") +
                        QLatin1Char(' ') + eu);
    } else if (chosen == QLatin1String("eu-must")) {
        profile = findings::EuGrapesMustProfile();
        Source->setText(tr("Acidification of grapes and must up to 1.5 g/L as tartaric acid, "
                           "not together with deacidification.") +
                        QLatin1Char(' ') + eu);
    } else {
        Source->setText(tr("No legal limits are checked (the default): the rules differ by "
                           "country and wine zone."));
    }
    showLimits(profile.maxAcidification, profile.maxDeacidification, profile.exclusive,
               profile.minimumTA);
}

// Only "Custom" can fail. For the built-in profiles the boxes are disabled and filled by the page
// itself.
bool FindingsPage::check() {
    if (choice() != QLatin1String("custom")) {
        Problem->hide();
        return true;
    }
    const auto fault = CheckCustomLimits(
        {MaxAcidification->text(), MaxDeacidification->text(), MinimumTA->text()});
    if (!fault) {
        Problem->hide();
        return true;
    }
    Problem->setText(fault->message);
    Problem->show();
    QLineEdit* boxes[] = {MaxAcidification, MaxDeacidification, MinimumTA};
    // field is 0, 1 or 2 in the order of CheckCustomLimits' rules, which is also the order of
    // boxes.
    boxes[fault->field]->setFocus();
    boxes[fault->field]->selectAll();
    return false;
}

void FindingsPage::load(const QSettings& settings) {
    // Without kExclusiveKey, custom_ keeps the EU wine values set by the constructor.
    if (settings.contains(kExclusiveKey)) {
        custom_ = {LimitText(StoredLimit(settings, kAcidKey)),
                   LimitText(StoredLimit(settings, kDeacidKey)),
                   LimitText(StoredLimit(settings, kMinimumTAKey))};
        customExclusive_ = settings.value(kExclusiveKey).toBool();
    }
    shown_.clear(); // the fields are filled afresh
    // If the stored profile is the one already shown, setChoice emits no signal. The explicit
    // showProfile then refills the fields from the newly loaded custom_.
    const int before = Profile->currentIndex();
    setChoice(settings.value(kProfileKey, QStringLiteral("none")).toString());
    if (Profile->currentIndex() == before)
        showProfile();
}

void FindingsPage::save(QSettings& settings) const {
    const QString chosen = choice();
    settings.setValue(kProfileKey, chosen);
    // For a built-in profile the custom keys are left as they are, so the last saved custom limits
    // come back on the next load.
    if (chosen != QLatin1String("custom"))
        return;
    const std::pair<const QString&, const QLineEdit*> limits[] = {
        {kAcidKey, MaxAcidification}, {kDeacidKey, MaxDeacidification}, {kMinimumTAKey, MinimumTA}};
    for (const auto& [key, box] : limits) {
        // An empty or unparsable text removes its key, which load then reads as no limit.
        if (const auto value = LimitOf(box->text()))
            settings.setValue(key, *value);
        else
            settings.remove(key);
    }
    // Written whenever "Custom" is saved, this key is also the marker load checks for.
    settings.setValue(kExclusiveKey, Exclusive->isChecked());
}

} // namespace orva::app
