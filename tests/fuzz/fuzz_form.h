// A window for the fuzz targets (no Qt): the texts of a fixed set of controls,
// and every write and every message in order. Reading or writing a control
// the window does not have is a fault.
#pragma once

#include "check.h"
#include "shell/form.h"

#include <initializer_list>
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
    FuzzForm(std::initializer_list<std::string_view> names)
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
    FuzzForm w{// forward intersection
               "XA_B", "YA_B", "XB_B", "YB_B", "A_B", "B_B", "XM1_B", "YM1_B", "XM2_B", "YM2_B",
               "DX_B", "DY_B", "LM",
               // side intersection
               "XXA_B", "YYA_B", "XXB_B", "YYB_B", "AA_B", "BB_B", "MM_B", "XXM1_B", "YYM1_B",
               "XXM2_B", "YYM2_B", "DXX_B", "DYY_B",
               // resection
               "XXXA_B", "YYYA_B", "XXXB_B", "YYYB_B", "XXXC_B", "YYYC_B", "AAA_B", "BBB_B",
               "CCC_B", "XXXM_B", "YYYM_B", "LA", "LB", "LC"};
    w.type("LM", ".....?");
    w.type("LA", "....?");
    w.type("LB", ".....?");
    w.type("LC", ".....?");
    return w;
}

// The TIN window's fields.
inline FuzzForm tinWindow()
{
    return FuzzForm{"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                    "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
}

} // namespace fuzzsupport
