// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout/controls.h"

#include "ui/accessible/views.h"
#include "ui/layout/screen_fit.h"
#include "ui/look/look.h"
#include "ui/look/palette.h"
#include "ui/look/text_fit.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/line_widget.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/result_label.h"
#include "ui/widgets/tab_control.h"
#include "ui/widgets/wrapping_button.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace veltrix::ui {

namespace {

// Font and colours set explicitly on every control, so that nothing is
// inherited from its container (a frame's coloured caption, for instance).
void applyLook(QWidget* w, const Look& look, QPalette::ColorRole backgroundRole, double scale)
{
    w->setFont(font(look, scale));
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

Controls::Controls(QWidget* window, QSize clientArea)
    : window_(window), scale_(clientArea.isEmpty() ? 1 : fittingScale(clientArea, window))
{
    installViews();
    // The window's own font, which whatever the tables do not dress (the
    // tab row) takes from it, rather than the desktop theme's.
    window->setFont(font(kDefaultLook, scale_));
}

// Edges scaled and rounded each on its own, so that controls that touch as
// laid out touch as scaled.
QRect Controls::scaled(const QRect& r) const
{
    if (scale_ == 1)
        return r;
    const QPoint topLeft = scaled(r.topLeft());
    const QPoint end = scaled(QPoint(r.x() + r.width(), r.y() + r.height()));
    return QRect(topLeft, end - QPoint(1, 1));
}

QSize Controls::scaled(const QSize& s) const
{
    return scale_ == 1 ? s : QSize(int(s.width() * scale_), int(s.height() * scale_));
}

QPoint Controls::scaled(const QPoint& p) const
{
    return scale_ == 1 ? p : QPoint(qRound(p.x() * scale_), qRound(p.y() * scale_));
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
    QString letter; // a coordinate letter that the next caption completes
    for (const Control& c : table) {
        QWidget* parent = container(c.parent);
        const Look& look = *c.look;
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Label:
        case Kind::Letter:
        case Kind::ResultLabel:
        case Kind::Picture: {
            QLabel* label = nullptr;
            if (c.kind == Kind::ResultLabel)
                label = new ResultLabel(qs(c.caption), parent);
            else if (c.kind == Kind::Picture)
                label = new Picture(parent);
            else
                label = new QLabel(qs(c.caption), parent);
            if (c.kind == Kind::Letter) {
                letter = label->text();
                leaveOutOfScreenReaders(label);
            } else if (c.kind == Kind::Label && !letter.isEmpty()) {
                // One caption for the field: "Χ Α" of "Χ" and "Α=".
                QString point = label->text();
                if (point.endsWith(u'='))
                    point.chop(1);
                label->setAccessibleName(letter + u' ' + point);
                letter.clear();
            }
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(look.align);
            if (look.sunken)
                label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            applyLook(label, look, QPalette::Window, scale_);
            // A right-aligned value keeps a little room before what follows it.
            if (look.align & Qt::AlignRight)
                label->setContentsMargins(0, 0, 2, 0);
            new FitWhenDrawn(label, scaled(QRect(c.x, c.y, c.w, c.h)).width());
            w = label;
            break;
        }
        case Kind::Field:
        case Kind::ResultField: {
            auto* field = new FieldEdit(parent);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            field->setReadOnly(c.kind == Kind::ResultField);
            applyLook(field, look, QPalette::Base, scale_);
            field->setOwnFont(field->font(), kLeastPoints * scale_);
            w = field;
            break;
        }
        case Kind::Button: {
            auto* button = new WrappingButton(qs(c.caption), parent);
            button->setAutoDefault(true); // Enter presses the focused button
            applyLook(button, look, QPalette::Button, scale_);
            w = button;
            break;
        }
        case Kind::Frame: {
            auto* frame = new Frame(qs(c.caption), parent, look.opaque);
            // Announced with its own caption, not with that of the frame around it.
            frame->setAccessibleName(frame->title());
            // The caption's colour; the controls inside set their own.
            applyLook(frame, look, QPalette::Window, scale_);
            w = frame;
            break;
        }
        }
        w->setGeometry(scaled(QRect(c.x, c.y, c.w, c.h)));
        remember(c.name, w);
    }
}

void Controls::add(std::span<const Line> table)
{
    for (const Line& l : table)
        remember(l.name, new LineWidget(container(l.parent), scaled(QPoint(l.x1, l.y1)),
                                        scaled(QPoint(l.x2, l.y2)), color(l.colour),
                                        std::max(1, int(std::lround(l.width * scale_)))));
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
