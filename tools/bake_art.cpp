// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Run when the program is built: decodes the icon's and the logo's PNG files
// and writes their pixels as C++ arrays (see src/ui/look/art_pixels.h).
//
//   bake_art OUTPUT.cpp ICON16.png ICON32.png ICON48.png LOGO.png
//
// The icons are written premultiplied, as the toolkit draws them, so that it
// converts nothing when it makes their pictures. The logo is laid here on the
// light yellow that the start menu draws behind it, with the painter that
// would lay it there in the window, so the window shows the same pixels and
// only copies them.
#include "ui/look/look.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

QImage read(const char* file)
{
    QImageReader reader(QString::fromLocal8Bit(file), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        std::fprintf(stderr, "bake_art: %s: %s\n", file, qPrintable(reader.errorString()));
    return image;
}

void write(QTextStream& out, const char* name, const QImage& image)
{
    out << "alignas(16) const std::uint32_t " << name << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(row[x], 16) << "u,";
    }
    out << "\n};\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp ICON16.png ICON32.png ICON48.png LOGO.png\n",
                     argv[0]);
        return 2;
    }
    QImage icons[3];
    for (int i = 0; i < 3; ++i) {
        icons[i] = read(argv[2 + i]).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (icons[i].isNull())
            return 1;
    }
    const QImage drawing = read(argv[5]);
    if (drawing.isNull())
        return 1;
    QImage logo(drawing.size(), QImage::Format_RGB32);
    using veltrix::ui::kLightYellow;
    logo.fill(QColor(kLightYellow.r, kLightYellow.g, kLightYellow.b));
    {
        QPainter painter(&logo);
        painter.drawImage(0, 0, drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "bake_art: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by bake_art from the program's PNG files when it is built.\n"
           "#include \"ui/look/art_pixels.h\"\n\n"
           "namespace veltrix::ui::art {\nnamespace {\n\n";
    const char* const iconNames[] = {"kIcon16", "kIcon32", "kIcon48"};
    for (int i = 0; i < 3; ++i)
        write(out, iconNames[i], icons[i]);
    write(out, "kLogoPixels", logo);
    out << "\n} // namespace\n\nconst Pixels kIcons[3] = {\n";
    for (int i = 0; i < 3; ++i)
        out << "    {" << icons[i].width() << ", " << icons[i].height() << ", " << iconNames[i]
            << ", false},\n";
    out << "};\nconst Pixels kLogo{" << logo.width() << ", " << logo.height()
        << ", kLogoPixels, true};\n\n} // namespace veltrix::ui::art\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
