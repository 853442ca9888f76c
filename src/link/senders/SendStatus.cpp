/*
 * Works out the status text and progress maximum that a send transfer shows once its module has
 * been identified, from the module kind and the write command. Within this file, a maximum of -1
 * means the bar's maximum is left as it is while the text is still set.
 */
#include "link/senders/SendStatus.h"

#include "texts/Texts.h"
#include "link/image/ModuleType.h"

namespace {

SendStatus status(const QString& text, int maximum = -1)
{
    SendStatus s;
    s.setsText = true;
    s.text = text;
    s.setsMaximum = maximum >= 0;
    s.maximum = maximum >= 0 ? maximum : 0;
    return s;
}

// Record counts of the temperature transfers. The combined commands are sums of the single ones,
// for example T75000 1157 = 3 + 146 + 1008 and T74000 1011 = 3 + 1008. An unknown command gives
// -1, which leaves the maximum unchanged.
int temperatureRecords(const QString& command)
{
    static const struct {
        const char* command;
        int records;
    } rows[] = {
        {"T70000", 3}, {"T71000", 146}, {"T72000", 1008}, {"T73000", 149}, {"T74000", 1011}, {"T75000", 1157},
    };
    for (const auto& r : rows)
        if (command == QLatin1String(r.command)) return r.records;
    return -1;
}

}  // namespace

SendStatus sendStatus(int kind, const QString& command, int lang)
{
    const QString sending = say(lang, "Versturen van de gegevens...", "Envoyer les données...");
    const bool whole = command == QLatin1String("T70000");
    switch (kind) {
    case ModuleType::Relay:
    case ModuleType::DcRelay:
    case ModuleType::Dimmer:
    case ModuleType::Lumora: return status(sending, 163);
    // For these kinds only the whole-image command T70000 sets a maximum; any other command sets
    // the text alone.
    case ModuleType::Alarm: return status(sending, whole ? 294 : -1);
    case ModuleType::Audio: return status(sending, whole ? 213 : -1);
    case ModuleType::Simulation: return status(sending, whole ? 185 : -1);
    case ModuleType::Ir: return status(sending, whole ? 509 : -1);
    case ModuleType::Temperature: return status(sending, temperatureRecords(command));
    case ModuleType::Display:
        if (whole) return status(sending, 2);
        if (command == QLatin1String("T71000"))
            return status(say(lang, "Versturen LCD Display 1...", "Envoyer LCD Display 1..."), 1020);
        if (command == QLatin1String("T73000"))
            return status(say(lang, "Versturen LCD Display 2...", "Envoyer LCD Display 2..."), 1020);
        if (command == QLatin1String("T75000")) return status(sending, 21);
        // Any other display command leaves both the text and the bar as they are.
        return {};
    case ModuleType::Master:
        if (whole) return status(sending, 163);
        if (command == QLatin1String("T71000"))
            return status(say(lang, "Versturen van de sferen...", "Envoyer les contextes..."), 1000);
        if (command == QLatin1String("T72000"))
            return status(say(lang, "Versturen tijdprogrammaties...", "Envoyer programmations temps..."), 1000);
        if (command == QLatin1String("T73000"))
            return status(say(lang, "Versturen lichtprogrammaties...", "Envoyer programmations luminosité..."), 1000);
        return {};
    default: return {};
    }
}
