// SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame with a caption, holding other controls.
#pragma once

#include <QGroupBox>

namespace veltrix::ui {

// A frame is drawn over what is behind it. An opaque frame first covers its
// whole box with the background behind it (a tab control's pane, or the
// window), so that nothing it stands over, such as another frame's edge,
// shows through its caption or its face.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent, bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool opaque_;
};

} // namespace veltrix::ui
