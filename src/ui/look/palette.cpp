// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/palette.h"

#include "ui/look/made_once.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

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

double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of two colours, from 1 (the same) to 21 (black and white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor mostContrasting(const QColor& background)
{
    return contrast(Qt::white, background) > contrast(Qt::black, background) ? QColor(Qt::white)
                                                                             : QColor(Qt::black);
}

QColor readableOn(const QColor& given, const QColor& background, double ratio)
{
    const bool dark = contrast(Qt::white, background) > contrast(Qt::black, background);
    if (!dark || contrast(given, background) >= ratio)
        return given;
    // Lightness raises every channel, and so the contrast on a dark
    // background: the least lightness, in steps of the 8-bit channels, that
    // reaches the ratio. White always does.
    const float hue = given.hslHueF(), saturation = given.hslSaturationF();
    int low = qRound(given.lightnessF() * 255), high = 255;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (contrast(QColor::fromHslF(hue, saturation, static_cast<float>(mid) / 255.0f),
                     background) >= ratio)
            high = mid;
        else
            low = mid + 1;
    }
    return QColor::fromHslF(hue, saturation, static_cast<float>(high) / 255.0f).toRgb();
}

namespace {

// The palette a control draws with once the desktop's palette has reached it
// (a change of the desktop's palette reaches the controls in no set order):
// the colours set on it and on its containers, over the desktop's.
QPalette currentPalette(const QWidget* control)
{
    std::vector<const QWidget*> chain;
    for (const QWidget* w = control; w; w = w->parentWidget())
        chain.push_back(w);
    QPalette p = QApplication::palette(control);
    for (auto w = chain.rbegin(); w != chain.rend(); ++w)
        p = (*w)->palette().resolve(p);
    return p;
}

} // namespace

QColor backgroundBehind(const QWidget* control)
{
    // The nearest that draws a background: a control or container that
    // fills its own, a painted pane, or the window.
    const QWidget* drawn = control;
    while (!drawn->autoFillBackground() && !drawn->isWindow() &&
           !dynamic_cast<const PaintedPane*>(drawn) && drawn->parentWidget())
        drawn = drawn->parentWidget();
    const QPalette p = currentPalette(drawn);
    if (const auto* pane = dynamic_cast<const PaintedPane*>(drawn))
        return pane->paneColour(p);
    return p.color(QPalette::Active, QPalette::Window);
}

namespace {

// The colours of a control of a look, made once for each look, role,
// desktop palette of the control's kind and background behind it.
QPalette palette(const Look& look, QPalette::ColorRole backgroundRole, const QWidget* control)
{
    const QPalette desktop = QApplication::palette(control);
    // A colour the look gives stands on its own background or on the one
    // behind the control.
    const QRgb behind = look.text && !look.background ? backgroundBehind(control).rgb() : 0;
    static MadeOnce<std::tuple<const Look*, int, qint64, QRgb>, QPalette> made;
    return made.get(std::make_tuple(&look, int(backgroundRole), desktop.cacheKey(), behind), [&] {
        QPalette p; // nothing set: what is not set here is inherited
        const QColor background = look.background ? color(*look.background) : QColor(behind);
        for (auto role : kTextRoles) {
            if (look.text)
                p.setColor(role, readableOn(color(*look.text), background, kTextContrast));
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

QPalette sharedPalette(const QPalette& palette)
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
