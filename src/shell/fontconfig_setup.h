// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// fontconfig, through which the toolkit finds its fonts here, set up by the
// program itself before the toolkit starts.
#pragma once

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
// first asks. Called once, before Qt's font database starts: before the
// first text is measured or drawn.
void setUpFontconfig();

// When the display goes, the toolkit ends the program at once (exit status
// 1) from inside its event loop, and takes nothing apart. Arranges that what
// setUpFontconfig() set up is released then as well: fontconfig's current
// configuration. Called once, after the QApplication is created.
void releaseAtAbruptEnd();

} // namespace veltrix::shell
