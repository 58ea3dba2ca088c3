// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/style.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QStyleFactory>

namespace veltrix::shell {

#ifdef _WIN32
namespace {

// Windows has "MS Sans Serif" and draws it as its scalable successor with
// the same metrics, "Microsoft Sans Serif", where the bitmap face does not
// scale. Where neither is there (under Wine without Windows' fonts), the
// Liberation Sans that the setup program puts in the program's folder
// (fonts\) is loaded for the program alone.
void loadBundledFonts()
{
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")) ||
        QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif")))
        return;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(folder + QLatin1String(file));
}

} // namespace
#endif

void setUpApplication(QApplication& app)
{
    // The same look on every desktop, and colours of the program's own for
    // its button faces.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        app.setStyle(fusion);
    // The style keeps a picture of every button face it draws (some 46 kB
    // for each of the start menu's buttons, two for the focused one), to
    // copy it when the face is drawn again. Drawing a face anew costs less
    // than holding them all, and the program keeps no picture it does not
    // show.
    QPixmapCache::setCacheLimit(0);
    // The windows are laid out for a narrow sans-serif dialog font. Where it
    // is missing, a metric-compatible sans serif with Greek takes its place.
#ifdef _WIN32
    loadBundledFonts();
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"});
    // Windows has "Comic Sans MS", with Greek; Wine may have its stand-in of
    // Linux, Comic Neue, which has none: its Greek then comes from the sans
    // serif that the setup program brings, as it comes from a sans serif on
    // Linux, and not from the serif that Windows' own fallback would pick.
    QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "Liberation Sans"});
#else
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
#endif
    QFont dialog("MS Sans Serif");
    dialog.setPointSizeF(8.25);
    app.setFont(dialog);
}

} // namespace veltrix::shell
