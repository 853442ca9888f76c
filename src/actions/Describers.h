#pragma once

#include <QString>
#include <optional>

// The sentences that turn an action's code text ("A0301", "S0502") into one
// Dutch or French sentence. Every window that shows actions (push-button
// functions, moods, time and light programs, detector actions) uses these
// same sentences; what differs between windows - which kinds they describe,
// where the kind of a target comes from, what happens to the label when
// there is no sentence - is decided by the callers (see DescribeByList.h,
// ActionDescription.h).
//
// A describer returns the sentence, or nothing when no sentence form fits
// the code text, when the language code is neither 1 nor 2, or when the text
// is no code text (a letter followed by four digits). "Nothing" means the
// caller leaves its label as it was.

// The kinds of target a sentence can be made for.
enum class DescribedKind {
    Relay,
    DcRelay,
    Dimmer,
    Lumora,
    Alarm,
    Simulation,
    Display,  // never a sentence
    Audio,
    Temperature,
    Mood,     // "S" texts only
    Marendo,  // "Z" texts only
};

using Sentence = std::optional<QString>;

// The one entry: the sentence of a code text as an action on a target of the
// given kind.
Sentence DescribeAction(DescribedKind kind, const QString& codeText, int languageCode);

// The same, one per kind, for callers that name the describer.
Sentence DescribeRelayAction(const QString& codeText, int languageCode);
Sentence DescribeDcRelayAction(const QString& codeText, int languageCode);
Sentence DescribeDimmerAction(const QString& codeText, int languageCode);
Sentence DescribeLumoraAction(const QString& codeText, int languageCode);
Sentence DescribeAlarmAction(const QString& codeText, int languageCode);
Sentence DescribeSimulationAction(const QString& codeText, int languageCode);
Sentence DescribeDisplayAction(const QString& codeText, int languageCode);
Sentence DescribeAudioAction(const QString& codeText, int languageCode);
Sentence DescribeTemperatureAction(const QString& codeText, int languageCode);
Sentence DescribeMoodAction(const QString& codeText, int languageCode);
Sentence DescribeMarendoAction(const QString& codeText, int languageCode);

// The kind whose sentences describe actions on a module of this type code
// (0 relay, 1 dimmer, 2 temperature, 3 display, 4 DC relay, 5 alarm,
// 6 audio, 7 simulation, 11 Lumora); nothing for the I.R. module, the master
// and unknown codes.
std::optional<DescribedKind> DescribedKindOfModuleType(int moduleTypeCode);

// True when the text has the form of a code text: five characters, the
// first anything but a digit, then four digits.
bool IsDescribableCodeText(const QString& codeText);
