/*
 * Holds the save checks that need no window: the title text, whether the held image may be saved,
 * the path a typed name maps to, and the proposed file name. imageComplete and
 * defaultModuleFileName both switch on the store's ModuleTypeCode. A code they do not list cannot
 * be saved and gets an empty proposal. savePath and addressLetter depend only on their arguments.
 */
#include "files/SaveRules.h"

#include "texts/Texts.h"
#include "link/image/ModuleStore.h"

#include <QDir>

namespace SaveRules {

QString titleFor(const QString& path) { return BaseTitle + QStringLiteral("  -  ") + path; }

bool imageComplete(const ModuleStore& store)
{
    const auto& l = store.loaded;
    // Kinds with separately loaded blocks need each block's flag to be exactly 1. The other listed
    // kinds always pass. Any unlisted code returns false.
    switch (store.ModuleTypeCode) {
    case ModuleType::Temperature: return l.IdsAndValvesLoaded == 1 && l.WeekProgramLoaded == 1;
    case ModuleType::Display: return l.DisplayNr1Loaded == 1 && l.DisplayNr2Loaded == 1 && l.WeekdayNamesLoaded == 1;
    case ModuleType::Master: return l.MoodsLoaded == 1 && l.TimeProgramsLoaded == 1 && l.LightProgramsLoaded == 1;
    case ModuleType::Relay:
    case ModuleType::DcRelay:
    case ModuleType::Dimmer:
    case ModuleType::Lumora:
    case ModuleType::Alarm:
    case ModuleType::Audio:
    case ModuleType::Simulation:
    case ModuleType::Ir: return true;
    default: return false;
    }
}

SavePath savePath(const QString& folder, const QString& name)
{
    SavePath out;
    // trimmed only tests for blanks; the kept name is not trimmed, so " a" keeps its leading
    // blank.
    if (name.trimmed().isEmpty()) {
        out.refusal = NameRefusal::Empty;
        return out;
    }
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) {
        out.refusal = NameRefusal::BadCharacter;
        return out;
    }
    QString fileName = name;
    if (!fileName.endsWith(QStringLiteral(".TQ1"), Qt::CaseSensitive)) fileName += QStringLiteral(".TQ1");
    // cleanPath resolves any "." or ".." segments in the folder part and leaves forward slashes as
    // separators.
    out.path = QDir::cleanPath(QDir(folder).filePath(fileName));
    return out;
}

QString addressLetter(int code)
{
    // Only codes 0x20..0x7E give a character. A cell holding 0 or any other code gives an empty
    // string, so the name ends in the kind word and its blank.
    if (code < 0x20 || code > 0x7E) return {};
    return QString(QChar(code));
}

QString defaultModuleFileName(const ModuleStore& s)
{
    const int lang = s.settings.LanguageCode;
    // Each kind word ends in a blank, then comes the letter; a DC relay whose cell 121 holds 66
    // gives "Relais_DC B".
    const auto named = [](const QString& word, const Cell& address) { return word + addressLetter(address.toInt()); };
    switch (s.ModuleTypeCode) {
    case ModuleType::Relay: return named(QStringLiteral("Relais "), s.ModuleImage.at(121));
    case ModuleType::DcRelay: return named(QStringLiteral("Relais_DC "), s.ModuleImage.at(121));
    case ModuleType::Dimmer:
    case ModuleType::Lumora: return named(QStringLiteral("Dimmer "), s.ModuleImage.at(121));
    // Temperature and display take the letter from cell 0 of their header table rather than cell
    // 121 of an image.
    case ModuleType::Temperature: return named(QStringLiteral("Temp "), s.TempHeader.at(0));
    case ModuleType::Display: return named(QStringLiteral("LCD "), s.DisplayHeader.at(0));
    case ModuleType::Alarm: return named(say(lang, "Alarm ", "Alarme "), s.AlarmImage.at(121));
    case ModuleType::Master: return QStringLiteral("Master");
    case ModuleType::Audio: return named(QStringLiteral("Audio "), s.AudioImage.at(121));
    case ModuleType::Simulation: return named(say(lang, "Simulatie ", "Simulation "), s.SimulationImage.at(121));
    case ModuleType::Ir: return named(QStringLiteral("I.R. "), s.IrImage.at(121));
    default: return {};
    }
}

}  // namespace SaveRules
