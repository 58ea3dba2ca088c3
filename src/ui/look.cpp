// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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

void buttonFace(QWidget* w)
{
    const QPalette desktop = QApplication::palette(w);
    QPalette p = w->palette();
    takeFromDesktop(p, QPalette::Window, desktop, QPalette::Button);
    takeFromDesktop(p, QPalette::WindowText, desktop, QPalette::ButtonText);
    w->setPalette(p);
}

} // namespace

QColor color(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

const QFont& font(const Look& look)
{
    static std::map<const Look*, QFont> made;
    auto it = made.find(&look);
    if (it == made.end()) {
        QFont f(QString::fromLatin1(look.family));
        f.setPointSizeF(look.points);
        f.setBold(look.bold);
        f.setUnderline(look.underline);
        f.setItalic(false);
        // Every other property too, at its default: nothing of the font that
        // a desktop theme gives the application (its size, spacing, stretch
        // ...) reaches a control.
        f.setResolveMask(QFont::AllPropertiesResolved);
        it = made.emplace(&look, f).first;
    }
    return it->second;
}

const QPalette& palette(const Look& look, QPalette::ColorRole backgroundRole,
                        const QWidget* control)
{
    const QPalette desktop = QApplication::palette(control);
    static std::map<std::tuple<const Look*, int, qint64>, QPalette> made;
    const auto key = std::make_tuple(&look, int(backgroundRole), desktop.cacheKey());
    auto it = made.find(key);
    if (it != made.end())
        return it->second;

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
    return made.emplace(key, p).first->second;
}

QPalette shared(const QPalette& palette)
{
    static std::vector<QPalette> made;
    auto it = std::find(made.begin(), made.end(), palette);
    if (it == made.end()) {
        // A new desktop palette brings new faces; the old ones are not kept
        // without end.
        if (made.size() >= 64)
            made.clear();
        made.push_back(palette);
        it = made.end() - 1;
    }
    QPalette p = *it;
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

// ---- results that show whole ------------------------------------------------------

int textRoom(const QLineEdit* field)
{
    // As the field lays out its text: the style's contents, less the text
    // margins and the field's own two pixels at either side.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    return contents.width() - 2 * 2;
}

QFont fittingFont(const QFont& normal, const QString& text, int room)
{
    // As the field measures it: the text, rounded, and a pixel for its cursor.
    const auto fits = [&](const QFont& f) {
        return qRound(QFontMetricsF(f).horizontalAdvance(text)) + 1 <= room;
    };
    if (text.isEmpty() || fits(normal))
        return normal;
    QFont f = normal;
    const qreal needed = QFontMetricsF(normal).horizontalAdvance(text);
    qreal points = std::floor(normal.pointSizeF() * (room - 1) / needed * 4) / 4;
    for (; points > 1; points -= 0.25) {
        f.setPointSizeF(points);
        if (fits(f))
            break;
    }
    return f;
}

void showWhole(QLineEdit* field)
{
    const QFont normal = field->font();
    QObject::connect(field, &QLineEdit::textChanged, field, [field, normal](const QString& text) {
        const QFont f = fittingFont(normal, text, textRoom(field));
        if (f != field->font())
            field->setFont(f);
    });
}

} // namespace veltrix::ui
