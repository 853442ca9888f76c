/*
 * Tests sendStatus(kind, command, language), which gives the progress-bar maximum and the status
 * text for a link. Language 1 gives the Dutch text and 2 the French. Where setsMaximum is false
 * the bar's maximum is to be left as it is. The rows cover each kind with the commands it sends,
 * plus codes that set no maximum.
 */
#include "link/senders/SendStatus.h"

#include "link/image/ModuleType.h"

#include <gtest/gtest.h>

TEST(SendStatus, BarMaximaAndTexts)
{
    struct Row {
        int kind;
        const char* command;
        // A maximum of -1 means the row expects setsMaximum to be false.
        int maximum;  // -1: not set
        const char* dutch;
        const char* french;
    };
    const char* nl = "Versturen van de gegevens...";
    const char* fr = "Envoyer les données...";
    // Ir with T71000 and Temperature with T76000 still set the text but no maximum.
    const Row rows[] = {
        {ModuleType::Relay, "T70000", 163, nl, fr},
        {ModuleType::Lumora, "T12345", 163, nl, fr},
        {ModuleType::Alarm, "T70000", 294, nl, fr},
        {ModuleType::Audio, "T70000", 213, nl, fr},
        {ModuleType::Simulation, "T70000", 185, nl, fr},
        {ModuleType::Ir, "T70000", 509, nl, fr},
        {ModuleType::Ir, "T71000", -1, nl, fr},
        {ModuleType::Temperature, "T70000", 3, nl, fr},
        {ModuleType::Temperature, "T71000", 146, nl, fr},
        {ModuleType::Temperature, "T72000", 1008, nl, fr},
        {ModuleType::Temperature, "T73000", 149, nl, fr},
        {ModuleType::Temperature, "T74000", 1011, nl, fr},
        {ModuleType::Temperature, "T75000", 1157, nl, fr},
        {ModuleType::Temperature, "T76000", -1, nl, fr},
        {ModuleType::Display, "T70000", 2, nl, fr},
        {ModuleType::Display, "T71000", 1020, "Versturen LCD Display 1...", "Envoyer LCD Display 1..."},
        {ModuleType::Display, "T73000", 1020, "Versturen LCD Display 2...", "Envoyer LCD Display 2..."},
        {ModuleType::Display, "T75000", 21, nl, fr},
        {ModuleType::Master, "T70000", 163, nl, fr},
        {ModuleType::Master, "T71000", 1000, "Versturen van de sferen...", "Envoyer les contextes..."},
        {ModuleType::Master, "T72000", 1000, "Versturen tijdprogrammaties...", "Envoyer programmations temps..."},
        {ModuleType::Master, "T73000", 1000, "Versturen lichtprogrammaties...", "Envoyer programmations luminosité..."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.kind << " " << r.command);
        const SendStatus d = sendStatus(r.kind, r.command, 1);
        const SendStatus f = sendStatus(r.kind, r.command, 2);
        EXPECT_TRUE(d.setsText);
        EXPECT_EQ(d.text, QString::fromUtf8(r.dutch));
        EXPECT_EQ(f.text, QString::fromUtf8(r.french));
        // The maximum is compared only when the row expects one.
        EXPECT_EQ(d.setsMaximum, r.maximum >= 0);
        if (r.maximum >= 0) {
            EXPECT_EQ(d.maximum, r.maximum);
        }
    }
}

TEST(SendStatus, DisplayAndMasterLeaveEverythingForOtherCodes)
{
    for (int kind : {ModuleType::Display, ModuleType::Master}) {
        // For Display and Master, T74000 sets neither the text nor the maximum.
        const SendStatus s = sendStatus(kind, "T74000", 1);
        EXPECT_FALSE(s.setsText);
        EXPECT_FALSE(s.setsMaximum);
    }
}
