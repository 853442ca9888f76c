/*
 * Holds the output function editor's rules apart from its widgets: kind names and list items,
 * which kinds take a time or a linked output, a grid row's texts read from the module image, and
 * the checks and writes of a confirmation. Kinds are the positions 0 to 5 of kindTexts. Each
 * output o keeps its kind, time and linked output at KindCell + o, TimeCell + o and
 * LinkedOutputCell + o. Each dim channel c keeps its start level at StartLevelCell + c.
 */
#include "editors/outputs/OutputFunctions.h"

#include "link/image/ModuleKinds.h"
#include "link/image/ModuleType.h"
#include "link/image/Table.h"
#include "texts/Texts.h"

namespace outputs {

namespace {

// The numeric value of a list text within [low, high], or none.
std::optional<int> listNumber(const QString& text, int low, int high)
{
    bool ok = false;
    // Surrounding spaces are dropped, so " 7" gives 7, while "abc" or a value out of range gives
    // none.
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high) return std::nullopt;
    return v;
}

QString cellNumber(const Cell& cell) { return QString::number(cell.toInt()); }

}  // namespace

QStringList kindTexts(int lang)
{
    return {say(lang, "AAN/UIT", "ON/OFF"),
            say(lang, "AAN/UIT + tijdsfunctie", "ON/OFF + fonction temps"),
            say(lang, "AAN + tijdsfunctie", "ON + fonction temps"),
            say(lang, "Puls", "Impulsion"),
            say(lang, "Actief bij doven van", "Actif si extinction de la sortie"),
            say(lang, "Vergrendeling met uitgang", "Protection de la sortie")};
}

QStringList numberItems(int last)
{
    QStringList out;
    for (int i = 1; i <= last; ++i) out << QString::number(i);
    return out;
}

// Kinds 1 to 5 take a time, and kinds 4 and 5 also take a linked output. Kind 0 takes neither.
bool kindNeedsTime(int kind) { return kind >= 1 && kind <= 5; }
bool kindNeedsLinkedOutput(int kind) { return kind == 4 || kind == 5; }
QString timeUnit(int kind) { return kind == 3 ? QStringLiteral("Sec.") : QStringLiteral("Min."); }

OutputRow outputRow(const Table& image, int o, int lang, RowMoment moment)
{
    OutputRow row;
    row.number = QString::number(o + 1);
    const Cell& kindCell = image.at(KindCell + o);
    // For an empty or non-numeric kind, only the number is filled; function and time stay unset,
    // so the grid keeps what its cells showed.
    if (kindCell.isEmpty() || !kindCell.hasNumericValue()) return row;
    const int kind = kindCell.toInt();
    const QString t = cellNumber(image.at(TimeCell + o));
    const QString n = cellNumber(image.at(LinkedOutputCell + o));
    switch (kind) {
    case 0: row.function = say(lang, "AAN/UIT", "ON/OFF"); break;
    case 1:
        // The Opening wording has no space before the "+"; Confirmation uses the same wording as
        // kindTexts.
        row.function = moment == RowMoment::Opening ? say(lang, "AAN/UIT+ tijdsfunctie", "ON/OFF + fonction temps")
                                                    : say(lang, "AAN/UIT + tijdsfunctie", "ON/OFF + fonction temps");
        break;
    case 2: row.function = say(lang, "AAN + tijdsfunctie", "ON + fonction temps"); break;
    case 3: row.function = say(lang, "Puls", "Impulsion"); break;
    case 4:
        // Example: kind 4 with linked output 12 and time 15 gives "Actief bij doven van uitgang 12
        // voor " in the function column and "15 min." in the time column.
        row.function = say(lang, "Actief bij doven van uitgang ", "Actif si extinction de la sortie ") + n
                       + say(lang, " voor ", " pour ");
        break;
    case 5:
        row.function = say(lang, "Vergrendeling met uitgang ", "Protection de la sortie ") + n
                       + say(lang, " voor ", " pour ");
        break;
    // A kind number outside 0..5 is treated like an empty kind.
    default: return row;
    }
    // Kind 0 gets an empty time text, which clears the time cell rather than leaving an old time
    // visible.
    if (kind == 0) row.time = QString();
    else if (kind == 3) row.time = t + QStringLiteral(" sec.");
    else row.time = t + QStringLiteral(" min.");
    return row;
}

bool confirmOutputFunction(Table& image, const OutputFunctionPick& pick)
{
    // Every check must pass before anything is written, so a failed confirmation leaves the image
    // unchanged.
    if (pick.kindText.isEmpty() || pick.output.isEmpty()) return false;
    const int kind = pick.kind;
    if (kind < 0 || kind >= KindCount) return false;
    if (kindNeedsTime(kind) && pick.time.isEmpty()) return false;
    if (kindNeedsLinkedOutput(kind) && pick.linkedOutput.isEmpty()) return false;
    const auto output = listNumber(pick.output, 1, OutputCount);
    if (!output) return false;

    const int o = *output - 1;
    image.set(KindCell + o, Cell(kind));
    // The time and the linked output are stored as the list's text. For a kind that does not take
    // them, the earlier cells are left as they are.
    if (kindNeedsTime(kind)) image.set(TimeCell + o, Cell(pick.time.toStdString()));
    if (kindNeedsLinkedOutput(kind)) image.set(LinkedOutputCell + o, Cell(pick.linkedOutput.toStdString()));
    return true;
}

QStringList startLevelItems()
{
    QStringList out;
    // The items run from 10% to 90%, so list position p stands for stored level p + 1.
    for (int i = 1; i <= 9; ++i) out << QString::number(10 * i) + QLatin1Char('%');
    return out;
}

std::optional<QString> startLevelText(const Cell& cell)
{
    if (!cell.hasNumericValue()) return std::nullopt;
    // The stored level times ten: a cell holding 4 reads "40 %".
    return QString::number(10LL * cell.toInt()) + QStringLiteral(" %");
}

bool confirmStartLevel(Table& image, const QString& channel, int levelPosition)
{
    const auto c = listNumber(channel, 1, ChannelCount);
    if (!c || levelPosition < 0 || levelPosition > 8) return false;
    // Example: channel "3" with position 0 stores 1 in cell StartLevelCell + 2, which then reads
    // "10 %".
    image.set(StartLevelCell + *c - 1, Cell(levelPosition + 1));
    return true;
}

std::optional<QString> editorTitle(int type, int lang, const QString& address)
{
    if (!ModuleType::isRelayFamily(type)) return std::nullopt;
    return moduleWindowTitle(type, lang, address);
}

}  // namespace outputs
