// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program settles before the toolkit starts, so that every start
// opens its windows or says why, writes nothing, and keeps the program's work
// on one thread.
#pragma once

namespace veltrix::shell {

// Whether QT_SCALE_FACTOR's value is a scale the windows can be drawn at: a
// number written plainly ("2", "1.5"), finite, from 0.25 to 8. The toolkit
// takes any number it reads: a negative one crashes it, 0 or nan leaves no
// window on the screen.
bool saneScaleFactor(const char* value);

// A QT_SCALE_FACTOR that saneScaleFactor() refuses is removed, with one line
// on standard error, and the windows are drawn at the desktop's own scale.
// Called before the toolkit starts.
void keepScaleFactorSane();

// Where XDG_RUNTIME_DIR is not set, the toolkit makes a runtime folder of
// its own in the temporary folder (TMPDIR, else /tmp: runtime-USER), in which
// it only looks for a file. Points it instead at a folder that is there and
// that it takes as it is: the user's runtime folder (/run/user/UID) where it
// exists, else the home folder; each only if it is a folder of the user's
// own with mode 0700, as the toolkit asks of a runtime folder (it writes
// nothing into one it takes). Where there is none, the toolkit's way stands.
// Called before the toolkit starts, and before the Wayland compositor is
// looked for: it is found in the runtime folder.
void pointAtRuntimeFolder();

// Whether a folder is one that the toolkit takes as a runtime folder without
// changing it: the folder itself (not a link to one), owned by the user
// (the effective user id given), with mode 0700.
bool takenAsRuntimeFolder(const char* path, unsigned uid);

// The toolkit's drawing (its raster engine's fills of large areas, image
// conversion and smooth scaling) splits its work among the threads of the
// toolkit's global thread pool and waits for them: as many threads as the
// machine has cores, each left waiting half a minute for more. Caps the pool
// at one thread, which ends as soon as its piece is drawn: the user-interface
// thread waits for it meanwhile, so the program's work runs one piece at a
// time, and no thread is left beside it. Called once at start-up.
void keepToOneThread();

} // namespace veltrix::shell
