// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The small helpers from which every window builds its controls. A window
// describes its controls as tables (kind, name, container, position, size,
// caption, look) and hands them to a Controls set, which creates the widgets
// at those exact positions and finds them again by name.
#pragma once

#include "core/form.h"
#include "ui/look/look.h"

#include <QWidget>

#include <map>
#include <span>
#include <string_view>

namespace veltrix::ui {

enum class Kind {
    Label,       // a caption; left-aligned unless its look says otherwise
    Letter,      // a coordinate letter raised above its field, which the caption after it in
                 // the table completes ("Χ" over "Α=": X with subscript A); a screen reader
                 // meets the two as one caption, "Χ Α"
    ResultLabel, // a label that a command writes a value into (ui/widgets/result_label.h)
    Picture,     // a picture box, a Tab stop (ui/widgets/picture.h)
    Field,       // an editable single-line text field, text aligned right
    ResultField, // a read-only field whose text can still be selected and copied
    Button,      // a push button whose caption wraps within its face
    Frame,       // a frame with a caption, holding other controls
};

// The container of the controls that stand on the window itself.
inline constexpr ControlName kWindow{};

struct Control {
    Kind kind;
    ControlName name;   // objectName; none for a caption nobody addresses
    ControlName parent; // the container; none for the window itself
    int x, y, w, h;     // pixels, relative to the container's top-left corner
    const char* caption = "";
    const Look* look = &kDefaultLook;
};

struct Line {
    ControlName name; // may be none
    ControlName parent;
    int x1, y1, x2, y2;
    Rgb colour;
    int width;
};

// The named controls of one window. The window takes the default look's
// font, and every control its own look's. A window laid out for a client area
// larger than its screen's available area is built scaled down to fit
// (ui/layout/screen_fit.h): every position, size, font and line of its
// tables, and the sizes the window gives through scaled().
class Controls {
public:
    // A window that is laid out for that client area; without one, at its
    // own scale.
    explicit Controls(QWidget* window, QSize clientArea = {});

    // The window's scale, and the layout's pixels at that scale.
    double scale() const { return scale_; }
    QRect scaled(const QRect& r) const;
    QSize scaled(const QSize& s) const;
    QPoint scaled(const QPoint& p) const;

    void add(std::span<const Control> table);
    void add(std::span<const Line> table);
    void describe(std::span<const Description> table);
    // A container made by the window itself (a tab page), for tables to use.
    void addContainer(ControlName name, QWidget* container);

    QWidget* find(ControlName name) const;
    template <typename W>
    W* get(ControlName name) const
    {
        return qobject_cast<W*>(find(name));
    }
    QWidget* window() const { return window_; }

private:
    QWidget* container(ControlName name) const;
    void remember(ControlName name, QWidget* widget);

    QWidget* window_;
    double scale_ = 1;
    std::map<std::string_view, QWidget*> byName_;
};

} // namespace veltrix::ui
