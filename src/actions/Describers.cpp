/*
 * Builds the Dutch or French sentence that describes a five-character action code text: a letter
 * followed by a two-digit number NN and a two-digit value VV. fieldsOf checks and splits the text.
 * The per-kind describers turn the fields into a sentence, or into nothing when the text, the
 * language or the value does not fit. Relay, DC relay, dimmer, Lumora and alarm share
 * describeOutputs, driven by an OutputForms entry; audio, temperature, simulation, mood and
 * Marendo have their own describers. DescribeAction dispatches on a DescribedKind, and
 * DescribedKindOfModuleType maps module type codes to one.
 */
#include "actions/Describers.h"

#include "link/image/ModuleType.h"

namespace {

// The fields of a code text: L, NN, VV and their values n, v.
struct Fields {
    QString L, NN, VV;
    int n = 0;
    int v = 0;
};

// NN and VV keep their leading zeros for the sentence, while n and v hold their values; e.g.
// "B0350" gives NN "03", n 3, VV "50" and v 50.
std::optional<Fields> fieldsOf(const QString& t)
{
    if (!IsDescribableCodeText(t)) return std::nullopt;
    Fields f;
    f.L = t.left(1);
    f.NN = t.mid(1, 2);
    f.VV = t.mid(3, 2);
    f.n = f.NN.toInt();
    f.v = f.VV.toInt();
    return f;
}

// Every describer gives nothing for a language code other than 1 or 2.
bool knownLanguage(int lang) { return lang == 1 || lang == 2; }

// Language 2 selects the French text and any other value the Dutch one.
QString pick(int lang, const char* nl, const char* fr) { return QString::fromUtf8(lang == 2 ? fr : nl); }

// Head, L, middle, NN and the word of the value: the sentences of modules
// with numbered outputs or detectors.
struct OutputForms {
    const char* headNl;
    const char* headFr;
    const char* middleNl;
    const char* middleFr;
    int lastSwitchValue;  // 2 with toggle, 1 without
    bool levels;          // values above 2 are a level in per cent
};

Sentence describeOutputs(const OutputForms& forms, const QString& codeText, int lang)
{
    const auto f = fieldsOf(codeText);
    if (!f || !knownLanguage(lang)) return std::nullopt;
    QString word;
    // Value 0 is off and 1 is on; 2 is toggle only where lastSwitchValue allows it, and higher
    // values are a level only on level kinds. E.g. "D0275" on a dimmer gives "Dimmodule 'D':
    // Uitgang 02 op 75%", while an alarm code with value 2 gives nothing.
    if (f->v == 0) word = pick(lang, " uit", " Off");
    else if (f->v == 1) word = pick(lang, " aan", " On");
    else if (f->v == 2 && forms.lastSwitchValue >= 2) word = QStringLiteral(" toggle");
    else if (f->v > 2 && forms.levels) word = pick(lang, " op ", " sur ") + f->VV + QStringLiteral("%");
    else return std::nullopt;
    return pick(lang, forms.headNl, forms.headFr) + f->L + pick(lang, forms.middleNl, forms.middleFr) + f->NN + word;
}

const OutputForms kRelay{"Relaismodule '", "Module relais '", "':  Uitgang ", "':  Sortie ", 2, false};
const OutputForms kDcRelay{"Relaismodule DC '", "Module relais DC '", "':  Uitgang ", "':  Sortie ", 2, false};
const OutputForms kDimmer{"Dimmodule '", "Module dim '", "':  Uitgang ", "':  Sortie ", 2, true};
const OutputForms kLumora{"Lumora module '", "Module Lumora '", "':  Uitgang ", "':  Sortie ", 2, true};
const OutputForms kAlarm{"Alarmmodule '", "Module alarme '", "':  Detector ", "':  Détecteur ", 1, false};

}  // namespace

bool IsDescribableCodeText(const QString& t)
{
    // The text must be exactly five characters, with a non-digit first and four ASCII digits after
    // it; the first character may be any non-digit.
    if (t.size() != 5 || t[0].isDigit()) return false;
    for (int i = 1; i < 5; ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
    return true;
}

Sentence DescribeRelayAction(const QString& t, int lang) { return describeOutputs(kRelay, t, lang); }
Sentence DescribeDcRelayAction(const QString& t, int lang) { return describeOutputs(kDcRelay, t, lang); }
Sentence DescribeDimmerAction(const QString& t, int lang) { return describeOutputs(kDimmer, t, lang); }
Sentence DescribeLumoraAction(const QString& t, int lang) { return describeOutputs(kLumora, t, lang); }
Sentence DescribeAlarmAction(const QString& t, int lang) { return describeOutputs(kAlarm, t, lang); }

Sentence DescribeSimulationAction(const QString& t, int lang)
{
    const auto f = fieldsOf(t);
    if (!f || !knownLanguage(lang)) return std::nullopt;
    const QString head = pick(lang, "Simulatiemodule '", "Module simulation '") + f->L;
    // Values other than 0 and 1 give nothing.
    if (f->v == 0) return head + pick(lang, "':  Simulatie uit", "':  Simulation Off");
    if (f->v == 1) return head + pick(lang, "':  Simulatie aan", "':  Simulation On");
    return std::nullopt;
}

Sentence DescribeDisplayAction(const QString&, int) { return std::nullopt; }

Sentence DescribeAudioAction(const QString& t, int lang)
{
    const auto f = fieldsOf(t);
    if (!f || !knownLanguage(lang)) return std::nullopt;
    const QString head = pick(lang, "Audio interface '", "Interface audio '") + f->L;
    const QString mainZone = pick(lang, "':  Hoofdzone ", "':  Zone principale ");
    const QString secondZone = pick(lang, "':  Nevenzone ", "':  Zone secondaire ");

    // Numbers up to 16 are zone functions; e.g. "E0318" has v 18, so it is the second zone's
    // toggle: "Audio interface 'E':  Nevenzone 03 toggle".
    if (f->n <= 16) {
        // A function of zone NN; the second zone's functions are stored 16 higher.
        static const char* const words[10][2] = {
            {" uit", " Off"},           {" aan", " On"},
            {" toggle", " toggle"},     {" volume +", " volume +"},
            {" volume -", " volume -"}, {" bron +", " source +"},
            {" treble +", " treble +"}, {" treble -", " treble -"},
            {" bass +", " bass +"},     {" bass -", " bass -"},
        };
        if (f->v >= 0 && f->v <= 9) return head + mainZone + f->NN + pick(lang, words[f->v][0], words[f->v][1]);
        // Values 10..15 and above 20 match no word and give nothing.
        if (f->v >= 16 && f->v <= 20)
            return head + secondZone + f->NN + pick(lang, words[f->v - 16][0], words[f->v - 16][1]);
        return std::nullopt;
    }
    // Numbers above 96 lie past the fifth block.
    if (f->n > 96) return std::nullopt;

    // A value setting: block k of 16 numbers names what is set, the rest the zone.
    struct Block {
        const char* nl;
        const char* fr;
        bool secondZone;
    };
    static const Block blocks[5] = {
        {" op bron ", " sur source ", false},     {" volume op ", " volume sur ", true},
        {" trebble op ", " trebble sur ", false}, {" bass op ", " bass sur ", false},
        {" balance op ", " balance sur ", true},
    };
    // n is at least 17 here, so k runs from 1 to 5; e.g. n 35 gives k 2, the volume block, and
    // zone 35 - 32 = 3.
    const int k = (f->n - 1) / 16;  // 17..32 -> 1, ..., 81..96 -> 5
    const Block& b = blocks[k - 1];
    const QString zone = QString::number(f->n - 16 * k);
    // For the volume and balance blocks a value of 17 or more names the second zone, less 16; e.g.
    // n 35 and v 20 give "Nevenzone 3 volume op 4". The zone is printed without a leading zero.
    if (b.secondZone && f->v >= 17)
        return head + secondZone + zone + pick(lang, b.nl, b.fr) + QString::number(f->v - 16);
    return head + mainZone + zone + pick(lang, b.nl, b.fr) + f->VV;
}

Sentence DescribeTemperatureAction(const QString& t, int lang)
{
    const auto f = fieldsOf(t);
    if (!f || !knownLanguage(lang)) return std::nullopt;
    const QString head = pick(lang, "Temp. module '", "Module temp '") + f->L;
    // The number 9 takes the all-rooms sentences and the value 99 the base temperature; the
    // combined case is tested first so it is not caught by either single test.
    if (f->n == 9 && f->v == 99)
        return head
               + pick(lang, "':  Basistemperatuur in alle ruimtes", "':  Température de base dans tous les pièces");
    if (f->n == 9)
        return head + QStringLiteral("':  ") + f->VV + pick(lang, "°C in alle ruimtes", "°C dans tous les pièces");
    if (f->v == 99)
        return head + pick(lang, "':  Basistemperatuur in ruimte ", "':  Température de base dans pièce ") + f->NN;
    return head + QStringLiteral("':  ") + f->VV + pick(lang, "°C in ruimte ", "°C dans pièce ") + f->NN;
}

Sentence DescribeMoodAction(const QString& t, int lang)
{
    const auto f = fieldsOf(t);
    // The letter is checked as well, so a text with any other letter gives nothing even when it is
    // sent here.
    if (!f || !knownLanguage(lang) || f->L != QLatin1String("S")) return std::nullopt;
    return pick(lang, "Sfeer ", "Contexte ") + f->NN;
}

Sentence DescribeMarendoAction(const QString& t, int lang)
{
    const auto f = fieldsOf(t);
    if (!f || !knownLanguage(lang) || f->L != QLatin1String("Z")) return std::nullopt;
    // right(4) repeats NN and VV as they stand; e.g. "Z1234" gives "Marendo code: Z1234".
    return QStringLiteral("Marendo code: Z") + t.right(4);
}

Sentence DescribeAction(DescribedKind kind, const QString& t, int lang)
{
    switch (kind) {
    case DescribedKind::Relay: return DescribeRelayAction(t, lang);
    case DescribedKind::DcRelay: return DescribeDcRelayAction(t, lang);
    case DescribedKind::Dimmer: return DescribeDimmerAction(t, lang);
    case DescribedKind::Lumora: return DescribeLumoraAction(t, lang);
    case DescribedKind::Alarm: return DescribeAlarmAction(t, lang);
    case DescribedKind::Simulation: return DescribeSimulationAction(t, lang);
    case DescribedKind::Display: return DescribeDisplayAction(t, lang);
    case DescribedKind::Audio: return DescribeAudioAction(t, lang);
    case DescribedKind::Temperature: return DescribeTemperatureAction(t, lang);
    case DescribedKind::Mood: return DescribeMoodAction(t, lang);
    case DescribedKind::Marendo: return DescribeMarendoAction(t, lang);
    }
    return std::nullopt;
}

// Mood and Marendo have no type code here, and codes without a case, such as the master's or the
// I.R. module's, give nothing.
std::optional<DescribedKind> DescribedKindOfModuleType(int code)
{
    switch (code) {
    case ModuleType::Relay: return DescribedKind::Relay;
    case ModuleType::Dimmer: return DescribedKind::Dimmer;
    case ModuleType::Temperature: return DescribedKind::Temperature;
    case ModuleType::Display: return DescribedKind::Display;
    case ModuleType::DcRelay: return DescribedKind::DcRelay;
    case ModuleType::Alarm: return DescribedKind::Alarm;
    case ModuleType::Audio: return DescribedKind::Audio;
    case ModuleType::Simulation: return DescribedKind::Simulation;
    case ModuleType::Lumora: return DescribedKind::Lumora;
    default: return std::nullopt;
    }
}
