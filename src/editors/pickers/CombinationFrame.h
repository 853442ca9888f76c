#pragma once

#include "platform/Named.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

// The and/or choice that joins a light condition and a time condition:
// a flat frame `Frame7` with `Option1` ("EN") above `Option2` ("OF"),
// centred in its height. The alarm detectors and the simulation module
// put it between their light and time frames.
struct CombinationFrame {
    QGroupBox* frame = nullptr;
    QRadioButton* andOption = nullptr;
    QRadioButton* orOption = nullptr;
};

inline CombinationFrame makeCombinationFrame(QWidget* parent)
{
    CombinationFrame c;
    c.frame = named(new QGroupBox(parent), "Frame7");
    c.frame->setFlat(true);
    auto* layout = new QVBoxLayout(c.frame);
    c.andOption = named(new QRadioButton(c.frame), "Option1");
    c.orOption = named(new QRadioButton(c.frame), "Option2");
    layout->addStretch();
    layout->addWidget(c.andOption);
    layout->addWidget(c.orOption);
    layout->addStretch();
    return c;
}
