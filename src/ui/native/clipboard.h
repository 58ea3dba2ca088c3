// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of the clipboard as a field takes it: a bounded amount of it,
// waited for a bounded time, so that neither a clipboard's owner that does
// not answer nor one that hands over megabytes holds the window up.
#pragma once

#include <QClipboard>
#include <QString>

#include <chrono>

namespace veltrix::ui::native {

// The text of the clipboard or of the selection: at most `capacity`
// characters of it, the rest dropped, and waited for at most about `wait`.
// An owner that has not handed its text over by then gives none. (On a
// platform where the toolkit's own clipboard is read, the toolkit's wait
// holds, and the whole text is read before it is cut.)
QString clipboardText(QClipboard::Mode mode, qsizetype capacity, std::chrono::milliseconds wait);

} // namespace veltrix::ui::native
