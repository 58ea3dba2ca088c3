// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the text of a field or a computed angle:
// the whole text in one run, in Greek (the toolkit's own fields answer with
// runs of no length, and a screen reader that joins them loses the last
// character).
#pragma once

class QAccessibleInterface;

namespace veltrix::ui {

class FieldEdit;
class ResultLabel;

// The screen reader's view of a field (ui/widgets/field_edit.h): its text,
// its selection and its caret, and the text in one run.
QAccessibleInterface* fieldView(FieldEdit* field);

// The screen reader's view of a computed angle (ui/widgets/result_label.h):
// a read-only text whose name is what the value means and whose value and
// text are the value shown.
QAccessibleInterface* resultLabelView(ResultLabel* label);

} // namespace veltrix::ui
