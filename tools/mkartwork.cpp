// Draws the program's own pictures: the main window's background tiles
// (PIC/BK_1.jpg for the English interface, PIC/BK_2.jpg for the Chinese one)
// and the application icon (PIC/qj6150.png).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

namespace {

QImage backgroundTile(const QColor &base, const QColor &ring)
{
    constexpr int kSize = 322; // 320 after the one-pixel border the tiler leaves out
    QImage image(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, kSize);
    shade.setColorAt(0.0, base.lighter(108));
    shade.setColorAt(0.5, base);
    shade.setColorAt(1.0, base.lighter(108));
    p.fillRect(image.rect(), shade);
    // Radio waves: rings around the tile's centre, fading outwards.
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    for (int r = 24; r <= 150; r += 18) {
        QColor c = ring;
        c.setAlpha(std::max(8, 60 - r / 3));
        p.setPen(QPen(c, 2.0));
        p.drawEllipse(centre, r, r);
    }
    QColor dot = ring;
    dot.setAlpha(70);
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(centre, 6, 6);
    return image;
}

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // Antenna.
    p.setPen(QPen(QColor(60, 64, 72), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(190, 78), QPointF(214, 14));
    // Body.
    QLinearGradient body(0, 70, 0, 236);
    body.setColorAt(0, QColor(74, 82, 96));
    body.setColorAt(1, QColor(34, 38, 46));
    p.setPen(QPen(QColor(20, 22, 26), 4));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(20, 72, 216, 160), 22, 22);
    // Display.
    QLinearGradient lcd(0, 96, 0, 150);
    lcd.setColorAt(0, QColor(150, 230, 160));
    lcd.setColorAt(1, QColor(90, 190, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(lcd);
    p.drawRoundedRect(QRectF(40, 94, 120, 58), 8, 8);
    p.setPen(QColor(20, 60, 30));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(40, 94, 120, 58), Qt::AlignCenter, QStringLiteral("27.065"));
    // Knob.
    QRadialGradient knob(QPointF(196, 124), 34);
    knob.setColorAt(0, QColor(200, 205, 212));
    knob.setColorAt(1, QColor(110, 116, 126));
    p.setPen(QPen(QColor(20, 22, 26), 3));
    p.setBrush(knob);
    p.drawEllipse(QPointF(196, 124), 26, 26);
    // Buttons.
    p.setBrush(QColor(230, 120, 40));
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(40 + i * 32, 176, 24, 30), 5, 5);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: qj6150-mkartwork PIC_FOLDER\n";
        return 2;
    }
    const QDir folder(args[1]);
    QDir().mkpath(folder.path());
    const bool written = backgroundTile(QColor(205, 214, 226), QColor(70, 100, 150))
                             .save(folder.filePath(QStringLiteral("BK_1.jpg")), "JPG", 90) &&
                         backgroundTile(QColor(226, 216, 204), QColor(160, 80, 50))
                             .save(folder.filePath(QStringLiteral("BK_2.jpg")), "JPG", 90) &&
                         icon(256).save(folder.filePath(QStringLiteral("qj6150.png")));
    if (!written) {
        QTextStream(stderr) << "cannot write the pictures into " << folder.path() << '\n';
        return 1;
    }
    return 0;
}
