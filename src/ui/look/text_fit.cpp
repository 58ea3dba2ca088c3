// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/text_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <optional>

namespace veltrix::ui {

namespace {

// As a field or a label lays it out: the text's width, rounded.
bool fits(const QFont& f, const QString& text, int room)
{
    return qRound(QFontMetricsF(f).horizontalAdvance(text)) <= room;
}

// The largest size, in quarter points, below the font's own and not below
// `least`, at which the text fits; none if it fits at none of them. Glyphs do
// not scale exactly with the size (hinting rounds them), so every size is
// tried, from the largest down.
std::optional<QFont> smallerFont(const QFont& own, const QString& text, int room, double least)
{
    QFont f = own;
    for (double points = std::ceil(own.pointSizeF() * 4) / 4 - 0.25; points >= least;
         points -= 0.25) {
        f.setPointSizeF(points);
        if (fits(f, text, room))
            return f;
    }
    return std::nullopt;
}

// A text in parts for its cut: up to its decimal point, the digits of its
// fraction, and what follows them. The point is the first one after the
// sign and the digits of the integer part (blanks may stand among them);
// without one the text has no fraction.
struct Parts {
    QString head, fraction, rest;
};

std::optional<Parts> partsOf(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto isDigit = [&](qsizetype k) { return text[k] >= u'0' && text[k] <= u'9'; };
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    while (i < n && (isDigit(i) || text[i] == u' '))
        ++i;
    if (i >= n || text[i] != u'.')
        return std::nullopt;
    const qsizetype point = i++;
    qsizetype end = i;
    while (end < n && isDigit(end))
        ++end;
    return Parts{text.left(point + 1), text.mid(point + 1, end - point - 1), text.mid(end)};
}

// The text cut to fit at the font: as many leading digits of its fraction as
// fit with the ellipsis and what follows; the ellipsis alone where none do.
QString cutToFit(const QFont& f, const QString& text, int room)
{
    const QString alone(kEllipsis);
    const std::optional<Parts> parts = partsOf(text);
    if (!parts)
        return alone;
    const auto withDigits = [&](qsizetype k) {
        return parts->head + parts->fraction.left(k) + kEllipsis + parts->rest;
    };
    if (!fits(f, withDigits(0), room))
        return alone;
    // The most digits that fit, found by halving: the width grows with them.
    qsizetype low = 0, high = parts->fraction.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(f, withDigits(mid), room))
            low = mid;
        else
            high = mid - 1;
    }
    return withDigits(low);
}

QFont atPoints(const QFont& own, double points)
{
    QFont f = own;
    f.setPointSizeF(points);
    return f;
}

} // namespace

FittedText fitText(const QFont& own, const QString& text, int room, double least)
{
    least = std::min(least, own.pointSizeF());
    if (text.isEmpty() || fits(own, text, room))
        return {own, text, false};
    if (std::optional<QFont> f = smallerFont(own, text, room, least))
        return {*f, text, false};
    const QFont f = atPoints(own, least);
    return {f, cutToFit(f, text, room), true};
}

QFont fittingFont(const QFont& own, const QString& text, int room, double least)
{
    least = std::min(least, own.pointSizeF());
    if (text.isEmpty() || fits(own, text, room))
        return own;
    return smallerFont(own, text, room, least).value_or(atPoints(own, least));
}

void fitCaption(QLabel* label, int width)
{
    // Captions are few and short: any size that shows them whole.
    const QMargins margins = label->contentsMargins();
    const int room = width - 2 * label->frameWidth() - margins.left() - margins.right();
    const QString text = label->text();
    if (text.isEmpty() || fits(label->font(), text, room))
        return;
    if (std::optional<QFont> f = smallerFont(label->font(), text, room, 1))
        label->setFont(*f);
}

// As the field lays out its text: the style's contents, less the text
// margins, the field's own two pixels at either side and a pixel for its
// cursor.
int textRoom(const QLineEdit* field)
{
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
    return contents.width() - 2 * 2 - 1;
}

} // namespace veltrix::ui
