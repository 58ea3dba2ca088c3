// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How the application is set up before its first window: the same look on
// every desktop, and the fonts that stand in for the windows' own.
#pragma once

class QApplication;
typedef struct _FcConfig FcConfig; // fontconfig's, where the platform has it

namespace veltrix::shell {

// fontconfig's configuration as FcInit would make it, with its fonts: the
// configuration file (FONTCONFIG_FILE, or fonts.conf) and everything it
// includes. FcInit also reads the sample files of conf.avail, which only
// fontconfig's own tools list and which change no answer; that is about a
// third of its work at start-up. Null where fontconfig is not used, or where
// FcInit would do more than read the file (no file, or no cache folder
// named in it, for which it has fallbacks of its own).
FcConfig* loadFontConfiguration();

// Makes that configuration fontconfig's current one, so that Qt's font
// database finds it made; where there is none, FcInit runs as usual when Qt
// first asks. Called once, before the QApplication is created.
void setUpFontconfig();

// The style, and the fonts that stand in for the windows' own where the
// machine lacks them. Called once, before the first window is created.
void setUpApplication(QApplication& app);

} // namespace veltrix::shell
