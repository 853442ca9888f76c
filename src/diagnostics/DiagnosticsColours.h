#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <optional>

// The diagnostics window's colours.
namespace colours {

inline const QColor LightYellow{255, 255, 192};
inline const QColor LightGreen{192, 255, 192};
inline const QColor LightBlue{192, 192, 255};
inline const QColor LightGrey{224, 224, 224};
inline const QColor LightPink{255, 192, 192};  // a detector list changed and not yet sent
inline const QColor Blue{0, 0, 255};
inline const QColor DarkBlue{0, 0, 192};
inline const QColor DarkGrey{64, 64, 64};

// Background (and text) of a label, box or list.
inline void paint(QWidget* w, const QColor& back, std::optional<QColor> text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    if (text) {
        p.setColor(QPalette::WindowText, *text);
        p.setColor(QPalette::Text, *text);
        p.setColor(QPalette::ButtonText, *text);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Frame captions in dark blue.
inline QString frameCaptionStyle() { return QStringLiteral("QGroupBox::title { color: rgb(0, 0, 192); }"); }

}  // namespace colours
