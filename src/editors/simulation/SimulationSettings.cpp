/*
 * Turns the simulation window's stored numbers into what it shows, and typed text back into
 * numbers. A slider position becomes a Dutch or French sensitivity word, and the status flag
 * becomes a caption. A cell's number is pulled into a range, with a note of whether it changed. A
 * typed text gives the decimal number at its start.
 */
#include "editors/simulation/SimulationSettings.h"

#include "link/image/Table.h"
#include "texts/Texts.h"

#include <algorithm>

namespace SimulationSettings {

QString sensitivityText(int position, int lang)
{
    static const char* const dutch[] = {"Zeer hoog", "Hoog", "Gemiddeld", "Laag", "Zeer laag"};
    static const char* const french[] = {"Très haute", "Haute", "Moyenne", "Bas", "Très bas"};
    // Clamping keeps the array index valid: position 7 reads as 4 and −2 reads as 0.
    const int p = std::clamp(position, MostSensitive, LeastSensitive);
    return say(lang, dutch[p], french[p]);
}

QString statusCaption(bool on, int lang)
{
    return on ? say(lang, " Simulatie aan", " Simulation ON") : say(lang, " Simulatie uit", " Simulation OFF");
}

Shown clamped(const Table& sim, int cell, int first, int last)
{
    const Cell& c = sim.at(cell);
    if (!c.hasNumericValue()) return {};
    const int v = c.toInt();
    const int shown = std::clamp(v, first, last);
    return {shown, shown == v};
}

int leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    long long value = 0;
    bool any = false;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        any = true;
        // The cap keeps value * 10 within long long however many digits follow, so "99999999999"
        // yields 1000000. Non-ASCII digits end the number.
        value = std::min<long long>(value * 10 + (text[i].unicode() - '0'), 1000000);
    }
    return any ? static_cast<int>(value) : 0;
}

}  // namespace SimulationSettings
