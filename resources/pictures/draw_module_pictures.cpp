// Draws the module pictures of the kind list (one bitmap per kind) and the
// remote control of the I.R. key editor (remote.png) into the folder given
// as first argument, and the window icon into the file given as second
// argument. Run by the `pictures` build target; the results are committed
// beside this file; the bitmaps are copied next to the program, the remote
// control is built into it.
//
// Each module picture is a plain front view of a DIN-rail module: housing,
// terminal rows, the model text and a symbol for what the kind does. The
// remote control's keys lie where the editor's click areas are
// (editors/ir/RemoteControlLayout.h).

#include "editors/ir/RemoteControlLayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <cmath>
#include <functional>

namespace {

// Every module bitmap is 200 by 240 pixels; Face is centred on it at (100, 120), and each symbol
// function draws there.
constexpr int W = 200;
constexpr int H = 240;
const QRectF Face(38, 58, 124, 124);  // the free front area for the symbol

// Paints everything the module pictures share and must run before the symbol, which is drawn over
// it. It fills the whole image white first, because main paints on an image it never fills. The
// body is 60 px plus 40 px per module width: at width 2, which every table entry uses, that is 140
// px, from x 30 to 170 and from y 14 to 226.
void housing(QPainter& p, const QString& model, int modulesWide, const QColor& accent)
{
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    const qreal bodyW = 60 + 40 * modulesWide;
    const QRectF body((W - bodyW) / 2, 14, bodyW, H - 28);
    // DIN rail behind the module.
    p.setPen(Qt::NoPen);
    // The rail is a 28 px band centred on y 120 (106 to 134) with a darker 8 px stripe in its
    // middle; because it is drawn first, the body covers it except at the sides.
    p.setBrush(QColor(170, 170, 175));
    p.drawRect(QRectF(0, H / 2 - 14, W, 28));
    p.setBrush(QColor(140, 140, 145));
    p.drawRect(QRectF(0, H / 2 - 4, W, 8));
    // Body.
    p.setPen(QPen(QColor(90, 90, 95), 2));
    p.setBrush(QColor(236, 236, 232));
    p.drawRoundedRect(body, 8, 8);
    // Terminal rows, top and bottom.
    const int terminals = 2 + 2 * modulesWide;
    // There are two terminals per module width plus two, so six at width 2. Each takes an equal
    // share of the body less 8 px margins, (140 - 16) / 6 ≈ 20.7 px, and is drawn 2 px narrower to
    // leave gaps; the top row starts at y 20, the bottom row at y 204.
    for (int row = 0; row < 2; ++row) {
        const qreal y = row == 0 ? body.top() + 6 : body.bottom() - 22;
        for (int i = 0; i < terminals; ++i) {
            const qreal step = (body.width() - 16) / terminals;
            const QRectF t(body.left() + 8 + i * step + 1, y, step - 2, 16);
            p.setPen(QPen(QColor(110, 110, 110), 1));
            p.setBrush(QColor(205, 205, 200));
            p.drawRect(t);
            p.setBrush(QColor(150, 150, 150));
            p.drawEllipse(t.center(), 4, 4);
            p.drawLine(t.center() + QPointF(-3, 0), t.center() + QPointF(3, 0));
        }
    }
    // Label strip with the model text.
    const QRectF strip(body.left() + 8, body.top() + 28, body.width() - 16, 18);
    // The strip is 18 px tall from y 42, just below the top terminal row, which ends at y 36; the
    // model text is centred in it in white.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(strip, 3, 3);
    QFont font("DejaVu Sans", 8, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(strip, Qt::AlignCenter, model);
    // Power LED and bus LED.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // Both LEDs sit 34 px above the body's bottom edge, at y 192, 12 px apart near the right side.
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QPointF(body.right() - 16, body.bottom() - 34), 4, 4);
    p.setBrush(QColor(240, 170, 30));
    p.drawEllipse(QPointF(body.right() - 28, body.bottom() - 34), 4, 4);
}

QPen ink(const QColor& c, qreal width = 3)
{
    // Round caps and joins give the symbols' strokes soft ends; the width defaults to 3 px.
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Left of the centre sits a 28 px coil square with a diagonal and leads 20 px up and down. A
// dashed line links it to the contact on the right, an upper lead ending in a blade angled down to
// the right that stops short of the lower lead. The mark is written under the contact only when it
// is not empty, so the plain relay passes {}.
void relay(QPainter& p, const QString& mark)
{
    // A relay contact with its coil.
    const QPointF c = Face.center();
    p.setPen(ink(QColor(40, 60, 120)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(c.x() - 46, c.y() - 14, 28, 28));
    p.drawLine(QPointF(c.x() - 46, c.y() + 14), QPointF(c.x() - 18, c.y() - 14));
    p.drawLine(QPointF(c.x() - 32, c.y() - 14), QPointF(c.x() - 32, c.y() - 34));
    p.drawLine(QPointF(c.x() - 32, c.y() + 14), QPointF(c.x() - 32, c.y() + 34));
    // The dashed pen draws only the linking line; the solid pen is set again before the contact is
    // drawn.
    QPen dash = ink(QColor(40, 60, 120), 2);
    dash.setStyle(Qt::DashLine);
    p.setPen(dash);
    p.drawLine(QPointF(c.x() - 18, c.y()), QPointF(c.x() + 12, c.y()));
    p.setPen(ink(QColor(40, 60, 120)));
    p.drawLine(QPointF(c.x() + 24, c.y() - 34), QPointF(c.x() + 24, c.y() - 12));
    p.drawLine(QPointF(c.x() + 24, c.y() - 12), QPointF(c.x() + 40, c.y() + 8));
    p.drawLine(QPointF(c.x() + 24, c.y() + 12), QPointF(c.x() + 24, c.y() + 34));
    if (!mark.isEmpty()) {
        p.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
        p.drawText(QRectF(c.x() + 4, c.y() + 18, 50, 20), Qt::AlignCenter, mark);
    }
}

void bulb(QPainter& p, const QColor& glass, bool dimmer)
{
    // The glass is raised 8 px, centred at (100, 112), with radius 24 and a grey base below it.
    const QPointF c = Face.center() + QPointF(0, -8);
    p.setPen(ink(QColor(90, 70, 20)));
    p.setBrush(glass);
    p.drawEllipse(c, 24, 24);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(c.x() - 10, c.y() + 22, 20, 14));
    p.setPen(ink(QColor(200, 140, 0), 2));
    for (int i = 0; i < 8; ++i) {
        // Eight rays are drawn at steps of π/4 (45°) between radii 30 and 38; because y grows
        // downward, i = 2 (90°) points straight down.
        const double a = i * M_PI / 4;
        p.drawLine(c + QPointF(30 * std::cos(a), 30 * std::sin(a)), c + QPointF(38 * std::cos(a), 38 * std::sin(a)));
    }
    // The dimmer adds a slider: a track 4 px above Face's bottom edge, at y 178, and a knob just
    // right of the centre.
    if (dimmer) {
        // A slider underneath.
        p.setPen(ink(QColor(60, 60, 60), 2));
        p.drawLine(QPointF(Face.left() + 12, Face.bottom() - 4), QPointF(Face.right() - 12, Face.bottom() - 4));
        p.setBrush(QColor(40, 60, 120));
        p.drawRoundedRect(QRectF(Face.center().x() + 8, Face.bottom() - 12, 12, 16), 2, 2);
    }
}

// The display is 46 px tall from Face's top + 6. Four keys 22 px wide at a 27 px pitch start at x
// 48, the last ending at x 151, inside Face's right edge at 162; only the first key is blue.
void master(QPainter& p)
{
    // A small display with a clock and a row of keys.
    const QRectF screen(Face.left() + 8, Face.top() + 6, Face.width() - 16, 46);
    p.setPen(ink(QColor(50, 50, 50), 2));
    p.setBrush(QColor(150, 200, 160));
    p.drawRoundedRect(screen, 4, 4);
    p.setFont(QFont("DejaVu Sans Mono", 15, QFont::Bold));
    p.setPen(QColor(20, 60, 30));
    p.drawText(screen, Qt::AlignCenter, "12:00");
    p.setPen(ink(QColor(50, 50, 50), 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 0 ? QColor(40, 60, 120) : QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(Face.left() + 10 + i * 27, Face.top() + 64, 22, 16), 3, 3);
    }
    p.setPen(ink(QColor(40, 60, 120), 2));
    p.drawLine(QPointF(Face.left() + 10, Face.top() + 98), QPointF(Face.right() - 10, Face.top() + 98));
}

void thermometer(QPainter& p)
{
    const QPointF c = Face.center();
    p.setPen(ink(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 50, 16, 80), 8, 8);
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(c.x(), c.y() + 36), 14, 14);
    // The column is drawn without an outline, from 20 px above the centre down into the bulb, so
    // column and bulb read as one red shape.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(c.x() - 3, c.y() - 20, 6, 50));
    p.setPen(ink(QColor(60, 60, 60), 1));
    // Five scale marks, 12 px apart, starting 40 px above the centre.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(c.x() + 10, c.y() - 40 + 12 * i), QPointF(c.x() + 18, c.y() - 40 + 12 * i));
    p.setFont(QFont("DejaVu Sans", 12, QFont::Bold));
    p.setPen(QColor(210, 40, 40));
    p.drawText(QRectF(c.x() + 18, c.y() - 20, 40, 24), Qt::AlignCenter, "°C");
}

void lcd(QPainter& p)
{
    const QRectF screen(Face.left() + 4, Face.top() + 8, Face.width() - 8, 70);
    p.setPen(ink(QColor(40, 40, 40), 2));
    p.setBrush(QColor(110, 160, 220));
    p.drawRoundedRect(screen, 4, 4);
    p.setPen(QColor(255, 255, 255));
    p.setFont(QFont("DejaVu Sans Mono", 9, QFont::Bold));
    p.drawText(screen.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, "MENU\n> Licht\n  Sfeer");
    p.setPen(ink(QColor(40, 40, 40), 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QPointF(Face.left() + 20 + i * 28, Face.top() + 96), 8, 8);
    }
}

void bell(QPainter& p)
{
    const QPointF c = Face.center() + QPointF(0, -6);
    // The outline is two cubic curves meeting at the top, 36 px above the centre, closed straight
    // across the rim; the clapper circle sits below the rim.
    QPainterPath path;
    path.moveTo(c + QPointF(-34, 28));
    path.cubicTo(c + QPointF(-22, 18), c + QPointF(-28, -34), c + QPointF(0, -36));
    path.cubicTo(c + QPointF(28, -34), c + QPointF(22, 18), c + QPointF(34, 28));
    path.closeSubpath();
    p.setPen(ink(QColor(120, 20, 20), 2));
    p.setBrush(QColor(220, 60, 50));
    p.drawPath(path);
    p.drawEllipse(c + QPointF(0, 34), 7, 7);
    p.setBrush(Qt::NoBrush);
    // Qt's arc angles are in sixteenths of a degree, counter-clockwise from three o'clock: the
    // left sound mark spans 110° to 190°, the right one -10° to 70°.
    p.drawArc(QRectF(c.x() - 58, c.y() - 40, 40, 60), 110 * 16, 80 * 16);
    p.drawArc(QRectF(c.x() + 18, c.y() - 40, 40, 60), -10 * 16, 80 * 16);
}

void speaker(QPainter& p)
{
    // The cone's mouth is at x c + 16; the three arcs, with radii 12, 24 and 36, are centred there
    // and span -45° to 45°, so they open to the right.
    const QPointF c = Face.center() + QPointF(-16, 0);
    QPolygonF cone;
    cone << c + QPointF(-24, -12) << c + QPointF(-6, -12) << c + QPointF(16, -32) << c + QPointF(16, 32)
         << c + QPointF(-6, 12) << c + QPointF(-24, 12);
    p.setPen(ink(QColor(40, 40, 40), 2));
    p.setBrush(QColor(70, 70, 80));
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(QColor(40, 60, 120), 3));
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 12.0 * i;
        p.drawArc(QRectF(c.x() + 16 - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void simulation(QPainter& p)
{
    // A house with a lit window and a clock.
    const QPointF c = Face.center() + QPointF(-12, 6);
    // A house with a roof, a lit window and a door; the clock at its upper right has hands
    // pointing to twelve and three.
    p.setPen(ink(QColor(60, 40, 20), 2));
    p.setBrush(QColor(230, 200, 150));
    p.drawRect(QRectF(c.x() - 30, c.y() - 10, 60, 44));
    QPolygonF roof;
    roof << c + QPointF(-40, -8) << c + QPointF(0, -42) << c + QPointF(40, -8);
    p.setBrush(QColor(180, 60, 40));
    p.drawPolygon(roof);
    p.setBrush(QColor(255, 220, 60));
    p.drawRect(QRectF(c.x() - 20, c.y() + 2, 16, 14));
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(c.x() + 6, c.y() + 8, 14, 26));
    const QPointF clock = c + QPointF(48, -34);
    p.setBrush(Qt::white);
    p.setPen(ink(QColor(40, 60, 120), 2));
    p.drawEllipse(clock, 14, 14);
    p.drawLine(clock, clock + QPointF(0, -9));
    p.drawLine(clock, clock + QPointF(7, 0));
}

void infrared(QPainter& p)
{
    // A remote control sending.
    const QPointF c = Face.center() + QPointF(-22, 8);
    // The case is 28 by 80 px, with a red emitter near the top and a 3 by 2 grid of keys; the
    // arcs, centred at its upper right corner, span -20° to 50°.
    p.setPen(ink(QColor(30, 30, 30), 2));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(c.x() - 14, c.y() - 40, 28, 80), 8, 8);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(c.x(), c.y() - 28), 4, 4);
    p.setBrush(QColor(200, 200, 200));
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) p.drawEllipse(QPointF(c.x() - 6 + 12 * k, c.y() - 10 + 14 * r), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(QColor(200, 40, 40), 3));
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 12.0 * i;
        p.drawArc(QRectF(c.x() + 14 - r, c.y() - 40 - r, 2 * r, 2 * r), -20 * 16, 70 * 16);
    }
}

void relayInterface(QPainter& p)
{
    // A bus connector: two rows of pins joined to one relay.
    const QRectF plug(Face.left() + 14, Face.top() + 16, Face.width() - 28, 34);
    // The plug is 96 px wide and holds twelve pins in two rows of six at a 15 px pitch, the last
    // ending at 90 px. A line leads down to a box crossed by a diagonal, drawn like the relay
    // picture's coil.
    p.setPen(ink(QColor(40, 40, 40), 2));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(plug, 4, 4);
    p.setBrush(QColor(230, 190, 60));
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 6; ++i) p.drawRect(QRectF(plug.left() + 8 + i * 15, plug.top() + 7 + r * 12, 7, 7));
    p.setPen(ink(QColor(40, 60, 120), 3));
    p.drawLine(QPointF(Face.center().x(), plug.bottom()), QPointF(Face.center().x(), Face.top() + 70));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(Face.center().x() - 22, Face.top() + 70, 44, 34));
    p.drawLine(QPointF(Face.center().x() - 22, Face.top() + 104), QPointF(Face.center().x() + 22, Face.top() + 70));
}

// The remote control of the I.R. key editor, on a transparent ground.
QImage remoteControl()
{
    namespace L = RemoteControlLayout;
    // The size comes from RemoteControlLayout, which also gives the key positions, so the keys
    // land on the editor's click areas; the transparent fill leaves only the case opaque in the
    // PNG.
    QImage image(L::Width, L::Height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Body: a dark case with a lighter key field.
    const QRectF body(14, 6, L::Width - 28, L::Height - 12);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, QColor(58, 60, 68));
    shade.setColorAt(0.5, QColor(78, 80, 90));
    shade.setColorAt(1, QColor(52, 54, 62));
    p.setPen(QPen(QColor(30, 30, 36), 2));
    p.setBrush(shade);
    p.drawRoundedRect(body, 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 98, 108));
    // The key field is inset 8 px at the sides, 98 px from the top and 56 px from the bottom.
    p.drawRoundedRect(body.adjusted(8, 98, -8, -56), 18, 18);

    // The I.R. window at the top.
    p.setBrush(QColor(90, 20, 24));
    p.drawRoundedRect(QRectF(L::Width / 2.0 - 22, 16, 44, 16), 8, 8);
    p.setBrush(QColor(200, 60, 60, 120));
    p.drawEllipse(QPointF(L::Width / 2.0 - 8, 22), 5, 3);

    for (std::size_t k = 0; k < L::Keys.size(); ++k) {
        const L::KeyPlace& place = L::Keys[k];
        const QRectF r(place.x, place.y, place.w, place.h);
        QColor face(226, 228, 232), text(30, 30, 36);
        QFont font("DejaVu Sans", 13, QFont::Bold);
        // Key 10 is red with 8-point text, and keys 11 and 12 are blue with 10-point text; every
        // other key is light grey at 13 points. These indexes follow the order of L::Keys.
        if (k == 10) {
            face = QColor(200, 40, 40);
            text = Qt::white;
            font.setPointSize(8);
        } else if (k == 11 || k == 12) {
            face = QColor(60, 100, 170);
            text = Qt::white;
            font.setPointSize(10);
        }
        // A key: a shadow, the face, a light upper edge.
        p.setPen(Qt::NoPen);
        // The shadow is the key shape moved 3 px down and drawn first, so the face covers it
        // except along the lower edge.
        p.setBrush(QColor(20, 20, 24, 140));
        p.drawRoundedRect(r.translated(0, 3), 9, 9);
        p.setPen(QPen(face.darker(150), 1.5));
        p.setBrush(face);
        p.drawRoundedRect(r, 9, 9);
        p.setPen(QPen(face.lighter(125), 1.5));
        p.drawLine(r.topLeft() + QPointF(9, 2), r.topRight() + QPointF(-9, 2));
        p.setPen(text);
        p.setFont(font);
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(place.caption));
    }

    p.setPen(QColor(200, 200, 206));
    p.setFont(QFont("DejaVu Sans", 10, QFont::Bold));
    // The label goes in the band under the key field, from 46 px to 16 px above the case's bottom
    // edge.
    p.drawText(QRectF(body.left(), body.bottom() - 46, body.width(), 30), Qt::AlignCenter, "I.R.");
    p.end();
    return image;
}

// One table row per bitmap: the file name, the text for the label strip, the width passed to
// housing, and the symbol drawn after it.
struct Picture {
    const char* file;
    const char* model;
    int width;  // in module widths
    QColor accent;
    std::function<void(QPainter&)> symbol;
};

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets this run without a display; it must be set before
    // QGuiApplication is constructed, because the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QColor blue(40, 60, 120), red(170, 40, 40), green(40, 110, 60), grey(90, 90, 100);
    // Twelve pictures. Lambdas adapt relay and bulb, which take extra arguments, to the
    // one-argument symbol type, so each of them serves two entries with different arguments.
    const Picture pictures[] = {
        {"relais.bmp", "KM2697/KM3697", 2, blue, [](QPainter& p) { relay(p, {}); }},
        {"relais DC.bmp", "KM2695/KM3739", 2, blue, [](QPainter& p) { relay(p, "DC"); }},
        {"master.bmp", "KM2514", 2, green, master},
        {"temp.bmp", "KM2564", 2, red, thermometer},
        {"lcd.bmp", "KM281X", 2, grey, lcd},
        {"dimmer.bmp", "KM27XX/KM3734", 2, QColor(200, 120, 0), [](QPainter& p) { bulb(p, QColor(255, 230, 120), true); }},
        {"alarm.bmp", "KM2584", 2, red, bell},
        {"audio.bmp", "KM2494", 2, grey, speaker},
        {"simu.bmp", "KM2524", 2, green, simulation},
        {"modulair.bmp", "KM2684", 2, blue, relayInterface},
        {"lumora.bmp", "KM2687", 2, QColor(120, 60, 150), [](QPainter& p) { bulb(p, QColor(200, 170, 255), false); }},
        {"ir.bmp", "KM2504", 2, red, infrared},
    };
    for (const Picture& picture : pictures) {
        QImage image(W, H, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        housing(p, QString::fromLatin1(picture.model), picture.width, picture.accent);
        picture.symbol(p);
        p.end();
        // An indexed image keeps the bitmap files small.
        const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        // Any failed save ends the program with 1 at once, so later files are not written.
        if (!indexed.save(out.filePath(QString::fromLatin1(picture.file)), "BMP")) return 1;
    }
    if (!remoteControl().save(out.filePath(QStringLiteral("remote.png")), "PNG")) return 1;
    // The icon is drawn only when a second argument names its file.
    if (argc > 2) {
        // The window icon: the module front, small.
        QImage icon(64, 64, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 70), 2));
        p.setBrush(QColor(236, 236, 232));
        p.drawRoundedRect(QRectF(12, 3, 40, 58), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(16, 10, 32, 9), 2, 2);
        p.setBrush(QColor(40, 200, 60));
        p.drawEllipse(QPointF(24, 50), 4, 4);
        p.setBrush(QColor(240, 170, 30));
        p.drawEllipse(QPointF(38, 50), 4, 4);
        p.setPen(QPen(blue, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 28), QPointF(42, 28));
        p.drawLine(QPointF(22, 36), QPointF(36, 36));
        p.end();
        if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;
    }
    return 0;
}
