// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/style.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace veltrix::shell {

void setUpApplication(QApplication& app)
{
    // The same look on every desktop, and colours of the program's own for
    // its button faces.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        app.setStyle(fusion);
    // The windows are laid out for a narrow sans-serif dialog font. Where it
    // is missing, a metric-compatible sans serif with Greek takes its place.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont dialog("MS Sans Serif");
    dialog.setPointSizeF(8.25);
    app.setFont(dialog);
}

} // namespace veltrix::shell
