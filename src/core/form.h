// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the computations reach a window: read a field's text, write a
// field's text or a label's caption, and show an error message. The windows
// implement it over their controls; tests implement it with a recording fake.
#pragma once

#include <string>
#include <string_view>

namespace veltrix {

// The name of one control of a window ("XA_B", "LM", "Text12"). Names are
// written only in the vocabulary of each window (shell/menu_controls.h,
// tin/tin_controls.h, intersection/main_form_controls.h); everything else
// uses those constants, so that a misspelt name does not compile.
class ControlName {
public:
    // No name: a caption that nothing addresses, or the window itself as a
    // container.
    constexpr ControlName() = default;
    consteval explicit ControlName(const char* name) : name_(name) {}

    constexpr const char* c_str() const { return name_ ? name_ : ""; }
    constexpr std::string_view view() const { return c_str(); }
    constexpr bool empty() const { return name_ == nullptr; }

    friend constexpr bool operator==(ControlName a, ControlName b) { return a.view() == b.view(); }

private:
    const char* name_ = nullptr;
};

// What a screen reader calls a control, and the name of its line in a
// window's record (core/record.h).
struct Description {
    ControlName control;
    const char* name;
};

// Something that can show a modal error message (error icon, OK button).
class MessageSink {
public:
    virtual void showError(std::string_view message, std::string_view title) = 0;

protected:
    ~MessageSink() = default;
};

// The fields and labels of one window, by name. Texts are UTF-8.
class Form : public MessageSink {
public:
    virtual std::string text(ControlName control) const = 0;
    virtual void setText(ControlName control, std::string_view text) = 0;

protected:
    ~Form() = default;
};

} // namespace veltrix
