#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test that listens to a real screen reader, and once more from the
# start, in a new session, when it fails: Orca and its speech server, with no
# sound card and beside other tests, now and then fall silent for longer than
# the test waits (about one run in thirty here). The program does the same
# every time, so a fault of its own fails both runs; a skip (77) is not run
# again.
#
#   once_more.sh COMMAND...
"$@"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "== failed with status $status; once more from the start, in a new session"
    "$@"
    status=$?
fi
exit "$status"
