/*
 * Checks panels::planModulePanel and panels::kindIdentity, which turn a module type code, a
 * command string, a send flag and a language code (1 Dutch, 2 French) into a plan for the module
 * panel. Each test calls the planner directly and compares fields of the returned plan: load or
 * send mode, the progress-bar maximum and whether the bar is hidden, status and diagnostics texts,
 * the block window and the kind's identity. Optional fields the plan leaves unset are compared
 * against std::nullopt, so a missing value and a wrong value both fail.
 */
#include "app/panels/PanelPlan.h"

#include <gtest/gtest.h>

using panels::BlockWindow;
using panels::planModulePanel;

// Each listed type code must give an identity in both languages; model and name are checked in
// Dutch, the frame caption in French. Type 99 gives an empty optional rather than some default
// kind.
TEST(PanelPlan, IdentityOfEveryKind)
{
    struct Row {
        int type;
        const char* model;
        const char* nameNl;
        const char* frameFr;
    };
    // Rows are grouped by family rather than by code, so 4 sits beside 0 and 11 beside the dimmer.
    const Row rows[] = {
        {0, "KM2697/KM3697", "Relaismodule", "Module relais:"},
        {4, "KM2695/KM3739", "Relaismodule DC", "Module relais:"},
        {1, "KM27XX/KM3734", "Dimmodule", "Module dimmer:"},
        {11, "KM2687", "Lumora module", "Module Lumora:"},
        {2, "KM2564", "Temperatuurmodule", "Module température:"},
        {3, "KM281X", "LCD module", "LCD controller:"},
        {5, "KM2584", "Alarmmodule", "Module alarme:"},
        {6, "KM2494", "Audio interface", "Interface audio:"},
        {7, "KM2524", "Simulatiemodule", "Module simulation:"},
        {8, "KM2504", "I.R. module", "Module I.R.:"},
        {9, "KM2514", "Mastermodule", "Module master:"},
    };
    for (const auto& r : rows) {
        const auto nl = panels::kindIdentity(r.type, 1);
        const auto fr = panels::kindIdentity(r.type, 2);
        // ASSERT ends the test before the dereferences below when an identity is missing; the
        // streamed type names the failing row.
        ASSERT_TRUE(nl && fr) << r.type;
        EXPECT_EQ(nl->combo1Text, r.model);
        // Expected texts go through QString::fromUtf8 so the accented French captions compare as
        // Unicode rather than as raw bytes.
        EXPECT_EQ(nl->name, QString::fromUtf8(r.nameNl));
        EXPECT_EQ(fr->frameCaption, QString::fromUtf8(r.frameFr));
    }
    EXPECT_EQ(panels::kindIdentity(4, 1)->bitmapFile, "relais DC.bmp");
    EXPECT_FALSE(panels::kindIdentity(99, 1).has_value());
}

TEST(PanelPlan, PlainLoadOfRelayFamily)
{
    // Types 0, 4, 1 and 11 form the relay family: with T80000 and no send each plans a plain load
    // with a visible bar of maximum 164 and the Dutch load status.
    for (int t : {0, 4, 1, 11}) {
        const auto p = planModulePanel(t, "T80000", 0, 1);
        EXPECT_TRUE(p.plainLoad);
        EXPECT_EQ(p.barMaximum, 164);
        EXPECT_FALSE(p.hideBar);
        EXPECT_EQ(p.status, "Inladen van de gegevens...");
        ASSERT_TRUE(p.kind) << t;
        EXPECT_EQ(!p.kind->manuals.command5, t == 1) << t;  // the dimmer has its sheet buttons instead
    }
    // Language 2 turns the same plan's status into French.
    EXPECT_EQ(planModulePanel(0, "T80000", 0, 2).status, QString::fromUtf8("Chargement des données..."));
}

// With T80000 each remaining kind gets its own bar maximum, while audio with a different code
// still loads plainly but leaves the maximum unset.
TEST(PanelPlan, LoadBarMaximaOnlyForWholeImage)
{
    struct Row {
        int type;
        int max;
    };
    // Temperature (2) gets 4 and the master (9) shares the relay family's 164.
    for (auto r : {Row{5, 294}, Row{6, 213}, Row{7, 185}, Row{8, 509}, Row{2, 4}, Row{9, 164}}) {
        EXPECT_EQ(planModulePanel(r.type, "T80000", 0, 1).barMaximum, r.max) << r.type;
    }
    // Audio with another code: plain load, bar left alone.
    const auto p = planModulePanel(6, "T12345", 0, 1);
    EXPECT_TRUE(p.plainLoad);
    EXPECT_FALSE(p.barMaximum.has_value());
    // Display plain load: bar maximum 4 whatever the code.
    EXPECT_EQ(planModulePanel(3, "T80000", 0, 1).barMaximum, 4);
}

// With the send argument 1 every row plans a send and never a plain load; the bar maximum and
// status depend on both type and command.
TEST(PanelPlan, SendRows)
{
    struct Row {
        int type;
        const char* cmd;
        // Both are optional: a nullopt expects the plan to leave that field unset.
        std::optional<int> max;
        std::optional<QString> status;
    };
    const QString send = "Versturen van de gegevens...";
    // Type 11 with an arbitrary T99999 gets the same 163 as type 0, while temperature, display and
    // master choose per command, and some commands, such as T72000 on the display, set neither bar
    // nor status.
    const Row rows[] = {
        {0, "T70000", 163, send},
        {11, "T99999", 163, send},
        {5, "T70000", 294, send},
        {5, "T71000", std::nullopt, send},
        {8, "T70000", 509, send},
        {2, "T70000", 3, send},
        {2, "T74000", 1011, send},
        {2, "T75000", 1157, send},
        {2, "T79000", std::nullopt, send},
        {3, "T70000", 2, send},
        {3, "T71000", 1020, QString("Versturen LCD Display 1...")},
        {3, "T73000", 1020, QString("Versturen LCD Display 2...")},
        {3, "T75000", 21, send},
        {3, "T72000", std::nullopt, std::nullopt},
        {9, "T70000", 163, send},
        {9, "T71000", 1000, QString("Versturen van de sferen...")},
        {9, "T73000", 1000, QString("Versturen lichtprogrammaties...")},
        {9, "T74000", std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        const auto p = planModulePanel(r.type, r.cmd, 1, 1);
        EXPECT_TRUE(p.send);
        EXPECT_FALSE(p.plainLoad);
        // Type and command both go into the message, since one type appears with several commands.
        EXPECT_EQ(p.barMaximum, r.max) << r.type << " " << r.cmd;
        EXPECT_EQ(p.status, r.status) << r.type << " " << r.cmd;
    }
}

// Diagnostic commands fill the separate diagStatus and diagBarMaximum fields and are not plain
// loads.
TEST(PanelPlan, DiagnosticsRows)
{
    auto p = planModulePanel(0, "T80100", 0, 1);
    EXPECT_EQ(p.barMaximum, 164);  // first given, then hidden
    // The main bar's maximum is still set even though hideBar asks to hide it.
    EXPECT_TRUE(p.hideBar);
    EXPECT_EQ(p.status, "Diagnose");
    EXPECT_EQ(p.diagStatus, "Scanning ingangslijn...");
    EXPECT_EQ(p.diagBarMaximum, 11);
    EXPECT_FALSE(p.plainLoad);

    // Relay DC with T80300 in French gives a diagnostics status but leaves diagBarMaximum unset.
    p = planModulePanel(4, "T80300", 0, 2);
    EXPECT_EQ(p.diagStatus, "Test sorties...");
    EXPECT_FALSE(p.diagBarMaximum.has_value());

    p = planModulePanel(5, "T80400", 0, 1);
    EXPECT_EQ(p.diagStatus, "Detectoren test...");

    // The same T80300 means something else for the master: a clock query with a diagnostics
    // maximum of 2, so diagnostics texts depend on the type as well as the code.
    p = planModulePanel(9, "T80300", 0, 1);
    EXPECT_EQ(p.diagStatus, "Opvragen klok...");
    EXPECT_EQ(p.diagBarMaximum, 2);
}

// For the master, T80400 plans a module scan with identity false and no kind, so the panel keeps
// its identity; the bar is hidden and no diagnostics status is set.
TEST(PanelPlan, MasterScanKeepsIdentity)
{
    const auto p = planModulePanel(9, "T80400", 0, 1);
    EXPECT_FALSE(p.identity);
    EXPECT_FALSE(p.kind.has_value());
    EXPECT_TRUE(p.hideBar);
    EXPECT_EQ(p.status, "Scanning van de modules...");
    EXPECT_FALSE(p.diagStatus.has_value());
}

// Master T82000 keeps the bar visible with maximum 1000, unlike the scan above.
TEST(PanelPlan, MasterBlocksKeepTheBar)
{
    const auto p = planModulePanel(9, "T82000", 0, 1);
    EXPECT_FALSE(p.hideBar);
    EXPECT_EQ(p.barMaximum, 1000);
    EXPECT_EQ(p.status, "Inladen tijprogrammaties...");
}

// T83000 opens a block window chosen by type, temperature for 2 and the display page for 3, each
// with its own window bar maximum and window status, while the main status names the module.
TEST(PanelPlan, BlockWindows)
{
    auto p = planModulePanel(2, "T83000", 0, 1);
    EXPECT_EQ(p.window, BlockWindow::Temperature);
    EXPECT_EQ(p.windowBarMaximum, 8);
    EXPECT_EQ(p.windowStatus, "Opvragen temperaturen...");
    EXPECT_EQ(p.status, "Temperatuurmodule");
    EXPECT_TRUE(p.hideBar);

    p = planModulePanel(3, "T83000", 0, 2);
    EXPECT_EQ(p.window, BlockWindow::DisplayPage);
    EXPECT_EQ(p.windowBarMaximum, 1020);
    EXPECT_EQ(p.windowStatus, "Chargement LCD Display 2...");
    EXPECT_EQ(p.status, "Module Display");

    // T85000 on the display opens the weekday-names window but keeps the main bar visible with
    // maximum 21.
    p = planModulePanel(3, "T85000", 0, 1);
    EXPECT_EQ(p.window, BlockWindow::WeekdayNames);
    EXPECT_EQ(p.barMaximum, 21);
    EXPECT_FALSE(p.hideBar);

    // A plain load opens no block window.
    EXPECT_EQ(planModulePanel(3, "T80000", 0, 1).window, BlockWindow::None);
}
