// Writes the program's own pictures: the main window's background tiles
// (PIC/BK_1.jpg for the English interface, PIC/BK_2.jpg for the Chinese one)
// the application icon (PIC/qj6150.png for the desktop, PIC/qj6150-48.png for
// the windows) and the tool bar pictures (PIC/tb_*.png).
#include <QDir>
#include <QFont>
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
    // Tiles a square image with a vertical shade that is lightest at the top and bottom edges,
    // then draws concentric rings and a dot in the ring colour about the centre, with translucency
    // so the shade shows through.
    constexpr int kSize = 258; // 256 after the one-pixel border the tiler leaves out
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
    // With r stepping by 15 from 20 the rings have radii 20, 35 … 110, seven in all. The alpha 60
    // - r/3 uses integer division, so it falls from 54 at r = 20 to 24 at r = 110.
    for (int r = 20; r <= 120; r += 15) {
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

QImage applicationIcon(int size)
{
    // The icon is drawn once in a 256-unit space and scaled to the requested size, so 256 draws it
    // one to one and 48 draws it at 0.1875. The transparent fill keeps the corners outside the
    // rounded body clear.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in the 256-unit space; the scale is set first so that it applies
    // to all of them.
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
    // Digits only where they can be read; small icons need no font.
    if (size >= 128) {
        p.setPen(QColor(20, 60, 30));
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(30);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(40, 94, 120, 58), Qt::AlignCenter, QStringLiteral("27.065"));
    }
    // Knob.
    QRadialGradient knob(QPointF(196, 124), 34);
    knob.setColorAt(0, QColor(200, 205, 212));
    knob.setColorAt(1, QColor(110, 116, 126));
    p.setPen(QPen(QColor(20, 22, 26), 3));
    p.setBrush(knob);
    p.drawEllipse(QPointF(196, 124), 26, 26);
    // Buttons.
    p.setBrush(QColor(230, 120, 40));
    // Four buttons, 32 units apart, at x = 40, 72, 104 and 136, each 24 wide.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(40 + i * 32, 176, 24, 30), 5, 5);
    return image;
}

// Tool bar pictures, drawn on a 48-pixel canvas.
using Drawing = void (*)(QPainter &);

void drawPage(QPainter &p)
{
    // A page outline with its top-right corner cut from (30,4) to (40,14). The triangle drawn next
    // fills that cut as the folded corner.
    QPainterPath page;
    page.moveTo(10, 4);
    page.lineTo(30, 4);
    page.lineTo(40, 14);
    page.lineTo(40, 44);
    page.lineTo(10, 44);
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 96, 108), 2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(210, 214, 222));
    p.drawPolygon(QPolygonF({QPointF(30, 4), QPointF(30, 14), QPointF(40, 14)}));
}

void drawNew(QPainter &p)
{
    // The page goes down first so the green plus sign is painted on top of it.
    drawPage(p);
    p.setPen(QPen(QColor(40, 150, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 22), QPointF(25, 36));
    p.drawLine(QPointF(18, 29), QPointF(32, 29));
}

void drawOpen(QPainter &p)
{
    p.setPen(QPen(QColor(150, 110, 20), 2));
    p.setBrush(QColor(240, 200, 90));
    p.drawRoundedRect(QRectF(4, 10, 36, 30), 3, 3);
    p.setBrush(QColor(252, 222, 130));
    p.drawPolygon(QPolygonF({QPointF(10, 20), QPointF(46, 20), QPointF(40, 40), QPointF(4, 40)}));
}

void drawSave(QPainter &p)
{
    p.setPen(QPen(QColor(30, 60, 120), 2));
    p.setBrush(QColor(60, 110, 190));
    p.drawRoundedRect(QRectF(5, 5, 38, 38), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 5, 24, 14));
    p.setBrush(QColor(200, 210, 225));
    p.drawRect(QRectF(13, 27, 22, 16));
}

void drawPrint(QPainter &p)
{
    p.setPen(QPen(QColor(80, 84, 92), 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 4, 22, 14));
    p.setBrush(QColor(150, 156, 166));
    p.drawRoundedRect(QRectF(4, 16, 40, 18), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 28, 22, 16));
}

void drawRadio(QPainter &p)
{
    p.setPen(QPen(QColor(30, 34, 40), 2));
    p.setBrush(QColor(70, 78, 92));
    p.drawRoundedRect(QRectF(3, 22, 30, 22), 4, 4);
    p.setBrush(QColor(130, 220, 140));
    p.drawRect(QRectF(7, 26, 14, 8));
}

void drawArrow(QPainter &p, bool down, const QColor &colour)
{
    // The arrow is built pointing down, with its tip at (38,28), in the top-right area clear of
    // the radio that drawRadio puts in the lower left.
    QPolygonF arrow({QPointF(34, 4), QPointF(42, 4), QPointF(42, 18), QPointF(47, 18),
                     QPointF(38, 28), QPointF(29, 18), QPointF(34, 18)});
    if (!down) {
        // Mapping y to 32 - y mirrors the arrow within the same band, for example the tip moves
        // from (38,28) to (38,4), so the up arrow covers the same area as the down one.
        QTransform flip;
        flip.translate(0, 32);
        flip.scale(1, -1);
        arrow = flip.map(arrow);
    }
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(colour);
    p.drawPolygon(arrow);
}

void drawRead(QPainter &p)
{
    // Read and write share the radio and differ only in the arrow's direction and colour. The
    // arrow is drawn last so it overlaps the radio's top-right corner.
    drawRadio(p);
    drawArrow(p, true, QColor(60, 170, 80));
}

void drawWrite(QPainter &p)
{
    drawRadio(p);
    drawArrow(p, false, QColor(230, 130, 40));
}

void drawPort(QPainter &p)
{
    // A nine-pin serial connector.
    p.setPen(QPen(QColor(50, 56, 66), 2));
    p.setBrush(QColor(170, 178, 190));
    p.drawPolygon(QPolygonF({QPointF(4, 14), QPointF(44, 14), QPointF(38, 34), QPointF(10, 34)}));
    p.setBrush(QColor(40, 44, 50));
    p.setPen(Qt::NoPen);
    // Five pins on the upper row, at x = 12 to 36, and four on the lower row, offset by 3, at x =
    // 15 to 33, make the nine.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(12 + i * 6, 20), 2, 2);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(15 + i * 6, 28), 2, 2);
}

void drawAbout(QPainter &p)
{
    p.setPen(QPen(QColor(20, 70, 150), 2));
    p.setBrush(QColor(50, 120, 210));
    p.drawEllipse(QPointF(24, 24), 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 13), 3.5, 3.5);
    p.drawRoundedRect(QRectF(20.5, 19, 7, 18), 2, 2);
}

QImage toolPicture(Drawing draw)
{
    // Each tool picture starts on its own transparent 48 by 48 canvas. The drawing function fills
    // in only what it paints.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // The program takes exactly one argument, the target folder. Any other count prints usage and
    // exits with 2, which keeps it apart from the write failure code 1.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: qj6150-mkartwork PIC_FOLDER\n";
        return 2;
    }
    const QDir folder(args[1]);
    // The result of mkpath is not checked. A folder that cannot be made shows up as failed saves
    // and exit code 1.
    QDir().mkpath(folder.path());
    // The && chain stops at the first failed save, so the pictures after a failure are not
    // attempted.
    const bool written = backgroundTile(QColor(205, 214, 226), QColor(70, 100, 150))
                             .save(folder.filePath(QStringLiteral("BK_1.jpg")), "JPG", 90) &&
                         backgroundTile(QColor(226, 216, 204), QColor(160, 80, 50))
                             .save(folder.filePath(QStringLiteral("BK_2.jpg")), "JPG", 90) &&
                         applicationIcon(256).save(folder.filePath(QStringLiteral("qj6150.png"))) &&
                         applicationIcon(48).save(folder.filePath(QStringLiteral("qj6150-48.png")));
    const std::pair<const char *, Drawing> tools[] = {
        {"new", drawNew},   {"open", drawOpen}, {"save", drawSave},   {"print", drawPrint},
        {"read", drawRead}, {"port", drawPort}, {"write", drawWrite}, {"about", drawAbout},
    };
    bool toolsWritten = true;
    for (const auto &[name, draw] : tools) {
        const QString file =
            QStringLiteral("tb_") + QString::fromLatin1(name) + QStringLiteral(".png");
        // The save comes before && so every tool picture is still attempted after an earlier one
        // fails. The flag only records that some save failed.
        toolsWritten = toolPicture(draw).save(folder.filePath(file)) && toolsWritten;
    }
    if (!written || !toolsWritten) {
        QTextStream(stderr) << "cannot write the pictures into " << folder.path() << '\n';
        return 1;
    }
    return 0;
}
