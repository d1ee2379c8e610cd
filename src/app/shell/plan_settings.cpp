/*
 * Stores the plan's rate, mass and volume units as text codes under the Units group of the default
 * QSettings. Loading starts from a default PlanUnits and replaces a unit only when its stored code
 * converts back to one. A missing or unrecognised code therefore leaves that unit's default.
 */
#include "app/shell/plan_settings.h"

#include <QSettings>

namespace orva::app {

namespace {

std::string stored(const QSettings& s, const char* key) {
    return s.value(QString::fromLatin1(key)).toString().toStdString();
}

} // namespace

plan::PlanUnits LoadPlanUnits() {
    const QSettings s;
    plan::PlanUnits units;
    if (const auto rate = plan::RateUnitFromCode(stored(s, "Units/Rate")))
        units.rate = *rate;
    if (const auto mass = plan::MassUnitFromCode(stored(s, "Units/Mass")))
        units.mass = *mass;
    if (const auto volume = plan::VolumeUnitFromCode(stored(s, "Units/Volume")))
        units.volume = *volume;
    return units;
}

void SavePlanUnits(const plan::PlanUnits& units) {
    QSettings s;
    s.setValue(QStringLiteral("Units/Rate"), QString::fromLatin1(plan::RateUnitCode(units.rate)));
    s.setValue(QStringLiteral("Units/Mass"), QString::fromLatin1(plan::MassUnitCode(units.mass)));
    s.setValue(QStringLiteral("Units/Volume"),
               QString::fromLatin1(plan::VolumeUnitCode(units.volume)));
}

} // namespace orva::app
