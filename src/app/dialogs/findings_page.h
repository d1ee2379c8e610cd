#pragma once
// The Findings page of the preferences: the legal profile the findings of a
// wine are checked against ("None", "EU, wine", "EU, grapes and must" or
// "Custom" with the user's own limits), kept in the settings under
// "findings/…" and read back by ProfileFromSettings.

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSettings;

namespace orva::app {

// The texts of the custom limits as typed; an empty text is no limit.
struct CustomLimitTexts {
    QString maxAcidification;
    QString maxDeacidification;
    QString minimumTA;
};

// The first custom limit that is neither empty nor a number in its range
// (acidification and deacidification 0 to 10 g/L, minimum TA 0 to 15 g/L,
// all as tartaric acid): which field (0, 1, 2 in the order above) and the
// message naming the field and its range.
struct LimitFault {
    int field = 0;
    QString message;
};
std::optional<LimitFault> CheckCustomLimits(const CustomLimitTexts& texts);

class FindingsPage : public QWidget {
    Q_OBJECT

public:
    explicit FindingsPage(QWidget* parent = nullptr);

    QComboBox* Profile = nullptr; // "none", "eu-wine", "eu-must", "custom"
    QLabel* Source = nullptr;     // what the chosen profile holds and where it comes from
    QLineEdit* MaxAcidification = nullptr;
    QLineEdit* MaxDeacidification = nullptr;
    QLineEdit* MinimumTA = nullptr;
    QCheckBox* Exclusive = nullptr;
    QLabel* Problem = nullptr; // the fault of the custom limits, shown on OK

    // The profile shown ("none", "eu-wine", "eu-must" or "custom"), and its setter.
    QString choice() const;
    void setChoice(const QString& choice);

    // With "Custom" chosen, checks its limits: a fault is shown under the
    // fields, the field gets the focus and the result is false.
    bool check();

    void load(const QSettings& settings);
    void save(QSettings& settings) const;

private:
    void showProfile();
    void showLimits(const std::optional<double>& acid, const std::optional<double>& deacid,
                    bool exclusive, const std::optional<double>& minimumTA);

    // The custom limits as last typed, kept while another profile is shown.
    CustomLimitTexts custom_;
    bool customExclusive_ = true;
    QString shown_; // the profile whose limits the fields show
};

} // namespace orva::app
