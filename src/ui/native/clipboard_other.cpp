// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/native/clipboard.h"

#include <QGuiApplication>

namespace veltrix::ui::native {

QString clipboardText(QClipboard::Mode mode, qsizetype capacity, std::chrono::milliseconds)
{
    return QGuiApplication::clipboard()->text(mode).left(capacity);
}

} // namespace veltrix::ui::native
