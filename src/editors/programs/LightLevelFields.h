#pragma once

#include "editors/pickers/PickList.h"
#include "editors/programs/ProgramFields.h"

#include <memory>

class QLabel;
class QRadioButton;

// The direction and the level of a light program: Option5 ("Licht ->
// Donker", stored 0) and Option6 ("Donker -> Licht", stored 1), and Combo30
// (the levels "01" to "50", under Label21).
class LightLevelFields : public ProgramFields {
    Q_OBJECT
public:
    LightLevelFields(int languageCode, QWidget* parent = nullptr);
    ~LightLevelFields() override;

    void prepare() override;
    void kindPicked() override;
    void pickersHidden() override;
    void letterPicked(ActionPicker::LetterOutcome outcome) override;
    void hideCaptions() override;
    void collect(programs::ProgramPicks& picks) const override;

    PickList& levelList() { return *level_; }
    QRadioButton* lightToDark() const { return lightToDark_; }
    QRadioButton* darkToLight() const { return darkToLight_; }

private:
    void bringUp(bool emptyLevel);
    void takeDown();

    int lang_;
    QRadioButton* lightToDark_ = nullptr;  // Option5
    QRadioButton* darkToLight_ = nullptr;  // Option6
    QLabel* levelLabel_ = nullptr;         // Label21
    std::unique_ptr<PickList> level_;      // Combo30
};
