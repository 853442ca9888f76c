/*
 * Builds and lays out the shared action picker, then gathers what it holds. The constructor
 * creates every control, adding the Marendo group, the all-outputs box and the output boxes only
 * when ActionPickerOptions asks for them. buildLayout stacks the value area, output boxes, audio,
 * simulation and Marendo frames in one grid cell; an event filter on the front frames hides the
 * value area while any of them shows. connectHandlers binds each list's onPick and onTextChange to
 * the handler methods, chosen by the options. picks() reads every control into a FunctionPicks for
 * the encoders.
 */
#include "editors/pickers/ActionPicker.h"

#include "editors/pickers/CaptionOption.h"
#include "link/image/ActionTriple.h"
#include "texts/Texts.h"
#include "editors/pickers/PickerLists.h"
#include "link/image/ModuleStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

// An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false) alone,
// so exclusivity is lifted around it and restored. Only checked options are touched. The handlers
// here act only on toggled(true), so this runs none of them.
void clearOptions(std::initializer_list<QRadioButton*> options)
{
    for (QRadioButton* o : options) {
        if (!o->isChecked()) continue;
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

namespace {

// The label is parented, so Qt deletes it with its parent.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = {})
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// Option must derive from QRadioButton (CaptionOption for the temperature options). The result is
// handed back as a plain QRadioButton.
template <typename Option = QRadioButton>
QRadioButton* makeOption(QWidget* parent, const QString& name)
{
    auto* o = new Option(parent);
    o->setObjectName(name);
    return o;
}

// Turns a list's shown text and list position into the encoders' ListPick.
ListPick pickOf(const PickList& l) { return {l.text().toStdString(), l.position()}; }

}  // namespace

// Controls are created first, because buildLayout and connectHandlers use them and test the
// optional ones against null.
ActionPicker::ActionPicker(ModuleStore& store, ActionPickerOptions options, QWidget* parent)
    : QGroupBox(parent), store_(store), options_(std::move(options))
{
    const ActionPickerNames& n = options_.names;
    setObjectName(n.frame);

    letterLabel_ = makeLabel(this, n.letterLabel, QStringLiteral("Module:"));
    typeLabel_ = makeLabel(this, n.typeLabel, QStringLiteral("Type:"));
    letter_ = std::make_unique<PickList>(this, n.letterList);
    type_ = std::make_unique<PickList>(this, n.typeList);

    numberLabel_ = makeLabel(this, n.numberLabel);
    actionLabel_ = makeLabel(this, n.actionLabel);
    number_ = std::make_unique<PickList>(this, n.numberList);
    action_ = std::make_unique<PickList>(this, n.actionList);
    // Either way secondCode_ exists: inside the Marendo group or as a lone list. picks() and
    // hideCodePickers rely on that.
    if (options_.marendoGroup) buildMarendoGroup();
    else secondCode_ = std::make_unique<PickList>(this, n.secondCodeList);
    if (options_.allOutputsSwitch) {
        allOutputs_ = new QCheckBox(this);
        allOutputs_->setObjectName(n.allOutputsBox);
    }
    // Without output boxes, outputArea_ stays null and every output-box method falls back to null,
    // false or no effect.
    if (options_.outputBoxes) buildOutputBoxes();

    temperatureArea_ = new QWidget(this);
    if (!n.temperatureFrame.isEmpty()) temperatureArea_->setObjectName(n.temperatureFrame);
    // Index i pairs n.temperatureOptions[i] with n.temperatureLists[i]. Both name arrays must hold
    // four entries.
    for (int i = 0; i < 4; ++i) {
        // The temperature captions begin with blanks, which are not shown.
        temperatureOptions_[static_cast<std::size_t>(i)] =
            makeOption<CaptionOption>(temperatureArea_, n.temperatureOptions[static_cast<std::size_t>(i)]);
        temperatureLists_[static_cast<std::size_t>(i)] =
            std::make_unique<PickList>(temperatureArea_, n.temperatureLists[static_cast<std::size_t>(i)]);
    }

    audioFrame_ = new QGroupBox(this);
    audioFrame_->setObjectName(n.audioFrame);
    // It paints its own background, so the widgets under it in the shared grid cell do not show
    // through. The same holds for the simulation and Marendo frames.
    audioFrame_->setAutoFillBackground(true);
    mainZone_ = makeOption(audioFrame_, n.mainZoneOption);
    secondZone_ = makeOption(audioFrame_, n.secondZoneOption);
    audioLabel_ = makeLabel(audioFrame_, n.audioLabel);
    zone_ = std::make_unique<PickList>(audioFrame_, n.zoneList);
    function_ = std::make_unique<PickList>(audioFrame_, n.functionList);
    value_ = std::make_unique<PickList>(audioFrame_, n.valueList);

    simulationFrame_ = new QGroupBox(this);
    simulationFrame_->setObjectName(n.simulationFrame);
    simulationFrame_->setAutoFillBackground(true);
    simulationOn_ = makeOption(simulationFrame_, n.simulationOn);
    simulationOff_ = makeOption(simulationFrame_, n.simulationOff);

    // buildLayout must come after all creation, including buildMarendoGroup and buildOutputBoxes,
    // since it places outputArea_ and marendoFrame_ only when they exist.
    buildLayout();
    connectHandlers();

    // As laid out, the letter and type lists show their own names, so the
    // window's first emptying of them runs their text-change handlers (the
    // type list then shows its prompt).
    letter_->setDesignText(n.letterList);
    type_->setDesignText(n.typeList);

    // Design state: value pickers hidden until a kind is picked.
    hideNumberAndAction();
    hideCodePickers();
    if (allOutputs_) allOutputs_->hide();
    // Count 0 unticks and hides all twelve boxes and the output area.
    if (outputArea_) setOutputView(0);
    hideTemperaturePickers(true);
    audioFrame_->hide();
    value_->hide();
    simulationFrame_->hide();
    // Unlocked by a letter pick.
    type_->setEnabled(false);
}

ActionPicker::~ActionPicker() = default;

// Box names come from the n.outputBox pattern with its number filled in as firstOutputBox + k. For
// example, with firstOutputBox 5 the boxes are named with 5..16.
void ActionPicker::buildOutputBoxes()
{
    const ActionPickerNames& n = options_.names;
    outputArea_ = new QWidget(this);
    auto* grid = new QGridLayout(outputArea_);
    grid->setContentsMargins(0, 0, 0, 0);
    outputCaption_ = makeLabel(outputArea_, n.outputCaption);
    grid->addWidget(outputCaption_, 0, 0, 1, 4);
    // Four boxes a row: the dimmer's, the Lumora module's and all twelve
    // fill one, two and three rows.
    for (int k = 0; k < 12; ++k) {
        auto* box = new QCheckBox(QString::number(k + 1), outputArea_);
        box->setObjectName(n.outputBox.arg(n.firstOutputBox + k));
        // Output k+1 goes to row 1 + k/4, column k%4. Output 9 (k = 8) lands in row 3, column 0;
        // row 0 holds the caption.
        grid->addWidget(box, 1 + k / 4, k % 4);
        outputBoxes_[static_cast<std::size_t>(k)] = box;
    }
    // The empty fifth column takes the spare width, so the boxes stay packed at the left.
    grid->setColumnStretch(4, 1);
}

QCheckBox* ActionPicker::outputBox(int output) const
{
    // Null for numbers outside 1..12. Also null for 1..12 when no boxes were built, since the
    // array starts as nulls.
    return output >= 1 && output <= 12 ? outputBoxes_[static_cast<std::size_t>(output - 1)] : nullptr;
}

std::array<bool, 12> ActionPicker::outputTicks() const
{
    std::array<bool, 12> ticks{};
    // Every entry stays false when no boxes were built.
    for (std::size_t k = 0; k < ticks.size(); ++k) ticks[k] = outputBoxes_[k] && outputBoxes_[k]->isChecked();
    return ticks;
}

// For example, count 4 shows boxes 1..4 (the first row) with the caption. Any count of 12 or more
// shows all twelve.
void ActionPicker::setOutputView(int count)
{
    if (!outputArea_) return;
    for (int k = 0; k < 12; ++k) {
        QCheckBox* box = outputBoxes_[static_cast<std::size_t>(k)];
        box->setChecked(false);
        box->setVisible(k < count);
    }
    outputCaption_->setVisible(count > 0);
    outputArea_->setVisible(count > 0);
    // The boxes lie in the place of the number and action lists: in front,
    // so that they take the user's clicks.
    if (count > 0) outputArea_->raise();
}

QString ActionPicker::typePrompt() const
{
    // Empty when the options ask for an empty prompt; otherwise the language's prompt, with or
    // without a blank as the options say.
    return options_.emptyTypePrompt ? QString() : PickerLists::prompt(lang(), options_.blankInPrompt);
}

// The frame owns both code lists. That is why buildLayout adds secondCode_ to the value area only
// when there is no Marendo group.
void ActionPicker::buildMarendoGroup()
{
    const ActionPickerNames& n = options_.names;
    marendoFrame_ = new QGroupBox(this);
    marendoFrame_->setObjectName(n.marendoFrame);
    marendoFrame_->setAutoFillBackground(true);
    marendoLabel_ = makeLabel(marendoFrame_, n.marendoLabel, QStringLiteral("Code"));
    firstCode_ = std::make_unique<PickList>(marendoFrame_, n.firstCodeList);
    secondCode_ = std::make_unique<PickList>(marendoFrame_, n.secondCodeList);
    auto* grid = new QGridLayout(marendoFrame_);
    grid->addWidget(marendoLabel_, 0, 0, 1, 2);
    grid->addWidget(firstCode_->box(), 1, 0);
    grid->addWidget(secondCode_->box(), 1, 1);
    // The stretch column and row keep the label and two lists at the frame's top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
}

void ActionPicker::buildLayout()
{
    // Rows: 0 the header or labels, 1 the letter and type lists, 2 the window's extras, 3 the
    // overlapping value pickers and frames, 4 the footer.
    layout_ = new QGridLayout(this);
    if (options_.oneTargetHeader) {
        // The header's words stand over the two lists, which keep their own
        // widths side by side.
        layout_->addWidget(letterLabel_, 0, 0, 1, 2);
        typeLabel_->hide();
        auto* lists = new QHBoxLayout;
        lists->addWidget(letter_->box());
        lists->addWidget(type_->box());
        lists->addStretch();
        layout_->addLayout(lists, 1, 0, 1, 2);
    } else {
        layout_->addWidget(letterLabel_, 0, 0);
        layout_->addWidget(typeLabel_, 0, 1);
        layout_->addWidget(letter_->box(), 1, 0);
        layout_->addWidget(type_->box(), 1, 1);
    }
    // The type list is filled only when a letter is picked: size it for its
    // longest entry ("Module type?", "Temperatuurmodule") from the start.
    type_->box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    type_->box()->setMinimumContentsLength(16);

    // The value pickers share one area; the audio and simulation frames lie
    // in front of the number, action and temperature pickers.
    valueArea_ = new QWidget(this);
    auto* values = new QGridLayout(valueArea_);
    values->setContentsMargins(0, 0, 0, 0);
    values->addWidget(numberLabel_, 0, 0);
    values->addWidget(actionLabel_, 0, 1);
    values->addWidget(number_->box(), 1, 0);
    values->addWidget(action_->box(), 1, 1);
    // With a Marendo group, the second code list is laid out inside that frame instead.
    if (!marendoFrame_) values->addWidget(secondCode_->box(), 1, 2);
    // A row per temperature mode, read as one line: the option with its
    // caption, then the lists the mode takes, the temperatures in one
    // column and the rooms in the next.
    auto* temp = new QGridLayout(temperatureArea_);
    temp->setContentsMargins(0, 0, 0, 0);
    temp->addWidget(temperatureOptions_[0], 0, 0);
    temp->addWidget(temperatureLists_[0]->box(), 0, 1);
    temp->addWidget(temperatureLists_[1]->box(), 0, 2);
    temp->addWidget(temperatureOptions_[1], 1, 0);
    temp->addWidget(temperatureLists_[2]->box(), 1, 2);
    temp->addWidget(temperatureOptions_[2], 2, 0);
    temp->addWidget(temperatureLists_[3]->box(), 2, 1);
    temp->addWidget(temperatureOptions_[3], 3, 0);
    temp->setColumnStretch(3, 1);
    // Spans the three columns of number, action and second code list, below them.
    values->addWidget(temperatureArea_, 2, 0, 1, 3);
    if (allOutputs_) values->addWidget(allOutputs_, 3, 0, 1, 3);

    auto* audio = new QGridLayout(audioFrame_);
    audio->addWidget(mainZone_, 0, 0);
    audio->addWidget(secondZone_, 0, 2);
    audio->addWidget(zone_->box(), 1, 0);
    audio->addWidget(audioLabel_, 1, 1, Qt::AlignRight);
    audio->addWidget(function_->box(), 1, 2);
    audio->addWidget(value_->box(), 1, 3);

    auto* sim = new QGridLayout(simulationFrame_);
    sim->addWidget(simulationOn_, 0, 0);
    sim->addWidget(simulationOff_, 1, 0);

    // An empty row for addFrameWidget's BelowTargetLists controls.
    extras_ = new QWidget(this);
    auto* extras = new QHBoxLayout(extras_);
    extras->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(extras_, 2, 0, 1, 2);

    // All of these share cell (3,0). Which one is seen is settled by hiding, by coverValuePickers
    // and by the raise in setOutputView. The output area was created before the value area and
    // would otherwise lie under it.
    layout_->addWidget(valueArea_, 3, 0, 1, 2);
    if (outputArea_) layout_->addWidget(outputArea_, 3, 0, 1, 2);
    layout_->addWidget(audioFrame_, 3, 0, 1, 2);
    layout_->addWidget(simulationFrame_, 3, 0, 1, 2);
    if (marendoFrame_) layout_->addWidget(marendoFrame_, 3, 0, 1, 2);
    // The filter tells when a front frame is shown or hidden, so the value area's visibility
    // follows it.
    for (QWidget* front : {audioFrame_, simulationFrame_, marendoFrame_})
        if (front) front->installEventFilter(this);

    // Spans every column (-1), and stays hidden until addFooterWidget gives it a control.
    footer_ = new QWidget(this);
    auto* footer = new QHBoxLayout(footer_);
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addStretch();
    layout_->addWidget(footer_, 4, 0, 1, -1);
    footer_->hide();
}

bool ActionPicker::eventFilter(QObject* watched, QEvent* event)
{
    // Show and hide to the parent are sent on explicit show() and hide() of a front frame. The
    // event goes on to the base class, so nothing is swallowed.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) coverValuePickers();
    return QGroupBox::eventFilter(watched, event);
}

// isHidden reflects explicit hiding only, so the test works even before the picker itself is
// shown. Example: audio frame shown, the others hidden, so the value area is hidden.
void ActionPicker::coverValuePickers()
{
    bool covered = false;
    for (const QWidget* front : {audioFrame_, simulationFrame_, marendoFrame_})
        if (front && !front->isHidden()) covered = true;
    valueArea_->setVisible(!covered);
}

void ActionPicker::connectHandlers()
{
    letter_->onPick = [this] { pickTargetLetter(); };
    // With options.secondFunction, typing in the letter list is rejected; otherwise it clears the
    // letter's picks.
    if (options_.secondFunction) letter_->onTextChange = [this] { rejectTypedText(*letter_); };
    else letter_->onTextChange = [this] { clearLetterPicks(); };
    type_->onPick = [this] { pickTargetType(); };
    if (options_.typeListTakesEntriesOnly) type_->onTextChange = [this] { rejectTypedText(*type_); };
    else type_->onTextChange = [this] { resetTypePrompt(); };
    // For the Lumora variant, a number pick fills that output's actions. Otherwise a number pick
    // only enables apply and typing is rejected.
    if (options_.lumoraActionsFollowOutput) {
        number_->onPick = [this] { fillOutputActions(); };
        number_->onTextChange = [this] { resetOutputPick(); };
    } else {
        number_->onPick = [this] { enableApplyIfAny(); };
        number_->onTextChange = [this] { rejectTypedText(*number_); };
    }
    function_->onPick = [this] { pickAudioFunction(); };

    // Each plain value list enables apply on a pick and refuses typed text. The lambdas keep raw
    // list pointers, which live as long as the picker's unique_ptr members.
    for (PickList* l : {action_.get(), secondCode_.get(), zone_.get(), value_.get(), temperatureLists_[0].get(),
                        temperatureLists_[1].get(), temperatureLists_[2].get(), temperatureLists_[3].get()}) {
        l->onPick = [this] { enableApplyIfAny(); };
        l->onTextChange = [l] { rejectTypedText(*l); };
    }
    function_->onTextChange = [this] { rejectTypedText(*function_); };
    if (PickList* l = firstCode_.get()) {
        l->onPick = [this] { enableApplyIfAny(); };
        l->onTextChange = [l] { rejectTypedText(*l); };
    }
    // Runs on both ticking and unticking.
    if (allOutputs_) connect(allOutputs_, &QCheckBox::toggled, this, [this] { allOutputsSwitch(); });

    // An option's handler runs when the option becomes set.
    for (int i = 0; i < 4; ++i)
        connect(temperatureOptions_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) pickTemperatureMode(i);
        });
    connect(mainZone_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fillAudioZoneFunctions(AudioZone::Main);
    });
    connect(secondZone_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fillAudioZoneFunctions(AudioZone::Second);
    });
    for (QRadioButton* o : {simulationOn_, simulationOff_})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) enableApplyIfAny();
        });
}

// The language code comes from the store's settings, read at each call, so a change there shows in
// the next caption set.
int ActionPicker::lang() const { return store_.settings.LanguageCode; }

void ActionPicker::enableApplyIfAny()
{
    // Does nothing without options.hasApply or when the window set no enableApply.
    if (options_.hasApply && enableApply) enableApply();
}

QString ActionPicker::ownAddressText() const
{
    const int code = store_.ModuleTypeCode;
    // The window's callback wins. Only without it is the image cell read.
    if (ownAddress) return ownAddress(code);
    const Cell& c = store_.pushButtonImageFor(code).at(FunctionSlot::OwnAddressCell);
    if (c.isEmpty() || !c.hasNumericValue()) return {};
    const int v = c.toInt();
    // The cell holds a character code, and only 'A'..'R' count. For example, 67 gives "C", while
    // 83 ('S'), an empty cell or a non-number give an empty text.
    return v >= 'A' && v <= 'R' ? QString(QChar(v)) : QString();
}

int ActionPicker::positionOf(TargetKind kind) const
{
    const auto it = std::find(options_.kinds.begin(), options_.kinds.end(), kind);
    // The position in options.kinds is the type list position. With duplicates, the first wins.
    return it == options_.kinds.end() ? -1 : static_cast<int>(it - options_.kinds.begin());
}

void ActionPicker::setLoadCaptions()
{
    const int l = lang();
    mainZone_->setText(say(l, "Hoofdzone", "Zone principale"));
    secondZone_->setText(say(l, "Nevenzone", "Zone secondaire"));
    simulationOn_->setText(say(l, "Simulatie aan", "Simulation ON"));
    simulationOff_->setText(say(l, "Simulatie uit", "Simulation OFF"));
    // With secondFunction the audio label goes without a colon.
    audioLabel_->setText(options_.secondFunction ? say(l, "Actie", "Action") : say(l, "Actie:", "Action:"));
    // Runs here because the temperature captions set in it decide the width.
    reserveTemperatureRoom();
}

void ActionPicker::reserveTemperatureRoom()
{
    // The temperature pickers are the widest set the value area shows: it
    // keeps room for them from the start, so picking a temperature module
    // does not widen the window. Their lists are sized as they will be once
    // filled (two digits).
    const QStringList captions = PickerLists::temperatureCaptions(lang());
    // The widest option caption decides the first column's width. captions must hold four texts.
    int option = 0;
    for (std::size_t i = 0; i < temperatureOptions_.size(); ++i) {
        temperatureOptions_[i]->setText(captions[static_cast<int>(i)]);
        option = std::max(option, temperatureOptions_[i]->sizeHint().width());
    }
    int list = 0;
    for (auto& l : temperatureLists_) {
        QComboBox* box = l->box();
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        // Two digits in the list's font: sizeFromContents adds the combo box frame and arrow to
        // give the filled width.
        const QSize digits(box->fontMetrics().horizontalAdvance(QStringLiteral("40")), box->fontMetrics().height());
        list = std::max({list, box->sizeHint().width(),
                         box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, digits, box).width()});
    }
    // One width for the four lists, so that their columns line up.
    for (auto& l : temperatureLists_) l->box()->setMinimumWidth(list);
    auto* grid = qobject_cast<QGridLayout*>(temperatureArea_->layout());
    // horizontalSpacing may be negative when the style decides it, hence the clamp to 0.
    const int spacing = grid ? std::max(0, grid->horizontalSpacing()) : 0;
    // The area has been reparented to the value area by the layout, which gets the room. Row 0
    // holds the option and two lists; for example, a list of 60, an option of 150 and spacing 6
    // give 2·60 + 150 + 12 = 282.
    temperatureArea_->parentWidget()->setMinimumWidth(2 * list + option + 2 * spacing);
}

void ActionPicker::fillLetterAndTypeLists()
{
    // The letters offered depend on whether mood and Marendo targets are on. The type texts follow
    // options.kinds in order, which positionOf and picks() rely on.
    letter_->fill(PickerLists::targetLetters(options_.offerMood, options_.offerMarendo));
    type_->fill(PickerLists::kindTexts(options_.kinds, lang(), options_.lumoraAsModule));
}

void ActionPicker::startChoice(const QString& header)
{
    fillLetterAndTypeLists();
    // Locked again even when it was open, until a letter is picked.
    type_->setEnabled(false);
    letterLabel_->setText(header);
    letterLabel_->show();
    letter_->setEnabled(true);
    letter_->show();
    // The lists are emptied before hiding, so a value from the last choice does not stay in them.
    number_->setText(QString());
    action_->setText(QString());
    hideNumberAndAction();
    number_->setEnabled(false);
    action_->setEnabled(false);
}

void ActionPicker::fillMarendoCodes()
{
    // Without a Marendo group the lone second code list is left as it is.
    if (!marendoFrame_) return;
    firstCode_->fill(PickerLists::numbers(1, 99, true));
    secondCode_->fill(PickerLists::numbers(1, 99, true));
}

// False when the window has no all-outputs box.
bool ActionPicker::allOutputsTicked() const { return allOutputs_ && allOutputs_->isChecked(); }

void ActionPicker::hideCodePickers()
{
    // In a Marendo group both code lists go with it.
    if (marendoFrame_) marendoFrame_->hide();
    else secondCode_->hide();
}

void ActionPicker::hideNumberAndAction()
{
    numberLabel_->hide();
    number_->hide();
    actionLabel_->hide();
    action_->hide();
}

void ActionPicker::hideTemperaturePickers(bool disableLists)
{
    for (QRadioButton* o : temperatureOptions_) o->hide();
    for (auto& l : temperatureLists_) l->hide();
    // Disabling is optional, so a caller can hide the pickers and keep their lists' enabled state.
    if (disableLists)
        for (auto& l : temperatureLists_) l->setEnabled(false);
}

void ActionPicker::addFrameWidget(QWidget* w, FramePlace place)
{
    switch (place) {
    case FramePlace::BelowTargetLists: extras_->layout()->addWidget(w); break;
    // Column 2, right of the value pickers that span columns 0 and 1, aligned to the row's top.
    case FramePlace::BesideValuePickers: layout_->addWidget(w, 3, 2, Qt::AlignTop); break;
    }
}

void ActionPicker::addFooterWidget(QWidget* w)
{
    // Each call appends to the right of the stretch, and the first one makes the footer show.
    footer_->layout()->addWidget(w);
    footer_->show();
}

// ---------------------------------------------------------------------------

FunctionPicks ActionPicker::picks() const
{
    FunctionPicks p;
    p.letter = letter_->text().toStdString();
    // The kind is set only for a valid position with a non-empty shown text. Otherwise p.kind
    // keeps its default. For example, position 2 of five kinds gives kinds[2].
    const int position = type_->position();
    if (position >= 0 && position < static_cast<int>(options_.kinds.size()) && !type_->text().isEmpty())
        p.kind = options_.kinds[static_cast<std::size_t>(position)];
    // When the Marendo group exists and the type list shows the Marendo word, the first code list
    // stands in for the number list. The second code is read from secondCode_ in every case.
    const bool codesInGroup = marendoFrame_ && type_->text() == PickerLists::marendoWord();
    p.number = pickOf(codesInGroup ? *firstCode_ : *number_);
    p.action = pickOf(*action_);
    p.secondCode = pickOf(*secondCode_);
    for (int i = 0; i < 4; ++i)
        p.temperatureOptions[static_cast<std::size_t>(i)] =
            temperatureOptions_[static_cast<std::size_t>(i)]->isChecked();
    p.roomTemperatureValue = pickOf(*temperatureLists_[0]);
    p.roomTemperatureRoom = pickOf(*temperatureLists_[1]);
    p.roomBaseRoom = pickOf(*temperatureLists_[2]);
    p.allRoomsTemperatureValue = pickOf(*temperatureLists_[3]);
    // AudioZone::None when neither zone option is set.
    p.zoneOption = mainZone_->isChecked()     ? AudioZone::Main
                   : secondZone_->isChecked() ? AudioZone::Second
                                              : AudioZone::None;
    p.audioZone = pickOf(*zone_);
    p.audioFunction = pickOf(*function_);
    p.audioValue = pickOf(*value_);
    p.simulationOn = simulationOn_->isChecked();
    p.simulationOff = simulationOff_->isChecked();
    return p;
}
