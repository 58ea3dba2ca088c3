// Recording fakes of the two calculator windows, as they open.
#pragma once

#include "support/fake_form.h"
#include "support/window_controls.h"

namespace testsupport {

inline FakeForm tinWindow() { return FakeForm(kTinControls); }

inline FakeForm intersectionWindow()
{
    FakeForm w(kIntersectionControls);
    for (auto [label, text] : kIntersectionOpeningTexts)
        w.type(label, text);
    return w;
}

} // namespace testsupport
