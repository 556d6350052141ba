/*
 * Draws the program's pictures and computes its one sound in code, handing them out by numeric id.
 * A picture request goes through a cache to MakePicture, whose switch picks an icon drawer or a
 * strip builder with its size and colours. The colour strips all come down to Gradient, which asks
 * a colour function for each step. The sound is summed sample by sample and put behind a WAV
 * header.
 */
#include "resources/resources.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace tintbook {

namespace {

using Shade = std::function<QColor(double t)>;  // t runs 0..1 along the strip

// A strip whose colour changes along its long side.
QImage Gradient(int width, int height, const Shade& shade) {
    QImage img(width, height, QImage::Format_RGB32);
    const bool vertical = height > width;
    const int length = vertical ? height : width;
    for (int i = 0; i < length; ++i) {
        // Dividing by length - 1 gives the first and last pixels exactly t = 0 and t = 1; a strip
        // one pixel long would otherwise divide zero by zero.
        const QColor c = shade(length > 1 ? i / double(length - 1) : 0.0);
        for (int j = 0; j < (vertical ? width : height); ++j) {
            img.setPixelColor(vertical ? j : i, vertical ? i : j, c);
        }
    }
    return img;
}

// Straight-line blend, a at t = 0 and b at t = 1. Alpha is not carried over: the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage Ramp(int width, int height, QColor from, QColor to) {
    return Gradient(width, height, [=](double t) { return Mix(from, to, t); });
}

// Through a middle grey, as the a and b axes run from one opponent colour to the other.
QImage Opponent(int width, int height, QColor from, QColor to) {
    const QColor mid(128, 128, 128);
    return Gradient(width, height, [=](double t) {
        // Each half is stretched to its own 0..1. On a strip 255 long, pixel 127 has t = 127/254 =
        // 0.5 and is exactly the grey.
        return t < 0.5 ? Mix(from, mid, t * 2) : Mix(mid, to, t * 2 - 1);
    });
}

QImage HueStrip(int width, int height) {
    return Gradient(width, height, [](double t) { return QColor::fromHsvF(float(t), 1, 1); });
}

// Transparent icons: drawn on a clear 20 x 20 picture.
QImage Icon(const std::function<void(QPainter&)>& draw) {
    QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

// Reset: a circular arrow.
QImage ResetIcon() {
    return Icon([](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // 280 degrees from 60 leave a gap of 80. The arrow head sits at the 60 degree end.
        p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 280 * 16);
        QPainterPath head;
        head.moveTo(13.5, 1.5);
        head.lineTo(17.5, 4.8);
        head.lineTo(12.0, 7.0);
        head.closeSubpath();
        p.fillPath(head, QColor(40, 90, 200));
    });
}

// Switch of the corner view: a small star over two arrows.
QImage SwitchIcon() {
    return Icon([](QPainter& p) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 3.2 : 8.0;
            // Ten corners, 36 degrees apart, alternate between radius 8 and 3.2. As y grows
            // downwards, -pi/2 puts the first tip at the top, at (10, 2.5).
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const QPointF pt(10 + r * std::cos(a), 10.5 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, QColor(240, 170, 0));
        p.setPen(QPen(QColor(120, 70, 0), 1));
        p.drawPath(star);
    });
}

// Hint of the sampler: a dropper.
QImage DropperIcon() {
    return Icon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 16), QPointF(12, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(14.5, 5.5), 3.5, 3.5);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QPointF(3.5, 16.5), 1.8, 1.8);
    });
}

// Tick marks beside the grey slider, on a clear strip.
QImage TickStrip() {
    QImage img(7, 255, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    // Ticks fall at 0, 51, 102, 153 and 204, the multiples of 102 being long. The next, 255, is
    // past the last row, so the closing tick goes at 254.
    for (int y = 0; y < 255; y += 51) {
        p.drawLine(0, y, y % 102 ? 3 : 6, y);
    }
    p.drawLine(0, 254, 6, 254);
    return img;
}

QImage MakePicture(int id) {
    const QColor black(0, 0, 0), white(255, 255, 255);
    switch (id) {
        case 168:
            return ResetIcon();  // apple
        case 169:
            return SwitchIcon();  // apple2
        case 170:
            return Ramp(7, 255, white, black);  // BlackWhite
        case 171:
            return TickStrip();  // BlackScale
        case 172:
            return Ramp(255, 5, black, QColor(255, 0, 0));  // RScale0
        case 173:
            return Ramp(255, 5, black, QColor(0, 0, 255));  // BScale0
        case 174:
            return Ramp(255, 5, black, QColor(0, 255, 0));  // GScale0
        case 175:
            return HueStrip(255, 7);  // RScale1
        case 176:
            return Ramp(255, 7, black, white);  // BScale1
        case 178:
            return Ramp(255, 5, white, QColor(255, 255, 0));  // YScale0
        case 179:
            return Ramp(255, 5, white, QColor(0, 255, 255));  // CScale0
        case 180:
            return Ramp(255, 5, white, QColor(255, 0, 255));  // MScale0
        case 181:
            return HueStrip(255, 5);  // HScale0
        case 182:
            return Ramp(255, 5, black, white);  // VScale0
        case 183:
            return Ramp(255, 5, white, QColor(255, 0, 0));  // SScale0
        case 184:
            return DropperIcon();  // copy
        case 186:
            return Opponent(255, 5, QColor(0, 160, 0), QColor(230, 0, 120));  // GMScale0
        case 187:
            return Opponent(255, 5, QColor(0, 60, 255), QColor(255, 220, 0));  // BYScale0
        default:
            return {};
    }
}

// Appends the low bytes of v, least significant first, whatever the host's byte order: 22050 in
// four bytes gives 22 56 00 00 in hex.
void PutLE(QByteArray& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// A water drop: a short falling chirp with a quick decay.
QByteArray DripWav() {
    constexpr int kRate = 22050;
    // Multiplied before dividing, as 18 / 100 alone is 0 in integers: 396900 / 100 = 3969 samples,
    // or 0.18 s.
    constexpr int kSamples = kRate * 18 / 100;
    QByteArray pcm;
    double phase = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate;
        const double freq = 1400.0 * std::exp(-t * 9) + 500.0;
        // The pitch falls from 1900 Hz towards 500, so the phase is summed step by step; sin(2 pi
        // freq t) would not follow a changing freq.
        phase += 2 * std::numbers::pi * freq / kRate;
        // The first factor rises from 0 to 1 within 2.5 ms, so the sound does not start with a
        // click.
        const double envelope = std::min(1.0, t * 400) * std::exp(-t * 22);
        PutLE(pcm, std::uint16_t(std::int16_t(std::sin(phase) * envelope * 20000)), 2);
    }
    QByteArray wav("RIFF");
    // The RIFF size leaves out the first 8 bytes: 36 more header bytes and 3969 * 2 = 7938 of
    // samples make 7974.
    PutLE(wav, std::uint32_t(36 + pcm.size()), 4);
    wav.append("WAVEfmt ");
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, kRate, 4);
    PutLE(wav, kRate * 2, 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    wav.append("data");
    PutLE(wav, std::uint32_t(pcm.size()), 4);
    return wav + pcm;
}

void ReportMissing(const char* kind, int id) {
    std::fprintf(stderr, "tintbook: no %s resource with id %d\n", kind, id);
}

}  // namespace

const QImage& ResourcePicture(int id) {
    static std::map<int, QImage> cache;
    // An unknown id keeps its null entry, so it is reported only once. Map nodes do not move, so
    // references handed out earlier stay valid as ids are added.
    auto [it, inserted] = cache.try_emplace(id);
    if (inserted) {
        it->second = MakePicture(id);
        if (it->second.isNull())
            ReportMissing("picture", id);
    }
    return it->second;
}

const QByteArray& ResourceSound(int id) {
    static const QByteArray drip = DripWav();
    static const QByteArray none;
    if (id == kDripSound)
        return drip;
    ReportMissing("sound", id);
    return none;
}

}  // namespace tintbook
