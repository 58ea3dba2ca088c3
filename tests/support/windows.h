// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Recording fakes of the two calculator windows, as they open, and the tab
// of the intersection window that holds each field.
#pragma once

#include "intersection/main_form_controls.h"
#include "support/fake_form.h"
#include "tin/tin_controls.h"

#include <algorithm>
#include <span>

namespace testsupport {

inline FakeForm tinWindow() { return FakeForm{veltrix::tin::controls::kFields}; }

// Every field and computed-angle label of the three tabs, the labels showing
// what they show before the first result.
inline FakeForm intersectionWindow()
{
    namespace c = veltrix::intersection::controls;
    FakeForm w{c::kForwardInputs,   c::kForwardResults,   c::kSideInputs,    c::kSideResults,
               c::kResectionInputs, c::kResectionResults, c::kComputedAngles};
    w.type(c::LM, ".....?");
    w.type(c::LA, "....?");
    w.type(c::LB, ".....?");
    w.type(c::LC, ".....?");
    return w;
}

// The tab of the intersection window that holds a field.
inline int tabOf(veltrix::ControlName field)
{
    namespace c = veltrix::intersection::controls;
    const auto on = [field](std::span<const veltrix::ControlName> names) {
        return std::find(names.begin(), names.end(), field) != names.end();
    };
    if (on(c::kForwardInputs) || on(c::kForwardResults))
        return 0;
    if (on(c::kSideInputs) || on(c::kSideResults))
        return 1;
    return 2;
}

} // namespace testsupport
