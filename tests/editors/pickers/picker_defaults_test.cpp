/*
 * Checks that the form8First options build a picker with no all-outputs box, Marendo frame or
 * check box, and that picking Z still shows Combo6 and Combo19.
 */
#include "editors/pickers/ActionPicker.h"

#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QCheckBox>

using namespace picker_test;

TEST(PickerOptions, DefaultsMakeNoAllOutputsBoxNorCodeGroup)
{
    ModuleStore store;
    ActionPicker p(store, ActionPickerOptions::form8First());
    EXPECT_EQ(p.allOutputsBox(), nullptr);
    EXPECT_EQ(p.marendoFrame(), nullptr);
    EXPECT_EQ(p.findChild<QCheckBox*>(), nullptr);
    p.fillLetterAndTypeLists();
    pick(&p, "Combo4", "Z");
    EXPECT_TRUE(shown(&p, "Combo6"));
    EXPECT_TRUE(shown(&p, "Combo19"));
}
