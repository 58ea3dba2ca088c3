// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a program starts on its user's desktop, and no variable names the
// display: nothing to ask.
#include "shell/display_answers.h"

namespace veltrix::shell {

bool xServerAnswers(const char*) { return false; }

bool compositorAnswers(const char*, const char*) { return false; }

std::string silentDisplaysOfThisProcess() { return {}; }

} // namespace veltrix::shell
