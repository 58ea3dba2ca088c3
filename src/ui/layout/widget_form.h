// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's view of a window built from tables.
#pragma once

#include "core/form.h"
#include "ui/layout/controls.h"

#include <string>
#include <string_view>

namespace veltrix::ui {

// Fields and labels by name, and modal error boxes over the window.
class WidgetForm final : public Form {
public:
    explicit WidgetForm(const Controls& controls) : controls_(controls) {}

    std::string text(ControlName control) const override;
    void setText(ControlName control, std::string_view text) override;
    void showError(std::string_view message, std::string_view title) override;

private:
    const Controls& controls_;
};

} // namespace veltrix::ui
