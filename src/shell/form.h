// The one way the computations reach a window: read a field's text, write a
// field's text or a label's caption, and show an error message. The windows
// implement it over their controls; tests implement it with a recording fake.
#pragma once

#include <string>
#include <string_view>

namespace veltrix {

// Something that can show a modal error message (error icon, OK button).
class MessageSink {
public:
    virtual void showError(std::string_view message, std::string_view title) = 0;

protected:
    ~MessageSink() = default;
};

// The controls of one window, addressed by their names ("XA_B", "LM", "Text12").
// Texts are UTF-8.
class Form : public MessageSink {
public:
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, std::string_view text) = 0;

protected:
    ~Form() = default;
};

} // namespace veltrix
