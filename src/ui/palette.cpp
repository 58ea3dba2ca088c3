// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/palette.h"

#include "ui/made_once.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <tuple>
#include <utility>

namespace veltrix::ui {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                              QPalette::ButtonText};

// Sets a role to the desktop's colour of another role, in every group.
void takeFromDesktop(QPalette& p, QPalette::ColorRole role, const QPalette& desktop,
                     QPalette::ColorRole from)
{
    for (auto group : kGroups)
        p.setColor(group, role, desktop.color(group, from));
}

// Gives a control its colours again when the desktop's colours change, so
// that text and background keep following them together. The change reaches
// a control as a change of the palette that it inherits.
class FollowDesktop final : public QObject {
public:
    FollowDesktop(QWidget* control, std::function<void(QWidget*)> colour)
        : QObject(control), colour_(std::move(colour)),
          desktop_(QApplication::palette(control).cacheKey())
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange ||
            event->type() == QEvent::ApplicationPaletteChange) {
            auto* control = static_cast<QWidget*>(watched);
            const qint64 desktop = QApplication::palette(control).cacheKey();
            if (desktop != desktop_) {
                desktop_ = desktop;
                colour_(control);
            }
        }
        return false;
    }

    void setColour(std::function<void(QWidget*)> colour) { colour_ = std::move(colour); }

private:
    std::function<void(QWidget*)> colour_;
    qint64 desktop_;
};

// One follower for each control: the last colours given are the ones kept.
void follow(QWidget* control, std::function<void(QWidget*)> colour)
{
    for (QObject* child : control->children())
        if (auto* f = dynamic_cast<FollowDesktop*>(child)) {
            f->setColour(std::move(colour));
            return;
        }
    new FollowDesktop(control, std::move(colour));
}

// The colours of a control of a look, made once for each look, role and
// desktop palette of the control's kind.
QPalette palette(const Look& look, QPalette::ColorRole backgroundRole, const QWidget* control)
{
    const QPalette desktop = QApplication::palette(control);
    static MadeOnce<std::tuple<const Look*, int, qint64>, QPalette> made;
    return made.get(std::make_tuple(&look, int(backgroundRole), desktop.cacheKey()), [&] {
        QPalette p; // nothing set: what is not set here is inherited
        for (auto role : kTextRoles) {
            if (look.text)
                p.setColor(role, color(*look.text));
            else if (look.background)
                p.setColor(role, Qt::black);
            else
                takeFromDesktop(p, role, desktop, role);
        }
        if (look.background)
            p.setColor(backgroundRole, color(*look.background));
        return p;
    });
}

void buttonFace(QWidget* w)
{
    const QPalette desktop = QApplication::palette(w);
    QPalette p = w->palette();
    takeFromDesktop(p, QPalette::Window, desktop, QPalette::Button);
    takeFromDesktop(p, QPalette::WindowText, desktop, QPalette::ButtonText);
    w->setPalette(p);
}

} // namespace

QPalette shared(const QPalette& palette)
{
    static MadeOnce<QPalette, QPalette> made;
    QPalette p = made.get(palette, [&palette] { return palette; });
    p.setCurrentColorGroup(palette.currentColorGroup());
    return p;
}

void fillBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void applyColours(QWidget* w, const Look& look, QPalette::ColorRole backgroundRole)
{
    w->setPalette(palette(look, backgroundRole, w));
    if (!look.text || !look.background)
        follow(w, [&look, backgroundRole](QWidget* control) {
            control->setPalette(palette(look, backgroundRole, control));
        });
}

void onButtonFace(QWidget* w)
{
    buttonFace(w);
    w->setAutoFillBackground(true);
    follow(w, buttonFace);
}

} // namespace veltrix::ui
