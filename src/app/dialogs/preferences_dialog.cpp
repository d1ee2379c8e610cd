/*
 * Builds the preferences dialog as tabs: a Units tab of three combo boxes whose item data are the
 * plan's unit codes, then the Language and Findings pages. The unit choice comes in through the
 * constructor and goes out through units(), while load() and save() hand the settings to the two
 * pages only. OK is routed through accept(), which lets the findings page keep the dialog open.
 * PreferencesExecute ties these together as load, exec, then save and sync on OK.
 */
#include "app/dialogs/preferences_dialog.h"

#include "app/dialogs/findings_page.h"
#include "app/dialogs/language_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// Makes a combo box whose captions are translated in the dialog's context and whose item data is
// each unit code as Latin-1 text, then selects the item whose data equals current; if none does,
// findData gives -1 and the box starts with no selection.
QComboBox* Combo(QWidget* parent, const char* name,
                 std::initializer_list<std::pair<const char*, std::string_view>> items,
                 std::string_view current) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const auto& [caption, code] : items)
        box->addItem(QCoreApplication::translate("orva::app::TPreferencesDlg", caption),
                     QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    box->setCurrentIndex(
        box->findData(QString::fromLatin1(current.data(), static_cast<qsizetype>(current.size()))));
    return box;
}

std::string Code(const QComboBox* box) {
    // The selected item's data back as a std::string, empty when nothing is selected.
    return box->currentData().toString().toStdString();
}

} // namespace

TPreferencesDlg::TPreferencesDlg(const plan::PlanUnits& units, QWidget* parent) : QDialog(parent) {
    using plan::MassUnit;
    using plan::RateUnit;
    using plan::VolumeUnit;
    setObjectName(QStringLiteral("PreferencesDlg"));
    setWindowTitle(tr("Preferences"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Tabs = new QTabWidget(this);
    // Pages is set to the same widget as Tabs, so either name reaches the tab widget.
    Pages = Tabs;
    auto* unitsTab = new QWidget(Tabs);
    unitsTab->setObjectName(QStringLiteral("UnitsTab"));
    RateUnitBox = Combo(unitsTab, "RateUnit",
                        {{"g/L", plan::RateUnitCode(RateUnit::GramsPerLitre)},
                         {"g/hL", plan::RateUnitCode(RateUnit::GramsPerHectolitre)},
                         {"lb/1000 gal", plan::RateUnitCode(RateUnit::PoundsPer1000Gallons)}},
                        plan::RateUnitCode(units.rate));
    MassUnitBox = Combo(unitsTab, "MassUnit",
                        {{QT_TRANSLATE_NOOP("orva::app::TPreferencesDlg",
                                            "automatic (g below 1 kg, kg from there)"),
                          plan::MassUnitCode(MassUnit::Automatic)},
                         {"g", plan::MassUnitCode(MassUnit::Gram)},
                         {"kg", plan::MassUnitCode(MassUnit::Kilogram)},
                         {"lb", plan::MassUnitCode(MassUnit::Pound)}},
                        plan::MassUnitCode(units.mass));
    VolumeUnitBox = Combo(unitsTab, "VolumeUnit",
                          {{QT_TRANSLATE_NOOP("orva::app::TPreferencesDlg", "litres (L)"),
                            plan::VolumeUnitCode(VolumeUnit::Litre)},
                           {QT_TRANSLATE_NOOP("orva::app::TPreferencesDlg", "hectolitres (hL)"),
                            plan::VolumeUnitCode(VolumeUnit::Hectolitre)},
                           {QT_TRANSLATE_NOOP("orva::app::TPreferencesDlg", "US gallons"),
                            plan::VolumeUnitCode(VolumeUnit::USGallon)},
                           {QT_TRANSLATE_NOOP("orva::app::TPreferencesDlg", "imperial gallons"),
                            plan::VolumeUnitCode(VolumeUnit::ImperialGallon)}},
                          plan::VolumeUnitCode(units.volume));
    auto* form = new QFormLayout(unitsTab);
    form->addRow(tr("&Rates in:"), RateUnitBox);
    form->addRow(tr("&Masses in:"), MassUnitBox);
    form->addRow(tr("&Default volume unit:"), VolumeUnitBox);
    Tabs->addTab(unitsTab, tr("Units"));
    Language = new LanguagePage(Tabs);
    Tabs->addTab(Language, tr("Language"));
    Findings = new FindingsPage(Tabs);
    Tabs->addTab(Findings, tr("Findings"));

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(Buttons);
    setMinimumWidth(420);
}

// Without units, the boxes start on a default-constructed PlanUnits.
TPreferencesDlg::TPreferencesDlg(QWidget* parent) : TPreferencesDlg(plan::PlanUnits{}, parent) {}

plan::PlanUnits TPreferencesDlg::units() const {
    plan::PlanUnits u;
    // A code that RateUnitFromCode doesn't accept, such as the empty code of an unselected box,
    // leaves the default-constructed unit in place; mass and volume work the same way.
    u.rate = plan::RateUnitFromCode(Code(RateUnitBox)).value_or(u.rate);
    u.mass = plan::MassUnitFromCode(Code(MassUnitBox)).value_or(u.mass);
    u.volume = plan::VolumeUnitFromCode(Code(VolumeUnitBox)).value_or(u.volume);
    return u;
}

void TPreferencesDlg::load(const QSettings& settings) {
    Language->load(settings);
    Findings->load(settings);
}

void TPreferencesDlg::save(QSettings& settings) const {
    Language->save(settings);
    Findings->save(settings);
}

void TPreferencesDlg::accept() {
    // When the findings page's check fails, its tab is brought forward and the dialog stays open;
    // only a passing check reaches QDialog::accept.
    if (!Findings->check()) {
        Tabs->setCurrentWidget(Findings);
        return;
    }
    QDialog::accept();
}

bool PreferencesExecute(QWidget* parent, QSettings& settings) {
    TPreferencesDlg dialog(parent);
    // The pages are filled before exec so the dialog opens on the stored values; the units tab
    // starts on default units here, and save() doesn't write its choice.
    dialog.load(settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.save(settings);
    // sync() writes the settings out now rather than leaving it to QSettings later.
    settings.sync();
    return true;
}

} // namespace orva::app
