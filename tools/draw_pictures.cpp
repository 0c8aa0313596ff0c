// Draws the two pictures of the window and writes them as uncompressed 24-bit BMP files, and
// draws the program's icon for the desktop at each size of the icon theme and as SVG:
//   draw_pictures <window picture directory> <icon directory>
// writes resistor.bmp (133 x 110) and led.bmp (123 x 82) into the first, and <N>.png for each
// size N and scalable.svg into the second. The output is committed; this tool only runs when
// the pictures are to be redrawn (target `pictures`).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "form/bitmap_layout.h"

namespace {

constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dpi

void PutU16(std::vector<unsigned char>& out, std::uint32_t at, std::uint16_t v) {
  for (std::uint32_t i = 0; i < 2; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t at, std::uint32_t v) {
  for (std::uint32_t i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Bottom-up rows of blue, green, red, each row padded to a multiple of four bytes.
bool WriteBmp24(const QImage& picture, const std::string& path) {
  using namespace vorwiderstand::bitmap;
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const auto width = static_cast<std::uint32_t>(image.width());
  const auto height = static_cast<std::uint32_t>(image.height());
  const auto stride = static_cast<std::uint32_t>(RowStride(width));
  const std::uint32_t pixelBytes = stride * height;

  // Every header field not written below is zero: the reserved words, the colour counts.
  std::vector<unsigned char> out(kHeaderSize, 0);
  out.reserve(kHeaderSize + pixelBytes);
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, kFileSizeAt, kHeaderSize + pixelBytes);
  PutU32(out, kPixelOffsetAt, kHeaderSize);
  PutU32(out, kInfoSizeAt, kInfoHeaderSize);
  PutU32(out, kWidthAt, width);
  PutU32(out, kHeightAt, height);  // positive: rows run bottom-up
  PutU16(out, kPlanesAt, kPlanes);
  PutU16(out, kBitsPerPixelAt, kBitsPerPixel);
  PutU32(out, kCompressionAt, kCompressionRgb);
  PutU32(out, kPixelBytesAt, pixelBytes);
  PutU32(out, kPixelsPerMetreXAt, static_cast<std::uint32_t>(kPixelsPerMetre));
  PutU32(out, kPixelsPerMetreYAt, static_cast<std::uint32_t>(kPixelsPerMetre));

  for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      out.push_back(static_cast<unsigned char>(qBlue(line[x])));
      out.push_back(static_cast<unsigned char>(qGreen(line[x])));
      out.push_back(static_cast<unsigned char>(qRed(line[x])));
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }

  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

// Three box-blur passes over every channel approximate a Gaussian; used for soft shadows.
QImage Blurred(const QImage& source, int radius) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = image.width();
  const int h = image.height();
  std::vector<std::array<int, 4>> line;
  auto channels = [](QRgb p) {
    return std::array<int, 4>{qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
  };
  for (int pass = 0; pass < 3; ++pass) {
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
      const int outer = horizontal ? h : w;
      const int inner = horizontal ? w : h;
      line.resize(static_cast<std::size_t>(inner));
      for (int o = 0; o < outer; ++o) {
        auto at = [&](int i) -> QRgb& {
          const int x = horizontal ? i : o;
          const int y = horizontal ? o : i;
          return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int i = 0; i < inner; ++i) line[static_cast<std::size_t>(i)] = channels(at(i));
        for (int i = 0; i < inner; ++i) {
          std::array<int, 4> sum{};
          for (int k = -radius; k <= radius; ++k) {
            const int j = std::clamp(i + k, 0, inner - 1);
            for (int c = 0; c < 4; ++c)
              sum[static_cast<std::size_t>(c)] +=
                  line[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
          }
          const int n = 2 * radius + 1;
          at(i) = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
        }
      }
    }
  }
  return image;
}

// Fine sensor grain with a fixed seed, so the pictures are the same on every run.
void AddGrain(QImage& image, int amplitude, std::uint32_t seed) {
  std::minstd_rand random(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int n =
          static_cast<int>(random() % static_cast<unsigned>(2 * amplitude + 1)) - amplitude;
      const QRgb p = line[x];
      line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                     std::clamp(qBlue(p) + n, 0, 255));
    }
  }
}

// A colour band of a resistor: where it starts along the body, and its colour.
struct Band {
  double left;
  QColor colour;
};

QColor Grey(int level, int alpha = 255) {
  return QColor(level, level, level, alpha);
}

// A wire lead: dark rim, grey body and a thin highlight on the lit side.
void DrawWire(QPainter& p, const QPainterPath& path, double width, QPointF light) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Grey(85), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(Grey(140), width * 0.7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(Grey(225), width * 0.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(path.translated(light));
}

QImage DrawResistor() {
  constexpr int kWidth = 133;
  constexpr int kHeight = 110;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Squared paper, lit from the upper left.
  QLinearGradient paper(0, 0, kWidth, kHeight);
  paper.setColorAt(0, QColor(226, 227, 224));
  paper.setColorAt(1, QColor(196, 197, 195));
  p.fillRect(image.rect(), paper);
  p.setPen(QPen(QColor(150, 160, 172, 90), 1));
  constexpr int kGrid = 11;
  for (int x = 4; x < kWidth; x += kGrid)
    p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kHeight));
  for (int y = 7; y < kHeight; y += kGrid)
    p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));

  constexpr double kAxis = 50;  // centre line of the body
  QPainterPath leftCap;
  leftCap.addRoundedRect(QRectF(31, kAxis - 13, 18, 26), 8, 10);
  QPainterPath middle;
  middle.addRect(QRectF(45, kAxis - 10.5, 43, 21));
  QPainterPath rightCap;
  rightCap.addRoundedRect(QRectF(84, kAxis - 13, 18, 26), 8, 10);
  const QPainterPath body = leftCap.united(middle).united(rightCap).simplified();

  QPainterPath leftLead(QPointF(33, kAxis));
  leftLead.lineTo(20, kAxis);
  leftLead.quadTo(13, kAxis, 11, kAxis + 9);
  leftLead.lineTo(3, kHeight + 2);
  QPainterPath rightLead(QPointF(100, kAxis));
  rightLead.lineTo(113, kAxis);
  rightLead.quadTo(120, kAxis, 122, kAxis + 9);
  rightLead.lineTo(130, kHeight + 2);

  // Soft shadow cast down and to the right onto the paper.
  QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
  shadow.fill(Qt::transparent);
  {
    QPainter s(&shadow);
    s.setRenderHint(QPainter::Antialiasing);
    s.translate(3, 5);
    s.fillPath(body, QColor(0, 0, 0, 170));
    s.setPen(QPen(QColor(0, 0, 0, 120), 3));
    s.drawPath(leftLead);
    s.drawPath(rightLead);
  }
  p.drawImage(0, 0, Blurred(shadow, 2));

  DrawWire(p, leftLead, 3.6, QPointF(-0.5, -0.7));
  DrawWire(p, rightLead, 3.6, QPointF(0.5, -0.7));

  // Body: beige lacquer, then the colour bands, then the cylinder's shading over both.
  p.setPen(Qt::NoPen);
  p.fillPath(body, QColor(226, 204, 162));
  p.save();
  p.setClipPath(body);
  const std::array<Band, 5> bands{{{37.5, QColor(236, 196, 18)},   // 4
                                   {51, QColor(118, 48, 150)},     // 7
                                   {60, QColor(28, 24, 22)},       // 0
                                   {69, QColor(28, 24, 22)},       // x1
                                   {91.5, QColor(196, 28, 24)}}};  // 2 %, set apart
  for (const Band& band : bands) p.fillRect(QRectF(band.left, 0, 5.5, kHeight), band.colour);

  QLinearGradient shade(0, kAxis - 13, 0, kAxis + 13);
  shade.setColorAt(0.00, Grey(120));
  shade.setColorAt(0.18, Grey(235));
  shade.setColorAt(0.32, Grey(255));
  shade.setColorAt(0.55, Grey(218));
  shade.setColorAt(0.85, Grey(140));
  shade.setColorAt(1.00, Grey(85));
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(QRectF(0, kAxis - 13, kWidth, 26), shade);
  // Darker towards both ends of the body, where the caps curve away.
  QLinearGradient ends(31, 0, 102, 0);
  ends.setColorAt(0.00, Grey(150));
  ends.setColorAt(0.10, Grey(255));
  ends.setColorAt(0.90, Grey(255));
  ends.setColorAt(1.00, Grey(140));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), ends);
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  QLinearGradient gloss(0, kAxis - 10, 0, kAxis - 3);
  gloss.setColorAt(0, QColor(0, 0, 0));
  gloss.setColorAt(0.5, QColor(120, 115, 105));
  gloss.setColorAt(1, QColor(0, 0, 0));
  p.fillRect(QRectF(34, kAxis - 10, 65, 7), gloss);
  p.restore();
  p.setPen(QPen(QColor(90, 72, 50, 110), 0.8));
  p.drawPath(body);
  p.end();

  AddGrain(image, 3, 47u);
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage DrawLed() {
  constexpr int kWidth = 123;
  constexpr int kHeight = 82;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Faint red light thrown around the dome.
  QRadialGradient halo(QPointF(86, 26), 40);
  halo.setColorAt(0, QColor(45, 3, 2));
  halo.setColorAt(1, QColor(0, 0, 0));
  p.fillRect(image.rect(), halo);

  // Local frame: the LED's axis runs along +x, tilted up to the right.
  p.translate(66, 41);
  p.rotate(-32);

  // Leads, running out of the base to the lower left.
  QPainterPath cathodeLead(QPointF(-27, -5));
  cathodeLead.lineTo(-110, -5);
  QPainterPath anodeLead(QPointF(-27, 5));
  anodeLead.lineTo(-52, 5);
  anodeLead.quadTo(-58, 5, -62, 9);
  anodeLead.lineTo(-110, 9);
  DrawWire(p, cathodeLead, 3.0, QPointF(0, -0.6));
  DrawWire(p, anodeLead, 3.0, QPointF(0, -0.6));

  // Inside: the two posts, the reflector cup on the cathode, the chip and its bond wire.
  QLinearGradient metal(0, -12, 0, 8);
  metal.setColorAt(0, Grey(235));
  metal.setColorAt(0.5, Grey(170));
  metal.setColorAt(1, Grey(110));
  p.setPen(Qt::NoPen);
  p.setBrush(metal);
  p.drawRect(QRectF(-27, -7.5, 22, 5));   // cathode post
  p.drawRect(QRectF(-27, 3.5, 24, 3.5));  // anode post
  QPolygonF anvil;
  anvil << QPointF(-9, -7.5) << QPointF(-5, -12) << QPointF(-1, -12) << QPointF(-1, -2.5)
        << QPointF(-9, -2.5);
  p.drawPolygon(anvil);
  QPolygonF cup;
  cup << QPointF(-1, -11) << QPointF(5, -13) << QPointF(5, -1) << QPointF(-1, -3);
  QLinearGradient cupShine(-1, 0, 5, 0);
  cupShine.setColorAt(0, Grey(120));
  cupShine.setColorAt(0.6, Grey(245));
  cupShine.setColorAt(1, Grey(160));
  p.setBrush(cupShine);
  p.drawPolygon(cup);
  p.setBrush(QColor(255, 236, 170));
  p.drawRect(QRectF(1.6, -8.4, 2.6, 2.6));  // chip
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Grey(220), 0.6));
  QPainterPath bond(QPointF(3, -7));
  bond.cubicTo(10, -6, 6, 4, -3, 5);
  p.drawPath(bond);

  // The clear red epoxy: a flange, the cylinder and the dome.
  QPainterPath flange;
  flange.addRoundedRect(QRectF(-29, -20.5, 6, 41), 1.5, 1.5);
  QPainterPath cylinder;
  cylinder.addRect(QRectF(-24, -17, 38, 34));
  QPainterPath dome;
  dome.addEllipse(QPointF(14, 0), 17, 17);
  const QPainterPath epoxy = flange.united(cylinder).united(dome).simplified();

  QLinearGradient across(0, -20.5, 0, 20.5);
  across.setColorAt(0.00, QColor(70, 0, 0, 245));
  across.setColorAt(0.12, QColor(200, 12, 10, 210));
  across.setColorAt(0.35, QColor(235, 30, 24, 95));
  across.setColorAt(0.65, QColor(225, 24, 20, 105));
  across.setColorAt(0.88, QColor(170, 6, 6, 215));
  across.setColorAt(1.00, QColor(50, 0, 0, 245));
  p.setPen(Qt::NoPen);
  p.fillPath(epoxy, across);

  // Light from the chip, brightest in the dome.
  p.save();
  p.setClipPath(epoxy);
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  QRadialGradient glow(QPointF(8, -3), 26);
  glow.setColorAt(0, QColor(120, 30, 16));
  glow.setColorAt(0.5, QColor(50, 4, 2));
  glow.setColorAt(1, QColor(0, 0, 0));
  p.fillRect(QRectF(-30, -22, 70, 44), glow);
  p.restore();

  // Edges of the epoxy catch the light; the seam between flange and cylinder shows.
  p.setPen(QPen(QColor(255, 90, 80, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(epoxy);
  p.setPen(QPen(QColor(40, 0, 0, 160), 0.8));
  p.drawLine(QPointF(-23.5, -17), QPointF(-23.5, 17));

  // Specular highlights: a long streak along the cylinder and a curved one on the dome.
  QLinearGradient streak(-20, 0, 16, 0);
  streak.setColorAt(0, QColor(255, 255, 255, 0));
  streak.setColorAt(0.3, QColor(255, 230, 225, 200));
  streak.setColorAt(1, QColor(255, 240, 235, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(streak);
  p.drawRoundedRect(QRectF(-20, -14.5, 35, 3.2), 1.6, 1.6);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 240, 235, 210), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(14 - 13, -13, 26, 26), 30 * 16, 55 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(QPointF(22.5, -8.5), 1.6, 1.3);
  p.setPen(QPen(QColor(255, 150, 140, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-20, 13.5), QPointF(12, 13.5));
  p.end();

  return image.convertToFormat(QImage::Format_RGB32);
}

// The program's icon: a red LED standing upright, and beside it the resistor that goes in
// series with it. Drawn on a 256-unit square scaled to the target; small sizes leave out
// what would only blur (colour bands, the chip, soft highlights; at 16 pixels the resistor)
// and keep every line at least one pixel wide, so each size is drawn for itself rather than
// shrunk.
void DrawIcon(QPainter& p, double size, bool detailed, bool withResistor) {
  const double scale = size / 256.0;
  const double pixel = 1.0 / scale;  // one target pixel in icon units
  auto atLeastPixel = [pixel](double width) { return std::max(width, pixel); };
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);

  // Leads of the LED: the anode on the right is longer and bends towards the resistor.
  const double lead = atLeastPixel(detailed ? 11 : 16);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Grey(120), lead, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawLine(QPointF(82, 176), QPointF(82, 248));
  QPainterPath anode(QPointF(126, 176));
  anode.lineTo(126, 236);
  anode.lineTo(withResistor ? 158 : 126, withResistor ? 236 : 248);
  p.drawPath(anode);
  if (detailed) {
    p.setPen(QPen(Grey(200), lead * 0.35, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(QPointF(80, 176), QPointF(80, 248));
    QPainterPath anodeLight(QPointF(124, 176));
    anodeLight.lineTo(124, 234);
    anodeLight.lineTo(158, 234);
    p.drawPath(anodeLight);
  }

  // The resistor, tilted, its lower lead meeting the anode, the upper one running off to the
  // upper right.
  if (withResistor) {
    p.save();
    p.translate(192, 176);
    p.rotate(-60);
    p.setPen(QPen(Grey(120), lead, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-70, 0), QPointF(-36, 0));
    p.drawLine(QPointF(36, 0), QPointF(74, 0));
    QPainterPath body;
    body.addRoundedRect(QRectF(-42, -19, 84, 38), 16, 16);
    QLinearGradient lacquer(0, -19, 0, 19);
    lacquer.setColorAt(0, QColor(246, 228, 190));
    lacquer.setColorAt(0.45, QColor(226, 200, 150));
    lacquer.setColorAt(1, QColor(160, 130, 86));
    p.setPen(QPen(QColor(96, 74, 44), atLeastPixel(4)));
    p.setBrush(lacquer);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    // Yellow, violet, black, red: 47 ohms. The small sizes keep the two broad value bands.
    const std::array<Band, 4> bands{{{-28, QColor(236, 190, 16)},
                                     {-12, QColor(118, 48, 150)},
                                     {4, QColor(28, 24, 22)},
                                     {26, QColor(196, 28, 24)}}};
    const std::size_t shown = detailed ? bands.size() : 2;
    const double bandWidth = detailed ? 9 : 14;
    for (std::size_t i = 0; i < shown; ++i) {
      const double left = detailed ? bands[i].left : (i == 0 ? -26 : 4);
      p.fillRect(QRectF(left, -20, bandWidth, 40), bands[i].colour);
    }
    if (detailed) {
      p.setBrush(QColor(255, 255, 255, 90));
      p.drawRoundedRect(QRectF(-34, -13, 68, 7), 3.5, 3.5);
    }
    p.restore();
    p.restore();
  }

  // The LED: a clear red dome on a cylinder and a flange.
  QPainterPath dome;
  dome.addEllipse(QPointF(104, 78), 54, 54);
  QPainterPath cylinder;
  cylinder.addRect(QRectF(50, 78, 108, 82));
  QPainterPath flange;
  flange.addRoundedRect(QRectF(40, 152, 128, 26), 6, 6);
  const QPainterPath epoxy = dome.united(cylinder).united(flange).simplified();
  QLinearGradient across(40, 0, 168, 0);
  across.setColorAt(0.00, QColor(120, 0, 0));
  across.setColorAt(0.25, QColor(226, 28, 22));
  across.setColorAt(0.55, QColor(250, 60, 44));
  across.setColorAt(0.85, QColor(190, 10, 8));
  across.setColorAt(1.00, QColor(100, 0, 0));
  p.setPen(QPen(QColor(90, 0, 0), atLeastPixel(4)));
  p.setBrush(across);
  p.drawPath(epoxy);

  // Light from the chip, brightest in the dome.
  QRadialGradient glow(QPointF(104, 92), 56);
  glow.setColorAt(0, QColor(255, 236, 170, 230));
  glow.setColorAt(0.35, QColor(255, 120, 70, 140));
  glow.setColorAt(1, QColor(255, 60, 40, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(104, 92), 56, 56);
  if (detailed) {
    // The chip on its post and the seam of the flange.
    p.setBrush(QColor(255, 246, 214));
    p.drawRect(QRectF(97, 98, 14, 10));
    QPolygonF cup;
    cup << QPointF(86, 108) << QPointF(122, 108) << QPointF(116, 120) << QPointF(92, 120);
    p.setBrush(QColor(150, 40, 30, 220));
    p.drawPolygon(cup);
    p.setPen(QPen(QColor(80, 0, 0, 160), 3));
    p.drawLine(QPointF(44, 152), QPointF(164, 152));
    // Specular highlights on the dome and down the cylinder.
    p.setPen(QPen(QColor(255, 255, 255, 200), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(64, 38, 80, 80), 110 * 16, 60 * 16);
    p.setPen(QPen(QColor(255, 235, 230, 150), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(66, 92), QPointF(66, 144));
  } else {
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(80, 56), 12, 12);
  }
  p.restore();
}

bool WriteIconPng(int size, const std::string& path) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawIcon(p, size, size >= 32, size > 16);
  p.end();
  // Quality 0 is PNG's strongest compression: the pixels are the same, the file smaller (the web
  // page sends the 256-pixel icon to every first visitor).
  return image.save(QString::fromStdString(path), "PNG", 0);
}

bool WriteIconSvg(const std::string& path) {
  constexpr int kSize = 256;
  QSvgGenerator svg;
  svg.setFileName(QString::fromStdString(path));
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setTitle(QStringLiteral("Vorwiderstand"));
  svg.setDescription(QStringLiteral("A red LED and its series resistor"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  // The SVG writer records the painter's font with every shape; give it a valid one.
  QFont font(QStringLiteral("sans-serif"));
  font.setPointSize(10);
  p.setFont(font);
  DrawIcon(p, kSize, true, true);
  return p.end();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <window picture directory> <icon directory>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string icons = argv[2];
  bool ok =
      WriteBmp24(DrawResistor(), dir + "/resistor.bmp") && WriteBmp24(DrawLed(), dir + "/led.bmp");
  if (!ok) std::fprintf(stderr, "cannot write the pictures into %s\n", dir.c_str());
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    if (!WriteIconPng(size, icons + "/" + std::to_string(size) + ".png")) {
      std::fprintf(stderr, "cannot write the %d-pixel icon into %s\n", size, icons.c_str());
      ok = false;
    }
  }
  if (!WriteIconSvg(icons + "/scalable.svg")) {
    std::fprintf(stderr, "cannot write the scalable icon into %s\n", icons.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
