// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the text of a field or a computed angle.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace veltrix::ui {

// The attributes of a control's text at an offset: the whole text is one run,
// in Greek, the language of every text of the windows. A screen reader reads
// a text run by run; the toolkit's own fields answer with runs of no length,
// and a screen reader that joins them loses the last character.
QString textAttributes(int characterCount, int* start, int* end);

// The screen reader's view of a field (ui/field_edit.h): its text, its
// selection and its caret, and the text in one run.
QAccessibleInterface* accessibleField(const QString& className, QObject* object);

} // namespace veltrix::ui
