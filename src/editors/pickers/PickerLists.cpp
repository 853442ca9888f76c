/*
 * Builds the texts and entry lists the pickers show, each in the language passed in through say().
 * Every function returns a new list. The positions of the audio functions are compared by
 * pickAudioFunction, so their order matters.
 */
#include "editors/pickers/PickerLists.h"

#include "texts/Texts.h"

namespace PickerLists {

// The range is inclusive and gives an empty list when from exceeds to; padding only widens: 7
// gives "07", 12 gives "12", and 100 stays "100".
QStringList numbers(int from, int to, bool twoDigits)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << (twoDigits ? QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) : QString::number(i));
    return out;
}

QStringList targetLetters(bool withMood, bool withMarendo)
{
    QStringList out;
    // 18 module letters "A".."R", then "S" and "Z" when asked for.
    for (char c = 'A'; c <= 'R'; ++c) out << QString(QLatin1Char(c));
    if (withMood) out << QStringLiteral("S");
    if (withMarendo) out << QStringLiteral("Z");
    return out;
}

QString kindText(TargetKind kind, int lang, bool lumoraAsModule)
{
    switch (kind) {
    case TargetKind::Relay: return say(lang, "Relaismodule", "Module relais");
    case TargetKind::Dimmer: return say(lang, "Dimmodule", "Module dim");
    case TargetKind::Temperature: return say(lang, "Temp. module", "Module temp.");
    case TargetKind::DcRelay: return say(lang, "Relaismodule DC", "Module relais DC");
    case TargetKind::Alarm: return say(lang, "Alarmmodule", "Module alarme");
    case TargetKind::Audio: return say(lang, "Audio interface", "Interface audio");
    case TargetKind::Simulation: return say(lang, "Simulatiemodule", "Module simulation");
    case TargetKind::Lumora:
        return lumoraAsModule ? say(lang, "Lumora module", "Module Lumora")
                              : say(lang, "Lumora dimmer", "Dimmer Lumora");
    }
    // Reached only for a value outside the listed kinds; it gives the empty text.
    return {};
}

QStringList kindTexts(const std::vector<TargetKind>& kinds, int lang, bool lumoraAsModule)
{
    QStringList out;
    for (TargetKind k : kinds) out << kindText(k, lang, lumoraAsModule);
    return out;
}

const std::vector<TargetKind>& pushButtonKinds()
{
    // Built once, in the same order as the default kinds of ActionPickerOptions.
    static const std::vector<TargetKind> kinds{TargetKind::Relay,      TargetKind::Dimmer, TargetKind::Temperature,
                                               TargetKind::DcRelay,    TargetKind::Alarm,  TargetKind::Audio,
                                               TargetKind::Simulation, TargetKind::Lumora};
    return kinds;
}

QString prompt(int lang, bool blank)
{
    return blank ? say(lang, "Module type ?", "Type module ?") : say(lang, "Module type?", "Type module?");
}

QString moodWord(int lang) { return say(lang, "Sfeer", "Contexte"); }

// Compares against the fixed texts of both languages, whatever the current language; the blank
// prompts "Module type ?" and "Type module ?" are not among them.
bool isTypeListOwnText(const QString& t, bool withMoodWords)
{
    if (withMoodWords && (t == QLatin1String("Contexte") || t == QLatin1String("Sfeer"))) return true;
    return t == QLatin1String("Module type?") || t == QLatin1String("Type module?") || t == QLatin1String("Marendo")
           || t == QLatin1String("---");
}

QStringList switchActions(int lang, bool withLevels)
{
    QStringList out{say(lang, "Uit", "OFF"), say(lang, "Aan", "ON"), QStringLiteral("Toggle")};
    // With levels, "10%".."90%" follow the three switch actions, 12 entries in all.
    if (withLevels)
        for (int i = 1; i <= 9; ++i) out << QString::number(i * 10) + QLatin1Char('%');
    return out;
}

QStringList alarmActions(int lang) { return {say(lang, "Uit", "OFF"), say(lang, "Aan", "ON")}; }

QStringList mainZoneFunctions(int lang)
{
    // 15 entries; only their positions are compared, with the PickerLists function constants.
    return {say(lang, "Uit", "Off"),  say(lang, "Aan", "On"),          QStringLiteral("Toggle"),
            QStringLiteral("Vol +"),  QStringLiteral("Vol -"),         say(lang, "Bron +", "Source +"),
            QStringLiteral("Treb +"), QStringLiteral("Treb -"),        QStringLiteral("Bas +"),
            QStringLiteral("Bas -"),  say(lang, "BRON..", "SOURCE.."), QStringLiteral("VOL.."),
            QStringLiteral("TRE.."),  QStringLiteral("BAS.."),         QStringLiteral("BAL..")};
}

QStringList secondZoneFunctions(int lang)
{
    // 7 entries, the second zone's subset of the main zone's functions.
    return {say(lang, "Uit", "Off"), say(lang, "Aan", "On"),  QStringLiteral("Toggle"), QStringLiteral("Vol +"),
            QStringLiteral("Vol -"), QStringLiteral("VOL.."), QStringLiteral("BAL..")};
}

QStringList temperatureCaptions(int lang)
{
    // The first and third captions carry 14 leading blanks as part of their text; the second and
    // fourth carry none.
    const QString blanks(14, QLatin1Char(' '));
    return {blanks + say(lang, "°C in ruimte:", "°C ds pièce:"), say(lang, "Basis in ruimte:", "Base ds pièce:"),
            blanks + say(lang, "°C in alle ruimtes", "°C ds toutes les pièces"),
            say(lang, "Basis in alle ruimtes", "Base ds toutes les pièces")};
}

}  // namespace PickerLists
