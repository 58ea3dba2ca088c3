// A window for the fuzz targets (no Qt): the texts of a fixed set of controls,
// and every write and every message in order. Reading or writing a control
// the window does not have is a fault.
#pragma once

#include "check.h"
#include "shell/form.h"
#include "support/window_controls.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzzsupport {

class FuzzForm final : public veltrix::Form {
public:
    struct Control {
        std::string_view name; // a literal of the window's table
        std::string text;
    };
    using Controls = std::vector<Control>;

    struct Event {
        bool message = false; // a message shown; otherwise a text written
        std::string name;     // the control written, or the message
        std::string text;     // the text written, or the message's title
        bool operator==(const Event&) const = default;
    };

    // `names` must outlive the window (string literals do).
    explicit FuzzForm(std::span<const std::string_view> names)
    {
        controls_.reserve(names.size());
        for (auto n : names)
            controls_.push_back({n, std::string()});
        events.reserve(16);
    }

    std::string text(std::string_view control) const override
    {
        const Control* c = find(control);
        fuzzcheck::require(c != nullptr, "a command read a control the window does not have",
                           [&] { return fuzzcheck::quoted(control); });
        return c->text;
    }

    void setText(std::string_view control, std::string_view text) override
    {
        Control* c = find(control);
        fuzzcheck::require(c != nullptr, "a command wrote a control the window does not have",
                           [&] { return fuzzcheck::quoted(control); });
        c->text = std::string(text);
        events.push_back({false, std::string(control), std::string(text)});
    }

    void showError(std::string_view message, std::string_view title) override
    {
        events.push_back({true, std::string(message), std::string(title)});
    }

    // The user typing into a field (or the window's start text of a label).
    void type(std::string_view control, std::string_view text)
    {
        Control* c = find(control);
        fuzzcheck::require(c != nullptr, "no such control",
                           [&] { return fuzzcheck::quoted(control); });
        c->text = std::string(text);
    }

    // The controls in the order of the window's table, with their texts.
    const Controls& controls() const { return controls_; }
    const std::string& current(std::string_view control) const { return find(control)->text; }

    std::vector<Event> events;

private:
    const Control* find(std::string_view name) const
    {
        for (const Control& c : controls_)
            if (c.name == name)
                return &c;
        return nullptr;
    }
    Control* find(std::string_view name)
    {
        return const_cast<Control*>(std::as_const(*this).find(name));
    }

    Controls controls_;
};

// The intersection window's controls, as it opens.
inline FuzzForm intersectionWindow()
{
    FuzzForm w(testsupport::kIntersectionControls);
    for (auto [label, text] : testsupport::kIntersectionOpeningTexts)
        w.type(label, text);
    return w;
}

// The TIN window's fields.
inline FuzzForm tinWindow() { return FuzzForm(testsupport::kTinControls); }

} // namespace fuzzsupport
