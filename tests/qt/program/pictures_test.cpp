/*
 * Follows the resistor and LED bitmaps from the committed files through the bytes built into the
 * program and its own decoder to the finished images and the icon. The files in VW_PICTURES_DIR
 * are the reference for the bytes, and Qt's own image reader is the reference for the decoded
 * pixels. Altered copies of the LED file show what the decoder turns down. Tests share no state
 * and can run alone; a slot ending in _data supplies the rows for the slot it is named after.
 */
#include "qt/program/pictures.h"

#include <QFile>
#include <QImage>
#include <QtTest>
#include <cstdint>
#include <span>

using vorwiderstand::LedPicture;
using vorwiderstand::MainIcon;
using vorwiderstand::ResistorPicture;

namespace {

// The form's bitmap reader, seen as a Qt image.
QImage DecodeBitmap(const QByteArray& bytes) {
  return vorwiderstand::ToImage(
      vorwiderstand::form::DecodeBitmap({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())}));
}

// Reads four bytes, lowest first, by starting at the highest: 5E 77 00 00 gives 0x775E = 30558.
// The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the bytes
// already gathered.
std::uint32_t U32(const QByteArray& bytes, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::uint16_t U16(const QByteArray& bytes, int at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// A file that cannot be opened gives an empty array and no error of its own.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void bitmapFileFormat_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QString dir = QStringLiteral(VW_PICTURES_DIR);
    QTest::newRow("resistor, committed") << dir + "/resistor.bmp" << 133 << 110;
    QTest::newRow("led, committed") << dir + "/led.bmp" << 123 << 82;
  }

  // The program carries the committed files byte for byte.
  void builtInBitmapsAreTheCommittedFiles() {
    const auto bytesOf = [](std::span<const std::uint8_t> bytes) {
      return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
    };
    const QString dir = QStringLiteral(VW_PICTURES_DIR);
    QCOMPARE(bytesOf(vorwiderstand::form::ResistorBitmap()), ReadAll(dir + "/resistor.bmp"));
    QCOMPARE(bytesOf(vorwiderstand::form::LedBitmap()), ReadAll(dir + "/led.bmp"));
  }

  // The header written byte by byte: an uncompressed 24-bit bitmap at 72 dpi, bottom-up.
  void bitmapFileFormat() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray bytes = ReadAll(path);
    // Guards the fixed offsets read below, and names the path when the file is missing or empty.
    QVERIFY2(bytes.size() > 54, qPrintable(path));
    // Bitmap rows are padded to a multiple of four bytes. For the resistor 133 * 3 = 399 becomes
    // 400, so 110 rows take 44000 bytes; for the LED 123 * 3 = 369 becomes 372, so 82 rows take
    // 30504.
    const auto stride = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    const auto pixelBytes = stride * static_cast<std::uint32_t>(height);

    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(U32(bytes, 2), static_cast<std::uint32_t>(bytes.size()));
    QCOMPARE(U32(bytes, 10), 54u);  // pixel data offset
    QCOMPARE(U32(bytes, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(U32(bytes, 18), static_cast<std::uint32_t>(width));
    QCOMPARE(U32(bytes, 22), static_cast<std::uint32_t>(height));  // positive: bottom-up
    QCOMPARE(U16(bytes, 26), std::uint16_t{1});                    // planes
    QCOMPARE(U16(bytes, 28), std::uint16_t{24});                   // bits per pixel
    QCOMPARE(U32(bytes, 30), 0u);                                  // BI_RGB
    QCOMPARE(U32(bytes, 34), pixelBytes);
    // Pixels per metre: 72 / 0.0254 = 2834.6, rounded to 2835.
    QCOMPARE(U32(bytes, 38), 2835u);
    QCOMPARE(U32(bytes, 42), 2835u);
    QCOMPARE(U32(bytes, 46), 0u);  // no palette
    QCOMPARE(static_cast<std::uint32_t>(bytes.size()), 54u + pixelBytes);
  }

  void builtInPicturesDecode_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("resistor") << ResistorPicture() << QSize(133, 110);
    QTest::newRow("led") << LedPicture() << QSize(123, 82);
  }

  void builtInPicturesDecode() {
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
    QVERIFY(!picture.hasAlphaChannel());
  }

  // The form's own bitmap reader gives exactly what Qt's general image reader gives.
  void decodeBitmapMatchesTheGeneralReader_data() {
    QTest::addColumn<QString>("path");
    const QString dir = QStringLiteral(VW_PICTURES_DIR);
    QTest::newRow("resistor, committed") << dir + "/resistor.bmp";
    QTest::newRow("led, committed") << dir + "/led.bmp";
  }

  void decodeBitmapMatchesTheGeneralReader() {
    QFETCH(QString, path);
    const QByteArray bytes = ReadAll(path);
    const QImage decoded = DecodeBitmap(bytes);
    const QImage general(path);
    QVERIFY(!decoded.isNull());
    QVERIFY(!general.isNull());
    QCOMPARE(decoded.format(), general.format());
    QCOMPARE(decoded, general);
    // Comparing two images does not cover their resolution, so it is checked separately.
    QCOMPARE(decoded.dotsPerMeterX(), general.dotsPerMeterX());
    QCOMPARE(decoded.dotsPerMeterY(), general.dotsPerMeterY());
    // Any path that does not end in resistor.bmp is taken for the LED, so a row for a third
    // picture needs its own case here.
    const QImage builtIn = path.endsWith("resistor.bmp") ? ResistorPicture() : LedPicture();
    QCOMPARE(builtIn, general);
  }

  // Anything but a whole uncompressed 24-bit bitmap is left to the general reader.
  void decodeBitmapRefusesOtherFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray led = ReadAll(QStringLiteral(VW_PICTURES_DIR) + "/led.bmp");
    // Overwrites bytes in a copy without changing its length, so each such row differs from a good
    // file only in the patched header field.
    auto patched = [&led](int at, QByteArray with) {
      return QByteArray(led).replace(at, with.size(), with);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << led.left(54);
    QTest::newRow("last row cut short") << led.left(led.size() - 1);
    QTest::newRow("not a bitmap") << patched(0, "PK");
    // The length is passed because a QByteArray built from a plain C string would stop at the
    // first zero byte.
    QTest::newRow("32 bits per pixel") << patched(28, QByteArray("\x20\x00", 2));
    QTest::newRow("run-length coded") << patched(30, QByteArray("\x01\x00\x00\x00", 4));
    // The bytes are -82 in little-endian two's complement: the LED's height with its sign turned,
    // which in a bitmap means rows stored from the top.
    QTest::newRow("top-down rows") << patched(22, QByteArray("\xae\xff\xff\xff", 4));
    QTest::newRow("no width") << patched(18, QByteArray("\x00\x00\x00\x00", 4));
    // 0x7FFFFFFF is the largest signed 32-bit width; three bytes for each pixel would overflow
    // 32-bit arithmetic.
    QTest::newRow("huge width") << patched(18, QByteArray("\xff\xff\xff\x7f", 4));
    // The offset becomes 0x00010000 = 65536, beyond the LED file's 30558 bytes.
    QTest::newRow("pixels past the end") << patched(10, QByteArray("\x00\x00\x01\x00", 4));
  }

  void decodeBitmapRefusesOtherFiles() {
    QFETCH(QByteArray, bytes);
    QVERIFY(DecodeBitmap(bytes).isNull());
  }

  // Along the body's axis the bands read yellow, violet, black, black, red: the picture shows
  // a real resistor code, not a placeholder.
  void resistorBandsInOrder() {
    const QImage picture = ResistorPicture();
    // The order of the checks matters. Dark pixels are taken out first, since their hue says
    // little. Greys have hue -1, which would pass the test for red, but their saturation of 0 has
    // already sent them to '.'. Red needs two ranges because hue wraps round at 360.
    auto classify = [](QColor c) -> char {
      const int h = c.hsvHue();
      if (c.value() < 70) return 'k';
      if (c.saturation() < 120) return '.';
      if (h >= 40 && h <= 65) return 'y';
      if (h >= 260 && h <= 300) return 'v';
      if (h <= 10 || h >= 345) return 'r';
      return '.';
    };
    // Runs of at least two pixels of one class; blended edges between two colours drop out.
    QString seen;
    char run = '.';
    int length = 0;
    // Goes one step past the last column: the '.' supplied there closes a run that reaches the
    // right edge. A run of one pixel is not recorded but still separates its neighbours, so
    // "kk.kk" gives "kk" while "kkkk" gives a single "k". That is how two black bands are told
    // from one wide band.
    for (int x = 0; x <= picture.width(); ++x) {
      const char cls = x < picture.width() ? classify(picture.pixelColor(x, 50)) : '.';
      if (cls == run) {
        ++length;
        continue;
      }
      if (run != '.' && length >= 2) seen.append(QChar(run));
      run = cls;
      length = 1;
    }
    QCOMPARE(seen, QStringLiteral("yvkkr"));
  }

  // The icon holds the LED picture's pixels, at its size, fully opaque.
  void mainIconIsTheLedPicture() {
    const QIcon icon = MainIcon();
    // Without an entry of exactly this size the icon could hand out a scaled picture, and the
    // pixel comparison would fail for that reason.
    QVERIFY(icon.availableSizes().contains(QSize(123, 82)));
    const QImage shown =
        icon.pixmap(QSize(123, 82)).toImage().convertToFormat(QImage::Format_RGB32);
    // Both sides are brought to one format, so that only the pixels decide and not how the pixmap
    // stores them.
    QCOMPARE(shown, LedPicture().convertToFormat(QImage::Format_RGB32));
    // Asked of the pixmap itself, because the conversion to RGB32 above has already dropped any
    // alpha channel.
    QVERIFY(!icon.pixmap(QSize(123, 82)).hasAlphaChannel());
  }
};

// Icons and pixmaps need a GUI application object, which this macro creates.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
