// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/controls.h"

#include "ui/accessible/views.h"
#include "ui/look/look.h"
#include "ui/look/palette.h"
#include "ui/look/text_fit.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/line_widget.h"
#include "ui/widgets/result_label.h"
#include "ui/widgets/tab_control.h"
#include "ui/widgets/wrapping_button.h"

#include <QEvent>
#include <QLabel>

namespace veltrix::ui {

namespace {

// Font and colours set explicitly on every control, so that nothing is
// inherited from its container (a frame's coloured caption, for instance).
void applyLook(QWidget* w, const Look& look, QPalette::ColorRole backgroundRole)
{
    w->setFont(font(look));
    applyColours(w, look, backgroundRole);
    if (look.background && backgroundRole == QPalette::Window)
        w->setAutoFillBackground(true);
}

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Fits a caption to its label of the given width (fitCaption) just before
// the label is first drawn, rather than as the window is built: building a
// window measures no text, so that it is mapped before the toolkit loads a
// font, as a window of plain labels is.
class FitWhenDrawn final : public QObject {
public:
    FitWhenDrawn(QLabel* label, int width) : QObject(label), width_(width)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            fitCaption(static_cast<QLabel*>(watched), width_);
            deleteLater();
        }
        return false;
    }

private:
    int width_;
};

} // namespace

Controls::Controls(QWidget* window) : window_(window)
{
    installViews();
    // The window's own font, which whatever the tables do not dress (the
    // tab row) takes from it, rather than the desktop theme's.
    window->setFont(font(kDefaultLook));
}

QWidget* Controls::container(ControlName name) const
{
    if (name.empty())
        return window_;
    QWidget* c = find(name);
    Q_ASSERT_X(c, "Controls", name.c_str());
    return c ? c : window_;
}

void Controls::remember(ControlName name, QWidget* widget)
{
    if (name.empty())
        return;
    widget->setObjectName(QString::fromLatin1(name.c_str()));
    byName_[name.view()] = widget;
}

void Controls::addContainer(ControlName name, QWidget* container)
{
    remember(name, container);
    // A page of a tab control comes to screen readers anew each time it shows.
    if (auto* tabs = qobject_cast<TabControl*>(container))
        QObject::connect(tabs, &TabControl::pageShowing, tabs, renewForScreenReaders);
}

QWidget* Controls::find(ControlName name) const
{
    auto it = byName_.find(name.view());
    return it == byName_.end() ? nullptr : it->second;
}

void Controls::add(std::span<const Control> table)
{
    for (const Control& c : table) {
        QWidget* parent = container(c.parent);
        const Look& look = *c.look;
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label:
        case Kind::ResultLabel: {
            auto* label = c.kind == Kind::ResultLabel ? new ResultLabel(qs(c.caption), parent)
                                                      : new QLabel(qs(c.caption), parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(look.align);
            if (look.sunken)
                label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            applyLook(label, look, QPalette::Window);
            // A right-aligned value keeps a little room before what follows it.
            if (look.align & Qt::AlignRight)
                label->setContentsMargins(0, 0, 2, 0);
            new FitWhenDrawn(label, c.w);
            w = label;
            break;
        }
        case Kind::Field:
        case Kind::ResultField: {
            auto* field = new FieldEdit(parent);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            field->setReadOnly(c.kind == Kind::ResultField);
            applyLook(field, look, QPalette::Base);
            showWhole(field);
            w = field;
            break;
        }
        case Kind::Button: {
            auto* button = new WrappingButton(qs(c.caption), parent);
            button->setAutoDefault(true); // Enter presses the focused button
            applyLook(button, look, QPalette::Button);
            w = button;
            break;
        }
        case Kind::Frame: {
            auto* frame = new Frame(qs(c.caption), parent, look.opaque);
            // Announced with its own caption, not with that of the frame around it.
            frame->setAccessibleName(frame->title());
            // The caption's colour; the controls inside set their own.
            applyLook(frame, look, QPalette::Window);
            w = frame;
            break;
        }
        }
        w->setGeometry(c.x, c.y, c.w, c.h);
        remember(c.name, w);
    }
}

void Controls::add(std::span<const Line> table)
{
    for (const Line& l : table)
        remember(l.name, new LineWidget(container(l.parent), QPoint(l.x1, l.y1), QPoint(l.x2, l.y2),
                                        color(l.colour), l.width));
}

void Controls::describe(std::span<const Description> table)
{
    for (const Description& d : table) {
        QWidget* w = find(d.control);
        Q_ASSERT_X(w, "Controls::describe", d.control.c_str());
        if (w)
            w->setAccessibleName(qs(d.name));
    }
}

} // namespace veltrix::ui
